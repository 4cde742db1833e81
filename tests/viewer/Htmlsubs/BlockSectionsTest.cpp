// Paragraph and heading spaces and the horizontal rule: heights by base size, and the rule's
// drawing on both canvases.

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "platform/FixedMetricsCanvas.h"
#include "platform/qt/QtCanvas.h"
#include "viewer/Htmlsubs/BlockSections.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

TEST(BlockSections, HeightsScaleWithTheBaseSize) {
  struct {
    int BaseSize;
    int Paragraph, Rule, Heading1, Heading6, Heading0;
  } const Cases[] = {{12, 14, 20, 16, 4, 8}, {18, 21, 30, 24, 6, 12}};
  for (const auto& C : Cases) {
    TSectionList Doc;
    Doc.BaseSize = C.BaseSize;
    Doc.AddSection(std::make_unique<TParagraphSpace>());
    Doc.AddSection(std::make_unique<THorzLine>());
    Doc.AddSection(std::make_unique<THeadingSpace>(1));
    Doc.AddSection(std::make_unique<THeadingSpace>(6));
    Doc.AddSection(std::make_unique<THeadingSpace>(0));
    EXPECT_EQ(Doc[0]->BlockHeight, C.Paragraph);
    EXPECT_EQ(Doc[1]->BlockHeight, C.Rule);
    EXPECT_EQ(Doc[2]->BlockHeight, C.Heading1);
    EXPECT_EQ(Doc[3]->BlockHeight, C.Heading6);
    EXPECT_EQ(Doc[4]->BlockHeight, C.Heading0);
  }
}

TEST(BlockSections, DuplicateKeepsClassHeightAndLevel) {
  TSectionList Doc;
  Doc.BaseSize = 12;
  Doc.AddSection(std::make_unique<THeadingSpace>(2));
  auto Copy = Doc[0]->Duplicate(Doc);
  auto* Heading = dynamic_cast<THeadingSpace*>(Copy.get());
  ASSERT_NE(Heading, nullptr);
  EXPECT_EQ(Heading->Level, 2);
  EXPECT_EQ(Heading->BlockHeight, 12);
}

// A rule at Y 100 in a 600-wide column: M = 110, from X 10 to 590.
std::vector<std::string> RuleCalls(TColor Background, int LeftFloatWidth = 0) {
  TSectionList Doc;
  Doc.BaseSize = 12;
  Doc.Background = Background;
  Doc.AddSection(std::make_unique<THorzLine>());
  IndentManager Indents;
  Indents.Reset(0, 600);
  if (LeftFloatWidth > 0) {
    TImageBox Image;
    Image.ImageAlign = ImageAlignLeft;
    Image.BoxWidth = LeftFloatWidth;
    Image.BoxHeight = 50;
    Indents.PlaceFloat(90, &Image);
  }
  FixedMetricsCanvas Canvas;
  EXPECT_EQ(Doc[0]->Paint(Canvas, TRect{0, 0, 600, 400}, Indents, 0, 100), 120);
  return Canvas.Calls();
}

TEST(HorzLine, EtchedFrameWithSilverOnWhite) {
  // White as BODY BGCOLOR gives it, palette-relative, is white too.
  for (const TColor White : {0xFFFFFF, 0xFFFFFF | PaletteRelative}) {
    // Button shadow ($FFFFFFEF) up the left end and along the top, silver back along the bottom.
    EXPECT_EQ(RuleCalls(White), (std::vector<std::string>{
                                    "MoveTo 10,112",
                                    "LineTo 10,110 pen=$FFFFFFEF",
                                    "LineTo 590,110 pen=$FFFFFFEF",
                                    "LineTo 590,112 pen=$00C0C0C0",
                                    "LineTo 10,112 pen=$00C0C0C0",
                                }))
        << std::hex << White;
  }
}

TEST(HorzLine, HighlightColourOnOtherBackgrounds) {
  // The scroll-bar system colour (-1) is no white, whatever its low bytes.
  for (const TColor Other : {0xC0C0C0, 0xFFFFFE | PaletteRelative, clScrollBar, clBtnFace})
    EXPECT_EQ(RuleCalls(Other)[3], "LineTo 590,112 pen=$FFFFFFEB") << Other;  // button highlight
}

TEST(HorzLine, StartsTenPixelsRightOfAFloatsTextBoundary) {
  // The float's boundary is 5 pixels right of its 100-pixel-wide image.
  EXPECT_EQ(RuleCalls(0xFFFFFF, 100)[0], "MoveTo 115,112");
}

TEST(HorzLine, OutsideThePaintedRectangleDrawsNothing) {
  TSectionList Doc;
  Doc.BaseSize = 12;
  Doc.AddSection(std::make_unique<THorzLine>());
  IndentManager Indents;
  Indents.Reset(0, 600);
  FixedMetricsCanvas Canvas;
  EXPECT_EQ(Doc[0]->Paint(Canvas, TRect{0, 0, 600, 79}, Indents, 0, 100), 120);
  EXPECT_EQ(Doc[0]->Paint(Canvas, TRect{0, 121, 600, 400}, Indents, 0, 100), 120);
  EXPECT_TRUE(Canvas.Calls().empty());
}

TEST(HorzLine, RealCanvasDrawsBothEdges) {
  TSectionList Doc;
  Doc.BaseSize = 12;
  Doc.Background = 0xFFFFFF;
  Doc.AddSection(std::make_unique<THorzLine>());
  IndentManager Indents;
  Indents.Reset(0, 200);
  QImage Image(200, 40, QImage::Format_RGB32);
  Image.fill(Qt::white);
  {
    QtCanvas Canvas(Image);
    Doc[0]->Paint(Canvas, TRect{0, 0, 200, 40}, Indents, 0, 0);
  }
  // M = 10: the shadow runs along y 10 from x 10, the silver edge along y 12 back to x 10.
  const QRgb Silver = qRgb(0xC0, 0xC0, 0xC0);
  EXPECT_NE(Image.pixel(50, 10), qRgb(255, 255, 255));
  EXPECT_NE(Image.pixel(50, 10), Silver);
  EXPECT_EQ(Image.pixel(50, 12), Silver);
  EXPECT_EQ(Image.pixel(190, 11), Silver);  // the right edge is the lighter one
  EXPECT_EQ(Image.pixel(50, 11), qRgb(255, 255, 255));
  EXPECT_EQ(Image.pixel(50, 14), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace vellora
