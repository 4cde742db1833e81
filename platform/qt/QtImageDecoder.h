#pragma once
// The image decoder over Qt's image readers (QImageReader: GIF, JPEG and SVG from Qt's plugins,
// PNG and BMP built in), each format read by its own reader and Any by content. An SVG
// picture is drawn at its own size (its width and height, else its view box), from text that
// QtSvgSource.h has read and checked. Pictures come out as ARGB32; a GIF's transparent colour
// comes out opaque, as the old library drew it, since its transparency is the mask's business.
//
// A hostile file stays bounded: a picture of more than 64 megapixels, or with a side above
// 32767 pixels, is refused from its header (an SVG from its declared size) before anything is
// decoded, and Qt's own allocation limit is set to that size. A truncated or corrupted file
// gives what Qt's reader makes of it, or nothing. Qt decodes in one call, so Yield is asked
// once, before the file is opened; the message loop never runs during a decode.

#include "platform/ImageDecoder.h"

namespace vellora {

class TQtImageDecoder : public TImageDecoder {
 public:
  TQtImageDecoder();
  int Decode(TImageFormat Format, const std::string& Path, int DisplayDepth,
             const TPalette* Palette, std::unique_ptr<TBitmap>& Bitmap,
             const TDecodeYield& Yield) override;
};

// Installs a Qt decoder for the process unless one is installed already; it then also takes
// the display depth from the primary screen and stops decodes once the application is about
// to quit.
void UseQtImageDecoderUnlessSet();

}  // namespace vellora
