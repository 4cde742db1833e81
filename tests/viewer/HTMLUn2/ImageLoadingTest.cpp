/*
 * Checks how an image file becomes a bitmap and, where it has transparent pixels, a mask. The
 * first tests install a recording decoder, which shows the formats the loader asks for and in what
 * order, without decoding anything. One test reads a GIF's transparent colour straight from bytes
 * altered one at a time. The RealImages tests install the Qt decoder, load files written to a
 * temporary directory and compare pixels, mask and transparency mode. The decoder and the shutdown
 * flag are global, so each test sets what it needs and the fixture puts both back.
 */
#include "viewer/HTMLUn2/ImageLoading.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QImage>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/ImageDecoder.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtImageDecoder.h"
#include "tests/support/TestImages.h"

namespace vellora {
namespace {

using testing_support::TGifShape;
using testing_support::TTempDir;
using testing_support::TwoPixelGif;

// Records the readers asked for; the formats in Accepts decode to a 1 x 1 picture, BMP throws
// when ThrowOnBmp.
class TRecordingDecoder : public TImageDecoder {
 public:
  int Decode(TImageFormat Format, const std::string&, int, const TPalette*,
             std::unique_ptr<TBitmap>& Bitmap, const TDecodeYield& Yield) override {
    // Recorded before any way out, so a refused, stopped or throwing attempt shows in Asked too.
    Asked.push_back(Format);
    // A yield of 0 tells the decoder to stop; it then reports failure and leaves Bitmap unset.
    if (Yield() == 0) return 0;
    if (ThrowOnBmp && Format == TImageFormat::BMP) throw std::runtime_error("reader broke");
    for (TImageFormat F : Accepts)
      if (F == Format) {
        Bitmap = std::make_unique<TBitmap>(1, 1);
        return 1;
      }
    return 0;
  }
  std::vector<TImageFormat> Accepts;
  std::vector<TImageFormat> Asked;
  bool ThrowOnBmp = false;
};

class ImageLoadingTest : public ::testing::Test {
 protected:
  // Both settings outlive a test, so they are reset here for whichever test runs next.
  ~ImageLoadingTest() override {
    SetImageDecoder(nullptr);
    SetShuttingDown(false);
  }
  TTempDir Dir;
};

TEST_F(ImageLoadingTest, TheExtensionPicksTheReader) {
  TRecordingDecoder Decoder;
  // Each format the table expects is accepted, so a null result means that no reader was asked.
  Decoder.Accepts = {TImageFormat::GIF, TImageFormat::PNG, TImageFormat::JPEG, TImageFormat::BMP,
                     TImageFormat::SVG};
  SetImageDecoder(&Decoder);
  using F = TImageFormat;
  // An empty Asked marks a name that must be turned down without trying a reader. In "dir.gif\pic"
  // the dot belongs to the directory, so the name has no extension, while in "C:x.gif" the drive
  // prefix does not hide it. Upper and lower case count alike.
  const struct {
    const char* Name;
    std::vector<TImageFormat> Asked;
  } Cases[] = {
      {"a.gif", {F::GIF}},   {"A.PNG", {F::PNG}}, {"b.Jpg", {F::JPEG}}, {"c.bmp", {F::BMP}},
      {"d.jpeg", {}},        {"e.tif", {}},       {"noext", {}},        {"dir.gif\\pic", {}},
      {"C:x.gif", {F::GIF}}, {"x.gifs", {}},      {"f.svg", {F::SVG}},  {"G.SVGZ", {F::SVG}},
      {"h.svgs", {}},
  };
  for (const auto& C : Cases) {
    // Asked grows with each load, so it is emptied to hold this name's requests alone.
    Decoder.Asked.clear();
    const bool Decodes = !C.Asked.empty();
    EXPECT_EQ(LoadImageFromFile(C.Name) != nullptr, Decodes) << C.Name;
    EXPECT_EQ(Decoder.Asked, C.Asked) << C.Name;
  }
}

// The second reader decides by content, as the class library's own bitmap reader did.
TEST_F(ImageLoadingTest, ABmpTheReaderRefusesIsReadOnceMoreByContent) {
  TRecordingDecoder Decoder;
  // The BMP request fails and only the request by content succeeds.
  Decoder.Accepts = {TImageFormat::Any};
  SetImageDecoder(&Decoder);
  EXPECT_NE(LoadImageFromFile("a.bmp"), nullptr);
  // Now the first reader throws instead of returning 0; the loader must catch that and still go on
  // to the second.
  Decoder.ThrowOnBmp = true;
  EXPECT_NE(LoadImageFromFile("a.bmp"), nullptr);
  // Two loads with two requests each, the same pair whether BMP returned 0 or threw.
  EXPECT_EQ(Decoder.Asked, (std::vector<TImageFormat>{TImageFormat::BMP, TImageFormat::Any,
                                                      TImageFormat::BMP, TImageFormat::Any}));
  // With nothing accepted the second reader fails as well, and the load gives null.
  Decoder.Accepts.clear();
  EXPECT_EQ(LoadImageFromFile("a.bmp"), nullptr);
}

TEST_F(ImageLoadingTest, ShuttingDownStopsTheDecode) {
  TRecordingDecoder Decoder;
  // PNG is accepted, so the null below comes from the shutdown flag and not from a refusal by the
  // reader.
  Decoder.Accepts = {TImageFormat::PNG};
  SetImageDecoder(&Decoder);
  SetShuttingDown(true);
  EXPECT_EQ(LoadImageFromFile("a.png"), nullptr);
}

TEST_F(ImageLoadingTest, TheGifTransparentColourByItsBytes) {
  std::string NoTableFlag = TwoPixelGif();
  NoTableFlag[10] = '\x00';  // the table's size counts, its presence flag does not
  std::string FlagOff = TwoPixelGif();
  // The header and screen descriptor take 13 bytes and the two-entry colour table 6, so the
  // control extension starts at 19. Its flags are at offset 3, byte 22, and its colour index at
  // offset 6, byte 25.
  FlagOff[13 + 6 + 3] = '\x00';
  std::string Index0 = TwoPixelGif();
  Index0[13 + 6 + 6] = '\x00';
  // Opening a pipe that has no writer would normally block, so this case also shows that the call
  // returns without waiting.
  ASSERT_EQ(mkfifo((Dir / "pipe.gif").c_str(), 0600), 0);
  // Colour index 1 is green and index 0 red. "short.gif" keeps bytes 0 to 24 and so ends just
  // before the index at 25.
  const struct {
    std::string Path;
    bool Found;
    TColor Colour;
  } Cases[] = {
      {Dir.Write("89a.gif", TwoPixelGif()), true, RGB(0, 255, 0)},
      {Dir.Write("index0.gif", Index0), true, RGB(255, 0, 0)},
      {Dir.Write("noflag.gif", NoTableFlag), true, RGB(0, 255, 0)},
      {Dir.Write("87a.gif", TwoPixelGif({.Version = "87a"})), false, 0},
      {Dir.Write("later.gif", TwoPixelGif({.CommentFirst = true})), false, 0},
      {Dir.Write("none.gif", TwoPixelGif({.ControlExtension = false})), false, 0},
      {Dir.Write("off.gif", FlagOff), false, 0},
      {Dir.Write("short.gif", TwoPixelGif().substr(0, 13 + 6 + 6)), false, 0},
      {Dir / "pipe.gif", false, 0},
      {Dir / "missing.gif", false, 0},
  };
  for (const auto& C : Cases) {
    // Compared only when a colour was found; after a false result its value is left unchecked.
    TColor Colour = -1;
    EXPECT_EQ(ReadGifTransparentColour(C.Path, Colour), C.Found) << C.Path;
    if (C.Found) {
      EXPECT_EQ(Colour, C.Colour) << C.Path;
    }
  }
}

// The rest decodes for real.
class RealImages : public ImageLoadingTest {
 protected:
  // Members are constructed before this body runs, so Decoder is ready although it is declared
  // further down.
  RealImages() { SetImageDecoder(&Decoder); }
  // Format alone decides the encoding and Name only names the file, so a test can store PNG bytes
  // under a .bmp name.
  std::string Save(const QImage& Image, const char* Name, const char* Format) const {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, Format);
    return Dir.Write(Name, Bytes.toStdString());
  }
  TQtImageDecoder Decoder;
};

TEST_F(RealImages, AGifIsTransparentByItsOwnColourOnlyAs89aWithTheExtensionFirst) {
  const struct {
    TGifShape Shape;
    bool Masked;
  } Cases[] = {{{}, true}, {{.Version = "87a"}, false}, {{.CommentFirst = true}, false}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Shape.Version + std::string(C.Shape.CommentFirst ? " comment first" : ""));
    // Mode goes both ways: it enters as None and comes back as ByColour when the GIF's own colour
    // gives a mask.
    uint8_t Mode = Transparency::None;
    std::unique_ptr<TMaskBitmap> Mask;
    const auto Bitmap = LoadImageWithMask(Dir.Write("two.gif", TwoPixelGif(C.Shape)), Mode, Mask);
    ASSERT_NE(Bitmap, nullptr);
    EXPECT_EQ(Bitmap->Pixel(1, 0), 0xFF00FF00u);  // drawn green where no mask says otherwise
    EXPECT_EQ(Mode, C.Masked ? Transparency::ByColour : Transparency::None);
    ASSERT_EQ(Mask != nullptr, C.Masked);
    if (Mask) {
      EXPECT_FALSE(Mask->Transparent(0, 0));
      EXPECT_TRUE(Mask->Transparent(1, 0));
    }
  }
}

