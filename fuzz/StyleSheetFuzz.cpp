// Takes bytes as a style sheet, as a STYLE attribute and as a media list: parses them, styles
// a small document with them on screen and in print, and checks that what comes out is
// bounded (sizes and lengths within their limits).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "viewer/Htmlstyle/StyleStack.h"

namespace {

using namespace vellora;

void Check(const TComputedStyle& S) {
  if (!std::isfinite(S.FontSize) || S.FontSize < 0 || S.FontSize > 1e6 ||
      !std::isfinite(S.MarginLeft.Value) || !std::isfinite(S.BorderWidth))
    std::abort();
  (void)DescribeStyle(S);
}

void StyleDocument(const TStyleSet& Styles, std::string_view Text) {
  TStyleStack Stack(Styles);
  Check(Stack.Open("html", {}));
  Check(Stack.Open("body", {{"class", "page body"}}));
  for (int I = 0; I < 4; ++I) {
    Check(Stack.Open("div", {{"id", "d" + std::to_string(I)}, {"class", "c x"}, {"lang", "en"}}));
    Check(Stack.Open("a", {{"href", "x"}, {"style", std::string(Text.substr(0, 200))}}, true));
    Stack.Close();
    Check(Stack.Open("p", {{"style", std::string(Text)}}));
    Stack.Close();
    Stack.Close();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
  auto Sheet = std::make_shared<const TStyleSheet>(ParseStyleSheet(Text));
  for (const TMedium Medium : {TMedium::Screen, TMedium::Print}) {
    TStyleSet Styles({Medium, 600, 16});
    Styles.AddSheet(Sheet, {TMediaList::Parse(Text.substr(0, 64))});
    Styles.AddSheet(Sheet);
    StyleDocument(Styles, Text);
  }
  return 0;
}
