#include "viewer/Htmlstyle/StyleSet.h"

#include <algorithm>
#include <cstdint>

#include "viewer/Htmlstyle/Cascade.h"

namespace vellora {
namespace {

size_t EarlierSiblingsSeen(const TSelector& S) {
  size_t Most = 0, Run = 0;
  for (const TCompoundSelector& C : S.Compounds) {
    if (C.Combinator == TCombinator::LaterSibling) return SIZE_MAX;
    for (const TPseudoClass& P : C.PseudoClasses)
      if (P.Kind == TPseudoClass::FirstOfType) return SIZE_MAX;
    Run = C.Combinator == TCombinator::NextSibling ? Run + 1 : 0;
    Most = std::max(Most, Run);
  }
  return Most;
}

bool IsPositional(const TCompoundSelector& C) {
  for (const TPseudoClass& P : C.PseudoClasses)
    if (P.Kind != TPseudoClass::Link && P.Kind != TPseudoClass::Root) return true;
  for (const TCompoundSelector& N : C.Negations)
    if (IsPositional(N)) return true;
  return false;
}

// Whether the selector can tell an element from an earlier sibling that has the same tag and
// attributes: by the subject's place among its siblings, or by the siblings before it.
bool SeesSiblings(const TSelector& S) {
  const TCompoundSelector& Subject = S.Compounds.back();
  return IsPositional(Subject) || Subject.Combinator == TCombinator::NextSibling ||
         Subject.Combinator == TCombinator::LaterSibling;
}

// Tags, IDs and classes of the compounds that match ancestors of the subject: those left of a
// child or descendant combinator (what stands left of one is an ancestor whatever combinators
// follow further right).
std::array<uint32_t, 4> AncestorHashes(const TSelector& S) {
  std::array<uint32_t, 4> Hashes{};
  size_t N = 0;
  auto Add = [&](uint32_t Hash) {
    if (N < Hashes.size()) Hashes[N++] = Hash;
  };
  for (size_t I = S.Compounds.size() - 1; I-- > 0;) {
    const TCombinator Right = S.Compounds[I + 1].Combinator;
    if (Right != TCombinator::Child && Right != TCombinator::Descendant) continue;
    const TCompoundSelector& C = S.Compounds[I];
    for (const uint32_t Id : C.IdHashes) Add(Id);
    for (const uint32_t Class : C.ClassHashes) Add(Class);
    if (C.TagHash) Add(C.TagHash);
  }
  return Hashes;
}

// A declaration's rank in the cascade: importance, then specificity, then source order.
uint64_t CascadeRank(const TDeclaration& D, uint32_t Specificity, uint32_t Order) {
  return uint64_t{D.Important} << 63 | uint64_t{Specificity} << 32 | Order;
}

}  // namespace

TStyleSet::TStyleSet(const TMediaContext& Context, TColor DefaultColor)
    : FContext(Context), FInitial(InitialStyle(Context, DefaultColor)) {}

void TStyleSet::AddSheet(std::shared_ptr<const TStyleSheet> Sheet,
                         const std::vector<TMediaList>& Media) {
  if (!Sheet) return;
  bool Dependent = Sheet->DependsOnWidth();
  for (const TMediaList& M : Media) Dependent = Dependent || M.DependsOnWidth();
  if (Dependent) FWidthDependent.push_back({Sheet, Media});
  FDependsOnWidth = FDependsOnWidth || Dependent;
  for (const TMediaList& M : Media)
    if (!M.Matches(FContext)) return;
  for (const TStyleRule& Rule : Sheet->Rules) {
    if (!Sheet->Applies(Rule, FContext)) continue;
    for (const TSelector& S : Rule.Selectors) Index(S, Rule.Declarations);
    ++FRuleCount;
  }
  FSheets.push_back(std::move(Sheet));
}

bool TStyleSet::SameRulesFor(const TMediaContext& Other) const {
  const auto AllMatch = [](const std::vector<TMediaList>& Lists, const TMediaContext& C) {
    return std::all_of(Lists.begin(), Lists.end(),
                       [&](const TMediaList& M) { return M.Matches(C); });
  };
  for (const TWidthDependent& D : FWidthDependent) {
    const bool Here = AllMatch(D.Media, FContext);
    if (Here != AllMatch(D.Media, Other)) return false;
    if (!Here) continue;
    for (const TMediaCondition& M : D.Sheet->Media)
      if (M.List.Matches(FContext) != M.List.Matches(Other)) return false;
  }
  return true;
}

void TStyleSet::Index(const TSelector& S, const TDeclarationList& D) {
  const TCompoundSelector& Subject = S.Compounds.back();
  if (Subject.NeverMatches) return;
  FEarlierSiblingsSeen = std::max(FEarlierSiblingsSeen, vellora::EarlierSiblingsSeen(S));
  // Looked up by its key, an element matches a last compound of that key alone.
  const bool Keyed = !Subject.Ids.empty() || !Subject.Classes.empty() || !Subject.Tag.empty();
  const size_t Simple = Subject.Ids.size() + Subject.Classes.size() + !Subject.Tag.empty() +
                        Subject.Attributes.size() + Subject.PseudoClasses.size() +
                        Subject.Negations.size();
  const bool SubjectIsKey = Simple == (Keyed ? 1u : 0u);
  // With nothing left of it, an element looked up by the key matches.
  const bool KeyAlone = SubjectIsKey && S.Compounds.size() == 1;
  const TRuleEntry Entry{&S, &D, S.Specificity, FRuleCount, AncestorHashes(S), SubjectIsKey};
  uint32_t Key = 0;
  std::string KeyName;
  if (!Subject.Ids.empty()) {
    Key = Subject.IdHashes[0];
    KeyName = static_cast<char>(TFeatureKind::Id) + Subject.Ids[0];
  } else if (!Subject.Classes.empty()) {
    Key = Subject.ClassHashes[0];
    KeyName = static_cast<char>(TFeatureKind::Class) + Subject.Classes[0];
  } else if (!Subject.Tag.empty()) {
    Key = Subject.TagHash;
    KeyName = static_cast<char>(TFeatureKind::Tag) + Subject.Tag;
  }
  TBucket* Bucket = &FUniversal;
  if (Key) {
    auto [From, To] = FByKey.equal_range(Key);
    while (From != To && From->second.Key != KeyName) ++From;
    if (From == To) From = FByKey.emplace(Key, TKeyedBucket{KeyName, {}});
    Bucket = &From->second.Entries;
  }
  const uint32_t Nearest = Entry.AncestorHashes[0];
  if (KeyAlone)
    for (const TDeclaration& Declaration : D) {
      const uint64_t Rank = CascadeRank(Declaration, Entry.Specificity, Entry.Order);
      const auto Same = std::find_if(Bucket->Always.begin(), Bucket->Always.end(), [&](auto& R) {
        return R.Declaration->Property == Declaration.Property;
      });
      if (Same == Bucket->Always.end())
        Bucket->Always.push_back({&Declaration, Rank});
      else if (Rank >= Same->Rank)
        *Same = {&Declaration, Rank};
    }
  else
    (Nearest ? Bucket->ByAncestor[Nearest] : Bucket->Free).push_back(Entry);
  if (SeesSiblings(S)) FSiblingRules[Key].push_back(Entry.AncestorHashes);
}

// The winning declaration of each property so far, by its rank in the cascade: importance,
// then specificity (a STYLE attribute's above every selector's), then source order; of equal
// rank the later. So no list of matching rules needs sorting.
struct TStyleSet::TWinners {
  const TDeclaration* Declarations[CssPropertyCount] = {};
  uint64_t Ranks[CssPropertyCount] = {};

