// The queries of text sections on the fixed canvas: 12-point text is 8 pixels a character and
// 18 high with descent 4. The documents are laid out, then painted with the column at X 20,
// so that the painted left ends (DrawX) differ from the layout's line X; the queries that
// answer for the screen must use the first, CaretPoint the second.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/viewer/Htmlsubs/SectionFixture.h"
#include "viewer/HTMLUn2/ClipBuffer.h"
#include "viewer/Htmlsubs/BlockSections.h"

namespace vellora {
namespace {

constexpr int PaintX = 20;

// An image that is hit where it was last drawn, as an image object is: its box from the drawn
// corner, less the two bottom rows.
class TMapImage : public TFixedImage {
 public:
  TMapImage(int Align, int W, int H, bool AIsMap) : TFixedImage(Align, W, H), IsMap(AIsMap) {}
  void Draw(TCanvas&, int X, int Top, int, const TFontObj&) override {
    DrawnX = X;
    DrawnY = Top;
  }
  bool HitTest(int X, int Y, TImageHit& Hit) const override {
    const int DX = X - DrawnX, DY = Y - DrawnY;
    if (DX < 0 || DX >= BoxWidth || DY < 0 || DY >= BoxHeight - 2) return false;
    Hit.OffsetX = DX;
    Hit.OffsetY = DY;
    Hit.IsMap = IsMap;
    return true;
  }

