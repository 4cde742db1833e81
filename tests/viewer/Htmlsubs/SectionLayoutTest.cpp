// Line breaking and layout of text sections on the fixed canvas, checked through the layout
// dump: 12-point text is 8 pixels a character, 18 high with descent 4.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/viewer/Htmlsubs/SectionFixture.h"
#include "viewer/Htmlsubs/BlockSections.h"
#include "viewer/Htmlsubs/BuilderState.h"
#include "viewer/Htmlsubs/IndentManager.h"

namespace vellora {
namespace {

// Builds small sections from text, images and controls, lays them out in a column of known width
// and checks where the lines fall. Sections go into the shared Doc, LayOut fills their Lines along
// with MaxWidth and Pos, and the tests then compare the text dump or read those fields. Content
// must be appended before the layout call. Cases that share a test clear Doc first, so tops and
// positions start again at 0. A few tests call Layout or WidthRange on a section that never enters
// Doc.
class SectionLayout : public SectionTest {
 protected:
  // Appends Text to S after an image of the given alignment and size (the image first when
  // ImageFirst).
  TSection* WithImage(const std::string& Text, int Align, int W, int H, bool ImageFirst,
                      const std::string& After = "", uint8_t SectionAlign = alLeft) {
    auto S = std::make_unique<TSection>(0, *Font(), "", SectionAlign);
    // The order decides how a left or right image behaves: placed first it stands at the line's
    // start and narrows that line, placed after text it is met mid-line and goes below.
    if (!ImageFirst) S->AppendText(Text);
    // The image takes one character position, so "abcdefghij" with an image has len=11. An empty
    // After adds none.
    S->AppendImage(std::make_unique<TFixedImage>(Align, W, H));
    if (ImageFirst) S->AppendText(Text);
    S->AppendText(After);
    // Doc owns the section from here on; the returned pointer is good only until the next
    // Doc.Clear().
    return Add(std::move(S));
  }
  TSection* WithControl(const std::string& Text, TFixedControl& Control) {
    auto S = std::make_unique<TSection>(0, *Font(), "", alLeft);
    S->AppendText(Text);
    // The section gets the caller's own object, not a copy, so a test can read from Control
    // afterwards what layout did to it.
    S->AppendControl(&Control);
    return Add(std::move(S));
  }

  // A section of pieces of text, each in a mark that may or may not wrap ("~" before a piece:
  // it may not); the builder state is as before.
  TSection* Pieces(std::initializer_list<std::string_view> Texts,
                   std::unique_ptr<TSection> S = nullptr) {
    // A caller may hand in a prepared section, such as a TPreFormated with PreWraps set; otherwise
    // a plain left-aligned one is made.
    if (!S) S = std::make_unique<TSection>(0, *Font(), "", alLeft);
    for (std::string_view Piece : Texts) {
      // The flag has to be set before SwitchFont and AppendKept, so that it is in force when this
      // piece's mark and text are added.
      BuilderState().CurrentNoWrap = Piece.starts_with('~');
      // The "~" is only a sign to this helper and must not reach the text, or counts would be one
      // too high: "~ccc ddd eee" adds 11 characters.
      if (BuilderState().CurrentNoWrap) Piece.remove_prefix(1);
      S->SwitchFont(Doc, *Font());
      S->AppendKept(Piece);
    }
    // The builder state is shared and outlives this call. Left at true, it would carry over into
    // sections built later.
    BuilderState().CurrentNoWrap = false;
    return Add(std::move(S));
  }
  // Each line's start and count, "start+count" apart by spaces.
  static std::string LinesOf(const TSection& S) {
    std::string R;
    for (const LineRec& Line : S.Lines)
      R += (R.empty() ? "" : " ") + std::to_string(Line.Start) + '+' + std::to_string(Line.Count);
    return R;
  }

