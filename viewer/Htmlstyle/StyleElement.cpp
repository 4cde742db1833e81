#include "viewer/Htmlstyle/StyleElement.h"

namespace vellora {

void TStyleElement::TakeIdAndClasses() {
  const std::string* IdValue = Attribute("id");
  Id = IdValue ? *IdValue : std::string();
  Classes.clear();
  const std::string* ClassValue = Attribute("class");
  if (!ClassValue) return;
  constexpr std::string_view Blanks = " \t\n\r\f";
  const std::string_view Text = *ClassValue;
  for (size_t Start = Text.find_first_not_of(Blanks); Start != std::string_view::npos;) {
    const size_t End = std::min(Text.find_first_of(Blanks, Start), Text.size());
    Classes.emplace_back(Text.substr(Start, End - Start));
    Start = Text.find_first_not_of(Blanks, End);
  }
}

const std::string* TStyleElement::Attribute(std::string_view Name) const {
  for (const auto& [N, Value] : Attributes)
    if (N == Name) return &Value;
  return nullptr;
}

}  // namespace vellora
