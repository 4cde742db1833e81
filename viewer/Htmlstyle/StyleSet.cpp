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

}  // namespace

TStyleSet::TStyleSet(const TMediaContext& Context, TColor DefaultColor)
    : FContext(Context), FDefaultColor(DefaultColor) {}

void TStyleSet::AddSheet(std::shared_ptr<const TStyleSheet> Sheet,
                         const std::vector<TMediaList>& Media) {
  if (!Sheet) return;
  FDependsOnWidth = FDependsOnWidth || Sheet->DependsOnWidth();
  for (const TMediaList& M : Media) FDependsOnWidth = FDependsOnWidth || M.DependsOnWidth();
  for (const TMediaList& M : Media)
    if (!M.Matches(FContext)) return;
  for (const TStyleRule& Rule : Sheet->Rules) {
    if (!Sheet->Applies(Rule, FContext)) continue;
    for (const TSelector& S : Rule.Selectors) Index(S, Rule.Declarations);
    ++FRuleCount;
  }
  FSheets.push_back(std::move(Sheet));
}

void TStyleSet::Index(const TSelector& S, const TDeclarationList& D) {
  const TCompoundSelector& Subject = S.Compounds.back();
  if (Subject.NeverMatches) return;
  FEarlierSiblingsSeen = std::max(FEarlierSiblingsSeen, vellora::EarlierSiblingsSeen(S));
  const TRuleEntry Entry{&S, &D, S.Specificity, FRuleCount};
  if (!Subject.Ids.empty())
    FById[Subject.Ids[0]].push_back(Entry);
  else if (!Subject.Classes.empty())
    FByClass[Subject.Classes[0]].push_back(Entry);
  else if (!Subject.Tag.empty())
    FByTag[Subject.Tag].push_back(Entry);
  else
    FUniversal.push_back(Entry);
}

void TStyleSet::Collect(const TBucket& Bucket, const TStyleElement& E,
                        std::vector<const TRuleEntry*>& Out) const {
  for (const TRuleEntry& R : Bucket)
    if (Matches(*R.Selector, E)) Out.push_back(&R);
}

void TStyleSet::Collect(const std::unordered_map<std::string, TBucket>& Map, const std::string& Key,
                        const TStyleElement& E, std::vector<const TRuleEntry*>& Out) const {
  if (const auto It = Map.find(Key); It != Map.end()) Collect(It->second, E, Out);
}

TComputedStyle TStyleSet::Compute(const TStyleElement& Element, const TComputedStyle* Parent,
                                  const TComputedStyle* Root,
                                  const TDeclarationList* StyleAttribute) const {
  std::vector<const TRuleEntry*> Matched;
  if (FRuleCount > 0) {
    if (!Element.Id.empty()) Collect(FById, Element.Id, Element, Matched);
    for (size_t I = 0; I < Element.Classes.size(); ++I) {
      // A class written twice on the element is looked up once.
      const std::string& Class = Element.Classes[I];
      if (std::find(Element.Classes.begin(), Element.Classes.begin() + I, Class) ==
          Element.Classes.begin() + I)
        Collect(FByClass, Class, Element, Matched);
    }
    Collect(FByTag, Element.Tag, Element, Matched);
    Collect(FUniversal, Element, Matched);
    std::stable_sort(Matched.begin(), Matched.end(), [](const TRuleEntry* A, const TRuleEntry* B) {
      return A->Specificity != B->Specificity ? A->Specificity < B->Specificity
                                              : A->Order < B->Order;
    });
  }
  const TDeclaration* Winners[CssPropertyCount] = {};
  for (const bool Important : {false, true}) {
    auto Take = [&](const TDeclarationList& List) {
      for (const TDeclaration& D : List)
        if (D.Important == Important) Winners[static_cast<size_t>(D.Property)] = &D;
    };
    for (const TRuleEntry* R : Matched) Take(*R->Declarations);
    if (StyleAttribute) Take(*StyleAttribute);
  }
  return ResolveStyle(Winners, Parent, Root, InitialStyle(FContext, FDefaultColor), FContext);
}

}  // namespace vellora
