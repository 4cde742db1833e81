/*
 * Each setter compares before it stores, so writing the value already held neither renews the
 * stamp nor calls OnChange.
 */
#include "platform/Font.h"

namespace vellora {

void TFont::SetName(const std::string& Name) {
  if (Name == FName) return;
  FName = Name;
  Changed();
}

void TFont::SetSize(int Points) {
  if (Points == FSize) return;
  FSize = Points;
  Changed();
}

void TFont::SetColor(TColor Color) {
  if (Color == FColor) return;
  FColor = Color;
  Changed();
}

void TFont::SetStyle(TFontStyles Style) {
  if (Style == FStyle) return;
  FStyle = Style;
  Changed();
}

void TFont::SetPitch(TFontPitch Pitch) {
  if (Pitch == FPitch) return;
  FPitch = Pitch;
  Changed();
}

void TFont::Assign(const TFont& Source) {
  // Compared before the copies, since afterwards every field would match; Changed waits for all
  // five, so OnChange finds the whole new description.
  const bool Same = FName == Source.FName && FSize == Source.FSize && FColor == Source.FColor &&
                    FStyle == Source.FStyle && FPitch == Source.FPitch;
  FName = Source.FName;
  FSize = Source.FSize;
  FColor = Source.FColor;
  FStyle = Source.FStyle;
  FPitch = Source.FPitch;
  if (!Same) Changed();
}

}  // namespace vellora
