// The size model and the font marks, measured on the fixed-metrics screen canvas.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Canvas.h"
#include "platform/FixedMetricsCanvas.h"
#include "viewer/Htmlsubs/FontPool.h"
#include "viewer/Htmlsubs/Fonts.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

// Fonts are measured on the global screen canvas, so the fixed-metrics one is installed before
// anything is measured and removed before it is destroyed. Master supplies base size 12, black
// text and the link colour 0xFF0000.
class Fonts : public testing::Test {
 protected:
  Fonts() {
    SetScreenCanvas(&Screen);
    Master.SetFonts("Times New Roman", "Courier New", 12, 0x000000, 0xFF0000, 0xFFFFFF);
  }
  ~Fonts() override { SetScreenCanvas(nullptr); }

  // A font of RelSize twelfths of the document's base size.
  std::unique_ptr<TMyFont> Described(int RelSize, bool Fixed = false) {
    auto Font = std::make_unique<TMyFont>();
    Font->Fixed = Fixed;
    Font->SetRelSize(Master, RelSize);
    return Font;
  }
  // The description is a temporary; the mark refers to a font in the list's pool instead. Use the
  // returned pointer before adding another mark, since growing the list can move its marks.
  TFontObj* Mark(TFontList& List, int RelSize, int Pos, bool Fixed = false) {
    return List.Add(*Described(RelSize, Fixed), Pos);
  }
  // Gives a mark without a link a printable text, so a comparison fails readably instead of going
  // through a null pointer.
  static std::string LinkOf(const TFontList& List, int I) {
    const std::string* Link = List.LinkOf(*List[I]);
    return Link ? *Link : "(none)";
  }

  FixedMetricsCanvas Screen;
  TSectionList Master;
};

TEST_F(Fonts, PointSizesFollowTheBaseSize) {
  // At base size 12 a size in twelfths equals its number of points, so the Points column also
  // shows the relative sizes: a level 1 heading is 24 twelfths, hence 24 points.
  struct {
    int RelSize;
    int Points;
  } const Cases[] = {
      {HeadingRelSize(1), 24},
      {FixedFontSize, 10},
      {RelSizeOfFontSize(1, false), 8},
      {ScriptRelSize(NormalFontSize), 9},
      {ScriptRelSize(RelSizeOfFontSize(3, true)), 8},
  };
  for (const auto& C : Cases) {
    TMyFont Font;
    Font.SetRelSize(Master, C.RelSize);
    EXPECT_EQ(Font.Size(), C.Points) << "RelSize " << C.RelSize;
  }
}

TEST(SizeModel, FontSizeAttribute) {
  // A sign makes the number relative to the base font size: 3 + 2 = 5. The results must lie from 1
  // to 7, so 3 - 5 = -2 and a plain 8 are both refused.
  EXPECT_EQ(ResolveFontSize("+2", 2, 3), 5);
  EXPECT_EQ(RelSizeOfFontSize(5, false), 18);
  EXPECT_EQ(ResolveFontSize("-5", -5, 3), std::nullopt);
  EXPECT_EQ(ResolveFontSize("8", 8, 3), std::nullopt);
  EXPECT_EQ(ResolveFontSize("2", 2, 6), 2);             // absolute whatever the base font size
  EXPECT_EQ(ResolveFontSize("+", 0, 3), std::nullopt);  // a lone sign is size 0
  EXPECT_EQ(RelSizeOfFontSize(7, true), 30);
}

TEST(SizeModel, BigAndSmallStepThroughTheNormalTable) {
  // The ends of the table stay put: 36 grows no further and 8 shrinks no further. 15 is not in the
  // normal table, so neither step changes it. In between each moves one entry, as 12 to 14.
  EXPECT_EQ(BigRelSize(36), 36);
  EXPECT_EQ(SmallRelSize(36), 24);
  EXPECT_EQ(BigRelSize(15), 15);
  EXPECT_EQ(SmallRelSize(15), 15);
  EXPECT_EQ(BigRelSize(12), 14);
  EXPECT_EQ(SmallRelSize(8), 8);
  EXPECT_EQ(HeadingRelSize(6), 8);
  EXPECT_EQ(HeadingRelSize(0), 12);
}

