/*
 * Builds the palette once, on the first call, and returns a reference to that same object each
 * time.
 */
#include "platform/Palette.h"

namespace vellora {

const TPalette& SystemPalette() {
  static const TPalette Palette = [] {
    static constexpr TPaletteEntry Low[10] = {
        {0, 0, 0},     {128, 0, 0},   {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
        {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {166, 202, 240}};
    static constexpr TPaletteEntry High[10] = {
        {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},   {0, 255, 0},
        {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255}, {255, 255, 255}};
    TPalette P;
    // Low fills entries 0 to 9 and High 246 to 255; the rest keep their zero defaults.
    for (int I = 0; I < 10; ++I) {
      P.Entries[I] = Low[I];
      P.Entries[246 + I] = High[I];
    }
    return P;
  }();
  return Palette;
}

}  // namespace vellora
