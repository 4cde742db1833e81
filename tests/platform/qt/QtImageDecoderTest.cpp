/*
 * Runs TQtImageDecoder on picture files made while the test runs. Helpers build the bytes, the
 * fixture's temporary directory stores them, and its Decode passes the path on and leaves the
 * picture in Bitmap. A code of 1 or more goes with a picture, a lower one with a null Bitmap.
 * Bitmap outlives a single call, so later decodes in a test also show that an earlier picture does
 * not linger.
 */
#include "platform/qt/QtImageDecoder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <QBuffer>
#include <QImage>
#include <filesystem>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Palette.h"
#include "tests/support/TestImages.h"

namespace vellora {
namespace {

using testing_support::TTempDir;
using testing_support::TwoPixelGif;

// A 3 x 2 picture: top row red, green, blue; bottom row white, black, grey.
QImage SixPixels() {
  QImage Image(3, 2, QImage::Format_RGB32);
  const QRgb Colours[6] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000, 0xFF808080};
  for (int I = 0; I < 6; ++I) Image.setPixel(I % 3, I / 3, Colours[I]);
  return Image;
}

std::string Encoded(const QImage& Image, const char* Format) {
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  Image.save(&Buffer, Format);
  return Bytes.toStdString();
}

// CRC-32, bit by bit from the low end, as PNG chunks carry it. A low bit of 1 makes 0u - 1 a mask
// of all ones, which mixes the polynomial in; a low bit of 0 leaves only the shift.
uint32_t Crc32(const std::string& Bytes) {
  uint32_t Crc = 0xFFFFFFFFu;
  for (const char C : Bytes) {
    Crc ^= static_cast<uint8_t>(C);
    for (int K = 0; K < 8; ++K) Crc = Crc >> 1 ^ (0xEDB88320u & (0u - (Crc & 1)));
  }
  return ~Crc;
}

// PNG stores numbers highest byte first: 30000 is 0x7530 and becomes 00 00 75 30.
std::string BigEndian(uint32_t V) {
  return {char(V >> 24), char(V >> 16 & 0xFF), char(V >> 8 & 0xFF), char(V & 0xFF)};
}

// The length counts Data alone, but the checksum covers the type too, so the empty IEND has length
// 0 and still a checksum.
std::string PngChunk(const std::string& Type, const std::string& Data) {
  const std::string Body = Type + Data;
  return BigEndian(static_cast<uint32_t>(Data.size())) + Body + BigEndian(Crc32(Body));
}

// A PNG that declares Width x Height in a valid header, followed by a few bytes of data.
std::string PngDeclaring(uint32_t Width, uint32_t Height) {
  // The explicit lengths keep the zero bytes: without one, the five bytes after the sizes would
  // end at two and spoil the 13-byte header.
  return std::string("\x89PNG\r\n\x1A\n", 8) +
         PngChunk("IHDR",
                  BigEndian(Width) + BigEndian(Height) + std::string("\x08\x06\x00\x00\x00", 5)) +
         PngChunk("IDAT", std::string("\x78\x9C\x63\x00", 4)) + PngChunk("IEND", "");
}

// Bytes packed as gzip packs them, as an .svgz file holds its text.
std::string Gzipped(const std::string& Text) {
  z_stream Stream{};
  // Adding 16 to the window bits selects the gzip wrapper. deflateBound comes after this call so
  // that it allows for the wrapper, and a single deflate then has room to finish.
  deflateInit2(&Stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string Packed(deflateBound(&Stream, Text.size()), '\0');
  Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Text.data()));
  Stream.avail_in = static_cast<uInt>(Text.size());
  Stream.next_out = reinterpret_cast<Bytef*>(Packed.data());
  Stream.avail_out = static_cast<uInt>(Packed.size());
  deflate(&Stream, Z_FINISH);
  Packed.resize(Stream.total_out);
  deflateEnd(&Stream);
  return Packed;
}

std::string Svg(const std::string& Attributes, const std::string& Body = "") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" " +
         Attributes + ">" + Body + "</svg>";
}

std::string Repeated(const std::string& S, int N) {
  std::string R;
  for (int I = 0; I < N; ++I) R += S;
  return R;
}

