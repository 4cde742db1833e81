// Painting text sections on the fixed canvas, checked through its record of drawing calls:
// 12-point text is 8 pixels a character, 18 high with descent 4, so a line painted at Y has its
// baseline at Y + 14.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/viewer/Htmlsubs/SectionFixture.h"
#include "viewer/Htmlsubs/BuilderState.h"

namespace vellora {
namespace {

using Calls = std::vector<std::string>;

std::string Text(int X, int Y, const std::string& S, const std::string& Colour = "$02000000",
                 const std::string& Bk = "transparent", int Size = 12) {
  return "TextOut " + std::to_string(X) + ',' + std::to_string(Y) + " \"" + S +
         "\" font=\"Times New Roman\"," + std::to_string(Size) + " color=" + Colour + " bk=" + Bk +
         " align=baseline";
}

class SectionPaint : public SectionTest {
 protected:
  // Lays the document out for 600 pixels, then paints Rect with the column at X and the
  // document's top at Y; returns the Y after the last section.
  int LayOutAndPaint(const TRect& Rect = {0, 0, 600, 1000}, int X = 0, int Y = 0, int Width = 600) {
    LayOut(Width);
    Canvas.ClearCalls();
    return Doc.Paint(Canvas, Rect, 600, X, Y);
  }
  TSection* Item(std::unique_ptr<TSection> S, const std::string& Text) {
    S->AppendText(Text);
    return Add(std::move(S));
  }
};

TEST_F(SectionPaint, SelectionFromMidWordToMidWordPaintsThreeRuns) {
  Para("abc def");
  Doc.SelStart = 1;
  Doc.SelEnd = 5;
  LayOutAndPaint({0, 0, 600, 1000}, 20, 100);
  EXPECT_EQ(Canvas.Calls(),
            (Calls{Text(20, 114, "a"), Text(28, 114, "bc d", "$00FFFFFF", "opaque:$02000000"),
                   Text(60, 114, "ef")}));
  const LineRec& Line = static_cast<TSection*>(Doc[0])->Lines[0];
  EXPECT_EQ(Line.DrawX, 20);
  EXPECT_EQ(Line.DrawTop, 100);
}

TEST_F(SectionPaint, SectionsOutsideTheRectangleDrawNothingUnlessTheirFloatHangsIntoIt) {
  auto First = std::make_unique<TSection>(0, *Font(), "", alLeft);
  auto* Image = static_cast<TFixedImage*>(
      First->AppendImage(std::make_unique<TFixedImage>(ImageAlignLeft, 100, 50)));
  First->AppendText("a");
  Add(std::move(First));  // 18 high, paints 50
  Para("b");              // 18 .. 36, paints to the float's bottom at 50
  Para("c");              // 36 .. 54
  Para("d");              // 54 .. 72
  EXPECT_EQ(LayOutAndPaint({0, 40, 600, 54}), 72);
  EXPECT_EQ(Canvas.Calls(), (Calls{Text(105, 14, "a"), Text(105, 32, "b"), Text(105, 50, "c")}));
  EXPECT_EQ(Image->Drawn, "0,0,14");

  Image->Drawn.clear();
  Canvas.ClearCalls();
  EXPECT_EQ(Doc.Paint(Canvas, {0, 60, 600, 80}, 600, 0, 0), 72);
  EXPECT_EQ(Canvas.Calls(), (Calls{Text(0, 68, "d")}));
  EXPECT_EQ(Image->Drawn, "");
}

TEST_F(SectionPaint, ImagesControlsAndScripts) {
  // A float at the line start, text, an inline image and a control on the baseline, both 20
  // high: 6 above the text, so the line's text part is 6..24 and its baseline 20.
  auto S = std::make_unique<TSection>(0, *Font(), "", alLeft);
  auto* Float = static_cast<TFixedImage*>(
      S->AppendImage(std::make_unique<TFixedImage>(ImageAlignLeft, 30, 30)));
  S->AppendText("ab");
  auto* Inline = static_cast<TFixedImage*>(
      S->AppendImage(std::make_unique<TFixedImage>(ImageAlignBottom, 10, 20)));
  TFixedControl Box(10, 20, true);
  S->AppendControl(&Box);
  Add(std::move(S));
  // At Y 24: a float met mid-line hangs below it, from the line's bottom (42).
  S = std::make_unique<TSection>(0, *Font(), "", alLeft);
  S->AppendText("ab ");
  auto* Deferred = static_cast<TFixedImage*>(
      S->AppendImage(std::make_unique<TFixedImage>(ImageAlignLeft, 30, 30)));
  S->AppendText("cd");
  Add(std::move(S));
  // At Y 42, beside that float: superscript and subscript in 9 points (line height 13,
  // descent 3, 6 wide).
  S = std::make_unique<TSection>(0, *Font(), "", alLeft);
  S->AppendText("a");
  BuilderState().CurrentScript = 2;
  S->SwitchFont(Doc, *Font());
  S->AppendText("b");
  BuilderState().CurrentScript = 1;
  S->SwitchFont(Doc, *Font());
  S->AppendText("c");
  BuilderState() = {};
  Add(std::move(S));

  LayOutAndPaint();
  EXPECT_EQ(Float->Drawn, "0,6,20");
  EXPECT_EQ(Inline->Drawn, "51,6,20");
  EXPECT_EQ(Box.Moved, (TPoint{61, 0}));
  EXPECT_TRUE(Box.Visible);
  EXPECT_EQ(Deferred->Drawn, "0,42,38");
  EXPECT_EQ(Canvas.Calls(),
            (Calls{Text(35, 20, "ab"), Text(35, 38, "ab "), Text(59, 38, "cd"), Text(35, 56, "a"),
                   Text(43, 52, "b", "$02000000", "transparent", 9),
                   Text(49, 58, "c", "$02000000", "transparent", 9)}));
}

TEST_F(SectionPaint, OrderedMarkerEndsFiveLeftOfTheItemText) {
  Item(std::make_unique<TOListItem>(1, 12, *Font(), ""), "item");
  Item(std::make_unique<TOListItem>(1, 0, *Font(), ""), "zero");
  LayOutAndPaint();
  // The item's text starts at 35; "12." is 24 wide.
  EXPECT_EQ(Canvas.Calls(), (Calls{Text(6, 14, "12."), Text(35, 14, "item"), Text(14, 32, "0."),
                                   Text(35, 32, "zero")}));
}

TEST_F(SectionPaint, DiscColoursByLevelAndPage) {
  struct {
    TColor Background;
    int Level;
    std::string Ellipse;
  } const Cases[] = {
      {0xFFFFFF, 1, "Ellipse 25,7,30,12 pen=$00800000 brush=$00800000"},
      {0xFFFFFF, 2, "Ellipse 60,7,65,12 pen=$00000080 brush=$00000080"},
      {0xFFFFFF, 3, "Ellipse 95,7,100,12 pen=$000000FF brush=$000000FF"},
      {0x02C0C0C0, 1, "Ellipse 25,7,30,12 pen=$00800000 brush=$00800000"},
      {clBtnFace, 4, "Ellipse 130,7,135,12 pen=$00800000 brush=$00800000"},
      // Deeper levels keep the canvas's pen and brush.
      {0xFFFFFF, 6, "Ellipse 200,7,205,12 pen=$00123456 brush=$00654321"},
      // Any other page: a hollow outline in the text colour.
      {0x400000, 1, "Ellipse 25,7,30,12 pen=$00FFFFFF brush=clear"},
  };
  for (const auto& C : Cases) {
    Doc.Clear();
    Doc.Background = C.Background;
    Doc.FontColor = 0xFFFFFF;
    Item(std::make_unique<TUListItem>(C.Level, *Font(), ""), "x");
    Canvas.SetPenColor(0x123456);
    Canvas.SetBrushColor(0x654321);
    LayOutAndPaint();
    ASSERT_FALSE(Canvas.Calls().empty());
    EXPECT_EQ(Canvas.Calls()[0], C.Ellipse) << "level " << C.Level;
    EXPECT_EQ(Canvas.BrushColor(), C.Background);
    EXPECT_EQ(Canvas.BrushStyle(), TBrushStyle::Solid);
    EXPECT_EQ(Canvas.PenColor(), 0xFFFFFF);
  }
}

TEST_F(SectionPaint, PrintedLineThatCrossesThePageBottomStartsTheNextPage) {
  Para("aaaa bbbb cccc");  // three lines in 40 pixels: 0, 18, 36
  Doc.Printing = true;
  Doc.SelStart = 0;  // never shown on paper
  Doc.SelEnd = 3;
  Doc.FontColor = 0x0000FF;
  for (const bool Check : {true, false}) {
    Doc.CheckPageBreak = Check;
    LayOutAndPaint({0, 0, 600, 40}, 0, 0, 40);
    const std::string Black = "$00000000";
    Calls Expected = {Text(0, 14, "aaaa ", Black), Text(0, 32, "bbbb ", Black)};
    if (!Check) Expected.push_back(Text(0, 50, "cccc", Black));
    EXPECT_EQ(Canvas.Calls(), Expected) << Check;
    EXPECT_EQ(Doc.PageBottom, Check ? 36 : 40);
  }
}

TEST_F(SectionPaint, PreformattedTextIsClippedToThePaintedWidth) {
  auto Pre = std::make_unique<TPreFormated>(0, *Font(12, true), "", alLeft);
  Pre->AppendText("xxxxxxxxxx");
  Add(std::move(Pre));
  LayOut(600);
  Canvas.ClearCalls();
  Doc.Paint(Canvas, {0, 0, 600, 100}, 40, 10, 0);
  EXPECT_EQ(Canvas.Calls(), (Calls{"TextOutClipped 10,14 clip=10,0,50,18 \"xxxxxxxxxx\" "
                                   "font=\"Courier New\",12 color=$02000000 bk=transparent "
                                   "align=baseline"}));
}

}  // namespace
}  // namespace vellora
