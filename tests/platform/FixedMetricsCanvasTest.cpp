/*
 * Checks a canvas that computes text sizes by fixed rules and records drawing calls as text, so
 * layout and drawing can be compared exactly without a real display. Selecting a font sets the
 * measurements and the text colour; later drawing calls are logged with the state in force at that
 * moment. The last test covers the shared screen canvas, which is such a canvas until another is
 * installed.
 */
#include "platform/FixedMetricsCanvas.h"

#include <gtest/gtest.h>

#include "platform/Font.h"

namespace vellora {
namespace {

// The rows fit 96 pixels an inch: height is points * 96 / 72, rounded. A quarter of it, rounded
// down, is descent and the rest ascent; an eighth is leading and a half is the cell width. For 8
// points, 10.67 gives 11, then 2, 9, 1 and 5.
TEST(FixedMetricsCanvasTest, MetricsFollowTheFontSize) {
  struct Case {
    int Points, Height, Ascent, Descent, Leading, CharWidth;
  };
  const Case Cases[] = {
      {12, 16, 12, 4, 2, 8},  // line height 18
      {18, 24, 18, 6, 3, 12},
      {10, 13, 10, 3, 1, 6},  // 13.33 rounds to 13
      {8, 11, 9, 2, 1, 5},
  };
  FixedMetricsCanvas C;
  TFont F;
  for (const Case& K : Cases) {
    F.SetSize(K.Points);
    C.SelectFont(F);
    const TTextMetrics M = C.TextMetrics();
    EXPECT_EQ(M.Height, K.Height) << K.Points;
    EXPECT_EQ(M.Ascent, K.Ascent) << K.Points;
    EXPECT_EQ(M.Descent, K.Descent) << K.Points;
    EXPECT_EQ(M.ExternalLeading, K.Leading) << K.Points;
    EXPECT_EQ(M.Overhang, 0);
    EXPECT_EQ(C.TextExtent("Wi", 2), 2 * K.CharWidth) << K.Points;
  }
}

TEST(FixedMetricsCanvasTest, ExtentOfNothingIsZero) {
  FixedMetricsCanvas C;
  EXPECT_EQ(C.TextExtent("abc", 0), 0);
  // A negative count measures as nothing.
  EXPECT_EQ(C.TextExtent("abc", -3), 0);
  EXPECT_EQ(C.TextExtent("abc", 3), 24);  // the default font is 12 points
}

TEST(FixedMetricsCanvasTest, RecordsDrawingCallsWithTheStateTheyUse) {
  FixedMetricsCanvas C;
  TFont F;
  F.SetName("Arial");
  F.SetSize(14);
  F.SetStyle(fsBold | fsUnderline);
  F.SetColor(0x02FF0000);
  C.SelectFont(F);
  C.SetTextAlign(TTextAlign::BaselineLeft);
  C.SetBkMode(TBkMode::Transparent);
  // The count is in bytes after unescaping: ten here, with the quotes, the backslash and the byte
  // 0x93 taking one each.
  C.TextOut(10, 20, "say \"hi\"\\\x93", 10);
  C.SetBkMode(TBkMode::Opaque);
  C.SetBkColor(RGB(255, 255, 0));
  // This replaces the text colour taken from the font, so the next text logs $00030201, red being
  // the low byte. The font's own colour stays as it was, as FontColor shows below.
  C.SetTextColor(RGB(1, 2, 3));
  C.SetTextAlign(TTextAlign::TopLeft);
  C.TextOutClipped(0, 5, TRect{0, 0, 100, 20}, "ab", 2);
  C.SetPenColor(clBtnShadow);
  C.MoveTo(10, 14);
  C.LineTo(10, 12);
  C.LineTo(590, 12);
  C.SetBrushColor(RGB(0, 0, 255));
  C.Ellipse(TRect{1, 2, 6, 7});
  C.SetBrushStyle(TBrushStyle::Clear);
  C.Rectangle(TRect{0, 0, 10, 10});
  // The clear style affects the rectangle above but not FillRect, which still logs the brush
  // colour.
  C.FillRect(TRect{3, 4, 5, 6});
  C.SetClipRect(TRect{0, 0, 50, 60});
  C.ClearClipRect();
  C.SetWindowOrigin(TPoint{0, 500});

  // State setters add no entry of their own; their values show up only in the calls that use them.
  // MoveTo logs no pen because it draws nothing.
  const std::vector<std::string> Expected = {
      R"(TextOut 10,20 "say \"hi\"\\\x93" font="Arial",14,BU color=$02FF0000 bk=transparent align=baseline)",
      R"(TextOutClipped 0,5 clip=0,0,100,20 "ab" font="Arial",14,BU color=$00030201 bk=opaque:$0000FFFF align=top)",
      "MoveTo 10,14",
      "LineTo 10,12 pen=$FFFFFFEF",
      "LineTo 590,12 pen=$FFFFFFEF",
      "Ellipse 1,2,6,7 pen=$FFFFFFEF brush=$00FF0000",
      "Rectangle 0,0,10,10 pen=$FFFFFFEF brush=clear",
      "FillRect 3,4,5,6 brush=$00FF0000",
      "SetClipRect 0,0,50,60",
      "ClearClipRect",
      "SetWindowOrigin 0,500",
  };
  EXPECT_EQ(C.Calls(), Expected);
  // Only the lines moved the pen; the shapes drawn after them left it alone.
  EXPECT_EQ(C.PenPos(), (TPoint{590, 12}));
  EXPECT_EQ(C.WindowOrigin(), (TPoint{0, 500}));
  EXPECT_FALSE(C.HasClipRect());
  EXPECT_EQ(C.FontName(), "Arial");
  EXPECT_EQ(C.FontColor(), 0x02FF0000);
  C.ClearCalls();
  EXPECT_TRUE(C.Calls().empty());
}

// 12 points: 8 pixels a character cell.
TEST(FixedMetricsCanvasTest, UnicodeTextTakesCellsByCharacter) {
  const struct {
    std::u16string Text;
    int Width;
  } Cases[] = {
      {u"Abc", 24},
      {u"\u00E9\u20AC", 16},                 // é € as in the code page
      {u"\u041C\u0438\u0440", 24},           // Мир
      {u"\u65E5\u672C\u8A9E", 48},           // 日本語: wide
      {u"\uD55C\uAE00", 32},                 // 한글: wide
      {u"e\u0301", 8},                        // e and a combining acute
      {u"\U0001F600", 16},                    // an emoji: one wide character, two units
      {u"\U0001F469\u200D\U0001F4BB", 32},  // two emoji joined: the joiner takes nothing
      {u"\uFF21", 16},                        // a fullwidth letter
      {std::u16string{char16_t{0xD800}, u'x'}, 16},  // a lone surrogate is one character
  };
  FixedMetricsCanvas C;
  // The length passed is in UTF-16 units, yet the width goes by character: the joined pair of
  // emoji is five units but four cells, or 32 pixels.
  for (const auto& K : Cases)
    EXPECT_EQ(C.TextExtent(K.Text.data(), static_cast<int>(K.Text.size())), K.Width)
        << K.Width;
  const std::u16string Text = u"\u65E5\u672C\u8A9E";
  // Each ideograph takes 16 pixels, so two need 32 and a third would need 48, over the limit of
  // 40.
  EXPECT_EQ(C.FitCount(Text.data(), 3, 40), 2);
}

TEST(FixedMetricsCanvasTest, RecordsUnicodeTextAsCodePoints) {
  FixedMetricsCanvas C;
  const std::u16string Text = u"a\\\u041C\U0001F600";
  C.TextOut(1, 2, Text.data(), static_cast<int>(Text.size()));
  ASSERT_EQ(C.Calls().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the font and state after it unchecked.
  EXPECT_EQ(C.Calls()[0].rfind(R"(TextOut 1,2 "a\\\u{041C}\u{1F600}" font=)", 0), 0u)
      << C.Calls()[0];
}

TEST(FixedMetricsCanvasTest, SelectFontCopiesTheFontAndSetsTheTextColour) {
  FixedMetricsCanvas C;
  TFont F;
  F.SetSize(18);
  F.SetColor(RGB(9, 9, 9));
  // Set before the font is selected, to show that selecting overrides it.
  C.SetTextColor(RGB(1, 1, 1));
  C.SelectFont(F);
  EXPECT_EQ(C.TextColor(), RGB(9, 9, 9));
  F.SetSize(8);  // a later change of the font is not seen until it is selected again
  EXPECT_EQ(C.FontSize(), 18);
  EXPECT_EQ(C.TextExtent("x", 1), 12);
}

TEST(FixedMetricsCanvasTest, ScreenCanvasDefaultsToFixedMetrics) {
  EXPECT_NE(dynamic_cast<FixedMetricsCanvas*>(&ScreenCanvas()), nullptr);
  FixedMetricsCanvas Mine;
  SetScreenCanvas(&Mine);
  EXPECT_EQ(&ScreenCanvas(), &Mine);
  // Null brings the default back. It must happen before Mine goes out of scope, because the screen
  // canvas is that very object and not a copy.
  SetScreenCanvas(nullptr);
  EXPECT_NE(&ScreenCanvas(), &Mine);
  EXPECT_NE(dynamic_cast<FixedMetricsCanvas*>(&ScreenCanvas()), nullptr);
}

}  // namespace
}  // namespace vellora