class QtImageDecoderTest : public ::testing::Test {
 protected:
  // The callback reads YieldAnswer when it is called, so a test can change it between decodes.
  // Yields adds up over a whole test.
  int Decode(TImageFormat Format, const std::string& Path, const TPalette* Palette = nullptr) {
    return Decoder.Decode(Format, Path, 24, Palette, Bitmap, [this] {
      ++Yields;
      return YieldAnswer;
    });
  }

  TQtImageDecoder Decoder;
  TTempDir Dir;
  std::unique_ptr<TBitmap> Bitmap;
  int Yields = 0;
  int YieldAnswer = 1;
};

// The PNG file offered as GIF or BMP must fail and clear the Bitmap of the decode before it. A
// named format is thus not swapped for what the content shows; only Any goes by content.
TEST_F(QtImageDecoderTest, EachFormatHasItsOwnReaderAndAnyReadsByContent) {
  const std::string Png = Dir.Write("six.png", Encoded(SixPixels(), "PNG"));
  const std::string Bmp = Dir.Write("six.bmp", Encoded(SixPixels(), "BMP"));
  const std::string Jpg = Dir.Write("six.jpg", Encoded(SixPixels(), "JPEG"));
  const std::string Gif = Dir.Write("two.gif", TwoPixelGif());
  const struct {
    TImageFormat Format;
    std::string Path;
    bool Decodes;
  } Cases[] = {
      {TImageFormat::PNG, Png, true},  {TImageFormat::BMP, Bmp, true},
      {TImageFormat::JPEG, Jpg, true}, {TImageFormat::GIF, Gif, true},
      {TImageFormat::GIF, Png, false}, {TImageFormat::BMP, Png, false},
      {TImageFormat::Any, Png, true},  {TImageFormat::Any, Gif, true},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Path + " as " + std::to_string(int(C.Format)));
    const int Code = Decode(C.Format, C.Path);
    EXPECT_EQ(Code >= 1, C.Decodes);
    EXPECT_EQ(Bitmap != nullptr, C.Decodes);
  }
  // Exact colours are checked on the PNG because JPEG is lossy. Pixel (0, 1) is colour index 3: 3
  // % 3 = 0, 3 / 3 = 1.
  ASSERT_EQ(Decode(TImageFormat::PNG, Png), 1);
  ASSERT_EQ(Bitmap->Width(), 3);
  ASSERT_EQ(Bitmap->Height(), 2);
  EXPECT_EQ(Bitmap->Pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(Bitmap->Pixel(2, 0), 0xFF0000FFu);
  EXPECT_EQ(Bitmap->Pixel(0, 1), 0xFFFFFFFFu);
}

// Pixels with their own alpha come out as they are stored, not premultiplied.
TEST_F(QtImageDecoderTest, APngKeepsItsAlphaUnpremultiplied) {
  // Format_ARGB32 holds colours not multiplied by alpha. Premultiplied, 0x80FF0000 would read
  // 0x80800000, so the comparison tells them apart.
  QImage Image(2, 1, QImage::Format_ARGB32);
  Image.setPixel(0, 0, 0x80FF0000);
  Image.setPixel(1, 0, 0x4000FF00);
  ASSERT_EQ(Decode(TImageFormat::PNG, Dir.Write("alpha.png", Encoded(Image, "PNG"))), 1);
  EXPECT_EQ(Bitmap->Pixel(0, 0), 0x80FF0000u);
  EXPECT_EQ(Bitmap->Pixel(1, 0), 0x4000FF00u);
}

// Its transparency is left to the mask: the transparent index keeps its table colour, opaque.
TEST_F(QtImageDecoderTest, AGifComesOutOpaqueInItsTableColours) {
  ASSERT_EQ(Decode(TImageFormat::GIF, Dir.Write("two.gif", TwoPixelGif())), 1);
  EXPECT_EQ(Bitmap->Pixel(0, 0), 0xFFFF0000u);
  // TwoPixelGif marks index 1 transparent by default, so this is the pixel that would lose its
  // alpha.
  EXPECT_EQ(Bitmap->Pixel(1, 0), 0xFF00FF00u);
}

