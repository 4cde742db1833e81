/*
 * Turns image files into bitmaps and, for transparent pictures, into a bitmap with a mask.
 * LoadImageWithMask ties the steps together: it looks in a GIF's head for a transparent colour,
 * decodes the file without a palette, compares the pixels with the key colour to fill the mask,
 * then decodes the file again for display. Both passes run through DecodeFile, which turns a
 * decoder's exception into a null result. Nothing is kept between calls.
 */
#include "viewer/HTMLUn2/ImageLoading.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <new>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/FileNames.h"
#include "platform/ImageDecoder.h"
#include "platform/RegularFile.h"
#include "viewer/HTMLUn2/DisplayPalette.h"

namespace vellora {
namespace {

// The header and screen descriptor, the largest colour table and one graphic control extension.
constexpr size_t GifHeadSize = 13 + 768 + 8;

// The cut to five characters, dot included, leaves just enough for ".svgz", the longest name
// compared; a longer extension is matched by its first five, so ".svgz2" counts as ".svgz".
std::string LowerExtension(const std::string& Path) {
  std::string Ext = ExtractFileExt(Path).substr(0, 5);
  for (char& C : Ext)
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
  return Ext;
}

std::unique_ptr<TBitmap> Decode(TImageFormat Format, const std::string& Path,
                                const TPalette* Palette) {
  std::unique_ptr<TBitmap> Bitmap;
  // A result below 1 is a failure, and whatever the decoder has left in Bitmap by then is dropped.
  if (ImageDecoder().Decode(Format, Path, DisplayDepth(), Palette, Bitmap, DecodeYield) < 1)
    Bitmap.reset();
  return Bitmap;
}

// LoadImageFromFile with the palette to reduce the colours to (none: the picture's own).
std::unique_ptr<TBitmap> DecodeFile(const std::string& Path, const TPalette* Palette) {
  try {
    const std::string Ext = LowerExtension(Path);
    if (Ext == ".bmp") {
      std::unique_ptr<TBitmap> Bitmap;
      // The inner try keeps a throwing BMP reader from reaching the outer handler, which would end
      // the load before the second read by content.
      try {
        Bitmap = Decode(TImageFormat::BMP, Path, Palette);
      } catch (...) {
      }
      return Bitmap ? std::move(Bitmap) : Decode(TImageFormat::Any, Path, Palette);
    }
    if (Ext == ".gif") return Decode(TImageFormat::GIF, Path, Palette);
    if (Ext == ".png") return Decode(TImageFormat::PNG, Path, Palette);
    if (Ext == ".jpg") return Decode(TImageFormat::JPEG, Path, Palette);
    if (IsTodaysPictureName(Path)) return Decode(TImageFormat::SVG, Path, Palette);
  } catch (...) {
  }
  return nullptr;
}

// Up to Size bytes from the start of a regular file; empty when it cannot be read.
std::string ReadHead(const std::string& Path, size_t Size) {
  const TOpenedFile File = OpenRegularFile(Path);
  if (File.Result != TOpenResult::Opened) return {};
  std::string Head(Size, '\0');
  size_t Got = 0;
  bool Failed = false;
  // One read may return less than asked, so the loop goes on until Size bytes or the end of the
  // file. An interrupted call is repeated; any other error discards what was read.
  while (Got < Size) {
    const ssize_t N = ::read(File.Descriptor, Head.data() + Got, Size - Got);
    if (N == 0) break;
    if (N > 0)
      Got += static_cast<size_t>(N);
    else if (errno != EINTR) {
      Failed = true;
      break;
    }
  }
  ::close(File.Descriptor);
  if (Failed) return {};
  Head.resize(Got);
  return Head;
}

}  // namespace

bool IsTodaysPictureName(const std::string& Name) {
  const std::string Ext = LowerExtension(Name);
  return Ext == ".svg" || Ext == ".svgz";
}

int DecodeYield() {
  return ShuttingDown() ? 0 : 1;
}

std::unique_ptr<TBitmap> LoadImageFromFile(const std::string& Path) {
  return DecodeFile(Path, DisplayPalette());
}

std::unique_ptr<TBitmap> LoadImageWithMask(const std::string& Path, uint8_t& Mode,
                                           std::unique_ptr<TMaskBitmap>& Mask) {
  if (!IsRegularFile(Path)) return nullptr;
  TColor Colour = 0;
  const bool HasColour = LowerExtension(Path) == ".gif" && ReadGifTransparentColour(Path, Colour);
  if (HasColour) Mode = Transparency::ByColour;
  // Cleared before any decoding, so a failure below cannot leave the mask of an earlier picture.
  Mask.reset();
  if (Mode == Transparency::None) return LoadImageFromFile(Path);
  // The mask comes from the picture's own colours, not from their display reduction.
  const std::unique_ptr<TBitmap> Own = DecodeFile(Path, nullptr);
  if (!Own) return nullptr;
  Mask = MakeTransparencyMask(*Own, HasColour, Colour);
  if (!Mask) return nullptr;
  return LoadImageFromFile(Path);
}

bool ReadGifTransparentColour(const std::string& Path, TColor& Colour) {
  const std::string Head = ReadHead(Path, GifHeadSize);
  const auto Byte = [&](size_t At) { return static_cast<uint8_t>(Head[At]); };
  if (Head.size() <= 10 || Head[4] != '9') return false;
  // The low three bits of byte 10 give the table size: 7 means 256 entries, so the extension
  // starts at 13 + 768 = 781, and its colour index at 787 still lies within the 789 bytes read.
  const size_t Entries = size_t{1} << ((Byte(10) & 7) + 1);
  const size_t P = 13 + 3 * Entries;
  if (Head.size() <= P + 6 || Byte(P) != 0x21 || Byte(P + 1) != 0xF9 || !(Byte(P + 3) & 1))
    return false;
  // Index 5 gives offset 28, with red, green and blue at 28 to 30.
  const size_t Entry = 13 + 3 * size_t{Byte(P + 6)};
  if (Head.size() <= Entry + 2) return false;
  Colour = RGB(Byte(Entry), Byte(Entry + 1), Byte(Entry + 2));
  return true;
}

std::unique_ptr<TMaskBitmap> MakeTransparencyMask(const TBitmap& Bitmap, bool UseColour,
                                                  TColor Colour) {
  const int W = Bitmap.Width(), H = Bitmap.Height();
  if (W == 0 || H == 0) return nullptr;
  if (!UseColour) Colour = TBitmap::PixelColor(Bitmap.Pixel(0, H - 1));
  // Palette-relative, the colour matches through the palette; on true colour, itself.
  const TColor Key = Colour & 0xFFFFFF;
  try {
    auto Mask = std::make_unique<TMaskBitmap>(W, H);
    for (int Y = 0; Y < H; ++Y) {
      const uint32_t* Row = Bitmap.Row(Y);
      for (int X = 0; X < W; ++X)
        if (TBitmap::PixelColor(Row[X]) == Key) Mask->SetTransparent(X, Y, true);
    }
    return Mask;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void DrawMaskedImage(TCanvas& Canvas, const TBitmap& Bitmap, const TMaskBitmap& Mask, int X,
                     int Y) {
  Canvas.DrawBitmap(X, Y, Bitmap, &Mask);
}

}  // namespace vellora
