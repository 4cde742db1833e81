// The image object on the fixed-metrics canvas (12 points: character height 16, descent 4, 8
// pixels a character). The image cache is not in this library's tests: it answers no picture,
// so a real picture is handed to an image directly, as the cache would have.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "tests/viewer/Htmlsubs/SectionFixture.h"
#include "viewer/Htmlsubs/BuiltinPictures.h"
#include "viewer/Htmlsubs/ImageObj.h"

namespace vellora {
namespace {

using Calls = std::vector<std::string>;

struct TAttr {
  HtmlSymbol Symbol;
  int32_t Number = 0;
  const char* Text = "";
};

TAttributeList AttributesOf(std::initializer_list<TAttr> List) {
  TAttributeList Attributes;
  for (const TAttr& A : List)
    Attributes.Add(std::make_unique<TAttribute>(A.Symbol, A.Number, A.Text));
  return Attributes;
}

class ImageObj : public SectionTest {
 protected:
  ImageObj() {
    // A section whose first mark is plain text and whose second is a link in the link colour.
    Marks = Para("a");
    auto LinkFont = Font();
    LinkFont->SetColor(LinkColour);
    Marks->SetLink(HtmlSymbol::ATag, Doc, "page.htm", *LinkFont);
    Marks->AppendText("b");
  }
  const TFontObj& Plain() const { return *Marks->FontMarks[0]; }
  const TFontObj& Linked() const { return *Marks->FontMarks[1]; }

  // Measures Image with Mark and draws it at X 10 on a line whose top is 100 and baseline 114.
  Calls MeasureAndDraw(TImageObj& Image, const TFontObj& Mark) {
    Image.Measure(Doc, Canvas, Mark);
    Canvas.ClearCalls();
    Image.Draw(Canvas, 10, 100, 114, Mark);
    return Canvas.Calls();
  }
  // A picture as the cache hands it out.
  TImageObj WithPicture(std::initializer_list<TAttr> List = {}) {
    TImageObj Image(0, AttributesOf(List));
    Image.Image = &Picture;
    return Image;
  }