// All entries hold one colour, so the result does not depend on how a match is chosen: 17, 34, 51
// is 0x112233.
TEST_F(QtImageDecoderTest, APaletteReducesTheColours) {
  TPalette Palette;
  for (TPaletteEntry& E : Palette.Entries) E = {17, 34, 51, 0};
  ASSERT_EQ(Decode(TImageFormat::PNG, Dir.Write("six.png", Encoded(SixPixels(), "PNG")), &Palette),
            1);
  for (int Y = 0; Y < 2; ++Y)
    for (int X = 0; X < 3; ++X) EXPECT_EQ(Bitmap->Pixel(X, Y), 0xFF112233u);
}

TEST_F(QtImageDecoderTest, YieldIsAskedFirstAndZeroStops) {
  const std::string Png = Dir.Write("six.png", Encoded(SixPixels(), "PNG"));
  EXPECT_EQ(Decode(TImageFormat::PNG, Png), 1);
  EXPECT_EQ(Yields, 1);
  YieldAnswer = 0;
  // The same file decoded just before, so only the answer 0 can make it fail, and the earlier
  // Bitmap must be gone.
  EXPECT_LT(Decode(TImageFormat::PNG, Png), 1);
  EXPECT_EQ(Bitmap, nullptr);
}

// Nothing that is no picture file may crash, wait or allocate what it declares.
TEST_F(QtImageDecoderTest, HostileFilesGiveNothing) {
  std::string Gif = TwoPixelGif();
  // The width follows the six signature bytes, low byte first: 40 9C is 0x9C40.
  Gif[6] = '\x40', Gif[7] = '\x9C';  // a logical screen 40000 pixels wide
  const std::string Full = Encoded(SixPixels(), "PNG");
  // Opening a pipe that has no writer would normally block, and /dev/zero below never ends, so a
  // plain read of either would hang the test.
  ASSERT_EQ(mkfifo((Dir / "pipe.gif").c_str(), 0600), 0);
  std::filesystem::create_directory(Dir / "folder.png");
  std::filesystem::create_symlink("/dev/zero", Dir / "zero.bmp");
  // huge.png declares 900 million pixels, while wide.png has a small area but one very long side.
  // cut.png stops after 8 + 4 + 4 + 4 = 20 bytes, between width and height; cut.gif lacks the last
  // of the 13 bytes before its colour table.
  const struct {
    TImageFormat Format;
    std::string Path;
  } Cases[] = {
      {TImageFormat::PNG, Dir.Write("huge.png", PngDeclaring(30000, 30000))},
      {TImageFormat::PNG, Dir.Write("wide.png", PngDeclaring(40000, 1))},
      {TImageFormat::GIF, Dir.Write("wide.gif", Gif)},
      {TImageFormat::PNG, Dir.Write("cut.png", Full.substr(0, 20))},
      {TImageFormat::GIF, Dir.Write("cut.gif", TwoPixelGif().substr(0, 12))},
      {TImageFormat::JPEG, Dir.Write("empty.jpg", "")},
      {TImageFormat::GIF, Dir / "pipe.gif"},
      {TImageFormat::PNG, Dir / "folder.png"},
      {TImageFormat::BMP, Dir / "zero.bmp"},
      {TImageFormat::Any, Dir / "zero.bmp"},
      {TImageFormat::PNG, Dir / "missing.png"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Path);
    EXPECT_LT(Decode(C.Format, C.Path), 1);
    EXPECT_EQ(Bitmap, nullptr);
  }
}

// The stated size wins over a differing viewBox, the viewBox gives the size when it stands alone,
// and the .svgz must be unpacked first.
TEST_F(QtImageDecoderTest, AnSvgIsDrawnAtItsOwnSize) {
  const std::string Square = "<rect width=\"100%\" height=\"100%\" fill=\"#ff0000\"/>";
  const struct {
    std::string Name, Bytes;
    int Width, Height;
  } Cases[] = {
      {"sized.svg", Svg("width=\"16\" height=\"12\" viewBox=\"0 0 32 24\"", Square), 16, 12},
      {"viewbox.svg", Svg("viewBox=\"0 0 30 20\"", Square), 30, 20},
      {"packed.svgz", Gzipped(Svg("width=\"8\" height=\"8\"", Square)), 8, 8},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    ASSERT_EQ(Decode(TImageFormat::SVG, Dir.Write(C.Name, C.Bytes)), 1);
    EXPECT_EQ(Bitmap->Width(), C.Width);
    EXPECT_EQ(Bitmap->Height(), C.Height);
    EXPECT_EQ(Bitmap->Row(C.Height / 2)[C.Width / 2], 0xFFFF0000u);
  }
}

