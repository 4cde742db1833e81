#pragma once
// Colour values of style sheets: #rgb, #rrggbb (and the four- and eight-digit forms, whose
// alpha is dropped), rgb() and rgba() in numbers or percentages, hsl() and hsla(), the named
// colours and "transparent". The document draws opaque colours only, so alpha is read and
// dropped.

#include <optional>
#include <span>
#include <string_view>

#include "platform/Color.h"
#include "viewer/Htmlstyle/CssTokenizer.h"

namespace vellora {

struct TCssColor {
  bool Transparent = false;
  TColor Color = 0;  // plain (not palette-relative) when not Transparent
};

// One colour from the tokens of one component value: a Hash, an Ident, or a Function with the
// tokens up to its closing parenthesis. Nothing when they hold no colour.
std::optional<TCssColor> ParseCssColor(std::span<const TCssToken> Value);

// A colour name (any letter case) of the named-colour table.
std::optional<TColor> NamedCssColor(std::string_view Name);

}  // namespace vellora