  // The two differ only in what they stand on. With 14 pixels of text above the baseline, a
  // control 20 high on the baseline needs 20 - 14 = 6 more above; one on the text's bottom needs
  // 20 - 18 = 2.
  TFixedControl OnBaseline{10, 20, true};
  TFixedControl OnTextBottom{10, 20, false};
};

TEST_F(SectionLayout, WorkedExamples) {
  // Build runs inside the loop, after Doc.Clear(), so its sections are the only ones in the dump.
  // Expected must match the dump to the character, line ends included.
  struct {
    const char* Name;
    int Width;
    std::function<void()> Build;
    std::string Expected;
  } const Cases[] = {
      {"a word longer than the line stays whole with the spaces after it", 100,
       [&] { Para("ab abcdefghijklmnopq  cd"); },
       "section 0 TSection top=0 height=54 paint=54 pos=0 len=24 level=0 align=1 clear=0\n"
       "  line start=0 count=3 x=0 above=0 text=18 descent=4 below=0 extent=18\n"
       "  line start=3 count=19 x=0 above=0 text=18 descent=4 below=0 extent=18\n"
       "  line start=22 count=2 x=0 above=0 text=18 descent=4 below=0 extent=18\n"},
      {"a line ending in a fitting space takes the spaces that follow", 100,
       [&] { Para("abcdefghijk  lm"); },
       "section 0 TSection top=0 height=36 paint=36 pos=0 len=15 level=0 align=1 clear=0\n"
       "  line start=0 count=13 x=0 above=0 text=18 descent=4 below=0 extent=18\n"
       "  line start=13 count=2 x=0 above=0 text=18 descent=4 below=0 extent=18\n"},
      {"text running into an image breaks before it without a space", 100,
       [&] { WithImage("abcdefghij", ImageAlignBottom, 30, 20, false); },
       "section 0 TSection top=0 height=42 paint=42 pos=0 len=11 level=0 align=1 clear=0\n"
       "  line start=0 count=10 x=0 above=0 text=18 descent=4 below=0 extent=18\n"
       "  line start=10 count=1 x=0 above=6 text=18 descent=4 below=0 extent=24\n"},
      {"centred and right-aligned lines of width 100, trailing spaces not counted", 600,
       [&] {
         // Ten characters and the image make 80 + 20 = 100 pixels. Centred, the line starts at
         // (600 - 100) / 2 = 250; right-aligned, at 600 - 100 = 500. The two spaces still count in
         // len=13.
         WithImage("abcdefghij", ImageAlignBottom, 20, 10, false, "  ", alCenter);
         WithImage("abcdefghij", ImageAlignBottom, 20, 10, false, "  ", alRight);
       },
       "section 0 TSection top=0 height=18 paint=18 pos=0 len=13 level=0 align=2 clear=0\n"
       "  line start=0 count=13 x=250 above=0 text=18 descent=4 below=0 extent=18\n"
       "section 1 TSection top=18 height=18 paint=18 pos=13 len=13 level=0 align=3 clear=0\n"
       "  line start=0 count=13 x=500 above=0 text=18 descent=4 below=0 extent=18\n"},
      {"images 40 high aligned top, bottom and middle; controls 20 high", 600,
       [&] {
         // Top alignment leaves 40 - 18 = 22 below the text. Bottom alignment stands the image on
         // the baseline, 40 - 14 = 26 above, for an extent of 26 + 18 = 44. Middle gives 12 on
         // both sides, 42 in all.
         WithImage("ab", ImageAlignTop, 10, 40, false);
         WithImage("ab", ImageAlignBottom, 10, 40, false);
         WithImage("ab", ImageAlignMiddle, 10, 40, false);
         WithControl("ab", OnBaseline);
         WithControl("ab", OnTextBottom);
       },
       "section 0 TSection top=0 height=40 paint=40 pos=0 len=3 level=0 align=1 clear=0\n"
       "  line start=0 count=3 x=0 above=0 text=18 descent=4 below=22 extent=40\n"
       "section 1 TSection top=40 height=44 paint=44 pos=3 len=3 level=0 align=1 clear=0\n"
       "  line start=0 count=3 x=0 above=26 text=18 descent=4 below=0 extent=44\n"
       "section 2 TSection top=84 height=42 paint=42 pos=6 len=3 level=0 align=1 clear=0\n"
       "  line start=0 count=3 x=0 above=12 text=18 descent=4 below=12 extent=42\n"
       "section 3 TSection top=126 height=24 paint=24 pos=9 len=3 level=0 align=1 clear=0\n"
       "  line start=0 count=3 x=0 above=6 text=18 descent=4 below=0 extent=24\n"
       "section 4 TSection top=150 height=20 paint=20 pos=12 len=3 level=0 align=1 clear=0\n"
       "  line start=0 count=3 x=0 above=2 text=18 descent=4 below=0 extent=20\n"},
      {"a float at a line's start narrows it; CLEAR=left moves the next text below it", 600,
       [&] {
         // Text beside the float starts at 105, its width plus a gap of 5. The section is 18 high
         // but paints 50. The cleared text starts at 51, one below the float, so its section at 18
         // gets 51 - 18 = 33 above.
         WithImage("hello", ImageAlignLeft, 100, 50, true);
         Para("world")->ClearMode = cmLeft;
       },
       "section 0 TSection top=0 height=18 paint=50 pos=0 len=6 level=0 align=1 clear=0\n"
       "  line start=0 count=6 x=105 above=0 text=18 descent=4 below=0 extent=50\n"
       "section 1 TSection top=18 height=51 paint=51 pos=6 len=5 level=0 align=1 clear=1\n"
       "  line start=0 count=5 x=0 above=33 text=18 descent=4 below=0 extent=18\n"},
      {"a float met mid-line is placed below the line", 600,
       [&] {
         // "def" stays on the line at x=0 because the float only starts at the line's bottom, 18,
         // and reaches 48. "ghi", laid out at 18, is the one that moves to 105, and its section
         // paints 48 - 18 = 30.
         WithImage("abc ", ImageAlignLeft, 100, 30, false, "def");
         Para("ghi");
       },
       "section 0 TSection top=0 height=18 paint=48 pos=0 len=8 level=0 align=1 clear=0\n"
       "  line start=0 count=8 x=0 above=0 text=18 descent=4 below=0 extent=48\n"
       "section 1 TSection top=18 height=18 paint=30 pos=8 len=3 level=0 align=1 clear=0\n"
       "  line start=0 count=3 x=105 above=0 text=18 descent=4 below=0 extent=18\n"},
      {"a list item ends below the image that starts in it", 600,
       [&] {
         // The text starts at 35 for the list level plus 105 for the image, 140. The item's height
         // is 61, not 18, so "after" begins clear of the image at x=0.
         auto Item = std::make_unique<TUListItem>(1, *Font(), "");
         Item->AppendImage(std::make_unique<TFixedImage>(ImageAlignLeft, 100, 60));
         Item->AppendText("item");
         Add(std::move(Item));
         Para("after");
       },
       "section 0 TUListItem top=0 height=61 paint=61 pos=0 len=5 level=1 align=1 clear=0\n"
       "  line start=0 count=5 x=140 above=0 text=18 descent=4 below=0 extent=60\n"
       "section 1 TSection top=61 height=18 paint=18 pos=5 len=5 level=0 align=1 clear=0\n"
       "  line start=0 count=5 x=0 above=0 text=18 descent=4 below=0 extent=18\n"},
      {"a preformatted line wider than the window stays one line", 200,
       [&] {
         auto Pre = std::make_unique<TPreFormated>(0, *Font(12, true), "", alLeft);
         Pre->AppendText(std::string(70, 'x'));
         Add(std::move(Pre));
       },
       "section 0 TPreFormated top=0 height=18 paint=18 pos=0 len=70 level=0 align=1 clear=0\n"
       "  line start=0 count=70 x=0 above=0 text=18 descent=4 below=0 extent=18\n"},
      {"the tallest font sets the line; block sections take no positions", 600,
       [&] {
         // The section is already in Doc, but nothing is laid out until LayOut, so it can still
         // grow. The paragraph space has len=0, which is why "e" keeps pos=4.
         TSection* S = Para("ab");
         S->SwitchFont(Doc, *Font(24));  // 32 high, leading 4, descent 8
         S->AppendText("cd");
         Add(std::make_unique<TParagraphSpace>());
         Para("e");
       },
       "section 0 TSection top=0 height=36 paint=36 pos=0 len=4 level=0 align=1 clear=0\n"
       "  line start=0 count=4 x=0 above=0 text=36 descent=8 below=0 extent=36\n"
       "section 1 TParagraphSpace top=36 height=14 paint=14 pos=4 len=0\n"
       "section 2 TSection top=50 height=18 paint=18 pos=4 len=1 level=0 align=1 clear=0\n"
       "  line start=0 count=1 x=0 above=0 text=18 descent=4 below=0 extent=18\n"},
  };
  for (const auto& C : Cases) {
    Doc.Clear();
    C.Build();
    LayOut(C.Width);
    EXPECT_EQ(Dump(), C.Expected) << C.Name;
  }
}

TEST_F(SectionLayout, TextThatMayNotWrapBreaksOnlyWhereItMay) {
  // 12 characters to a line of 100 pixels.
  struct {
    const char* Name;
    // In the first case the unwrappable 11 characters take the space after them, 12 * 8 = 96 of
    // 100 pixels. In the fourth, the last character counts as one position: 10 + 5 = 15.
    std::initializer_list<std::string_view> Pieces;
    std::string Lines;
    // Lines that fit report the column's 100; an unbreakable line reports its own width, 19 * 8 =
    // 152 or 15 * 8 = 120.
    int MaxWidth;
  } const Cases[] = {
      {"the spaces inside break no line; the one after does",
       {"aaa bbb ", "~ccc ddd eee", " fff ggg"},
       "0+8 8+12 20+7",
       100},
      {"all of it: one line, as wide as it is", {"~aaa bbb ccc ddd eee"}, "0+19", 152},
      {"a space decides by its own mark", {"~aaa bbb ccc", " ddd"}, "0+12 12+3", 100},
      {"where Unicode lets lines break, too", {"aaaa-bbbb-cccc\u0101"}, "0+10 10+5", 100},
      {"and not in text that may not wrap", {"~aaaa-bbbb-cccc\u0101"}, "0+15", 120},
  };
  for (const auto& C : Cases) {
    Doc.Clear();
    const TSection* S = Pieces(C.Pieces);
    LayOut(100);
    EXPECT_EQ(LinesOf(*S), C.Lines) << C.Name;
    EXPECT_EQ(MaxWidth, C.MaxWidth) << C.Name;
  }
  // The narrowest width holds what may not wrap in one piece.
  Doc.Clear();
  int Min = -1, Max = -1;
  // "ab cd" is held together, 5 * 8 = 40, and outdoes "efg" at 24. The maximum is all 11
  // characters on one line, 88.
  Pieces({"~ab cd", " efg h"})->WidthRange(Canvas, Min, Max);
  EXPECT_EQ(Min, 40);
  EXPECT_EQ(Max, 88);
  // Preformatted text that wraps keeps its spaces and breaks after them.
  Doc.Clear();
  auto Pre = std::make_unique<TPreFormated>(0, *Font(), "", alLeft);
  Pre->PreWraps = true;
  // Ten characters fit in 80 pixels and the tenth is a space, so the second space joins the first
  // line: 11 + 3. The widths are the longest word, 24, and all 14 characters, 112.
  TSection* Wrapping = Pieces({" aaa  bbb  ccc"}, std::move(Pre));
  LayOut(80);
  EXPECT_EQ(LinesOf(*Wrapping), "0+11 11+3");
  Wrapping->WidthRange(Canvas, Min, Max);
  EXPECT_EQ(Min, 24);
  EXPECT_EQ(Max, 112);
}

TEST_F(SectionLayout, EmptySectionIsAsHighAsItsClearGap) {
  // A left image 50 high placed at Y 10; the empty section is laid out at Y 20.
  struct {
    uint8_t Mode;
    // The image covers 10 to 60 and clearing goes one below it, so the gap from 20 is 61 - 20 =
    // 41. With no image on the right, cmRight has nothing to clear.
    int Height;
  } const Cases[] = {{cmBoth, 41}, {cmLeft, 41}, {cmRight, 0}, {cmNone, 0}};
  for (const auto& C : Cases) {
    IndentManager Indents;
    Indents.Reset(0, 600);
    Indents.Width = 600;
    TFixedImage Image(ImageAlignLeft, 100, 50);
    Indents.PlaceFloat(10, &Image);
    TSection Empty(0, *Font(), "", alLeft);
    Empty.ClearMode = C.Mode;
    // Start values that layout could not produce by chance: Pos must come back untouched, as an
    // empty section takes no positions, while MaxWidth must be overwritten with 0.
    Pos = 7;
    MaxWidth = -1;
    EXPECT_EQ(Empty.Layout(Canvas, 20, Indents, MaxWidth, Pos), C.Height) << int{C.Mode};
    EXPECT_EQ(Empty.PaintHeight, C.Height);
    EXPECT_EQ(Pos, 7);
    EXPECT_EQ(MaxWidth, 0);
  }
}

TEST_F(SectionLayout, MaxWidthIsTheColumnOrTheWidestObject) {
  // Only the object's width is reported, 700, without the 8 pixels of the "a" before it.
  WithImage("a", ImageAlignBottom, 700, 10, false);
  LayOut(600);
  EXPECT_EQ(MaxWidth, 700);
  Doc.Clear();
  Para("a");
  TFixedControl Wide(650, 20);
  WithControl("b", Wide);
  LayOut(600);
  EXPECT_EQ(MaxWidth, 650);
  EXPECT_FALSE(Wide.Visible);  // hidden until painting places it
  // Preformatted text reports its natural width instead.
  Doc.Clear();
  auto Pre = std::make_unique<TPreFormated>(0, *Font(12, true), "", alLeft);
  Pre->AppendText("abcde");
  Add(std::move(Pre));
  LayOut(600);
  EXPECT_EQ(MaxWidth, 40);
}

TEST_F(SectionLayout, WidthRange) {
  struct {
    const char* Name;
    std::function<TSection*()> Build;
    // A float's minimum is the wider of image and longest word, 50 against 32, while an inline
    // image adds to its word: 32 + 50 = 82. Both have the maximum 56 + 50 = 106. Two list levels
    // add 70 to 32 and 56.
    int Min, Max;
  } const Cases[] = {
      {"longest word, and the whole text", [&] { return Para("ab abcd  a"); }, 32, 80},
      {"a floating image counts beside the text",
       [&] { return WithImage("ab abcd", ImageAlignLeft, 50, 10, false); }, 50, 106},
      {"an inline image is part of its word",
       [&] { return WithImage("ab abcd", ImageAlignBottom, 50, 10, false); }, 82, 106},
      {"the list indent is added to both",
       [&] {
         auto Item = std::make_unique<TUListItem>(2, *Font(), "");
         Item->AppendText("ab abcd");
         return Add(std::move(Item));
       },
       102, 126},
      {"a stray mark byte without its object is text", [&] { return Para("a\x04z"); }, 24, 24},
      {"preformatted: the natural width, at most 500 as minimum",
       [&] {
         auto Pre = std::make_unique<TPreFormated>(0, *Font(12, true), "", alLeft);
         Pre->AppendText(std::string(70, 'x'));
         return Add(std::move(Pre));
       },
       500, 560},
      {"short preformatted text",
       [&] {
         auto Pre = std::make_unique<TPreFormated>(0, *Font(12, true), "", alLeft);
         Pre->AppendText(" a  b");
         return Add(std::move(Pre));
       },
       40, 40},
  };
  for (const auto& C : Cases) {
    Doc.Clear();
    TSection* S = C.Build();
    // Neither result can be negative, so -1 shows up a value that WidthRange failed to set.
    int Min = -1, Max = -1;
    S->WidthRange(Canvas, Min, Max);
    EXPECT_EQ(Min, C.Min) << C.Name;
    EXPECT_EQ(Max, C.Max) << C.Name;
  }
  TSection Empty(0, *Font(), "", alLeft);
  int Min = -1, Max = -1;
  Empty.WidthRange(Canvas, Min, Max);
  EXPECT_EQ(Min, 0);
  EXPECT_EQ(Max, 0);
}

TEST_F(SectionLayout, ImagesAreMeasuredWithTheFontAtTheirPosition) {
  TSection* S = WithImage("ab", ImageAlignBottom, 10, 10, false);
  LayOut();
  // The cast relies on WithImage having made a TFixedImage, whose counter goes up with each
  // Measure call; one layout must measure the image exactly once.
  EXPECT_EQ(static_cast<TFixedImage*>(S->Images().Get(0))->Measured, 1);
}

TEST_F(SectionLayout, LineFieldsSaturateInsteadOfWrapping) {
  // A line keeps its heights in 16 bits: an absurdly tall image gives the largest it holds.
  TSection* S = WithImage("ab", ImageAlignBottom, 10, 50000, false);
  LayOut();
  ASSERT_EQ(S->Lines.size(), 1u);
  // The true value is 50000 - 14 = 49986, above the 32767 that fits; plain narrowing to 16 bits
  // would turn it negative.
  EXPECT_EQ(S->Lines[0].SpaceAbove, INT16_MAX);
  EXPECT_EQ(S->Lines[0].Extent, INT16_MAX);
  EXPECT_EQ(LineField(-40000), INT16_MIN);
  EXPECT_EQ(LineField(1234), 1234);
}

TEST_F(SectionLayout, FloatsThatOverflowTheLineStartAreStillPlacedOnce) {
  // Two floats at the start of a 600-wide line: the second no longer fits beside the first.
  auto S = std::make_unique<TSection>(0, *Font(), "", alLeft);
  S->AppendImage(std::make_unique<TFixedImage>(ImageAlignLeft, 300, 40));
  S->AppendImage(std::make_unique<TFixedImage>(ImageAlignLeft, 400, 40));
  S->AppendText("x");
  Add(std::move(S));
  LayOut(600);
  // Each float takes its width plus 5, so the text edge moves to 305 + 405 = 710, beyond the
  // column. The images fill the first line and "x" still gets a line of its own at that edge.
  EXPECT_EQ(Dump(),
            "section 0 TSection top=0 height=36 paint=40 pos=0 len=3 level=0 align=1 clear=0\n"
            "  line start=0 count=2 x=710 above=0 text=18 descent=4 below=0 extent=40\n"
            "  line start=2 count=1 x=710 above=0 text=18 descent=4 below=0 extent=18\n");
  // A line start tried again must not place its floats again, which would leave more than two
  // records.
  EXPECT_EQ(Doc.Indents()->LeftRecs.size(), 2u);
}

// Counts the extent calls layout makes.
class TCountingCanvas : public FixedMetricsCanvas {
 public:
  int TextExtent(const char* Text, int Count) override {
    ++Calls;
    // Passing the call on keeps the widths, and so the line breaks, the same as on the plain
    // canvas.
    return FixedMetricsCanvas::TextExtent(Text, Count);
  }
  int Calls = 0;
};

TEST_F(SectionLayout, LongSectionCostsAHandfulOfExtentCallsPerLine) {
  // 2500 words of 7 letters and a space: 75 characters fit in 600 pixels, so each line ends
  // after the space at 71, 72 characters a line.
  std::string Text;
  for (int I = 0; I < 2500; ++I) Text += "abcdefg ";
  TSection* S = Para(Text);
  ASSERT_EQ(S->TextLen, 20000);
  TCountingCanvas Counting;
  Pos = 0;
  // Doc.Layout is called directly because LayOut would use the fixture's own Canvas, which does
  // not count; hence Pos is reset by hand above.
  Doc.Layout(Counting, 0, 600, MaxWidth, Pos);
  ASSERT_EQ(S->Lines.size(), 278u);
  EXPECT_EQ(S->Lines[1].Start, 72);
  // 277 full lines hold 19944 characters, which leaves 56 for the last one.
  EXPECT_EQ(S->Lines.back().Count, 20000 - 277 * 72);
  EXPECT_EQ(S->BlockHeight, 278 * 18);
  // One binary search over at most 20000 characters: 15 steps.
  EXPECT_LE(Counting.Calls, 15 * 278);
}

}  // namespace
}  // namespace vellora
