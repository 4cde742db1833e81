#pragma once
// The style sheets of one document, for one medium and width, and the cascade over them. The
// sheets come in document order (STYLE elements and linked sheets as the builder meets them,
// each after the sheets it imports); a rule's place is its sheet's place and then its own.
// The rules are kept by the last compound of each selector - its ID, else its first class,
// else its tag - so an element is matched against the few rules that can apply to it only,
// and of those, a rule that needs an ancestor the open elements cannot hold (by their
// TAncestorFilter) is not matched at all.
//
// The cascade: declarations of the matching rules by specificity, then source order; a STYLE
// attribute above them all; "!important" ones above all the normal ones in the same order.
// Inherited properties without a declaration take the parent's value, the others their
// initial one.

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "viewer/Htmlstyle/AncestorFilter.h"
#include "viewer/Htmlstyle/ComputedStyle.h"
#include "viewer/Htmlstyle/StyleSheet.h"

namespace vellora {

class TStyleSet {
 public:
  // Context.DefaultFontSize is the root's font size and what the font-size keywords scale;
  // DefaultColor the root's colour.
  explicit TStyleSet(const TMediaContext& Context, TColor DefaultColor = RGB(0, 0, 0));

  // The rules of Sheet whose @media hold, when every list of Media holds (a MEDIA attribute,
  // the lists of the @import rules that led to it); without the sheets it imports, which come
  // first (AddSheetAndImports adds them).
  void AddSheet(std::shared_ptr<const TStyleSheet> Sheet,
                const std::vector<TMediaList>& Media = {});

  // The rules added whose media hold.
  size_t RuleCount() const { return FRuleCount; }
  // How many earlier siblings of an element the selectors can look at: as many "+" as follow
  // each other, all of them (SIZE_MAX) for "~" and :first-of-type. So many are kept while
  // their parent is open.
  size_t EarlierSiblingsSeen() const { return FEarlierSiblingsSeen; }
  // Whether a width change alone can change which rules apply (then the document is built
  // again for the new width).
  bool DependsOnWidth() const { return FDependsOnWidth; }
  // Whether the same rules apply for Other (a width for the same medium) as for the context
  // the set was made for: every @media and MEDIA list that looks at the width decides alike.
  bool SameRulesFor(const TMediaContext& Other) const;

  // Whether Element, opened after its sibling Earlier was closed, has Earlier's style for
  // certain: the same tag and attributes, and no rule that could apply to it (by its bucket
  // and its Ancestors) looks at its place among its siblings or at the siblings before it.
  // Siblings share their ancestors, so every other rule treats them alike.
  bool SameAsEarlierSibling(const TStyleElement& Element, const TStyleElement& Earlier,
                            const TAncestorFilter& Ancestors) const;

  // The style of an element that no rule is matched against: what it inherits, and its STYLE
  // attribute's declarations.
  TComputedStyle ComputeUnmatched(const TComputedStyle* Parent, const TComputedStyle* Root,
                                  const TDeclarationList* StyleAttribute) const;

  // The style of Element, whose parent's style is Parent (null for the root) and whose root's
  // is Root (null: Element is the root). StyleAttribute: its STYLE attribute's declarations;
  // Ancestors: the filter of Element's ancestors, when the caller keeps one.
  TComputedStyle Compute(const TStyleElement& Element, const TComputedStyle* Parent,
                         const TComputedStyle* Root,
                         const TDeclarationList* StyleAttribute = nullptr,
                         const TAncestorFilter* Ancestors = nullptr) const;

 private:
  struct TRuleEntry {
    const TSelector* Selector;
    const TDeclarationList* Declarations;
    uint32_t Specificity;
    uint32_t Order;
    // Features that ancestors must have (FeatureHash; 0 for none), the nearest first.
    std::array<uint32_t, 4> AncestorHashes;
    // The last compound is its bucket's key alone, which an element looked up by it has.
    bool SubjectIsKey;
  };
  using TEntries = std::vector<TRuleEntry>;
  // A declaration with its rank in the cascade (TWinners).
  struct TRanked {
    const TDeclaration* Declaration;
    uint64_t Rank;
  };
  // The rules of one key, those that need an ancestor by the nearest feature it must have:
  // an element is matched against the groups of its ancestors' features only. The rules that
  // are the key alone apply to every element looked up by it, all at once: of their
  // declarations only the winner for each property is kept.
  struct TBucket {
    std::vector<TRanked> Always;
    TEntries Free;  // no ancestor needed
    std::unordered_map<uint32_t, TEntries> ByAncestor;
  };
  struct TWinners;

  TMediaContext FContext;
  TComputedStyle FInitial;
  std::vector<std::shared_ptr<const TStyleSheet>> FSheets;
  // The rules by the FeatureHash of their last compound's ID, else first class, else tag;
  // names whose hashes agree share a hash, told apart by Key (the kind and the name).
  struct TKeyedBucket {
    std::string Key;
    TBucket Entries;
  };
  std::unordered_multimap<uint32_t, TKeyedBucket> FByKey;
  TBucket FUniversal;
  uint32_t FRuleCount = 0;
  size_t FEarlierSiblingsSeen = 0;
  // The ancestors' hashes of the rules that look at siblings, by the FeatureHash of their
  // bucket's key (0 for the universal rules).
  std::unordered_map<uint32_t, std::vector<std::array<uint32_t, 4>>> FSiblingRules;
  bool FDependsOnWidth = false;
  // The sheets added whose lists look at the width, with their MEDIA lists, matched or not.
  struct TWidthDependent {
    std::shared_ptr<const TStyleSheet> Sheet;
    std::vector<TMediaList> Media;
  };
  std::vector<TWidthDependent> FWidthDependent;

  void Index(const TSelector& S, const TDeclarationList& D);
  void Collect(const TEntries& Entries, const TStyleElement& E, const TAncestorFilter* Ancestors,
               TWinners& Winners) const;
  void Collect(const TBucket& Bucket, const TStyleElement& E, const TAncestorFilter* Ancestors,
               TWinners& Winners) const;
  void Collect(TFeatureKind Kind, uint32_t Hash, const std::string& Name, const TStyleElement& E,
               const TAncestorFilter* Ancestors, TWinners& Winners) const;
};

}  // namespace vellora