// An SVG that declares a huge size, nests or repeats without end, or reaches outside itself
// gives nothing, before Qt draws any of it.
TEST_F(QtImageDecoderTest, HostileSvgsGiveNothing) {
  const std::string Sized = "width=\"10\" height=\"10\"";
  const std::string Rect = "<rect width=\"1\" height=\"1\"/>";
  // Ten levels of ten uses of the level below: 10^10 rectangles.
  std::string Bomb = "<g id=\"l0\">" + Rect + "</g>";
  // The text itself stays small, about a hundred use elements, so the file's length does not
  // reveal the expansion.
  for (int L = 1; L <= 10; ++L)
    Bomb += "<g id=\"l" + std::to_string(L) + "\">" +
            Repeated("<use xlink:href=\"#l" + std::to_string(L - 1) + "\"/>", 10) + "</g>";
  // long.svgz packs 9 MiB of blanks into a small file, so its size shows only on unpacking.
  // cut.svgz ends inside the packed data, and broken.svg never closes its group.
  const struct {
    const char* Name;
    std::string Bytes;
  } Cases[] = {
      {"huge.svg", Svg("width=\"100000\" height=\"100000\"", Rect)},
      {"deep.svg", Svg(Sized, Repeated("<g>", 200) + Rect + Repeated("</g>", 200))},
      {"bomb.svg", Svg(Sized, "<defs>" + Bomb + "</defs><use xlink:href=\"#l10\"/>")},
      {"loop.svg", Svg(Sized, "<g id=\"a\"><use xlink:href=\"#a\"/></g>")},
      {"file.svg", Svg(Sized, "<image width=\"5\" height=\"5\" xlink:href=\"/etc/passwd\"/>")},
      {"other.svg", Svg(Sized, "<use href=\"other.svg#x\"/>")},
      {"entity.svg", "<!DOCTYPE svg [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" +
                         Svg(Sized, "<text>&x;</text>")},
      {"long.svgz", Gzipped(Svg(Sized, Repeated(" ", 9 * 1024 * 1024)))},
      {"cut.svgz", Gzipped(Svg(Sized, Rect)).substr(0, 20)},
      {"broken.svg", Svg(Sized, "<g>")},
      {"text.svg", "not a picture"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_LT(Decode(TImageFormat::SVG, Dir.Write(C.Name, C.Bytes)), 1);
    EXPECT_EQ(Bitmap, nullptr);
  }
}

// What Qt's reader makes of a picture cut short, if anything, is no bigger than declared.
TEST_F(QtImageDecoderTest, ATruncatedPictureGivesWhatCanBeRead) {
  QImage Big(64, 64, QImage::Format_RGB32);
  Big.fill(0xFF336699);
  for (const char* Format : {"PNG", "JPEG", "BMP"}) {
    const std::string Bytes = Encoded(Big, Format);
    const std::string Path =
        Dir.Write(std::string("cut.") + Format, Bytes.substr(0, Bytes.size() / 2));
    const TImageFormat F = Format[0] == 'P'   ? TImageFormat::PNG
                           : Format[0] == 'J' ? TImageFormat::JPEG
                                              : TImageFormat::BMP;
    SCOPED_TRACE(Format);
    // Half a file may decode or not, depending on the reader, so both outcomes pass, but code and
    // Bitmap must agree and a picture must keep the declared size.
    if (Decode(F, Path) >= 1) {
      EXPECT_EQ(Bitmap->Width(), 64);
      EXPECT_EQ(Bitmap->Height(), 64);
    } else {
      EXPECT_EQ(Bitmap, nullptr);
    }
  }
}

}  // namespace
}  // namespace vellora
