#pragma once
// Colours as settings files write them: one of 37 names (the 16 basic colours and the 21 system
// colours, matched without regard to case), or a number in the profile-file integer syntax.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Color.h"

namespace vellora {

// The colour of a name such as "clNavy" or "CLBTNFACE"; nothing for any other text.
std::optional<TColor> IdentToColor(std::string_view Ident);

// The colour's name when it has one, else "$" and 8 upper-case hexadecimal digits of its 32
// bits: RGB(0x40, 0x80, 0xC0) -> "$00C08040", RGB(0, 0, 0x80) -> "clNavy".
std::string ColorToString(TColor Color);

// A name, or a ProfileInteger from -21 to 50331647 ($2FFFFFF: plain and palette-relative
// colours, and the system colours). Anything else raises EConvertError naming the text.
TColor StringToColor(std::string_view Text);

}  // namespace vellora
