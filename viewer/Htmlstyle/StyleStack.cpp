#include "viewer/Htmlstyle/StyleStack.h"

#include <algorithm>

namespace vellora {

TStyleStack::TStyleStack(const TStyleSet& Styles) : FStyles(Styles) {
  FLevels.emplace_back();
}

const TComputedStyle& TStyleStack::Open(std::string Tag,
                                        std::vector<std::pair<std::string, std::string>> Attributes,
                                        bool IsLink) {
  TLevel& Around = FLevels.back();
  auto Element = std::make_unique<TStyleElement>();
  Element->Tag = std::move(Tag);
  Element->Attributes = std::move(Attributes);
  Element->IsLink = IsLink;
  Element->TakeIdAndClasses();
  Element->Parent = Around.Element.get();
  Element->PreviousSibling = Around.Closed.empty() ? nullptr : Around.Closed.back().get();
  Element->SiblingIndex = ++Around.Children;

  const TComputedStyle* Parent = FLevels.size() > 1 ? &Around.Style : nullptr;
  const TComputedStyle* Root = FLevels.size() > 1 ? &FLevels[1].Style : nullptr;
  if (!Around.Closed.empty() && FStyles.SameAsEarlierSibling(*Element, *Around.Closed.back())) {
    FAncestors.Add(*Element);
    TComputedStyle Style = Around.LastChildStyle;
    FLevels.push_back({std::move(Element), std::move(Style), {}, 0, {}});
    return FLevels.back().Style;
  }
  TDeclarationList StyleAttribute;
  if (const std::string* Text = Element->Attribute("style"))
    StyleAttribute = ParseStyleAttribute(*Text);
  TComputedStyle Style = FStyles.Compute(
      *Element, Parent, Root, StyleAttribute.empty() ? nullptr : &StyleAttribute, &FAncestors);
  FAncestors.Add(*Element);
  FLevels.push_back({std::move(Element), std::move(Style), {}, 0, {}});
  return FLevels.back().Style;
}

void TStyleStack::Close() {
  if (FLevels.size() <= 1) return;
  std::unique_ptr<TStyleElement> Element = std::move(FLevels.back().Element);
  TComputedStyle Style = std::move(FLevels.back().Style);
  FLevels.pop_back();
  FAncestors.Remove(*Element);
  TLevel& Around = FLevels.back();
  Around.Closed.push_back(std::move(Element));
  Around.LastChildStyle = std::move(Style);
  if (Around.Closed.size() > std::max<size_t>(FStyles.EarlierSiblingsSeen(), 1)) {
    Around.Closed.erase(Around.Closed.begin());
    if (!Around.Closed.empty()) Around.Closed.front()->PreviousSibling = nullptr;
  }
}

const TComputedStyle* TStyleStack::Current() const {
  return FLevels.size() > 1 ? &FLevels.back().Style : nullptr;
}

}  // namespace vellora
