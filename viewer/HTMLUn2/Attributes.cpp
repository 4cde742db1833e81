#include "viewer/HTMLUn2/Attributes.h"

#include <algorithm>

namespace vellora {

bool TAttributeList::FindSymbol(HtmlSymbol Symbol, const TAttribute*& Attribute) const {
  for (const auto& Item : *this) {
    if (Item->Symbol == Symbol) {
      Attribute = Item.get();
      return true;
    }
  }
  return false;
}

TLength LengthOf(const TAttribute& Attribute) {
  const std::string Text = TrimBlanks(Attribute.Text);
  const bool Percent = !Text.empty() && Text.back() == '%';
  if (Attribute.Number < 1) return {0, Percent};
  return {Percent ? Attribute.Number : std::min(Attribute.Number, MaxPixelLength), Percent};
}

std::string TrimBlanks(std::string_view S) {
  // Uncast, bytes from 128 up would be negative where char is signed, and be trimmed.
  auto IsBlank = [](char C) { return static_cast<unsigned char>(C) <= 32; };
  while (!S.empty() && IsBlank(S.back())) S.remove_suffix(1);
  while (!S.empty() && IsBlank(S.front())) S.remove_prefix(1);
  return std::string(S);
}

}  // namespace vellora
