/*
 * Turns a character drawing into two one-bit bitmaps and builds from them the one cursor that
 * callers share. A '#' sets the bit in both the bitmap and the mask, which gives black; '.' sets
 * it in the mask alone, which gives white; a space sets neither.
 */
#include "viewer/Htmlview/LinkCursor.h"

#include <QBitmap>
#include <array>
#include <cstdint>

namespace vellora {
namespace {

// '#' black, '.' white, ' ' transparent.
// clang-format off
constexpr std::array<const char*, LinkCursorSize> HandPattern = {
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "            ###                 ",  // the finger tip
    "           #...#                ",
    "           #...#                ",
    "           #...#                ",
    "           #...#                ",
    "           #...####             ",
    "           #...#...###          ",
    "           #...#...#...##       ",
    "           #...#...#...#..#     ",
    "    ###    #...#...#...#...#    ",
    "   #...#   #...............#    ",
    "   #....#  #...............#    ",
    "    #....# #...............#    ",
    "     #....##...............#    ",
    "      #....................#    ",
    "       #...................#    ",
    "        #.................#     ",
    "         #................#     ",
    "          #..............#      ",
    "           #.............#      ",
    "           ###############      ",
    "                                ",
    "                                ",
};
// clang-format on

// One bit per pixel, least significant bit first, for the pixels Wanted says.
template <typename Wanted>
QBitmap PatternBitmap(Wanted IsSet) {
  // 32 / 8 gives 4 bytes a row and 128 in all, with no padding, so the size has to stay a multiple
  // of 8.
  constexpr int BytesPerRow = LinkCursorSize / 8;
  std::array<uint8_t, LinkCursorSize * BytesPerRow> Bits{};
  // The finger tip at X 13, Y 9 lands in byte 9 * 4 + 1 = 37, bit 5.
  for (int Y = 0; Y < LinkCursorSize; ++Y)
    for (int X = 0; X < LinkCursorSize; ++X)
      if (IsSet(HandPattern[Y][X])) Bits[Y * BytesPerRow + X / 8] |= uint8_t(1u << (X % 8));
  // The format has to match the bit order of the loop above, or each group of eight pixels comes
  // out mirrored.
  return QBitmap::fromData(QSize(LinkCursorSize, LinkCursorSize), Bits.data(),
                           QImage::Format_MonoLSB);
}

}  // namespace

const QCursor& LinkCursor() {
  // Held by a pointer that is not deleted, so no cursor destructor runs at exit, after the GUI
  // application may have gone.
  static const QCursor* const Cursor =
      new QCursor(PatternBitmap([](char C) { return C == '#'; }),
                  PatternBitmap([](char C) { return C != ' '; }), LinkCursorHotX, LinkCursorHotY);
  return *Cursor;
}

}  // namespace vellora
