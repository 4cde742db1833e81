/*
 * Keeps one level for each depth of open elements. Open takes an element from the spare list,
 * links it to its parent and previous sibling, and computes its style. Close moves it into the
 * closed children of the level around, and the oldest of those goes back to the spare list.
 * FAncestors changes in step with FDepth, so each Open needs its own Close.
 */
#include "viewer/Htmlstyle/StyleStack.h"

#include <algorithm>

namespace vellora {

TStyleStack::TStyleStack(const TStyleSet& Styles) : FStyles(Styles) {
  FLevels.emplace_back();
}

std::unique_ptr<TStyleElement> TStyleStack::TakeElement() {
  if (FSpare.empty()) return std::make_unique<TStyleElement>();
  std::unique_ptr<TStyleElement> Element = std::move(FSpare.back());
  FSpare.pop_back();
  return Element;
}

void TStyleStack::Release(std::unique_ptr<TStyleElement> Element) {
  if (FSpare.size() < MaxSpare) FSpare.push_back(std::move(Element));
}

const TComputedStyle& TStyleStack::Open(
    std::string_view Tag, const std::vector<std::pair<std::string, std::string>>& Attributes,
    bool IsLink) {
  TLevel& Around = FLevels[FDepth];
  std::unique_ptr<TStyleElement> Element = TakeElement();
  Element->Tag = Tag;
  Element->Attributes = Attributes;
  Element->IsLink = IsLink;
  Element->TakeIdAndClasses();
  Element->Parent = Around.Element.get();
  Element->PreviousSibling = Around.Closed.empty() ? nullptr : Around.Closed.back().get();
  Element->SiblingIndex = ++Around.Children;

  // Around stays valid when a level is added here: emplace_back on a deque leaves references to
  // its elements intact.
  if (++FDepth == FLevels.size()) FLevels.emplace_back();
  TLevel& Level = FLevels[FDepth];
  // At depth 1 the level around is the document, which has no style to inherit; at depth 2 Parent
  // and Root are the same style.
  const TComputedStyle* Parent = FDepth > 1 ? &Around.Style : nullptr;
  const TComputedStyle* Root = FDepth > 1 ? &FLevels[1].Style : nullptr;
  const bool Matched = FDepth <= MaxMatchedDepth;
  Level.Rules = FStyles.RuleCount();
  if (Matched && !Around.Closed.empty() && Around.LastChildRules == Level.Rules &&
      FStyles.SameAsEarlierSibling(*Element, *Around.Closed.back(), FAncestors)) {
    Level.Style = Around.LastChildStyle;
  } else {
    TDeclarationList StyleAttribute;
    if (const std::string* Text = Element->Attribute("style"))
      StyleAttribute = ParseStyleAttribute(*Text);
    const TDeclarationList* Declarations = StyleAttribute.empty() ? nullptr : &StyleAttribute;
    Level.Style = Matched ? FStyles.Compute(*Element, Parent, Root, Declarations, &FAncestors)
                          : FStyles.ComputeUnmatched(Parent, Root, Declarations);
  }
  // Added only now, so that the filter held just the ancestors while the style was computed.
  FAncestors.Add(*Element);
  Level.Element = std::move(Element);
  Level.Children = 0;
  return Level.Style;
}

void TStyleStack::Close() {
  if (FDepth == 0) return;
  TLevel& Level = FLevels[FDepth--];
  for (std::unique_ptr<TStyleElement>& Child : Level.Closed) Release(std::move(Child));
  Level.Closed.clear();
  // Must come before the move below, which leaves Level.Element null.
  FAncestors.Remove(*Level.Element);
  TLevel& Around = FLevels[FDepth];
  Around.Closed.push_back(std::move(Level.Element));
  // A swap is enough: the next Open at this depth overwrites Level.Style.
  std::swap(Around.LastChildStyle, Level.Style);
  Around.LastChildRules = Level.Rules;
  if (Around.Closed.size() > std::max<size_t>(FStyles.EarlierSiblingsSeen(), 1)) {
    Release(std::move(Around.Closed.front()));
    Around.Closed.erase(Around.Closed.begin());
    // The new oldest child still pointed at the element just released, which may be reused or
    // freed. At least one child is left here, as the size was 2 or more.
    Around.Closed.front()->PreviousSibling = nullptr;
  }
}

}  // namespace vellora
