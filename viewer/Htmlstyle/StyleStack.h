#pragma once
// What the builder calls: the styles of its open elements. It opens an element when it reads
// its start tag and closes it at its end (an element without an end, such as IMG or BR, is
// opened and closed at once); each Open gives the element's computed style, from the sheets,
// its STYLE attribute and its parent's style. The stack keeps what selectors can look at:
// the open elements and, for each, as many of its closed earlier children as the sheets'
// sibling combinators reach (at least the last, whose style a like sibling takes over
// without the cascade: lists, rows and runs of paragraphs are made of such).

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "viewer/Htmlstyle/StyleSet.h"

namespace vellora {

class TStyleStack {
 public:
  explicit TStyleStack(const TStyleSet& Styles);

  // Opens an element inside the innermost open one (one opened with none open is a root).
  // Tag and attribute names in lower case, values as written. The style stays valid until
  // the element closes.
  const TComputedStyle& Open(std::string Tag,
                             std::vector<std::pair<std::string, std::string>> Attributes,
                             bool IsLink = false);
  // Closes the innermost open element; nothing when none is open.
  void Close();

  size_t Depth() const { return FLevels.size() - 1; }
  // The innermost open element's style; null when none is open.
  const TComputedStyle* Current() const;

 private:
  struct TLevel {
    std::unique_ptr<TStyleElement> Element;  // null for the document around the roots
    TComputedStyle Style;
    std::vector<std::unique_ptr<TStyleElement>> Closed;  // its latest closed children
    int Children = 0;
    TComputedStyle LastChildStyle;  // of Closed.back(), when there is one
  };
  const TStyleSet& FStyles;
  std::deque<TLevel> FLevels;  // a deque, so that a style stays where it is while it is open
  TAncestorFilter FAncestors;  // of the open elements
};

}  // namespace vellora
