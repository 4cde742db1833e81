/*
 * Fills a palette from the system's entries, a colour cube and a grey ramp, and at depth 8 shares
 * one copy of it.
 */
#include "viewer/HTMLUn2/DisplayPalette.h"

#include <cstdint>

#include "platform/ImageDecoder.h"

namespace vellora {

TPalette MakeDisplayPalette(const TPalette& System) {
  static constexpr uint8_t Levels[6] = {55, 115, 165, 205, 235, 255};
  TPalette P;
  P.Version = 0x300;
  for (int I = 0; I < 10; ++I) P.Entries[I] = System.Entries[I];
  for (int I = 250; I < 256; ++I) P.Entries[I] = System.Entries[I];
  // Red varies fastest: I = 1, J = 2, K = 3 fills entry 61 with red 205, green 165, blue 115.
  for (int I = 0; I < 6; ++I)
    for (int J = 0; J < 6; ++J)
      for (int K = 0; K < 6; ++K)
        P.Entries[10 + 36 * I + 6 * J + K] = {Levels[K], Levels[J], Levels[I], 0};
  for (int N = 1; N <= 24; ++N) {
    const auto Grey = static_cast<uint8_t>(130 + 5 * N);
    P.Entries[225 + N] = {Grey, Grey, Grey, 0};
  }
  return P;
}

const TPalette* DisplayPalette() {
  if (DisplayDepth() != 8) return nullptr;
  // Built at the first call that gets here and kept, so the pointer stays valid and later system
  // palette changes are not seen.
  static const TPalette Palette = MakeDisplayPalette(SystemPalette());
  return &Palette;
}

}  // namespace vellora
