/*
 * Draws two small pictures from rows of text, one character to a pixel, looking each character up
 * in a shared palette. Each picture is built on the first call of its function and kept until the
 * program ends, so callers share one bitmap and must not free it.
 */
#include "viewer/Htmlsubs/BuiltinPictures.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace vellora {
namespace {

// One palette for both pictures, keyed by the characters their rows are drawn in.
struct TPaletteEntry {
  char Key;
  // Alpha in the top byte, then red, green and blue. The entries are either fully opaque or all
  // zero, so no pixel is partly transparent.
  uint32_t Pixel;
};

// Keys are case-sensitive: G and g, or Y and y, are different colours. A new key must not repeat
// one in use, since the later entry would replace the earlier in both pictures.
constexpr TPaletteEntry Palette[] = {
    {'.', 0x00000000},  // transparent
    {'K', 0xFF000000},  // black
    {'G', 0xFF808080},  // grey: shadow
    {'g', 0xFFC0C0C0},  // silver
    {'W', 0xFFFFFFFF},  // white
    {'Y', 0xFFFFFF00},  // yellow
    {'w', 0xFFFFFFC0},  // pale yellow: the lit edge
    {'y', 0xFFC8B400},  // dark yellow: the shaded edge
    {'B', 0xFF0000FF},  // blue: sea
    {'c', 0xFF6080FF},  // light blue: lit sea
    {'n', 0xFF0000A0},  // dark blue: shaded sea
    {'b', 0xFF000080},  // navy: the globe's rim
    {'O', 0xFF808000},  // olive: land
    {'o', 0xFF505000},  // dark olive: shaded land
};

// Rows must not be empty, and no row may be shorter than the first, which sets the width: a
// shorter one would be read past its end. Characters beyond that width are ignored.
std::unique_ptr<TBitmap> FromRows(std::span<const std::string_view> Rows) {
  // Zero-filled, so a character with no palette entry comes out transparent, just like a dot, and
  // a mistyped row leaves a hole rather than an error.
  std::array<uint32_t, 256> Pixels{};
  // The cast keeps the index within 0 to 255 where char is signed. The entry for g, code 103 in
  // ASCII, puts 0xFFC0C0C0 in slot 103.
  for (const TPaletteEntry& E : Palette) Pixels[static_cast<unsigned char>(E.Key)] = E.Pixel;
  auto Bitmap = std::make_unique<TBitmap>(static_cast<int>(Rows.front().size()),
                                          static_cast<int>(Rows.size()));
  for (int Y = 0; Y < Bitmap->Height(); ++Y)
    for (int X = 0; X < Bitmap->Width(); ++X)
      Bitmap->SetPixel(X, Y, Pixels[static_cast<unsigned char>(Rows[Y][X])]);
  return Bitmap;
}

}  // namespace