TEST_F(RealImages, TheCornerPixelsColourMasksEveryPixelOfIt) {
  QImage Image(3, 2, QImage::Format_RGB32);
  Image.fill(0xFF102030);
  // White stands at the corners (0, 1) and (2, 0); the other two corners keep the fill colour.
  Image.setPixel(0, 1, 0xFFFFFFFF);
  Image.setPixel(2, 0, 0xFFFFFFFF);
  Image.setPixel(1, 1, 0xFFFFFFFE);  // near is not the same
  uint8_t Mode = Transparency::ByCornerPixel;
  std::unique_ptr<TMaskBitmap> Mask;
  const auto Bitmap = LoadImageWithMask(Save(Image, "corner.png", "PNG"), Mode, Mask);
  ASSERT_NE(Bitmap, nullptr);
  ASSERT_NE(Mask, nullptr);
  EXPECT_EQ(Mode, Transparency::ByCornerPixel);
  std::string Rows;
  for (int Y = 0; Y < 2; ++Y)
    for (int X = 0; X < 3; ++X) Rows += Mask->Transparent(X, Y) ? 'T' : '.';
  // Row 0 reads "..T" and row 1 "T..": both white pixels are transparent, and (1, 1), one step of
  // blue away, is not.
  EXPECT_EQ(Rows, "..TT..");
}

