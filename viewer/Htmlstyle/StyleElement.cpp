#include "viewer/Htmlstyle/StyleElement.h"

namespace vellora {

uint32_t FeatureHash(TFeatureKind Kind, std::string_view Name) {
  uint32_t Hash = 2166136261u;  // FNV-1a
  auto Mix = [&Hash](unsigned char C) {
    Hash ^= C;
    Hash *= 16777619u;
  };
  Mix(static_cast<unsigned char>(Kind));
  for (const char C : Name) Mix(static_cast<unsigned char>(C));
  return Hash ? Hash : 1;
}

void TStyleElement::TakeIdAndClasses() {
  TagHash = FeatureHash(TFeatureKind::Tag, Tag);
  const std::string* IdValue = Attribute("id");
  Id = IdValue ? *IdValue : std::string();
  IdHash = FeatureHash(TFeatureKind::Id, Id);
  Classes.clear();
  ClassHashes.clear();
  const std::string* ClassValue = Attribute("class");
  if (!ClassValue) return;
  constexpr std::string_view Blanks = " \t\n\r\f";
  const std::string_view Text = *ClassValue;
  for (size_t Start = Text.find_first_not_of(Blanks); Start != std::string_view::npos;) {
    const size_t End = std::min(Text.find_first_of(Blanks, Start), Text.size());
    Classes.emplace_back(Text.substr(Start, End - Start));
    ClassHashes.push_back(FeatureHash(TFeatureKind::Class, Classes.back()));
    Start = Text.find_first_not_of(Blanks, End);
  }
}

const std::string* TStyleElement::Attribute(std::string_view Name) const {
  for (const auto& [N, Value] : Attributes)
    if (N == Name) return &Value;
  return nullptr;
}

}  // namespace vellora
