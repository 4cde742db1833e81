#pragma once
// An element as selectors see it: what the builder knows of an open element when it opens -
// its tag and attributes, its parent and the element before it among its siblings. What comes
// later in the document (following siblings, children) is not known yet, so selectors that
// need it never match.

#include <string>
#include <utility>
#include <vector>

namespace vellora {

struct TStyleElement {
  std::string Tag;  // lower case
  // Names in lower case, values as written (UTF-8); the first of a name counts.
  std::vector<std::pair<std::string, std::string>> Attributes;
  bool IsLink = false;  // an anchor with an address

  // From the attributes: ID, and CLASS split at blanks.
  std::string Id;
  std::vector<std::string> Classes;

  const TStyleElement* Parent = nullptr;           // null for the root
  const TStyleElement* PreviousSibling = nullptr;  // the element before, null for the first
  int SiblingIndex = 1;                            // 1 for its parent's first element

  // Id and Classes from the ID and CLASS attributes.
  void TakeIdAndClasses();
  // The value of the attribute of that lower-case name, or null.
  const std::string* Attribute(std::string_view Name) const;
};

}  // namespace vellora
