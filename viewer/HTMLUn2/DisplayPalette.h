#pragma once
// The display palette: on a 256-colour display every picture is reduced to this one palette,
// so that all pictures of a page show together without the colours flashing. Entries 0 to 9
// and 250 to 255 are the system's own; 10 to 225 a 6x6x6 colour cube (levels 55, 115, 165,
// 205, 235, 255; entry 10 + 36 i + 6 j + k has blue i, green j, red k); 226 to 249 greys from
// 135 to 250 in steps of 5.

#include "platform/Palette.h"

namespace vellora {

TPalette MakeDisplayPalette(const TPalette& System);

// The display palette of this display: none unless the display depth is 8.
const TPalette* DisplayPalette();

}  // namespace vellora
