/*
 * Keeps the process-wide settings for picture decoding: the decoder in use, with a fallback that
 * fails each decode, the display depth and the shutdown flag.
 */
#include "platform/ImageDecoder.h"

#include "platform/Bitmap.h"
#include "platform/ServiceSlot.h"

namespace vellora {
namespace {

class TNoImageDecoder : public TImageDecoder {
 public:
  int Decode(TImageFormat, const std::string&, int, const TPalette*,
             std::unique_ptr<TBitmap>& Bitmap, const TDecodeYield&) override {
    // Frees whatever the caller's pointer still held, because a failed decode must leave no
    // bitmap.
    Bitmap.reset();
    return 0;
  }
};

TServiceSlot<TImageDecoder, TNoImageDecoder> Slot;
int TheDisplayDepth = 24;
bool TheShuttingDown = false;

}  // namespace

TImageDecoder& ImageDecoder() {
  return Slot.Get();
}
void SetImageDecoder(TImageDecoder* Decoder) {
  Slot.Set(Decoder);
}
bool ImageDecoderIsSet() {
  return Slot.Installed();
}

int DisplayDepthFor(int BitsPerPixel) {
  // The outer ranges go first, leaving 5 to 15 for the last line: 15 gives 8, 16 gives 24.
  if (BitsPerPixel <= 4) return 4;
  if (BitsPerPixel >= 16) return 24;
  return 8;
}

int DisplayDepth() {
  return TheDisplayDepth;
}
void SetScreenBitsPerPixel(int BitsPerPixel) {
  TheDisplayDepth = DisplayDepthFor(BitsPerPixel);
}

bool ShuttingDown() {
  return TheShuttingDown;
}
void SetShuttingDown(bool Value) {
  TheShuttingDown = Value;
}

}  // namespace vellora
