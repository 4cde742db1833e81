#include "platform/qt/QtCanvas.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "platform/Bitmap.h"
#include "platform/FixedMetricsCanvas.h"
#include "platform/Font.h"
#include "platform/MulDiv.h"
#include "platform/Unicode.h"
#include "platform/Win1252.h"
#include "platform/qt/QtColor.h"
#include "platform/qt/QtFontFamily.h"
#include "platform/qt/QtFontTable.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWin1252.h"

namespace vellora {
namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

class QtCanvasTest : public ::testing::Test {
 protected:
  QtCanvasTest() : Image(200, 60, QImage::Format_RGB32) { Image.fill(White); }
  QRgb At(int X, int Y) const { return Image.pixel(X, Y); }
  // Leftmost and rightmost columns holding a dark pixel; -1 when there is none.
  std::pair<int, int> InkColumns(const QImage& Picture) const {
    int Left = -1, Right = -1;
    for (int X = 0; X < Picture.width(); ++X)
      for (int Y = 0; Y < Picture.height(); ++Y)
        if (qGray(Picture.pixel(X, Y)) < 128) {
          if (Left < 0) Left = X;
          Right = X;
          break;
        }
    return {Left, Right};
  }
  QImage Image;
};

TEST_F(QtCanvasTest, LinesStopShortOfTheirEndPointInEveryDirection) {
  {
    QtCanvas C(Image);
    C.MoveTo(10, 5);
    C.LineTo(20, 5);  // right
    C.MoveTo(20, 10);
    C.LineTo(10, 10);  // left
    C.MoveTo(30, 10);
    C.LineTo(30, 2);  // up
    C.MoveTo(40, 2);
    C.LineTo(50, 7);  // slanted
  }
  for (int X = 10; X < 20; ++X) EXPECT_EQ(At(X, 5), Black) << X;
  EXPECT_EQ(At(20, 5), White);
  EXPECT_EQ(At(9, 5), White);
  EXPECT_EQ(At(20, 10), Black);
  EXPECT_EQ(At(11, 10), Black);
  EXPECT_EQ(At(10, 10), White);
  EXPECT_EQ(At(30, 10), Black);
  EXPECT_EQ(At(30, 3), Black);
  EXPECT_EQ(At(30, 2), White);
  EXPECT_EQ(At(40, 2), Black);
  EXPECT_EQ(At(50, 7), White);
}

TEST_F(QtCanvasTest, LineToMovesTheCurrentPositionAndHonoursTheWindowOrigin) {
  {
    QtCanvas C(Image);
    C.SetWindowOrigin(TPoint{100, 1000});
    C.SetPenColor(RGB(255, 0, 0));
    C.MoveTo(110, 1014);
    C.LineTo(110, 1012);
    C.LineTo(120, 1012);
  }
  EXPECT_EQ(At(10, 14), 0xFFFF0000);
  EXPECT_EQ(At(10, 13), 0xFFFF0000);
  EXPECT_EQ(At(10, 12), 0xFFFF0000);
  EXPECT_EQ(At(19, 12), 0xFFFF0000);
  EXPECT_EQ(At(20, 12), White);
}

TEST_F(QtCanvasTest, RectanglesCoverLeftToRightMinusOne) {
  {
    QtCanvas C(Image);
    C.SetPenColor(RGB(0, 0, 0));
    C.SetBrushColor(RGB(0, 0, 255));
    C.Rectangle(TRect{10, 10, 20, 16});
    C.SetBrushStyle(TBrushStyle::Clear);
    C.Rectangle(TRect{30, 10, 40, 16});
    C.SetBrushColor(RGB(0, 255, 0));
    C.FillRect(TRect{50, 10, 60, 16});
    C.Rectangle(TRect{70, 10, 70, 16});  // empty: nothing
  }
  EXPECT_EQ(At(10, 10), Black);
  EXPECT_EQ(At(19, 15), Black);
  EXPECT_EQ(At(20, 12), White);
  EXPECT_EQ(At(12, 16), White);
  EXPECT_EQ(At(15, 12), 0xFF0000FF);  // filled with the brush
  EXPECT_EQ(At(30, 12), Black);
  EXPECT_EQ(At(39, 12), Black);
  EXPECT_EQ(At(35, 12), White);  // hollow
  EXPECT_EQ(At(50, 10), 0xFF00FF00);
  EXPECT_EQ(At(59, 15), 0xFF00FF00);
  EXPECT_EQ(At(60, 12), White);
  EXPECT_EQ(At(50, 16), White);
  EXPECT_EQ(At(70, 12), White);
}

TEST_F(QtCanvasTest, ClipRectLimitsDrawing) {
  {
    QtCanvas C(Image);
    C.SetBrushColor(RGB(0, 0, 0));
    C.SetClipRect(TRect{10, 10, 20, 20});
    C.FillRect(TRect{0, 0, 100, 50});
    C.ClearClipRect();
    C.FillRect(TRect{150, 0, 151, 1});
  }
  EXPECT_EQ(At(10, 10), Black);
  EXPECT_EQ(At(19, 19), Black);
  EXPECT_EQ(At(20, 19), White);
  EXPECT_EQ(At(9, 10), White);
  EXPECT_EQ(At(150, 0), Black);
}

// The canvas keeps one image for each picture it draws (so that a printer stores it once); a
// picture or mask changed in between, or another picture made where a freed one lay, is drawn
// as it is now. (With a mask the image is a copy of the pixels, so it could go stale.)
TEST_F(QtCanvasTest, APictureDrawnAgainShowsItsPixelsAsTheyAreNow) {
  constexpr uint32_t Red = 0xFFFF0000, Blue = 0xFF0000FF, Green = 0xFF00FF00;
  {
    QtCanvas C(Image);
    TBitmap Picture(4, 4);
    std::fill_n(Picture.Row(0), 16, Red);
    TMaskBitmap Mask(4, 4);
    C.DrawBitmap(0, 0, Picture, &Mask);
    Picture.SetPixel(0, 0, Blue);
    C.DrawBitmap(10, 0, Picture, &Mask);
    Mask.SetTransparent(0, 0, true);
    C.DrawBitmap(20, 0, Picture, &Mask);
    for (int I = 0; I < 2; ++I) {  // the second bitmap is likely where the first one was
      TBitmap Made(4, 4);
      std::fill_n(Made.Row(0), 16, I == 0 ? Red : Green);
      C.DrawBitmap(30 + 10 * I, 0, Made, &Mask);
    }
  }
  EXPECT_EQ(At(0, 0), Red);
  EXPECT_EQ(At(10, 0), Blue);
  EXPECT_EQ(At(11, 0), Red);
  EXPECT_EQ(At(20, 0), White);  // now under the mask
  EXPECT_EQ(At(21, 0), Red);
  EXPECT_EQ(At(31, 0), Red);
  EXPECT_EQ(At(41, 0), Green);
}

TEST(QtColorTest, SystemColoursComeFromTheApplicationPalette) {
  const QPalette P = QGuiApplication::palette();
  EXPECT_EQ(ToQColor(clBtnShadow), P.color(QPalette::Dark));
  EXPECT_EQ(ToQColor(clBtnHighlight), P.color(QPalette::Light));
  EXPECT_EQ(ToQColor(clBtnFace), P.color(QPalette::Button));
  EXPECT_EQ(ToQColor(clWindow), P.color(QPalette::Base));
  EXPECT_EQ(ToQColor(clGrayText), P.color(QPalette::Disabled, QPalette::Text));
  EXPECT_EQ(ToQColor(RGB(0x12, 0x34, 0x56)), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(ToQColor(0x02000000 | RGB(0x12, 0x34, 0x56)), QColor(0x12, 0x34, 0x56));
}

TEST_F(QtCanvasTest, ButtonShadowPenDrawsInThePalettesDark) {
  {
    QtCanvas C(Image);
    C.SetPenColor(clBtnShadow);
    C.MoveTo(0, 0);
    C.LineTo(5, 0);
  }
  EXPECT_EQ(At(2, 0), QGuiApplication::palette().color(QPalette::Dark).rgb());
}

TEST_F(QtCanvasTest, TextExtentIsTheRoundedSumOfFractionalAdvances) {
  QtCanvas C(Image);
  TFont F;
  F.SetName("Arial");
  F.SetSize(12);
  C.SelectFont(F);
  const std::string Text = "Wavy office text, AVAWAY To.";
  QFont Q("Arial");
  Q.setPixelSize(16);
  Q.setKerning(false);
  const QFontMetricsF M(Q, &Image);
  double Sum = 0;
  for (char Ch : Text) Sum += M.horizontalAdvance(QChar(Ch));
  EXPECT_EQ(C.TextExtent(Text.data(), static_cast<int>(Text.size())), std::lround(Sum));
  EXPECT_EQ(C.TextExtent(Text.data(), 0), 0);
  EXPECT_EQ(C.TextExtent(Text.data(), -1), 0);

  const TTextMetrics TM = C.TextMetrics();
  EXPECT_EQ(TM.Height, TM.Ascent + TM.Descent);
  EXPECT_GE(TM.ExternalLeading, 0);
  EXPECT_EQ(TM.Overhang, 0);
  EXPECT_GE(TM.Height, 16);
}

// Bytes beyond printable ASCII are measured only when text first holds one, as Qt measures
// them (from the font file, or for a byte without a glyph there as Qt's text drawing does),
// whether a fit count, an extent or drawing meets one first; a fresh size makes a fresh font.
TEST_F(QtCanvasTest, BytesBeyondAsciiAreMeasuredWhenFirstMet) {
  const std::string Text =
      "ab\xAD"
      "c\x01"
      "\x81\x7F"
      "d\xE9\x93";
  const int N = static_cast<int>(Text.size());
  enum TFirst { Fit, Extent, Draw };
  for (const TFirst First : {Fit, Extent, Draw}) {
    QtCanvas C(Image);
    TFont F;
    F.SetName("Arial");
    F.SetSize(13 + First);
    C.SelectFont(F);
    QFont Q("Arial");
    Q.setPixelSize(MulDiv(13 + First, 96, 72));
    Q.setKerning(false);
    const QFontMetricsF M(Q, &Image);
    double Sum = 0;
    for (char Ch : Text)
      Sum += M.horizontalAdvance(QChar(static_cast<char16_t>(Win1252ToUnicode(Ch))));
    const int Whole = static_cast<int>(std::lround(Sum));
    if (First == Fit) {
      EXPECT_EQ(C.FitCount(Text.data(), N, Whole), N);
    }
    if (First == Draw) {
      C.SetTextAlign(TTextAlign::TopLeft);
      C.SetBkMode(TBkMode::Transparent);  // an opaque background would measure the text first
      C.TextOut(0, 10, Text.data() + N - 2, 2);
      // The quote's ink lies beyond the letter.
      EXPECT_GT(InkColumns(Image).second, C.TextExtent(Text.data() + N - 2, 1));
    }
    EXPECT_EQ(C.TextExtent(Text.data(), N), Whole) << First;
    EXPECT_EQ(C.FitCount(Text.data(), N, Whole - 1), N - 1) << First;
  }
}

// The fit count is what the extents say, on Qt's canvas (counted in one pass) and on the
// fixed one (by halving), for every room from too small for one character to more than all,
// in bytes and in UTF-16 (words of a fallback face among them); the extent it gives is that
// of the characters that fit.
TEST_F(QtCanvasTest, FitCountIsTheLongestPrefixWhoseExtentFitsTheRoom) {
  QtCanvas Qt(Image);
  FixedMetricsCanvas Fixed;
  TFont F;
  F.SetName("Times New Roman");
  const std::string Text = "Wavy office text, AVAWAY To. iiii";
  const std::u16string Wide = u"Wavy \u041F\u0440\u0438 \u65E5\u672C  iiii";
  const auto Check = [](TCanvas& C, const auto& T) {
    const int N = static_cast<int>(T.size());
    const int Whole = C.TextExtent(T.data(), N);
    for (int Room = -2; Room <= Whole + 2; ++Room) {
      int Expected = 0;
      while (Expected < N && C.TextExtent(T.data(), Expected + 1) <= Room) ++Expected;
      int Extent = -1;
      EXPECT_EQ(C.FitCount(T.data(), N, Room, Extent), Expected) << Room;
      EXPECT_EQ(Extent, C.TextExtent(T.data(), Expected)) << Room;
    }
    int Extent = -1;
    EXPECT_EQ(C.FitCount(T.data(), 0, 100, Extent), 0);
    EXPECT_EQ(Extent, 0);
    EXPECT_EQ(C.FitCount(T.data(), -1, 100), 0);
  };
  for (TCanvas* C : std::initializer_list<TCanvas*>{&Qt, &Fixed}) {
    C->SelectFont(F);
    Check(*C, Text);
    Check(*C, Wide);
  }
}

// A count ends between characters, never between the two halves of a character beyond the
// Basic Multilingual Plane, whatever the room: in a word of such characters, shaped or not.
TEST_F(QtCanvasTest, FitCountNeverPartsASurrogatePair) {
  QtCanvas C(Image);
  TFont F;
  F.SetName("Times New Roman");
  C.SelectFont(F);
  const std::u16string Cases[] = {
      u"a\U0001D400\U0001D401\U0001D402b",  // mathematical bold letters
      u"\U00020000\U00020001\U00020002",    // CJK ideographs beyond the plane
      u"x\U0001F600\U0001F600y",            // emoji in a word
      u"\U00010400\u0301\U00010401",        // Deseret letters with a mark
  };
  for (const std::u16string& Text : Cases) {
    const int N = static_cast<int>(Text.size());
    const int Whole = C.TextExtent(Text.data(), N);
    for (int Room = 0; Room <= Whole; ++Room) {
      int Extent = -1;
      const int Fit = C.FitCount(Text.data(), N, Room, Extent);
      EXPECT_FALSE(Fit > 0 && Fit < N && QChar::isHighSurrogate(Text[Fit - 1]))
          << Utf16ToUtf8(Text) << " in " << Room << ": " << Fit;
    }
  }
}

// Drawn text is exactly as wide as measured: 40 characters of Courier New 12 (9.6 pixels
// each) measure 384 pixels, where whole-pixel advances would give 400.
TEST_F(QtCanvasTest, DrawnTextIsAsWideAsMeasured) {
  QImage Wide(500, 40, QImage::Format_RGB32);
  Wide.fill(White);
  const std::string Ms(40, 'M');
  int Extent39 = 0, Extent40 = 0;
  {
    QtCanvas C(Wide);
    TFont F;
    F.SetName("Courier New");
    F.SetSize(12);
    F.SetPitch(TFontPitch::Fixed);
    C.SelectFont(F);
    C.SetBkMode(TBkMode::Transparent);
    Extent39 = C.TextExtent(Ms.data(), 39);
    Extent40 = C.TextExtent(Ms.data(), 40);
    C.TextOut(10, 5, Ms.data(), 40);
  }
  EXPECT_NEAR(Extent40, 384, 1);
  QImage One(500, 40, QImage::Format_RGB32);
  One.fill(White);
  {
    QtCanvas C(One);
    TFont F;
    F.SetName("Courier New");
    F.SetSize(12);
    C.SelectFont(F);
    C.TextOut(10, 5, "M", 1);
    EXPECT_EQ(C.TextExtent("M", 1) * 40 - Extent40, 16);  // whole-pixel advances would be off
  }
  const auto [Left, Right] = InkColumns(Wide);
  const auto [OneLeft, OneRight] = InkColumns(One);
  ASSERT_GE(Left, 0);
  ASSERT_GE(OneLeft, 0);
  EXPECT_EQ(Left, OneLeft);
  // The ink of 40 Ms spans 39 advances plus the ink of one M.
  EXPECT_NEAR((Right - Left) - (OneRight - OneLeft), Extent39, 1);
}

// Text beyond the code page, from fallback faces and shaped: its ink stays within the extent
// measured for it, and a character no face has still leaves a mark (a missing-glyph box).
TEST_F(QtCanvasTest, UnicodeTextIsDrawnWithinItsMeasuredExtent) {
  const std::u16string Cases[] = {
      u"\u041F\u0440\u0438\u0432\u0435\u0442 \u043C\u0438\u0440",  // Привет мир
      u"\u65E5\u672C\u8A9E\u306E\u6587",                           // 日本語の文
      u"\u0646\u0635 \u062D\u0643\u064A\u0645",                    // Arabic, joined
      u"\u0915\u094D\u0937 \u0930\u093E",                          // Devanagari conjunct
      u"e\u0301\u0301\u0301x",                                     // stacked marks
      u"\u0378\uE000",  // unassigned, private use: in no face
  };
  for (const std::u16string& Text : Cases) {
    QImage Picture(600, 40, QImage::Format_RGB32);
    Picture.fill(White);
    int Extent = 0;
    {
      QtCanvas C(Picture);
      C.SelectFont(TFont());
      C.SetBkMode(TBkMode::Transparent);
      Extent = C.TextExtent(Text.data(), static_cast<int>(Text.size()));
      C.TextOut(10, 5, Text.data(), static_cast<int>(Text.size()));
      EXPECT_LE(C.FitCount(Text.data(), static_cast<int>(Text.size()), Extent - 1),
                static_cast<int>(Text.size()) - 1);
    }
    const auto [Left, Right] = InkColumns(Picture);
    ASSERT_GE(Left, 0) << Text.size();
    EXPECT_GT(Extent, 0);
    EXPECT_GE(Left, 9);
    EXPECT_LE(Right, 10 + Extent + 1) << Text.size();
  }
}

// Whether a picture holds a coloured pixel (one whose channels differ clearly).
bool HasColour(const QImage& Picture) {
  for (int Y = 0; Y < Picture.height(); ++Y)
    for (int X = 0; X < Picture.width(); ++X) {
      const QRgb P = Picture.pixel(X, Y);
      if (std::max({qRed(P), qGreen(P), qBlue(P)}) - std::min({qRed(P), qGreen(P), qBlue(P)}) > 60)
        return true;
    }
  return false;
}

// An emoji sequence is one picture of the colour emoji face: measured as one advance of that
// face (a sequence drawn in parts would be two or more) and drawn in colour where measured,
// within a word too. A character shown as text by default, or asked to be by U+FE0E, keeps
// the face that drew it before, in one colour.
TEST_F(QtCanvasTest, EmojiSequencesAreOnePictureOfTheColourFace) {
  ASSERT_FALSE(EmojiFamily().empty()) << "the set-up installs a colour emoji face";
  TFont F;
  F.SetName("Times New Roman");
  QImage Probe(10, 10, QImage::Format_RGB32);
  const TQtFont& Text = QtFontFor(F, Probe);
  const TQtFont* Face = EmojiFont(Text, Probe);
  ASSERT_NE(Face, nullptr);
  EXPECT_EQ(Face->Font.family(), TextToQString(EmojiFamily()));
  const double One =
      QFontMetricsF(Face->Font, &Probe).horizontalAdvance(QString::fromUtf16(u"\U0001F600"));
  // As wide as a browser shows it: the face's own advance, 2550 of its 2048 units an em, where
  // Qt's scaling of the face's bitmaps alone would give 17 of 16 pixels.
  if (EmojiFamily() == "Noto Color Emoji") {
    EXPECT_NEAR(One, Text.PixelSize * 2550 / 2048.0, 1);
  }
  const struct {
    std::u16string Text;
    int Pictures;  // in the emoji face; 0 for text
  } Cases[] = {
      {u"\U0001F600", 1},                                // a face, emoji by default
      {u"\U0001F469\u200D\U0001F4BB", 1},                // woman + joiner + laptop
      {u"\U0001F9D1\U0001F3FD\u200D\U0001F4BB", 1},      // the same with a skin tone
      {u"\U0001F3F3\uFE0F\u200D\U0001F308", 1},          // white flag + rainbow
      {u"\U0001F1EF\U0001F1F5", 1},                      // a flag
      {u"\U0001F1EF\U0001F1F5\U0001F1FA\U0001F1F8", 2},  // two flags
      {u"\U0001F44D\U0001F3FD", 1},                      // thumbs up, medium skin
      {u"\u2764\uFE0F", 1},                              // heart, asked for as emoji
      {u"\u2764\uFE0F\u200D\U0001F525", 1},              // heart on fire
      {u"1\uFE0F\u20E3", 1},                             // keycap one
      {u"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", 1},  // England
      {u"\u2764", 0},            // heart, text by default
      {u"\U0001F600\uFE0E", 0},  // asked for as text
      {u"\u00A9 #1", 0},
  };
  for (const auto& Case : Cases) {
    const std::string Name = Utf16ToUtf8(Case.Text);
    // Alone, and between letters in one word.
    for (const std::u16string& Text : {Case.Text, u"ab" + Case.Text + u"c"}) {
      const int N = static_cast<int>(Text.size());
      QImage Picture(300, 40, QImage::Format_RGB32);
      Picture.fill(White);
      int Extent = 0;
      {
        QtCanvas C(Picture);
        C.SelectFont(F);
        C.SetBkMode(TBkMode::Transparent);
        Extent = C.TextExtent(Text.data(), N);
        if (Case.Pictures > 0) {
          const int Letters = Text.size() == Case.Text.size() ? 0 : C.TextExtent(u"abc", 3);
          EXPECT_NEAR(Extent - Letters, Case.Pictures * One, 1.5) << Name;
        }
        C.TextOut(10, 5, Text.data(), N);
      }
      EXPECT_EQ(HasColour(Picture), Case.Pictures > 0) << Name;
      // Painted columns: coloured ink need not be dark.
      int Left = -1, Right = -1;
      for (int X = 0; X < Picture.width(); ++X)
        for (int Y = 0; Y < Picture.height(); ++Y)
          if (Picture.pixel(X, Y) != White) {
            Left = Left < 0 ? X : Left;
            Right = X;
            break;
          }
      EXPECT_GE(Left, 9) << Name;
      EXPECT_LE(Right, 10 + Extent + 1) << Name;
    }
  }
}

// How many pixels of Draw's picture on our canvas differ clearly from Qt's own drawing of Text
// at (5, 30) in Font, within anti-aliasing.
template <class TDraw>
int UnlikeQtsDrawing(const TFont& Font, const QString& Text, TDraw Draw) {
  QImage Ours(400, 40, QImage::Format_RGB32), Qts(400, 40, QImage::Format_RGB32);
  Ours.fill(White);
  Qts.fill(White);
  {
    QtCanvas C(Ours);
    C.SelectFont(Font);
    C.SetBkMode(TBkMode::Transparent);
    C.SetTextAlign(TTextAlign::BaselineLeft);
    Draw(C);
  }
  {
    QPainter P(&Qts);
    P.setFont(QtFontFor(Font, Qts).Font);
    P.drawText(QPointF(5, 30), Text);
  }
  int Different = 0;
  for (int Y = 0; Y < Ours.height(); ++Y)
    for (int X = 0; X < Ours.width(); ++X)
      if (std::abs(qGray(Ours.pixel(X, Y)) - qGray(Qts.pixel(X, Y))) > 64) ++Different;
  return Different;
}

// Text is drawn from the fonts' glyph tables, not shaped: the picture is Qt's own text drawing
// of the same string in the same font, with underlines, struck-out text (both lines drawn by
// the canvas), accented and typographic characters, the bytes that take Qt's way (a soft
// hyphen, a control character) and a window origin.
TEST(QtCanvasTextTest, DrawsTextAsQtsOwnTextDrawingDoes) {
  struct TCase {
    const char* Text;
    TFontStyles Style;
    TFontPitch Pitch;
  };
  const TCase Cases[] = {
      {"Wavy office text, AVAWAY To.", {}, TFontPitch::Default},
      {"bold \xE9t\xE9 \x93quoted\x94 \x97 dash\xA0nbsp", fsBold, TFontPitch::Default},
      {"an underlined link", fsUnderline, TFontPitch::Default},
      {"italic and underlined", fsItalic | fsUnderline, TFontPitch::Default},
      {"int main() { return 0; }", {}, TFontPitch::Fixed},
      {"struck out", fsStrikeOut, TFontPitch::Default},
      {"struck out and underlined", fsStrikeOut | fsUnderline, TFontPitch::Default},
      {"soft\xADhyphen and a\x01"
       "control",
       {},
       TFontPitch::Default},
  };
  for (const TCase& Case : Cases) {
    TFont Font;
    Font.SetName(Case.Pitch == TFontPitch::Fixed ? "Courier New" : "Times New Roman");
    Font.SetStyle(Case.Style);
    Font.SetPitch(Case.Pitch);
    const int N = static_cast<int>(std::strlen(Case.Text));
    EXPECT_EQ(UnlikeQtsDrawing(Font, Win1252ToQString(Case.Text, N),
                               [&](QtCanvas& C) {
                                 C.SetWindowOrigin({100, 1000});
                                 C.TextOut(105, 1030, Case.Text, N);
                               }),
              0)
        << Case.Text;
  }
}

// Text beyond the code page is drawn piece by piece, its lines by the canvas: struck out and
// underlined, it looks as Qt's own drawing of it, the lines as long as the measured text.
TEST(QtCanvasTextTest, UnicodeTextIsStruckOutAsQtStrikesItOut) {
  const std::u16string Text = u"\u0441\u0442\u0440\u0443\u043A \u0430\u0443\u0442 \u0451";
  const int N = static_cast<int>(Text.size());
  for (const TFontStyles Style :
       {TFontStyles{fsStrikeOut}, TFontStyles{fsStrikeOut | fsUnderline}}) {
    TFont Font;
    Font.SetName("Times New Roman");
    Font.SetStyle(Style);
    EXPECT_EQ(UnlikeQtsDrawing(Font, QString::fromStdU16String(Text),
                               [&](QtCanvas& C) { C.TextOut(5, 30, Text.data(), N); }),
              0)
        << int{Style};
  }
}

TEST_F(QtCanvasTest, OpaqueTextFillsItsCellWithTheBackgroundColour) {
  int Extent = 0;
  TTextMetrics M;
  {
    QtCanvas C(Image);
    TFont F;
    F.SetName("Times New Roman");
    C.SelectFont(F);
    C.SetTextAlign(TTextAlign::BaselineLeft);
    C.SetBkMode(TBkMode::Opaque);
    C.SetBkColor(RGB(255, 255, 0));
    C.TextOut(20, 40, "i i", 3);
    Extent = C.TextExtent("i i", 3);
    M = C.TextMetrics();
  }
  const int Top = 40 - M.Ascent, Bottom = 40 + M.Descent;
  const QRgb Yellow = 0xFFFFFF00;
  EXPECT_EQ(At(20, Top), Yellow);
  EXPECT_EQ(At(20 + Extent - 1, Bottom - 1), Yellow);
  EXPECT_EQ(At(20 + Extent, Top), White);
  EXPECT_EQ(At(20, Top - 1), White);
  EXPECT_EQ(At(20, Bottom), White);
  int Dark = 0;
  for (int X = 20; X < 20 + Extent; ++X)
    for (int Y = Top; Y < Bottom; ++Y) Dark += qGray(At(X, Y)) < 128;
  EXPECT_GT(Dark, 0);  // and the text is drawn over it
}

TEST_F(QtCanvasTest, ClippedTextStaysInsideItsClip) {
  {
    QtCanvas C(Image);
    C.SetBkColor(RGB(0, 0, 0));
    C.TextOutClipped(0, 0, TRect{0, 0, 10, 10}, "MMMMMMMM", 8);
    C.SetBrushColor(RGB(0, 0, 0));
    C.FillRect(TRect{100, 0, 101, 1});  // the clip ends with the call
  }
  EXPECT_EQ(At(9, 9), Black);
  EXPECT_EQ(At(10, 5), White);
  EXPECT_EQ(At(5, 10), White);
  EXPECT_EQ(At(100, 0), Black);
}

TEST(QtCanvasDeviceTest, ANullImageCannotBePainted) {
  QImage Null;
  EXPECT_ANY_THROW(QtCanvas C(Null));
}

}  // namespace
}  // namespace vellora
