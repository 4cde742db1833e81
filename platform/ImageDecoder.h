#pragma once
// The image decoder: the service that turns a picture file into a TBitmap. The core's default
// decodes nothing; the application installs one that reads JPEG, GIF, BMP and PNG
// (platform/qt/QtImageDecoder.h), and tests install fakes.
//
// Its contract is that of the old decoding library: a path and the display depth in, a bitmap
// the caller owns out, a code of 1 or more for success (0 or less is failure, with no bitmap),
// and a stop as soon as the yield callback returns 0.

#include <functional>
#include <memory>
#include <string>

namespace vellora {

class TBitmap;
struct TPalette;

// Which reader decodes the file. Any decides from the content, as the class library's own
// bitmap reader did for the files the BMP reader refused. SVG reads .svg and .svgz pictures
// at their own size.
enum class TImageFormat { JPEG, GIF, BMP, PNG, SVG, Any };

// Called while a file is decoded: 0 stops the decode (the application is shutting down),
// anything else lets it go on.
using TDecodeYield = std::function<int()>;

class TImageDecoder {
 public:
  virtual ~TImageDecoder() = default;
  // Decodes the host file Path with the reader for Format. A regular file only: a name for a
  // directory, FIFO or device fails at once. With a Palette (a 256-colour display) the colours
  // are reduced to it. Yield is called at least once before anything is read. On success
  // Bitmap holds the picture and the result is 1 or more; otherwise Bitmap is empty and the
  // result 0 or less.
  virtual int Decode(TImageFormat Format, const std::string& Path, int DisplayDepth,
                     const TPalette* Palette, std::unique_ptr<TBitmap>& Bitmap,
                     const TDecodeYield& Yield) = 0;
};

// The decoder of the process; nullptr restores the default, which decodes nothing.
TImageDecoder& ImageDecoder();
void SetImageDecoder(TImageDecoder* Decoder);
bool ImageDecoderIsSet();

// The display depth handed to every decode: 4, 8 or 24, from the screen's bits per pixel (4
// or fewer give 4, 8 gives 8, 16 or more give 24, the odd values between give 8). 24 until the
// screen is known.
int DisplayDepthFor(int BitsPerPixel);
int DisplayDepth();
void SetScreenBitsPerPixel(int BitsPerPixel);

// Set when the application begins to shut down, so that decodes stop.
bool ShuttingDown();
void SetShuttingDown(bool Value);

}  // namespace vellora
