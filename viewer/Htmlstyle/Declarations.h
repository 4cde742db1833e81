#pragma once
// Declarations as a sheet holds them: each property of the computed style with its value read
// once, when the sheet is parsed, so that the cascade only copies values. Shorthands (margin,
// padding, background, list-style, border) become the properties of theirs that the document
// shows. A declaration of an unknown property or with a value the property does not take is
// dropped, as the syntax's error recovery wants; the rest of the block stands.

#include <vector>

#include "viewer/Htmlstyle/ComponentValues.h"
#include "viewer/Htmlstyle/ComputedStyle.h"
#include "viewer/Htmlstyle/CssColors.h"

namespace vellora {

enum class TCssWideKeyword : uint8_t { None, Inherit, Initial, Unset };

// Lengths whose pixels depend on the element: Em and Ex on its font size (a font-size's on
// its parent's), Rem on the root's, Vw on the viewport, DefaultScale on the document's default
// font size (the font-size keywords).
enum class TCssUnit : uint8_t { Px, Em, Ex, Rem, Vw, Percent, Auto, DefaultScale };

struct TCssLength {
  double Value = 0;
  TCssUnit Unit = TCssUnit::Px;
};

// font-weight's relative values, beside the numbers 1 to 1000.
constexpr int WeightBolder = -1, WeightLighter = -2;

struct TDeclaration {
  TCssProperty Property = TCssProperty::Display;
  bool Important = false;
  TCssWideKeyword Wide = TCssWideKeyword::None;
  int Keyword = 0;  // an enumeration's value, a font weight, Decoration bits, a drawn border
  TCssColor Color;
  TCssLength Length;
  TFontFamilies Families;
};

using TDeclarationList = std::vector<TDeclaration>;

// One declaration's tokens, from its name to before its ";" or "}": appends what it sets.
void ParseDeclaration(TTokenSpan Tokens, TDeclarationList& Out);

}  // namespace vellora
