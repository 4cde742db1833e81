/*
 * Checks the 256-entry palette built from the system's entries, and when a display has a palette
 * at all. MakeDisplayPalette is tested as a plain function of its input, whereas DisplayDepth and
 * DisplayPalette follow the process-wide setting made by SetScreenBitsPerPixel.
 */
#include "viewer/HTMLUn2/DisplayPalette.h"

#include <gtest/gtest.h>

#include "platform/ImageDecoder.h"

namespace vellora {
namespace {

TEST(DisplayPalette, TheSystemsEntriesTheCubeAndTheGreys) {
  TPalette System;
  // The flags are 3 or 4, never 0, so an entry copied from the system can be told from a computed
  // one.
  for (int I = 0; I < 256; ++I)
    System.Entries[I] = {static_cast<uint8_t>(I), 1, 2, static_cast<uint8_t>(3 + I % 2)};
  const TPalette P = MakeDisplayPalette(System);
  EXPECT_EQ(P.Version, 0x300);
  for (int I : {0, 9, 250, 255}) EXPECT_EQ(P.Entries[I], System.Entries[I]) << I;
  // A cube index is 10 + 36 * blue + 6 * green + red, with steps 0 to 5. Greys rise by 5 from 135
  // at 226, so 246 holds 135 + 20 * 5 = 235.
  const struct {
    int Index;
    TPaletteEntry Entry;
  } Cases[] = {
      {10, {55, 55, 55, 0}},
      {11, {115, 55, 55, 0}},  // red is innermost
      {16, {55, 115, 55, 0}},
      {46, {55, 55, 115, 0}},                         // then green, then blue
      {10 + 36 * 5 + 6 * 2 + 4, {235, 165, 255, 0}},  // 200
      {225, {255, 255, 255, 0}},                      // the cube's last
      {226, {135, 135, 135, 0}},
      {246, {235, 235, 235, 0}},
      {249, {250, 250, 250, 0}},
  };
  for (const auto& C : Cases) EXPECT_EQ(P.Entries[C.Index], C.Entry) << C.Index;
  for (int I = 10; I < 250; ++I) EXPECT_EQ(P.Entries[I].Flags, 0) << I;
}

TEST(DisplayPalette, OnlyAn8BitDisplayHasOne) {
  const struct {
    int Bits, Depth;
  } Depths[] = {{1, 4}, {4, 4}, {5, 8}, {8, 8}, {15, 8}, {16, 24}, {24, 24}, {32, 24}};
  for (const auto& D : Depths) EXPECT_EQ(DisplayDepthFor(D.Bits), D.Depth) << D.Bits;

  // Holds only while nothing earlier in the process has changed the screen depth.
  EXPECT_EQ(DisplayDepth(), 24);
  EXPECT_EQ(DisplayPalette(), nullptr);
  SetScreenBitsPerPixel(8);
  ASSERT_NE(DisplayPalette(), nullptr);
  EXPECT_EQ(DisplayPalette()->Entries[0], SystemPalette().Entries[0]);
  EXPECT_EQ(DisplayPalette()->Entries[255], (TPaletteEntry{255, 255, 255, 0}));
  SetScreenBitsPerPixel(32);
  EXPECT_EQ(DisplayPalette(), nullptr);
}

}  // namespace
}  // namespace vellora