  TSection* Marks;
  TBitmap Picture{20, 10};  // a box of 20 x 12
};

TEST_F(ImageObj, EachAlignmentPlacesThePictureAndItsBox) {
  Doc.ShowImages = true;
  struct {
    const char* Align;
    std::string Bitmap, Box;
  } const Cases[] = {
      // Top and the floats hang from the line top; the box starts there.
      {"top", "DrawBitmap 10,101 20x10", "Rectangle 10,100,30,112"},
      {"left", "DrawBitmap 10,101 20x10", "Rectangle 10,100,30,112"},
      // Middle: the box's middle on the middle of the font's character cell.
      {"middle", "DrawBitmap 10,105 20x10", "Rectangle 10,104,30,116"},
      // Bottom: the box spans from its height above the baseline to a row below it.
      {"bottom", "DrawBitmap 10,104 20x10", "Rectangle 10,103,30,115"},
  };
  for (const auto& C : Cases) {
    TImageObj Image = WithPicture({{HtmlSymbol::AlignAttr, 0, C.Align}});
    const std::string Pen = " pen=$00FF0000 brush=clear";
    EXPECT_EQ(MeasureAndDraw(Image, Linked()), (Calls{C.Bitmap, C.Box + Pen})) << C.Align;
    EXPECT_EQ(MeasureAndDraw(Image, Plain()), Calls{C.Bitmap}) << C.Align;
  }
}

TEST_F(ImageObj, BorderZeroInALinkDropsTheFrameOnlyAroundItsOwnPicture) {
  struct {
    bool Shown, HasPicture, NoBorder, Framed;
  } const Cases[] = {
      {true, true, true, false},  // its picture, BORDER=0
      {true, true, false, true},  // its picture, framed by default
      {false, true, true, true},  // images off: the globe is framed
      {true, false, true, true},  // unavailable: the placeholder is framed
  };
  for (const auto& C : Cases) {
    Doc.ShowImages = C.Shown;
    TImageObj Image(0, C.NoBorder ? AttributesOf({{HtmlSymbol::BorderAttr, 0, "0"}})
                                  : AttributesOf({{HtmlSymbol::BorderAttr, 2, "2"}}));
    if (C.HasPicture) Image.Image = &Picture;
    const Calls Drawn = MeasureAndDraw(Image, Linked());
    EXPECT_EQ(Drawn.size(), C.Framed ? 2u : 1u) << C.Shown << C.HasPicture << C.NoBorder;
  }
}

TEST_F(ImageObj, AltTextStandsBesideAPlaceholderCentredInTheBox) {
  // Images off: the globe (32 x 32) and "No x" (32 wide): 32 + 32 + 4 by 34; o = 17 - 8 + 4.
  TImageObj Image(0, AttributesOf({{HtmlSymbol::AltAttr, 0, "No x"}}));
  const std::string Alt =
      " \"No x\" font=\"Times New Roman\",12 color=$02000000 "
      "bk=transparent align=baseline";
  EXPECT_EQ(MeasureAndDraw(Image, Plain()),
            (Calls{"DrawBitmap 10,82 32x32", "TextOut 44,101" + Alt,
                   "Rectangle 10,81,78,115 pen=$02000000 brush=clear"}));
  EXPECT_EQ(Image.BoxWidth, 68);
  EXPECT_EQ(Image.BoxHeight, 34);

  // Shown, its own picture: no ALT text, the box is the picture's.
  Doc.ShowImages = true;
  Image.Image = &Picture;
  EXPECT_EQ(MeasureAndDraw(Image, Plain()), Calls{"DrawBitmap 10,104 20x10"});
  EXPECT_EQ(Image.BoxWidth, 20);
}

// The 20 x 10 picture bottom-aligned on the baseline 114: its box is two rows higher.
TEST_F(ImageObj, WidthAndHeightScaleThePictureInDocumentsOfToday) {
  Doc.ShowImages = true;
  const struct {
    const char* Name;
    bool Today;
    std::initializer_list<TAttr> Attrs;
    std::string Drawn;
    int BoxWidth, BoxHeight;
  } Cases[] = {
      {"width, height in proportion",
       true,
       {{HtmlSymbol::WidthAttr, 40, "40"}},
       "StretchBitmap 10,94,50,114 20x10",
       40,
       22},
      {"height, width in proportion",
       true,
       {{HtmlSymbol::HeightAttr, 5, "5"}},
       "StretchBitmap 10,109,20,114 20x10",
       10,
       7},
      {"both",
       true,
       {{HtmlSymbol::WidthAttr, 30, "30"}, {HtmlSymbol::HeightAttr, 30, "30"}},
       "StretchBitmap 10,84,40,114 20x10",
       30,
       32},
      {"its own size",
       true,
       {{HtmlSymbol::WidthAttr, 20, "20"}, {HtmlSymbol::HeightAttr, 10, "10"}},
       "DrawBitmap 10,104 20x10",
       20,
       12},
      {"a percentage is not taken",
       true,
       {{HtmlSymbol::WidthAttr, 50, "50%"}},
       "DrawBitmap 10,104 20x10",
       20,
       12},
      {"the design's documents",
       false,
       {{HtmlSymbol::WidthAttr, 40, "40"}},
       "DrawBitmap 10,104 20x10",
       20,
       12},
  };
  for (const auto& C : Cases) {
    TImageObj Image(0, AttributesOf(C.Attrs), C.Today);
    Image.Image = &Picture;
    EXPECT_EQ(MeasureAndDraw(Image, Plain()), Calls{C.Drawn}) << C.Name;
    EXPECT_EQ(Image.BoxWidth, C.BoxWidth) << C.Name;
    EXPECT_EQ(Image.BoxHeight, C.BoxHeight) << C.Name;
  }
  // A size beyond any picture's is cut, the other side in proportion to what is left.
  TImageObj Huge(0, AttributesOf({{HtmlSymbol::WidthAttr, 2000000000, "2000000000"}}), true);
  Huge.Image = &Picture;
  Huge.Measure(Doc, Canvas, Plain());
  EXPECT_EQ(Huge.BoxWidth, MaxPixelLength);
  EXPECT_EQ(Huge.BoxHeight, MaxPixelLength / 2 + 2);
}

// The unavailable-image sign is 27 x 30; "aa bb cc" is 64 wide, each word 16.
TEST_F(ImageObj, APlaceholderTakesTheGivenBoxItsAltTextBrokenInside) {
  Doc.ShowImages = true;
  const std::string Font =
      " font=\"Times New Roman\",12 color=$02000000 bk=transparent align=baseline";
  const TAttr Alt{HtmlSymbol::AltAttr, 0, "aa bb cc"};
  // 80 wide leaves 49 for the text: two lines, centred together in the 42 rows.
  TImageObj Sized(
      0, AttributesOf({Alt, {HtmlSymbol::WidthAttr, 80, "80"}, {HtmlSymbol::HeightAttr, 40, "40"}}),
      true);
  EXPECT_EQ(
      MeasureAndDraw(Sized, Plain()),
      (Calls{"DrawBitmap 10,74 27x30", "TextOutClipped 39,90 clip=10,73,90,115 \"aa bb\"" + Font,
             "TextOutClipped 39,106 clip=10,73,90,115 \"cc\"" + Font,
             "Rectangle 10,73,90,115 pen=$02000000 brush=clear"}));
  // Only a width: as high as its lines (or the sign).
  TImageObj Wide(0, AttributesOf({Alt, {HtmlSymbol::WidthAttr, 80, "80"}}), true);
  Wide.Measure(Doc, Canvas, Plain());
  EXPECT_EQ(Wide.BoxWidth, 80);
  EXPECT_EQ(Wide.BoxHeight, 32);
  // Too small a box for the sign: nothing of it is drawn.
  TImageObj Tiny(
      0, AttributesOf({{HtmlSymbol::WidthAttr, 1, "1"}, {HtmlSymbol::HeightAttr, 1, "1"}}), true);
  EXPECT_EQ(MeasureAndDraw(Tiny, Plain()), Calls{});
  EXPECT_EQ(Tiny.BoxHeight, 3);
  // The design's documents keep the sign and the whole text beside it.
  TImageObj Design(0, AttributesOf({Alt, {HtmlSymbol::WidthAttr, 80, "80"}}));
  Design.Measure(Doc, Canvas, Plain());
  EXPECT_EQ(Design.BoxWidth, 27 + 64 + 4);
}

TEST_F(ImageObj, AnAltBoxWithoutAWidthBreaksItsTextToTheRoomItHas) {
  Doc.ShowImages = true;
  const struct {
    bool Today;
    int Room, BoxWidth, BoxHeight;
  } Cases[] = {
      {true, 200, 95, 32},                                       // room enough: the design's box
      {true, 80, 27 + 40 + 4, 32}, {true, 60, 27 + 16 + 4, 48},  // a word a line
      {true, 0, 27 + 16 + 4, 48},  {false, 0, 95, 32},
  };
  for (const auto& C : Cases) {
    TImageObj Image(0, AttributesOf({{HtmlSymbol::AltAttr, 0, "aa bb cc"}}), C.Today);
    Image.Measure(Doc, Canvas, Plain());
    Image.FitTo(Canvas, Plain(), C.Room);
    EXPECT_EQ(Image.BoxWidth, C.BoxWidth) << C.Today << ' ' << C.Room;
    EXPECT_EQ(Image.BoxHeight, C.BoxHeight) << C.Today << ' ' << C.Room;
  }
}

TEST_F(ImageObj, APictureIsKeptWhileImagesAreOffAndShownAgainWhenOn) {
  TImageObj Image = WithPicture();
  Image.Measure(Doc, Canvas, Plain());
  EXPECT_EQ(&Image.Picture(), &ImagesOffPicture());
  EXPECT_EQ(Image.BoxWidth, 32);
  Doc.ShowImages = true;
  Image.Measure(Doc, Canvas, Plain());
  EXPECT_EQ(Image.Image, &Picture);
  EXPECT_EQ(Image.BoxHeight, 12);
}

TEST_F(ImageObj, WithoutAPictureTheUnavailablePlaceholderStandsIn) {
  Doc.ShowImages = true;
  TImageObj Image(0, AttributesOf({{HtmlSymbol::SrcAttr, 0, "missing.gif"}}));
  Image.Measure(Doc, Canvas, Plain());
  EXPECT_EQ(Image.Image, &BrokenImagePicture());
  EXPECT_EQ(Image.Mask, nullptr);
  EXPECT_EQ(Image.BoxWidth, 27);
  EXPECT_EQ(Image.BoxHeight, 32);
}

TEST_F(ImageObj, TheMaskIsUsedOnlyInATransparencyMode) {
  Doc.ShowImages = true;
  TMaskBitmap Mask(20, 10);
  for (uint8_t Mode : {0, 1, 2}) {
    TImageObj Image = WithPicture();
    Image.Mask = &Mask;
    Image.Transparency = Mode;
    EXPECT_EQ(MeasureAndDraw(Image, Plain()),
              Calls{Mode ? "DrawBitmap 10,104 20x10 masked" : "DrawBitmap 10,104 20x10"});
  }
}

TEST_F(ImageObj, TheBottomTwoRowsOfTheBoxAreNotHit) {
  Doc.ShowImages = true;
  TImageObj Image = WithPicture({{HtmlSymbol::AlignAttr, 0, "top"}, {HtmlSymbol::IsMapAttr}});
  MeasureAndDraw(Image, Plain());  // box 100..111, picture 101..110
  TImageHit Hit;
  EXPECT_TRUE(Image.HitTest(29, 110, Hit));
  EXPECT_EQ(Hit.OffsetX, 19);
  EXPECT_EQ(Hit.OffsetY, 9);
  EXPECT_TRUE(Hit.IsMap);
  EXPECT_FALSE(Image.HitTest(29, 111, Hit));
  EXPECT_FALSE(Image.HitTest(10, 100, Hit));
  EXPECT_FALSE(Image.HitTest(30, 105, Hit));
  EXPECT_FALSE(Image.HitTest(9, 105, Hit));
}

TEST_F(ImageObj, AServerSideMapInALinkAddsThePointToItsTarget) {
  Doc.ShowImages = true;
  for (bool IsMap : {true, false}) {
    Doc.Clear();
    TSection* S = Para("");
    S->SetLink(HtmlSymbol::ATag, Doc, "page.htm", *Font());
    auto* Image = static_cast<TImageObj*>(S->AppendImage(std::make_unique<TImageObj>(
        0, IsMap ? AttributesOf({{HtmlSymbol::IsMapAttr}}) : TAttributeList())));
    Image->Image = &Picture;
    LayOut();
    Doc.Paint(Canvas, {0, 0, 600, 1000}, 600, 0, 0);
    std::string URL;
    ASSERT_TRUE(Doc.LinkAt(Canvas, Image->DrawnX + 10, Image->DrawnY + 5, URL));
    EXPECT_EQ(URL, IsMap ? "page.htm?10,5" : "page.htm");
  }
}

TEST_F(ImageObj, ACopyKeepsAttributesBoxAndPictureButNoPlaces) {
  Doc.ShowImages = true;
  TImageObj Image = WithPicture({{HtmlSymbol::SrcAttr, 0, "a.gif"},
                                 {HtmlSymbol::AltAttr, 0, "A"},
                                 {HtmlSymbol::AlignAttr, 0, "left"},
                                 {HtmlSymbol::BorderAttr, 0, "0"},
                                 {HtmlSymbol::TranspAttr},
                                 {HtmlSymbol::IsMapAttr}});
  Image.TextPos = 7;
  MeasureAndDraw(Image, Plain());
  Image.FloatX = 40;
  const auto Copy = Image.Duplicate();
  const auto& C = dynamic_cast<const TImageObj&>(*Copy);
  EXPECT_EQ(C.TextPos, 7);
  EXPECT_EQ(C.Source, "a.gif");
  EXPECT_EQ(C.AltText, "A");
  EXPECT_EQ(C.ImageAlign, ImageAlignLeft);
  EXPECT_TRUE(C.NoBorder);
  EXPECT_EQ(C.Transparency, 1);
  EXPECT_TRUE(C.IsMap);
  EXPECT_EQ(C.Image, &Picture);
  EXPECT_EQ(C.BoxWidth, 20);
  EXPECT_EQ(C.BoxHeight, 12);
  EXPECT_EQ(C.SectionList, nullptr);
  EXPECT_EQ(C.DrawnX, 0);
  EXPECT_EQ(C.DrawnY, 0);
  EXPECT_EQ(C.FloatX, 0);
}

TEST(BuiltinPictures, HaveTheirDesignedSizes) {
  EXPECT_EQ(ImagesOffPicture().Width(), 32);
  EXPECT_EQ(ImagesOffPicture().Height(), 32);
  EXPECT_EQ(BrokenImagePicture().Width(), 27);
  EXPECT_EQ(BrokenImagePicture().Height(), 30);
}

}  // namespace
}  // namespace vellora
