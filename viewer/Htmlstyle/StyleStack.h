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
#include <string_view>
#include <utility>
#include <vector>

#include "viewer/Htmlstyle/StyleSet.h"

namespace vellora {

// Elements deeper than this are not matched against the rules: they inherit, and take their
// STYLE attributes. Matching walks ancestors, so without a bound a document nested 100 000
// deep would take time that grows with the square of its depth; no real page nests so deep.
constexpr size_t MaxMatchedDepth = 512;

class TStyleStack {
 public:
  explicit TStyleStack(const TStyleSet& Styles);

  // Opens an element inside the innermost open one (one opened with none open is a root).
  // Tag and attribute names in lower case, values as written. The style stays valid until
  // the element closes.
  const TComputedStyle& Open(std::string_view Tag,
                             const std::vector<std::pair<std::string, std::string>>& Attributes,
                             bool IsLink = false);
  // Closes the innermost open element; nothing when none is open.
  void Close();

 private:
  struct TLevel {
    std::unique_ptr<TStyleElement> Element;  // null for the document around the roots
    TComputedStyle Style;
    std::vector<std::unique_ptr<TStyleElement>> Closed;  // its latest closed children
    int Children = 0;
    TComputedStyle LastChildStyle;  // of Closed.back(), when there is one
    // The set's rule count when Style was computed: a sheet added since (one that stands after
    // content) may style a like sibling apart.
    size_t Rules = 0;
    size_t LastChildRules = 0;
  };
  // Closed elements that no selector can reach any more, kept for the next ones to open, so
  // that styling a document does not allocate for every element.
  static constexpr size_t MaxSpare = 256;
  std::unique_ptr<TStyleElement> TakeElement();
  void Release(std::unique_ptr<TStyleElement> Element);

  const TStyleSet& FStyles;
  // Level 0 is the document around the roots, FDepth the innermost open element's. Levels stay
  // when their elements close, for the next ones at that depth; a deque, so that a style stays
  // where it is while its element is open.
  std::deque<TLevel> FLevels;
  size_t FDepth = 0;
  std::vector<std::unique_ptr<TStyleElement>> FSpare;
  TAncestorFilter FAncestors;  // of the open elements
};

}  // namespace vellora