  void Take(const TDeclaration& D, uint64_t Rank) {
    const auto P = static_cast<size_t>(D.Property);
    if (!Declarations[P] || Rank >= Ranks[P]) {
      Declarations[P] = &D;
      Ranks[P] = Rank;
    }
  }
  void Take(const TDeclarationList& List, uint32_t Specificity, uint32_t Order) {
    for (const TDeclaration& D : List) Take(D, CascadeRank(D, Specificity, Order));
  }
  void Take(const std::vector<TRanked>& List) {
    for (const TRanked& R : List) Take(*R.Declaration, R.Rank);
  }
};

// Above the specificity of every selector (at most 1023 of each kind).
constexpr uint32_t StyleAttributeSpecificity = 1u << 30;

void TStyleSet::Collect(const TEntries& Entries, const TStyleElement& E,
                        const TAncestorFilter* Ancestors, TWinners& Winners) const {
  for (const TRuleEntry& R : Entries) {
    bool Possible = true;
    if (Ancestors)
      for (size_t I = 0; I < R.AncestorHashes.size() && R.AncestorHashes[I] && Possible; ++I)
        Possible = Ancestors->MightContain(R.AncestorHashes[I]);
    if (Possible &&
        (R.SubjectIsKey ? MatchesGivenSubject(*R.Selector, E) : Matches(*R.Selector, E)))
      Winners.Take(*R.Declarations, R.Specificity, R.Order);
  }
}

void TStyleSet::Collect(const TBucket& Bucket, const TStyleElement& E,
                        const TAncestorFilter* Ancestors, TWinners& Winners) const {
  Winners.Take(Bucket.Always);
  Collect(Bucket.Free, E, Ancestors, Winners);
  if (Bucket.ByAncestor.empty()) return;
  // The groups of the features the ancestors have, when they are fewer to look up than the
  // groups are to walk; each group once, whatever order (the winners do not depend on it).
  const auto* Held = Ancestors ? Ancestors->Held() : nullptr;
  if (Held && Held->size() < Bucket.ByAncestor.size()) {
    for (const auto& [Hash, Count] : *Held)
      if (const auto It = Bucket.ByAncestor.find(Hash); It != Bucket.ByAncestor.end())
        Collect(It->second, E, Ancestors, Winners);
    return;
  }
  for (const auto& [Hash, Entries] : Bucket.ByAncestor)
    if (!Ancestors || Ancestors->MightContain(Hash)) Collect(Entries, E, Ancestors, Winners);
}

void TStyleSet::Collect(TFeatureKind Kind, uint32_t Hash, const std::string& Name,
                        const TStyleElement& E, const TAncestorFilter* Ancestors,
                        TWinners& Winners) const {
  const auto [From, To] = FByKey.equal_range(Hash);
  for (auto It = From; It != To; ++It) {
    const std::string& Key = It->second.Key;
    if (Key.size() == Name.size() + 1 && Key[0] == static_cast<char>(Kind) &&
        std::string_view(Key).substr(1) == Name)
      Collect(It->second.Entries, E, Ancestors, Winners);
  }
}

bool TStyleSet::SameAsEarlierSibling(const TStyleElement& Element, const TStyleElement& Earlier,
                                     const TAncestorFilter& Ancestors) const {
  if (Element.Tag != Earlier.Tag || Element.IsLink != Earlier.IsLink ||
      Element.Attributes != Earlier.Attributes)
    return false;
  if (FSiblingRules.empty()) return true;
  // A rule that looks at siblings may only tell them apart when its ancestors can be there.
  auto MayApply = [&](uint32_t Key) {
    const auto It = FSiblingRules.find(Key);
    if (It == FSiblingRules.end()) return false;
    for (const std::array<uint32_t, 4>& Hashes : It->second) {
      bool Possible = true;
      for (size_t I = 0; I < Hashes.size() && Hashes[I] && Possible; ++I)
        Possible = Ancestors.MightContain(Hashes[I]);
      if (Possible) return true;
    }
    return false;
  };
  if (MayApply(0) || MayApply(Element.TagHash)) return false;
  if (!Element.Id.empty() && MayApply(Element.IdHash)) return false;
  for (const uint32_t Class : Element.ClassHashes)
    if (MayApply(Class)) return false;
  return true;
}

TComputedStyle TStyleSet::ComputeUnmatched(const TComputedStyle* Parent, const TComputedStyle* Root,
                                           const TDeclarationList* StyleAttribute) const {
  TWinners Winners;
  if (StyleAttribute) Winners.Take(*StyleAttribute, StyleAttributeSpecificity, 0);
  return ResolveStyle(Winners.Declarations, Parent, Root, FInitial, FContext);
}

TComputedStyle TStyleSet::Compute(const TStyleElement& Element, const TComputedStyle* Parent,
                                  const TComputedStyle* Root,
                                  const TDeclarationList* StyleAttribute,
                                  const TAncestorFilter* Ancestors) const {
  TWinners Winners;
  if (FRuleCount > 0) {
    if (!Element.Id.empty())
      Collect(TFeatureKind::Id, Element.IdHash, Element.Id, Element, Ancestors, Winners);
    for (size_t I = 0; I < Element.Classes.size(); ++I) {
      // A class written twice on the element is looked up once.
      const std::string& Class = Element.Classes[I];
      if (std::find(Element.Classes.begin(), Element.Classes.begin() + I, Class) ==
          Element.Classes.begin() + I)
        Collect(TFeatureKind::Class, Element.ClassHashes[I], Class, Element, Ancestors, Winners);
    }
    Collect(TFeatureKind::Tag, Element.TagHash, Element.Tag, Element, Ancestors, Winners);
    Collect(FUniversal, Element, Ancestors, Winners);
  }
  if (StyleAttribute) Winners.Take(*StyleAttribute, StyleAttributeSpecificity, 0);
  return ResolveStyle(Winners.Declarations, Parent, Root, FInitial, FContext);
}

}  // namespace vellora