TEST_F(RealImages, NamesThatGiveNoPictureAndABmpOnlyTheSecondReaderReads) {
  QImage Image(2, 2, QImage::Format_RGB32);
  Image.fill(0xFF00FF00);
  uint8_t Mode = Transparency::None;
  std::unique_ptr<TMaskBitmap> Mask;
  // The same picture loads as .jpg on the next line, so it is the .jpeg extension that is refused,
  // not the content.
  EXPECT_EQ(LoadImageFromFile(Save(Image, "photo.jpeg", "JPEG")), nullptr);
  EXPECT_NE(LoadImageFromFile(Save(Image, "photo.jpg", "JPEG")), nullptr);
  // The BMP reader turns down PNG bytes, and the second read, by content, accepts them.
  const auto Png = LoadImageFromFile(Save(Image, "really-a-png.bmp", "PNG"));
  ASSERT_NE(Png, nullptr);
  EXPECT_EQ(Png->Pixel(1, 1), 0xFF00FF00u);
  // A directory with an image's extension must give null, as a missing file does.
  std::filesystem::create_directory(Dir / "folder.gif");
  EXPECT_EQ(LoadImageWithMask(Dir / "folder.gif", Mode, Mask), nullptr);
  EXPECT_EQ(LoadImageWithMask(Dir / "missing.png", Mode, Mask), nullptr);
}

TEST_F(RealImages, AMaskedPictureLeavesTheDestinationWhereTransparent) {
  uint8_t Mode = Transparency::None;
  std::unique_ptr<TMaskBitmap> Mask;
  const auto Bitmap = LoadImageWithMask(Dir.Write("two.gif", TwoPixelGif()), Mode, Mask);
  ASSERT_NE(Bitmap, nullptr);
  ASSERT_NE(Mask, nullptr);
  // Larger than the 2 x 1 picture, so that pixels beside and above it can be checked as untouched.
  QImage Target(6, 3, QImage::Format_RGB32);
  Target.fill(0xFFFFFF00);
  {
    // The canvas lives only in this block, so it is gone before Target's pixels are read.
    QtCanvas Canvas(Target);
    DrawMaskedImage(Canvas, *Bitmap, *Mask, 2, 1);
  }
  // Drawn at (2, 1), the picture covers (2, 1) and (3, 1).
  EXPECT_EQ(Target.pixel(2, 1), 0xFFFF0000u);  // the red pixel is drawn
  EXPECT_EQ(Target.pixel(3, 1), 0xFFFFFF00u);  // the green one is transparent
  EXPECT_EQ(Target.pixel(1, 1), 0xFFFFFF00u);
  EXPECT_EQ(Target.pixel(2, 0), 0xFFFFFF00u);
}

}  // namespace
}  // namespace vellora