// The fixed metrics make 12 points 16 pixels high with a line of 18 and a descent of 4; 18 points
// scale to 24, 27 and 6. Normal is read before the second mark is added, because that may move the
// first.
TEST_F(Fonts, MarksCarryTheMetricsOfTheirFont) {
  TFontList List;
  const TFontObj& Normal = *Mark(List, 12, 0);
  EXPECT_EQ(Normal.Heights().LineHeight, 18);
  EXPECT_EQ(Normal.Heights().Descent, 4);
  EXPECT_EQ(Normal.CharHeight(), 16);
  const TFontObj& Large = *Mark(List, 18, 1);  // 18 points: h 24
  EXPECT_EQ(Large.LineHeight(), 27);
  EXPECT_EQ(Large.Descent(), 6);
  EXPECT_EQ(Large.Overhang(), 0);
}

TEST_F(Fonts, MarksShareOnePooledFontForEachDescription) {
  TFontPool Pool;
  TFontList List(Pool);
  Mark(List, 12, 0);
  Mark(List, 24, 3);
  Mark(List, 12, 5);
  auto Red = Described(12);
  Red->SetColor(0x0000FF);
  List.Add(*Red, 7);
  // Equal descriptions give the same pointer, so comparing pointers is enough to compare fonts
  // within a pool.
  EXPECT_EQ(List[0]->Font(), List[2]->Font());
  EXPECT_NE(List[0]->Font(), List[1]->Font());
  EXPECT_NE(List[0]->Font(), List[3]->Font());  // the colour is part of the description
  auto Fixed = Described(12, true);
  Fixed->SetName(List[0]->Font()->Name());  // same face and size, but the fixed-pitch flag
  EXPECT_NE(Pool.Intern(*Fixed), List[0]->Font());
  // The normal, the large, the red and the fixed-pitch font; the repeated 12 added none.
  EXPECT_EQ(Pool.FontCount(), 4);
  EXPECT_EQ(Pool.InternLink("a.htm"), Pool.InternLink("a.htm"));
  EXPECT_NE(Pool.InternLink("a.htm"), Pool.InternLink("b.htm"));
  EXPECT_EQ(Pool.LinkText(Pool.InternLink("b.htm")), "b.htm");
}

// A font that asks again is answered as it is described now, whatever changed in between: the
// setters, the unstamped RelSize and Fixed, the style and size asked for, the screen canvas,
// another font in the place of one that went.
TEST_F(Fonts, AFontAskingAgainGetsThePooledFontOfItsDescriptionNow) {
  TFontPool Pool;
  auto Font = Described(12);
  FixedMetricsCanvas OtherScreen;
  const auto Check = [&](const char* After) {
    for (int Twice = 0; Twice < 2; ++Twice) EXPECT_TRUE(Pool.Intern(*Font)->SameAs(*Font)) << After;
    for (const TFontStyles Style : {TFontStyles{0}, TFontStyles{fsBold}, TFontStyles{fsItalic}})
      for (const int Size : {Font->Size(), 9})
        EXPECT_TRUE(Pool.Intern(*Font, Style, Font->RelSize, Size)
                        ->SameAs(*Font, Style, Font->RelSize, Size))
            << After;
    EXPECT_TRUE(Pool.Intern(*Font)->SameAs(*Font)) << After;
  };
  Check("first");
  Font->SetColor(0x0000FF);
  Check("colour");
  Font->RelSize = 18;
  Check("RelSize");
  Font->Fixed = true;
  Check("Fixed");
  Font->SetName("Courier New");
  Check("face");
  Font->SetStyle(fsUnderline);
  Check("style");
  SetScreenCanvas(&OtherScreen);
  Check("screen");
  const TMeasuredFont* OnOther = Pool.Intern(*Font);
  SetScreenCanvas(&Screen);
  EXPECT_NE(Pool.Intern(*Font), OnOther);  // each screen measures a font of its own
  Font = Described(24);
  Check("another font");
}

// A document of absurdly many fonts takes every font number: its text goes on in the font
// asked for last (a pool with none yet gets the default font), and the numbers come back when
// the document goes.
TEST_F(Fonts, FontNumbersRunOutWithoutLosingTextAndComeBack) {
  auto Pool = std::make_unique<TFontPool>();
  auto Font = Described(12);
  const TMeasuredFont* Last = nullptr;
  // Each colour makes a new description and so uses up one font number. Starting at 1 leaves
  // colour 0 as the description that arrives too late.
  for (TColor Color = 1; Color <= static_cast<TColor>(MaxPooledFonts); ++Color) {
    Font->SetColor(Color);
    Last = Pool->Intern(*Font);
  }
  Font->SetColor(0);
  TFontList List(*Pool);
  // No number is left for colour 0, so the mark gets the last font handed out, with that font's
  // metrics.
  EXPECT_EQ(List.Add(*Font, 0)->Font(), Last);
  EXPECT_EQ(List[0]->LineHeight(), Last->LineHeight);
  TFontPool Other;
  // The numbers are shared by all pools: this empty one cannot get any either and hands out the
  // default font, which does not count as its own.
  EXPECT_EQ(Other.Intern(*Font)->RelSize, 12);
  EXPECT_EQ(Other.FontCount(), 0);
  Pool.reset();
  // Destroying the first pool has given its numbers back, so the same request now yields a font of
  // its own in the colour asked for.
  EXPECT_EQ(Other.Intern(*Font)->Color(), 0);
  EXPECT_EQ(Other.FontCount(), 1);
}

