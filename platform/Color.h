#pragma once
// TColor: a colour in the Windows layout, red in the low byte. Values -1 to -21 stand for the
// system colours; a top byte of 2 marks a palette-relative colour.

#include <cstdint>

namespace vellora {

using TColor = int32_t;

constexpr TColor RGB(uint8_t Red, uint8_t Green, uint8_t Blue) {
  return static_cast<TColor>(Red | (Green << 8) | (Blue << 16));
}

}  // namespace vellora
