#pragma once
// The elements of a page as the builder would open and close them, for the style benchmark:
// start tags with their attributes (names in lower case, values as written), end tags closing
// the innermost open element of their name (and those inside it), elements without an end
// closing at once. Comments, declarations and the text of SCRIPT and STYLE are passed over;
// the sheets a page names (LINK REL=stylesheet) and holds (STYLE) are collected.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellora {

struct TElementEvent {
  bool Opens = true;  // else closes the innermost open element
  std::string Tag;
  std::vector<std::pair<std::string, std::string>> Attributes;
  bool IsLink = false;
};

struct TPageElements {
  std::vector<TElementEvent> Events;
  std::vector<std::string> LinkedSheets;  // HREF values
  std::vector<std::string> StyleTexts;
  int Elements = 0;
};

TPageElements ReadElementEvents(std::string_view Markup);

}  // namespace vellora
