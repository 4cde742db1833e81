/*
 * Hands out serial numbers, sizes and fills the pixel buffers, and swaps red and blue between
 * pixels and colours.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <atomic>

namespace vellora {

uint64_t NewBitmapSerial() {
  // Atomic, so bitmaps made on several threads at once still get different numbers; the first is
  // 1.
  static std::atomic<uint64_t> Last{0};
  return ++Last;
}

// The buffer is sized from the clamped members, so FWidth and FHeight must stay declared before
// FPixels.
TBitmap::TBitmap(int AWidth, int AHeight)
    : FWidth(std::max(AWidth, 0)),
      FHeight(std::max(AHeight, 0)),
      FPixels(static_cast<size_t>(FWidth) * static_cast<size_t>(FHeight), 0xFF000000u) {}

TBitmap::TBitmap(int AWidth, int AHeight, const uint32_t* Pixels)
    : FWidth(std::max(AWidth, 0)),
      FHeight(std::max(AHeight, 0)),
      FPixels(Pixels, Pixels + static_cast<size_t>(FWidth) * static_cast<size_t>(FHeight)) {}

// 0xFF112233 becomes 0x00332211.
TColor TBitmap::PixelColor(uint32_t Value) {
  const uint32_t R = Value >> 16 & 0xFF, G = Value >> 8 & 0xFF, B = Value & 0xFF;
  return static_cast<TColor>(R | G << 8 | B << 16);
}

uint32_t TBitmap::ColorPixel(TColor Color) {
  const auto C = static_cast<uint32_t>(Color);
  const uint32_t R = C & 0xFF, G = C >> 8 & 0xFF, B = C >> 16 & 0xFF;
  return 0xFF000000u | R << 16 | G << 8 | B;
}

TMaskBitmap::TMaskBitmap(int AWidth, int AHeight)
    : FWidth(std::max(AWidth, 0)),
      FHeight(std::max(AHeight, 0)),
      FBits(static_cast<size_t>(FWidth) * static_cast<size_t>(FHeight), 0) {}

}  // namespace vellora
