#pragma once
// TBitmap and TMaskBitmap: pictures in memory, what the image decoder hands out and canvases
// draw. Both are TObjects so that string lists (the image cache) can carry them.
//
// A TBitmap's pixels are 32-bit 0xAARRGGBB values (alpha in the top byte, 255 opaque), row by
// row from the top. A TMaskBitmap is monochrome, as a transparency mask is: 1 (white) where the
// picture is transparent, 0 (black) where it is drawn.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Object.h"

namespace vellora {

// A number no other bitmap or mask has had: a new one for every bitmap and mask made, and
// again whenever their pixels may change (every writing access). A canvas keys what it makes
// of a picture by it, so that a picture drawn many times is one picture to the device.
uint64_t NewBitmapSerial();

class TBitmap : public TObject {
 public:
  // Width x Height opaque black pixels; a negative side counts as 0.
  TBitmap(int AWidth, int AHeight);
  // Width x Height pixels copied from Pixels, row by row from the top with no gap between rows.
  TBitmap(int AWidth, int AHeight, const uint32_t* Pixels);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  uint32_t Pixel(int X, int Y) const { return FPixels[Index(X, Y)]; }
  void SetPixel(int X, int Y, uint32_t Value) {
    FSerial = NewBitmapSerial();
    FPixels[Index(X, Y)] = Value;
  }
  // Row Y's Width pixels.
  uint32_t* Row(int Y) {
    FSerial = NewBitmapSerial();
    return &FPixels[Index(0, Y)];
  }
  const uint32_t* Row(int Y) const { return &FPixels[Index(0, Y)]; }

  // A pixel as a colour in the Windows layout (red in the low byte), alpha dropped; and back,
  // opaque.
  static TColor PixelColor(uint32_t Value);
  static uint32_t ColorPixel(TColor Color);

  uint64_t Serial() const { return FSerial; }

 private:
  size_t Index(int X, int Y) const {
    return static_cast<size_t>(Y) * static_cast<size_t>(FWidth) + static_cast<size_t>(X);
  }

  int FWidth;
  int FHeight;
  std::vector<uint32_t> FPixels;
  uint64_t FSerial = NewBitmapSerial();
};

class TMaskBitmap : public TObject {
 public:
  // Width x Height pixels, all black (drawn); a negative side counts as 0.
  TMaskBitmap(int AWidth, int AHeight);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool Transparent(int X, int Y) const { return FBits[Index(X, Y)] != 0; }
  void SetTransparent(int X, int Y, bool Value) {
    FSerial = NewBitmapSerial();
    FBits[Index(X, Y)] = Value ? 1 : 0;
  }

  uint64_t Serial() const { return FSerial; }

 private:
  size_t Index(int X, int Y) const {
    return static_cast<size_t>(Y) * static_cast<size_t>(FWidth) + static_cast<size_t>(X);
  }

  int FWidth;
  int FHeight;
  std::vector<uint8_t> FBits;
  uint64_t FSerial = NewBitmapSerial();
};

}  // namespace vellora