  bool IsMap;
  int DrawnX = -1000, DrawnY = -1000;
};

class SectionQueries : public SectionTest {
 protected:
  void LayOutAndPaint(int Width) {
    LayOut(Width);
    Doc.Paint(Canvas, {0, 0, 600, 1000}, 600, PaintX, 0);
  }
  TSection* NewPara(uint8_t Align = alLeft) {
    return Add(std::make_unique<TSection>(0, *Font(), "", Align));
  }
  void Link(TSection& S, const std::string& URL) { S.SetLink(HtmlSymbol::ATag, Doc, URL, *Font()); }
  void EndLink(TSection& S) { S.SetLink(HtmlSymbol::AEndTag, Doc, "", *Font()); }
  // The document's link at (X, Y), or "" when there is none.
  std::string LinkAt(int X, int Y) {
    std::string URL;
    return Doc.LinkAt(Canvas, X, Y, URL) ? URL : "";
  }
  // What copying the selection puts on the clipboard.
  std::string Copied(int32_t SelStart, int32_t SelEnd) {
    Doc.SelStart = SelStart;
    Doc.SelEnd = SelEnd;
    Doc.ClipBuf = std::make_unique<ClipBuffer>();
    Doc.CopySelection();
    std::string Text(Doc.ClipBuf->Buffer.get(), static_cast<size_t>(Doc.ClipBuf->Length));
    Doc.ClipBuf.reset();
    return Text;
  }
};

TEST_F(SectionQueries, LinkUnderAPoint) {
  // 80 wide: "see this " (0..8) and "page" (9..12), "this page" linked.
  TSection* S = NewPara();
  S->AppendText("see ");
  Link(*S, "t.htm");
  S->AppendText("this page");
  EndLink(*S);
  LayOutAndPaint(80);
  ASSERT_EQ(S->Lines.size(), 2u);

  struct Case {
    int X, Y;
    std::string URL;
  } Cases[] = {
      {19, 5, ""},        // left of the painted start
      {20, 5, ""},        // on "s", not linked
      {51, 5, ""},        // the last pixel of the space before the link
      {52, 5, "t.htm"},   // the first pixel of "t"
      {91, 5, "t.htm"},   // the linked space that ends the line
      {92, 5, ""},        // right of the line's end, though its last character is linked
      {20, 20, "t.htm"},  // "p" on the second line
      {51, 20, "t.htm"},  // the last pixel of "e"
      {52, 20, ""},       // the free space right of the second line
      {20, 36, ""},       // below the text
  };
  for (const Case& C : Cases) EXPECT_EQ(LinkAt(C.X, C.Y), C.URL) << C.X << ',' << C.Y;
}

TEST_F(SectionQueries, LinkedImagesHandTheirPointToAServerSideMap) {
  for (bool IsMap : {false, true}) {
    Doc.Clear();
    Para("xy");  // so the image's section starts at Y 18
    // A top-aligned image 40 x 30 in a link, then unlinked text: the line is 30 high.
    TSection* S = NewPara();
    Link(*S, "map.htm");
    auto* Image = static_cast<TMapImage*>(
        S->AppendImage(std::make_unique<TMapImage>(ImageAlignTop, 40, 30, IsMap)));
    EndLink(*S);
    S->AppendText(" text");
    LayOutAndPaint(600);
    ASSERT_EQ(Image->DrawnY, 18);

    const std::string Target = IsMap ? "map.htm?12,7" : "map.htm";
    EXPECT_EQ(LinkAt(PaintX + 12, 18 + 7), Target);
    EXPECT_EQ(LinkAt(PaintX + 39, 18 + 27), IsMap ? "map.htm?39,27" : "map.htm");
    EXPECT_EQ(LinkAt(PaintX + 45, 18 + 7), "");  // the unlinked text beside it
  }
}

TEST_F(SectionQueries, AnImageWithoutALinkFallsThroughToTheText) {
  TSection* S = NewPara();
  S->AppendImage(std::make_unique<TMapImage>(ImageAlignBottom, 20, 10, true));
  Link(*S, "u.htm");
  S->AppendText("go");
  LayOutAndPaint(600);
  EXPECT_EQ(LinkAt(PaintX + 5, 10), "");
  EXPECT_EQ(LinkAt(PaintX + 20, 10), "u.htm");
}

TEST_F(SectionQueries, LinksAreCutToTheCallersCapacity) {
  TSection* S = NewPara();
  Link(*S, std::string(253, 'a'));
  S->AppendImage(std::make_unique<TMapImage>(ImageAlignBottom, 20, 20, true));
  S->AppendText("b");
  Link(*S, std::string(300, 'c'));
  S->AppendText("d");
  LayOutAndPaint(600);
  EXPECT_EQ(LinkAt(PaintX + 12, 8), std::string(253, 'a') + "?1");
  EXPECT_EQ(LinkAt(PaintX + 30, 8), std::string(255, 'c'));
}

TEST_F(SectionQueries, CountUpToWalksTextImagesAndControls) {
  // a b [inline 20] [left float 50] [control 30] c d, then E F at 24 points (16 a character):
  // the widths add up to 8 16 36 36 66 74 82 98 114.
  TFixedControl Control(30, 10);
  TSection* S = NewPara();
  S->AppendText("ab");
  S->AppendImage(std::make_unique<TFixedImage>(ImageAlignBottom, 20, 10));
  S->AppendImage(std::make_unique<TFixedImage>(ImageAlignLeft, 50, 10));
  S->AppendControl(&Control);
  S->AppendText("cd");
  S->SwitchFont(Doc, *Font(24));
  S->AppendText("EF");
  ASSERT_EQ(S->TextLen, 9);

  // The image is not counted when it takes the total past W (35); the float takes no room, and
  // the control does not fit (36); the wide E would need 98 (97). The count never goes beyond N
  // or the text.
  struct Case {
    int W, P, N, Count;
  } Cases[] = {
      {0, 0, 9, 0},  {15, 0, 9, 1}, {16, 0, 9, 2},   {35, 0, 9, 2},    {36, 0, 9, 4},
      {65, 0, 9, 4}, {66, 0, 9, 5}, {97, 0, 9, 7},   {98, 0, 9, 8},    {1000, 0, 9, 9},
      {8, 5, 4, 1},  {16, 7, 2, 1}, {1000, 0, 3, 3}, {1000, 7, 99, 2},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(S->CountUpTo(Canvas, C.W, C.P, C.N), C.Count) << C.W << ' ' << C.P << ' ' << C.N;
}

TEST_F(SectionQueries, CaretForAClick) {
  Para("xy");               // positions 0, 1; Y 0..17
  Para("abcd efgh");        // 48 wide: "abcd " 2..6 at Y 18, "efgh" 7..10 at Y 36
  TSection* S = NewPara();  // a [image 20 x 10] b: 11..13 at Y 54
  S->AppendText("a");
  S->AppendImage(std::make_unique<TFixedImage>(ImageAlignBottom, 20, 10));
  S->AppendText("b");
  LayOutAndPaint(48);

  struct Case {
    int X, Y;
    int32_t Pos;
    int CaretX, CaretY;
  } Cases[] = {
      {19, 20, -1, 0, 0},                         // left of the painted start
      {20, 20, 2, 20, 18},  {24, 20, 2, 20, 18},  // the middle of "a" is still its left half
      {25, 20, 3, 28, 18},  {31, 20, 3, 28, 18},
      {33, 20, 4, 36, 18},  {59, 20, 7, 60, 18},  // the right half of the space that ends the line
      {300, 20, 7, 60, 18},                       // right of the line: its end
      {20, 36, 7, 20, 36},  {51, 45, 11, 52, 36},
      {38, 60, 12, 28, 54},  // the left half of the image
      {39, 60, 13, 48, 54},  // its right half
      {20, 72, -1, 0, 0},    // below the document
  };
  for (const Case& C : Cases) {
    int CaretX = 0, CaretY = 0, CaretHeight = 0;
    TCell* InCell = nullptr;
    EXPECT_EQ(Doc.CaretAt(Canvas, C.X, C.Y, CaretX, CaretY, CaretHeight, InCell), C.Pos)
        << C.X << ',' << C.Y;
    if (C.Pos < 0) continue;
    EXPECT_EQ(CaretX, C.CaretX) << C.X << ',' << C.Y;
    EXPECT_EQ(CaretY, C.CaretY) << C.X << ',' << C.Y;
    EXPECT_EQ(CaretHeight, 18);
    EXPECT_EQ(InCell, &Doc);
  }
}

TEST_F(SectionQueries, CaretAndPointOfLinesWithRoomAbove) {
  // 40 wide: "ab [image 10 x 30] " at Y 0 with 16 above its text (30 - 14), "cd" at Y 34.
  TSection* S = NewPara();
  S->AppendText("ab");
  S->AppendImage(std::make_unique<TFixedImage>(ImageAlignBottom, 10, 30));
  S->AppendText(" cd");
  LayOutAndPaint(40);
  ASSERT_EQ(S->Lines.size(), 2u);

  int CaretX = 0, CaretY = 0, CaretHeight = 0;
  TCell* InCell = nullptr;
  EXPECT_EQ(Doc.CaretAt(Canvas, PaintX, 5, CaretX, CaretY, CaretHeight, InCell), 0);
  EXPECT_EQ(CaretY, 16);  // the caret stands beside the text, not the space above it
  EXPECT_EQ(CaretHeight, 18);
  EXPECT_EQ(Doc.CaretAt(Canvas, PaintX + 9, 40, CaretX, CaretY, CaretHeight, InCell), 5);
  EXPECT_EQ(CaretY, 34);

  int X = 0, Y = 0;
  ASSERT_TRUE(Doc.CaretPoint(Canvas, 2, X, Y));
  EXPECT_EQ(X, 16);
  EXPECT_EQ(Y, 0);  // the top of the line, space above included
  ASSERT_TRUE(Doc.CaretPoint(Canvas, 5, X, Y));
  EXPECT_EQ(X, 8);
  EXPECT_EQ(Y, 34);
}

TEST_F(SectionQueries, PointOfAPosition) {
  Para("xy");                                           // 0, 1 at Y 0
  Doc.AddSection(std::make_unique<TParagraphSpace>());  // 14 high, no positions
  // Centred in 48: "abcd " (2..6) and "efgh" (7..10), both 32 wide without trailing spaces,
  // so both start at X 8, at Y 32 and 50.
  TSection* S = Para("abcd efgh", alCenter);
  LayOutAndPaint(48);

  struct Case {
    int32_t Pos;
    bool Found;
    int X, Y;
  } Cases[] = {
      {0, true, 0, 0},   {1, true, 8, 0},  {2, true, 8, 32},   {4, true, 24, 32},
      {6, true, 40, 32}, {7, true, 8, 50}, {10, true, 32, 50}, {11, false, 0, 0},
  };
  for (const Case& C : Cases) {
    int X = -1, Y = -1;
    ASSERT_EQ(Doc.CaretPoint(Canvas, C.Pos, X, Y), C.Found) << C.Pos;
    if (!C.Found) continue;
    EXPECT_EQ(X, C.X) << C.Pos;  // the layout's X: the painted column at 20 does not count
    EXPECT_EQ(Y, C.Y) << C.Pos;
  }
  // A position before the section: the start of its first line.
  int X = -1, Y = -1;
  ASSERT_TRUE(S->CaretPoint(Canvas, 0, X, Y));
  EXPECT_EQ(X, 8);
  EXPECT_EQ(Y, 32);
}

TEST_F(SectionQueries, FindText) {
  // "aB AB ab Ab" (0..10) with a bold B at 4; "zA" (11, 12); "b ab \xE9" (13..18).
  TSection* S = NewPara();
  S->AppendText("aB A");
  auto Bold = Font();
  Bold->SetStyle(fsBold);
  S->SwitchFont(Doc, *Bold);
  S->AppendText("B");
  S->SwitchFont(Doc, *Font());
  S->AppendText(" ab Ab");
  Para("zA");
  Para("b ab \xC3\xA9");  // é, kept as its Windows-1252 byte
  LayOut();

  // From 1 the match crosses the font mark inside "AB"; from 10 "A" + "b" across two sections
  // is no match; "abc" is longer than the rest of its section; É and é are one letter by case
  // folding.
  struct Case {
    int32_t From;
    std::string ToFind;
    bool MatchCase;
    int32_t Found;
  } Cases[] = {
      {0, "Ab", true, 9},     {0, "Ab", false, 0},   {1, "Ab", false, 3},    {4, "Ab", false, 6},
      {7, "Ab", false, 9},    {10, "Ab", false, 15}, {10, "Ab", true, -1},   {0, "b ab", false, 1},
      {0, "b ab", true, 13},  {0, " a", false, 2},   {16, "b", false, 16},   {17, "b", false, -1},
      {15, "abc", false, -1}, {0, "zAb", false, -1}, {0, "\xC3\x89", false, 18}, {0, "\xC3\x89", true, -1}, {0, "\xC3\xA9", true, 18},
      {19, "a", false, -1},   {0, "", false, -1},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(Doc.FindText(C.From, C.ToFind, C.MatchCase), C.Found)
        << C.From << " \"" << C.ToFind << "\" " << C.MatchCase;
}

TEST_F(SectionQueries, CopyingPartsOfLines) {
  Para("abc def");
  Para("abcd efgh");  // 56 wide: "abcd " (7..11) and "efgh" (12..15)
  LayOut(56);
  struct Case {
    int32_t SelStart, SelEnd;
    std::string Text;
  } Cases[] = {
      {1, 5, "bc d\r\n"},
      {8, 15, "bcd \r\nefg\r\n"},  // a line end where the text wrapped, and after the last
      {7, 12, "abcd \r\n"},
      // A selection that starts where a line ends begins with that line's end.
      {12, 16, "\r\nefgh\r\n"},
      {5, 9, "ef\r\nab\r\n"},
  };
  for (const Case& C : Cases) EXPECT_EQ(Copied(C.SelStart, C.SelEnd), C.Text) << C.SelStart;
}

TEST_F(SectionQueries, CopiedLinesAreIndentedByTheirX) {
  // A level-2 list item: its text starts at X 70, two lines of 48.
  Add(std::make_unique<TUListItem>(2, *Font(), ""))->AppendText("abcd efgh");
  LayOut(70 + 48);
  EXPECT_EQ(Copied(0, 9), "      abcd \r\n      efgh\r\n");
  EXPECT_EQ(Copied(2, 9), "cd \r\n      efgh\r\n");  // only lines copied from their start
}

TEST_F(SectionQueries, CopyingLeavesOutImagesAndControls) {
  TFixedControl Control(30, 10);
  TSection* S = NewPara();
  S->AppendText("a");
  S->AppendImage(std::make_unique<TFixedImage>(ImageAlignBottom, 20, 10));
  S->AppendText("b");
  S->AppendControl(&Control);
  S->AppendText("c");
  Doc.AddSection(std::make_unique<TParagraphSpace>());
  Para("de");
  LayOut();
  EXPECT_EQ(Copied(0, 6), "abc\r\n\r\nd\r\n");
}

}  // namespace
}  // namespace vellora
