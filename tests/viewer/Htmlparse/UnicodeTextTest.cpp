// Text beyond Windows-1252 through the builder and layout, on the fixed-metrics canvas (12
// points: a character 8 pixels wide, a wide one 16).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/viewer/Htmlparse/DocumentFixture.h"
#include "viewer/Htmlparse/HtmlReader.h"
#include "viewer/Htmlsubs/Section.h"

namespace vellora {
namespace {

using testing_support::DocumentTest;
using testing_support::Repeat;

const std::string Utf8Head = "<meta charset=utf-8>";

class UnicodeTextTest : public DocumentTest {
 protected:
  TSection& FirstText() {
    for (int I = 0; I < Doc.Count(); ++I)
      if (auto* S = dynamic_cast<TSection*>(Doc.Get(I)); S && S->TextLen > 0) return *S;
    ADD_FAILURE() << "no text";
    return *dynamic_cast<TSection*>(Doc.Get(0));
  }
  // Each line's first position and length.
  std::vector<std::pair<int, int>> Lines(const TSection& S) {
    std::vector<std::pair<int, int>> Out;
    for (const LineRec& L : S.Lines) Out.emplace_back(L.Start, L.Count);
    return Out;
  }
};

// A run of text holds 100 characters, however many bytes they take, and never part of one.
TEST(UnicodeReader, RunsCountCharactersNotBytes) {
  for (const std::string Char : {"\xC3\xA9", "\xE6\x97\xA5", "\xF0\x9F\x98\x80"}) {
    const std::string Html = Utf8Head + "a" + Repeat(Char, 150);
    THtmlReader Reader;
    Reader.OpenBufferSource(Html.data(), Html.size());
    Reader.AdvanceChar();
    std::vector<size_t> Runs;
    for (Reader.NextToken(); Reader.Token != HtmlSymbol::EndOfInput; Reader.NextToken())
      if (Reader.Token == HtmlSymbol::Text) Runs.push_back(Reader.TokenText.size());
    EXPECT_EQ(Runs, (std::vector<size_t>{1 + 99 * Char.size(), 51 * Char.size()})) << Char;
  }
}

TEST_F(UnicodeTextTest, TextKeepsTheCodePageWhileItCanAndTurnsWideBeyondIt) {
  const struct {
    std::string Html;
    bool Wide;
    std::string Text;  // UTF-8
  } Cases[] = {
      {"<p>caf\xE9 na\xEFve \x93quoted\x94", false,  // an old document's bytes
       "caf\xC3\xA9 na\xC3\xAFve \xE2\x80\x9Cquoted\xE2\x80\x9D"},
      {Utf8Head + "caf\xC3\xA9 \xE2\x82\xAC", false, "caf\xC3\xA9 \xE2\x82\xAC"},
      {Utf8Head + "\xC3\xA9 \xD0\x96", true, "\xC3\xA9 \xD0\x96"},  // é Ж
      {Utf8Head + "a&#x65E5;&mdash;", true, "a\xE6\x97\xA5\xE2\x80\x94"},
      {Utf8Head + "\xF0\x9F\x98\x80!", true, "\xF0\x9F\x98\x80!"},  // two units
      {"&#150;&eacute;", false, "\xE2\x80\x93\xC3\xA9"},  // old references name code-page bytes
  };
  for (const auto& C : Cases) {
    BuildText(C.Html);
    const TSection& S = FirstText();
    EXPECT_EQ(S.Wide != 0, C.Wide) << C.Html;
    EXPECT_EQ(S.Utf8Text(0, S.TextLen), C.Text) << C.Html;
  }
}

TEST_F(UnicodeTextTest, JapaneseWrapsBetweenCharactersButNotBeforeClosingPunctuation) {
  // 日本語の文章です。 nine wide characters, 16 pixels each.
  BuildText(Utf8Head +
            "<p>\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96\x87\xE7\xAB\xA0\xE3\x81"
            "\xA7\xE3\x81\x99\xE3\x80\x82");
  // Room for 8 characters: the full stop cannot begin a line, so the character before it goes
  // down with it.
  LayOut(16 * 8);
  EXPECT_EQ(Lines(FirstText()), (std::vector<std::pair<int, int>>{{0, 7}, {7, 2}}));
  LayOut(16 * 4);
  EXPECT_EQ(Lines(FirstText()), (std::vector<std::pair<int, int>>{{0, 4}, {4, 3}, {7, 2}}));
}

TEST_F(UnicodeTextTest, ARightToLeftParagraphIsRightAligned) {
  BuildText(Utf8Head + "<p>\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D<p>Latin \xD7\xA9");
  LayOut(400);
  const TSection* Hebrew = &FirstText();
  ASSERT_EQ(Hebrew->Lines.size(), 1u);
  const TSection* Latin = nullptr;
  for (int I = Doc.Count() - 1; I >= 0 && !Latin; --I)
    if (auto* S = dynamic_cast<TSection*>(Doc.Get(I)); S && S->TextLen > 0) Latin = S;
  ASSERT_NE(Latin, Hebrew);
  EXPECT_EQ(Hebrew->Lines[0].X + 4 * 8, Latin->Lines[0].X + 400 - 2 * Latin->Lines[0].X);
  EXPECT_LT(Latin->Lines[0].X, 20);
}

// The text painted, left to right: each call's X, its text as the canvas records it, and
// whether it is bold.
struct TPainted {
  int X;
  std::string Text;
  bool Bold;
  bool operator==(const TPainted&) const = default;
};

std::vector<TPainted> PaintedText(const FixedMetricsCanvas& Canvas) {
  std::vector<TPainted> Out;
  for (const std::string& Call : Canvas.Calls()) {
    if (Call.rfind("TextOut ", 0) != 0) continue;
    const size_t Quote = Call.find('"'), End = Call.find("\" font=");
    Out.push_back({std::stoi(Call.substr(8)), Call.substr(Quote + 1, End - Quote - 1),
                   Call.find(",B color=") != std::string::npos});
  }
  std::sort(Out.begin(), Out.end(), [](const auto& A, const auto& B) { return A.X < B.X; });
  return Out;
}

// Runs of different fonts on one line are placed in the line's visual order, and a click or a
// position finds the character shown there.
TEST_F(UnicodeTextTest, RunsOfDifferentFontsShowInTheLinesVisualOrder) {
  const std::string Arabic = "\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A";          // four letters
  const std::string Hebrew = "\xD7\xA2\xD7\x91\xD7\xA8\xD7\x99\xD7\xAA";  // five
  const std::string ArabicText = "\\u{0639}\\u{0631}\\u{0628}\\u{064A}";
  const std::string HebrewText = "\\u{05E2}\\u{05D1}\\u{05E8}\\u{05D9}\\u{05EA}";
  // A bold Hebrew word inside Arabic: the paragraph is right to left, its first word rightmost.
  BuildText(Utf8Head + "<p>" + Arabic + " <b>" + Hebrew + "</b> " + Arabic);
  LayOut();
  Screen.ClearCalls();
  Doc.Paint(Screen, {0, 0, 600, 400}, 600, 0, 0);
  int L = FirstText().Lines[0].DrawX;
  EXPECT_EQ(PaintedText(Screen), (std::vector<TPainted>{{L, " " + ArabicText, false},
                                                        {L + 40, HebrewText, true},
                                                        {L + 80, ArabicText + " ", false}}));

  // A Hebrew phrase in two fonts inside a left-to-right paragraph: its first word rightmost.
  BuildText(Utf8Head + "<p>Latin <b>" + Hebrew + "</b> " + Hebrew + " end");
  LayOut();
  Screen.ClearCalls();
  Doc.Paint(Screen, {0, 0, 600, 400}, 600, 0, 0);
  TSection& S = FirstText();
  L = S.Lines[0].DrawX;
  EXPECT_EQ(PaintedText(Screen), (std::vector<TPainted>{{L, "Latin ", false},
                                                        {L + 48, " " + HebrewText, false},
                                                        {L + 96, HebrewText, true},
                                                        {L + 136, " end", false}}));
  const struct {
    int X;  // from the line's left end
    int32_t Pos;
    int CaretX;
  } Clicks[] = {
      {96 + 38, 6, 136},  // the right half of the bold word's first letter: before it
      {96 + 2, 11, 96},   // the left half of its last: after it
      {48 + 1, 17, 48},   // the left end of the second word: after its space and its letters
      {8 + 2, 1, 8},      // Latin as ever
  };
  for (const auto& C : Clicks) {
    int CaretX = 0, CaretY = 0, CaretHeight = 0;
    TCell* InCell = nullptr;
    EXPECT_EQ(S.CaretAt(Screen, L + C.X, 4, CaretX, CaretY, CaretHeight, InCell),
              S.FirstPos + C.Pos)
        << C.X;
    EXPECT_EQ(CaretX, L + C.CaretX) << C.X;
  }
  int X = 0, Y = 0;
  ASSERT_TRUE(S.CaretPoint(Screen, S.FirstPos + 6, X, Y));
  EXPECT_EQ(X, S.Lines[0].X + 136);  // a right-to-left letter begins at its right edge

  // A selection in logical order, from the bold word's third letter to the plain word's second,
  // shows as the one block where those letters stand.
  Doc.SelStart = S.FirstPos + 8;
  Doc.SelEnd = S.FirstPos + 14;
  Screen.ClearCalls();
  Doc.Paint(Screen, {0, 0, 600, 400}, 600, 0, 0);
  std::vector<int> Selected;
  for (const std::string& Call : Screen.Calls())
    if (Call.rfind("TextOut ", 0) == 0 && Call.find("bk=opaque") != std::string::npos)
      Selected.push_back(std::stoi(Call.substr(8)) - L);
  std::sort(Selected.begin(), Selected.end());
  EXPECT_EQ(Selected, (std::vector<int>{72, 96}));
}

TEST_F(UnicodeTextTest, FindFoldsCaseBeyondAscii) {
  BuildText(Utf8Head +
            "<p>\xD0\x81\xD0\xB6 and \xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1"  // Ёж Σοφία
            " \U00010400\U00010401");  // two Deseret capitals, a surrogate pair each
  LayOut();
  const struct {
    std::string ToFind;
    bool MatchCase;
    int32_t Found;
  } Cases[] = {
      {"\xD1\x91\xD0\x96", false, 0},  // ёЖ
      {"\xD1\x91\xD0\x96", true, -1},
      {"\xCF\x83\xCE\xBF\xCF\x86", false, 7},  // σοφ
      {"and \xCF\x83", false, 3},
      {"\U00010428\U00010429", false, 13},  // their small letters
      {"\U00010428\U00010429", true, -1},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(Doc.FindText(0, C.ToFind, C.MatchCase), C.Found) << C.ToFind;
}

TEST_F(UnicodeTextTest, TheCaretStandsBetweenGraphemeClusters) {
  // x, a cluster, y: a click anywhere on the cluster puts the caret before or after it, after
  // it past the middle.
  const struct {
    const char* Name;
    std::string Cluster;
    int Units;
  } Cases[] = {
      {"e with an acute", "e\xCC\x81", 2},
      {"woman + joiner + laptop", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB", 5},
      {"a flag", "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5", 4},
      {"thumbs up, medium skin", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 4},
      {"heart as emoji", "\xE2\x9D\xA4\xEF\xB8\x8F", 2},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    Doc.Clear();
    BuildText(Utf8Head + "<p>x" + C.Cluster + "y");
    LayOut();
    TSection& S = FirstText();
    const int Left = S.Lines[0].DrawX;
    const int Width = S.TextWidth(Screen, 0, 1 + C.Units, false) - 8;
    ASSERT_GT(Width, 0);
    int CaretX = 0, CaretY = 0, CaretHeight = 0;
    TCell* InCell = nullptr;
    const int32_t Before = S.FirstPos + 1, After = Before + C.Units;
    const int Y = S.Lines[0].TextHeight / 2;
    for (int X = 0; X < Width; ++X) {
      const int32_t Caret = S.CaretAt(Screen, Left + 8 + X, Y, CaretX, CaretY, CaretHeight, InCell);
      EXPECT_EQ(Caret, 2 * X <= Width ? Before : After) << X;
      EXPECT_EQ(CaretX, Caret == Before ? Left + 8 : Left + 8 + Width) << X;
    }
  }
}

TEST_F(UnicodeTextTest, ThousandsOfMarksOnOneLetterLayOutOnOneLine) {
  BuildText(Utf8Head + "<p>a" + Repeat("\xCC\x81", 100000) + " b");
  LayOut();
  // The marks fill a section and its continuations, each one line; they take no room.
  int32_t Length = 0;
  for (int I = 0; I < Doc.Count(); ++I)
    if (auto* S = dynamic_cast<TSection*>(Doc.Get(I)); S && S->TextLen > 0) {
      EXPECT_EQ(S->Lines.size(), 1u);
      Length += S->TextLen;
    }
  EXPECT_EQ(Length, 100003);
  EXPECT_EQ(FirstText().TextWidth(Screen, 0, FirstText().TextLen, false), 8);
}

}  // namespace
}  // namespace vellora
