#pragma once
// From the declarations that won the cascade to the computed style: relative values made
// absolute (em and % of font-size against the parent's size, other em against the element's
// own, rem against the root's), inherit, initial and unset, currentcolor.

#include "viewer/Htmlstyle/Declarations.h"
#include "viewer/Htmlstyle/MediaQueries.h"

namespace vellora {

// The initial style: every property at its initial value, the font size the context's
// default, the colour DefaultColor.
TComputedStyle InitialStyle(const TMediaContext& Context, TColor DefaultColor);

// Winners holds, for each property, the declaration that won on the element, or null. Parent
// and Root as for TStyleSet::Compute.
TComputedStyle ResolveStyle(const TDeclaration* const (&Winners)[CssPropertyCount],
                            const TComputedStyle* Parent, const TComputedStyle* Root,
                            const TComputedStyle& Initial, const TMediaContext& Context);

}  // namespace vellora
