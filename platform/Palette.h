#pragma once
// TPalette: a logical palette of 256 colours, as a 256-colour display shares them between the
// pictures on it. True-colour displays have none.

#include <array>
#include <cstdint>

namespace vellora {

struct TPaletteEntry {
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
  uint8_t Flags = 0;

  friend bool operator==(const TPaletteEntry&, const TPaletteEntry&) = default;
};

struct TPalette {
  uint16_t Version = 0x300;
  std::array<TPaletteEntry, 256> Entries{};
};

// The system palette of a 256-colour display as the system reports it: the twenty colours it
// keeps for itself in entries 0 to 9 and 246 to 255; the entries between are black.
const TPalette& SystemPalette();

}  // namespace vellora
