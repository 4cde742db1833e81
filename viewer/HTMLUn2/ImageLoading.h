#pragma once
// Loading image files, with transparency masks, through the process's image decoder
// (platform/ImageDecoder.h). The extension picks the reader: ".bmp", ".gif", ".png" and ".jpg"
// (any case), and the SVG pictures of documents of today, ".svg" and ".svgz"; every other
// name, ".jpeg" among them, gives no picture. A BMP file its reader
// refuses is read once more by content, as the class library's own bitmap reader read it.
//
// A picture to be drawn transparently is decoded twice: once in its own colours, from which
// the mask is built, and once for display (reduced to the display palette on 256-colour
// displays). Nothing here fails loudly: whatever goes wrong gives no picture, or no mask, and
// the caller shows what it shows instead.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Color.h"

namespace vellora {

class TBitmap;
class TCanvas;
class TMaskBitmap;

// Transparency modes: how a picture's transparent pixels are known.
namespace Transparency {
constexpr uint8_t None = 0;
constexpr uint8_t ByCornerPixel = 1;  // the colour of the bottom-left pixel (TRANSP)
constexpr uint8_t ByColour = 2;       // one known colour: a GIF's own, or the owner's
}  // namespace Transparency

// The decoder's yield: 0 (stop) once the application is shutting down, else 1. The message
// loop does not run here: the decoder reads a file in one call.
int DecodeYield();

// Whether Name (by its extension) is an SVG picture, which only documents of today show.
bool IsTodaysPictureName(const std::string& Name);

// The picture of the host file Path by its extension, or none.
std::unique_ptr<TBitmap> LoadImageFromFile(const std::string& Path);

// The picture of Path with the mask that Mode asks for. No file there (or no regular file)
// gives none and leaves Mask alone. A GIF with its own transparent colour raises Mode to
// ByColour. With a mode other than None the picture comes only with its mask: when no mask can
// be built the result is none.
std::unique_ptr<TBitmap> LoadImageWithMask(const std::string& Path, uint8_t& Mode,
                                           std::unique_ptr<TMaskBitmap>& Mask);

// A GIF89a's transparent colour, as its first 789 bytes tell it: the graphic control extension
// must follow the global colour table directly (its size is read from the screen descriptor
// whether or not the table is flagged present) with its transparency flag set. False for
// GIF87a, for every other layout, and for a short or unreadable file.
bool ReadGifTransparentColour(const std::string& Path, TColor& Colour);

// A mask of Bitmap's size, transparent where a pixel has Colour (or, without UseColour, the
// colour of the bottom-left pixel); none for an empty bitmap or when memory runs out. The
// colour is matched through the palette, which on a true-colour bitmap is the colour itself.
std::unique_ptr<TMaskBitmap> MakeTransparencyMask(const TBitmap& Bitmap, bool UseColour,
                                                  TColor Colour = 0);

// Draws Bitmap at (X, Y), leaving the destination as it was where Mask is transparent.
void DrawMaskedImage(TCanvas& Canvas, const TBitmap& Bitmap, const TMaskBitmap& Mask, int X, int Y);

}  // namespace vellora