TEST_F(Fonts, MarksKeepTheirOrderAcrossGrowingShrinkingAndMoving) {
  // One mark is kept in place, more on the heap; every change of room keeps the marks.
  TFontList List;
  Mark(List, 12, 0)->Link = List.Pool().InternLink("a.htm");
  // Shrinking with a single mark, then growing past it, takes the list from in-place storage to
  // the heap and must carry the link along.
  List.ShrinkToFit();
  const auto Positions = [](const TFontList& L) {
    std::string Out;
    for (const TFontObj& M : L) Out += std::to_string(M.Pos) + ' ';
    return Out;
  };
  EXPECT_EQ(Positions(List), "0 ");
  // Odd marks get size 24 and even ones 12, at positions 10 to 50. The mark at 10 is therefore 24
  // points, 32 pixels high, with a line height of 36.
  for (int Pos = 1; Pos <= 5; ++Pos) Mark(List, Pos % 2 ? 24 : 12, Pos * 10);
  List.ShrinkToFit();
  TFontList Moved(std::move(List));
  EXPECT_EQ(List.Count(), 0);
  EXPECT_EQ(Positions(Moved), "0 10 20 30 40 50 ");
  EXPECT_EQ(LinkOf(Moved, 0), "a.htm");
  EXPECT_EQ(Moved[1]->LineHeight(), 36);
  EXPECT_EQ(Moved.Last()->Pos, 50);
  EXPECT_EQ(Positions(Moved.Duplicate(Moved.Pool())), Positions(Moved));
  TFontList Single;
  Mark(Single, 12, 0);
  // A single mark lies inside the list object itself, so this move cannot just take over a heap
  // block as the one above can.
  TFontList MovedSingle(std::move(Single));
  EXPECT_EQ(Positions(MovedSingle), "0 ");
}

TEST_F(Fonts, MarkAtAndRunLengthAtMarkBoundaries) {
  TFontList List;
  Mark(List, 12, 0);
  Mark(List, 24, 5);
  Mark(List, 8, 9);
  struct {
    int P;
    int Mark;
    int Run;
  } const Cases[] = {{0, 0, 5}, {4, 0, 1}, {5, 1, 4}, {7, 1, 2}, {9, 2, 11}, {25, 2, -5}};
  for (const auto& C : Cases) {
    int Index = -1;
    EXPECT_EQ(List.MarkAt(C.P, &Index), List[C.Mark]) << "P " << C.P;
    EXPECT_EQ(Index, C.Mark);
    EXPECT_EQ(List.FontAt(C.P), List[C.Mark]->Font());
    EXPECT_EQ(List.RunLength(C.P, 20), C.Run) << "P " << C.P;
  }
}

// A hint from anywhere (before, at or far from the mark, or out of range) finds what the search
// finds, also where marks share a position.
TEST_F(Fonts, HintedMarkAndRunAgreesWithTheSearch) {
  TFontList List;
  for (const int Pos : {0, 5, 5, 9, 12, 12, 13}) Mark(List, 12, Pos);
  for (int P = 0; P < 20; ++P)
    for (int Start = -1; Start <= List.Count(); ++Start) {
      int Run = 0, HintedRun = 0, Hint = Start;
      const TFontObj* Found = List.MarkAndRun(P, 20, Run);
      EXPECT_EQ(List.MarkAndRun(P, 20, HintedRun, Hint), Found) << "P " << P << " hint " << Start;
      EXPECT_EQ(HintedRun, Run);
      EXPECT_EQ(List[Hint], Found);
    }
  TFontList Empty;
  int Run = 0, Hint = 0;
  EXPECT_EQ(Empty.MarkAndRun(3, 8, Run, Hint), nullptr);
}

