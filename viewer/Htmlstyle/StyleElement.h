#pragma once
// An element as selectors see it: what the builder knows of an open element when it opens -
// its tag and attributes, its parent and the element before it among its siblings. What comes
// later in the document (following siblings, children) is not known yet, so selectors that
// need it never match.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellora {

// Tags, IDs and classes are compared by a hash first (never 0, which stands for none), and by
// their text only when the hashes agree.
enum class TFeatureKind : char { Tag = 't', Id = 'i', Class = 'c' };
uint32_t FeatureHash(TFeatureKind Kind, std::string_view Name);

// Calls Take with each word of Text, as CLASS and the "~=" selector part it: at blanks.
template <typename F>
void ForEachWord(std::string_view Text, F&& Take) {
  auto Blank = [](char C) { return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\f'; };
  for (size_t I = 0; I < Text.size();) {
    while (I < Text.size() && Blank(Text[I])) ++I;
    const size_t Start = I;
    while (I < Text.size() && !Blank(Text[I])) ++I;
    if (I > Start) Take(Text.substr(Start, I - Start));
  }
}

struct TStyleElement {
  std::string Tag;  // lower case
  // Names in lower case, values as written (UTF-8); the first of a name counts.
  std::vector<std::pair<std::string, std::string>> Attributes;
  bool IsLink = false;  // an anchor with an address

  // From the attributes: ID, and CLASS split at blanks; and from Tag, its hash.
  std::string Id;
  std::vector<std::string> Classes;
  uint32_t TagHash = 0, IdHash = 0;
  std::vector<uint32_t> ClassHashes;  // of Classes, in their order

  const TStyleElement* Parent = nullptr;           // null for the root
  const TStyleElement* PreviousSibling = nullptr;  // the element before, null for the first
  int SiblingIndex = 1;                            // 1 for its parent's first element

  // Id, Classes and the hashes from Tag and the ID and CLASS attributes.
  void TakeIdAndClasses();
  // The value of the attribute of that lower-case name, or null.
  const std::string* Attribute(std::string_view Name) const;
};

}  // namespace vellora