// 32 by 32 pixels and opaque throughout: no row holds a dot, so the silver and white halves behind
// the globe hide whatever lies beneath.
const TBitmap& ImagesOffPicture() {
  static constexpr std::string_view Rows[] = {
      "gggggggggggggggggggggggggggggggW", "ggggggggggggggggggggggggggggggWW",
      "gggggggggggggggggggggggggggggWWW", "ggggggggggggbbbbbbbbggggggggWWWW",
      "ggggggggggbbbccBBBBbbbgggggWWWWW", "ggggggggbbbcccBBBBBBBbbbggWWWWWW",
      "gggggggbbccccBBBBBBBBBBbbWWWWWWW", "ggggggbbccOOOBBBBBBBBBBBbbWWWWWW",
      "gggggbbccOOOOOBBBBBBBBOBBbbWWWWW", "gggggbccOOOOOOOBBBBBBOOOBBbWWWWW",
      "ggggbbccOOOOOOOBBBBBOOOOOBbbWWWW", "ggggbcccOOOOOOOBBBBBBOOOBBBbWWWW",
      "gggbbccBOOOOOOOOBBBBBBOBBBBbbWWW", "gggbccBOOOOOOOOOBBBBBBBBBBBBbWWW",
      "gggbcBBBOOOOOOOOBBBBBBBBBBBBbWWW", "gggbBBBBBOBBOOOBOOOBBBBBBBBBbWWW",
      "gggbBBBBBBBBBBBBOOOOOBBBBBBnbWWW", "gggbBBBBBBBBBBBBOOOOOOBBBBnnbWWW",
      "gggbBBBBBBBBBBBBOOOOOOOBBnnnbWWW", "gggbbBBBBBBBBBBBOOOOOOOBnnnbbWWW",
      "ggggbBBBBBBOOOBBOOOOOOOnnnnbWWWW", "ggggbbBBBBBOOOBBBOOOOOoonnbbWWWW",
      "gggggbBBBBBOOOBBBBOOOooonnbWWWWW", "gggggbbBBBBBBBBBBBBOoooonbbWWWWW",
      "ggggggbbBBBBBBBBBBBnooonbbWWWWWW", "ggggggWbbBBBBBBBBBnnnnnbbWWWWWWW",
      "gggggWWWbbbBBBBBBnnnnbbbWWWWWWWW", "ggggWWWWWWbbbBBBnnnbbbWWWWWWWWWW",
      "gggWWWWWWWWWbbbbbbbbWWWWWWWWWWWW", "ggWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
      "gWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
  };
  static const std::unique_ptr<TBitmap> Picture = FromRows(Rows);
  return *Picture;
}

// 27 by 30 pixels. The dots around the sign and its grey shadow stay transparent, so code that
// draws this picture has to respect alpha to keep its outline.
const TBitmap& BrokenImagePicture() {
  static constexpr std::string_view Rows[] = {
      "...........................", "....KKKKKKKKKKKKKKKK.......", "..KKwwwwwwwwwwwwwwwwKK.....",
      ".KwwwYYYYYYYYYYYYYYYwwK....", ".KwYYYYYYYYYYYYYYYYYYyK....", "KwwYYYYYYYKKKKYYYYYYYYyKG..",
      "KwYYYYYYYYKKKKYYYYYYYYyKGG.", "KwYYYYYYYYKKKKYYYYYYYYyKGG.", "KwYYYYYYYYKKKKYYYYYYYYyKGGG",
      "KwYYYYYYYYKKKKYYYYYYYYyKGGG", "KwYYYYYYYYKKKKYYYYYYYYyKGGG", "KwYYYYYYYYKKKKYYYYYYYYyKGGG",
      "KwYYYYYYYYKKKKYYYYYYYYyKGGG", "KwYYYYYYYYYKKYYYYYYYYYyKGGG", "KwYYYYYYYYYKKYYYYYYYYYyKGGG",
      "KwYYYYYYYYYKKYYYYYYYYYyKGGG", "KwYYYYYYYYYKKYYYYYYYYYyKGGG", "KwYYYYYYYYYKKYYYYYYYYYyKGGG",
      "KwYYYYYYYYYYYYYYYYYYYYyKGGG", "KwYYYYYYYYYYYYYYYYYYYYyKGGG", "KwYYYYYYYYYKKYYYYYYYYYyKGGG",
      "KwYYYYYYYYKKKKYYYYYYYYyKGGG", "KwYYYYYYYYYKKYYYYYYYYyyKGGG", ".KwYYYYYYYYYYYYYYYYYYyKGGGG",
      ".KwyYYYYYYYYYYYYYYYyyyKGGGG", "..KKyyyyyyyyyyyyyyyyKKGGGGG", "....KKKKKKKKKKKKKKKKGGGGGG.",
      "....GGGGGGGGGGGGGGGGGGGGGG.", ".....GGGGGGGGGGGGGGGGGGGG..", ".......GGGGGGGGGGGGGGGG....",
  };
  // Initialised once even if several threads make the first call together; later calls only return
  // the reference.
  static const std::unique_ptr<TBitmap> Picture = FromRows(Rows);
  return *Picture;
}

}  // namespace vellora