TEST_F(Fonts, RefreshTakesFacesAndColoursFromTheDocument) {
  TFontList List;
  Mark(List, 12, 0);
  Mark(List, 10, 3, true);
  Mark(List, 12, 6)->Link = List.Pool().InternLink("next.htm");
  Master.SetFonts("Arial", "Courier New", 18, 0x112233, 0x0000FF, 0xFFFFFF);
  // Each mark keeps its relative size and takes the rest from the document: the fixed-pitch one
  // gets the second face, the linked one the link colour. At base size 18, 12 twelfths become 18
  // points and 10 become 15.
  List.RefreshAll(Master);
  EXPECT_EQ(List[0]->Font()->Name(), "Arial");
  EXPECT_EQ(List[0]->Font()->Color(), 0x112233 | PaletteRelative);
  EXPECT_EQ(List[0]->Font()->Size(), 18);
  EXPECT_EQ(List[1]->Font()->Name(), "Courier New");
  EXPECT_EQ(List[1]->Font()->Size(), 15);
  EXPECT_EQ(List[2]->Font()->Color(), 0x0000FF | PaletteRelative);
  EXPECT_EQ(List[2]->LineHeight(), 27);  // measured again after the refresh
  EXPECT_EQ(LinkOf(List, 2), "next.htm");
}

TEST_F(Fonts, MarksThatSharedAFontEachGetTheirOwnColourOnRefresh) {
  // Unlinked text coloured like a link looks exactly like the link until the colours change.
  TFontPool Pool;
  TFontList List(Pool);
  auto LinkLike = Described(12);
  LinkLike->SetColor(Master.LinkColor | PaletteRelative);
  // The link is held by the mark, not by the font, so a linked and an unlinked mark can share one
  // font. Refresh must therefore choose the colour mark by mark and not change the shared font.
  List.Add(*LinkLike, 0)->Link = Pool.InternLink("a.htm");
  List.Add(*LinkLike, 4);
  ASSERT_EQ(List[0]->Font(), List[1]->Font());
  Master.SetFonts("Arial", "Courier New", 12, 0x000000, 0x00FF00, 0xFFFFFF);
  List.RefreshAll(Master);
  EXPECT_EQ(List[0]->Font()->Color(), 0x00FF00 | PaletteRelative);
  EXPECT_EQ(List[1]->Font()->Color(), 0x000000 | PaletteRelative);
  // Back to the first settings: both look alike, and share one font, again.
  Master.SetFonts("Times New Roman", "Courier New", 12, 0x000000, 0xFF0000, 0xFFFFFF);
  List.RefreshAll(Master);
  EXPECT_EQ(List[0]->Font()->Color(), 0xFF0000 | PaletteRelative);
  // The unlinked mark takes the document's text colour; the link-like colour it was created with
  // does not come back.
  EXPECT_EQ(List[1]->Font()->Color(), 0x000000 | PaletteRelative);
}

TEST_F(Fonts, DuplicateCopiesFontLinkAndScriptIntoAnotherPool) {
  TFontList List;
  auto Bold = Described(24);
  Bold->SetStyle(fsBold);
  List.Add(*Bold, 0)->Link = List.Pool().InternLink("a.htm");
  List[0]->Script = 2;
  TFontPool Other;
  const TFontList Copy = List.Duplicate(Other);
  ASSERT_EQ(Copy.Count(), 1);
  const TFontObj& C = *Copy[0];
  EXPECT_EQ(&Copy.Pool(), &Other);
  EXPECT_NE(C.Font(), List[0]->Font());
  // Fonts belong to their pool, so the copy may not point into the old one. Interning the same
  // description in the new pool finds the very font the copy uses.
  EXPECT_EQ(C.Font(), Other.Intern(*Bold));
  EXPECT_EQ(C.Font()->RelSize, 24);
  EXPECT_EQ(C.Font()->Style(), fsBold);
  // The link is compared by its text, as looked up through the copy's own pool.
  EXPECT_EQ(LinkOf(Copy, 0), "a.htm");
  EXPECT_EQ(C.Script, 2);
  EXPECT_EQ(C.LineHeight(), List[0]->LineHeight());
}

TEST_F(Fonts, RunWidthIsTheExtentInTheRunsFont) {
  TFontList List;
  const TFontObj& M = *Mark(List, 12, 0);
  // Five characters of 8 pixels each at 12 points; an empty run has no width.
  EXPECT_EQ(RunWidth(Screen, M, "abcde", 5), 40);
  EXPECT_EQ(RunWidth(Screen, M, "abcde", 0), 0);
}

}  // namespace
}  // namespace vellora
