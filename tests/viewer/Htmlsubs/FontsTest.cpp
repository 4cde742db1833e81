// The size model and the font marks, measured on the fixed-metrics screen canvas.

#include <gtest/gtest.h>

#include <memory>

#include "platform/Canvas.h"
#include "platform/FixedMetricsCanvas.h"
#include "viewer/Htmlsubs/Fonts.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

class Fonts : public testing::Test {
 protected:
  Fonts() {
    SetScreenCanvas(&Screen);
    Master.SetFonts("Times New Roman", "Courier New", 12, 0x000000, 0xFF0000, 0xFFFFFF);
  }
  ~Fonts() override { SetScreenCanvas(nullptr); }

  std::unique_ptr<TFontObj> Mark(int RelSize, int Pos, bool Fixed = false) {
    auto Font = std::make_unique<TMyFont>();
    Font->Fixed = Fixed;
    Font->SetRelSize(Master, RelSize);
    return std::make_unique<TFontObj>(std::move(Font), Pos);
  }

  FixedMetricsCanvas Screen;
  TSectionList Master;
};

TEST_F(Fonts, PointSizesFollowTheBaseSize) {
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
  EXPECT_EQ(ResolveFontSize("+2", 2, 3), 5);
  EXPECT_EQ(RelSizeOfFontSize(5, false), 18);
  EXPECT_EQ(ResolveFontSize("-5", -5, 3), std::nullopt);
  EXPECT_EQ(ResolveFontSize("8", 8, 3), std::nullopt);
  EXPECT_EQ(ResolveFontSize("2", 2, 6), 2);  // absolute whatever the base font size
  EXPECT_EQ(ResolveFontSize("+", 0, 3), std::nullopt);  // a lone sign is size 0
  EXPECT_EQ(RelSizeOfFontSize(7, true), 30);
}

TEST(SizeModel, BigAndSmallStepThroughTheNormalTable) {
  EXPECT_EQ(BigRelSize(36), 36);
  EXPECT_EQ(SmallRelSize(36), 24);
  EXPECT_EQ(BigRelSize(15), 15);
  EXPECT_EQ(SmallRelSize(15), 15);
  EXPECT_EQ(BigRelSize(12), 14);
  EXPECT_EQ(SmallRelSize(8), 8);
  EXPECT_EQ(HeadingRelSize(6), 8);
  EXPECT_EQ(HeadingRelSize(0), 12);
}

TEST_F(Fonts, MetricsFollowEveryChangeOfTheFont) {
  auto M = Mark(12, 0);
  EXPECT_EQ(M->Heights().LineHeight, 18);
  EXPECT_EQ(M->Heights().Descent, 4);
  EXPECT_EQ(M->CharHeight, 16);
  M->Font->SetRelSize(Master, 18);  // 18 points: h 24
  EXPECT_EQ(M->LineHeight, 27);
  EXPECT_EQ(M->Descent, 6);
}

TEST_F(Fonts, MarkAtAndRunLengthAtMarkBoundaries) {
  TFontList List;
  List.Add(Mark(12, 0));
  List.Add(Mark(24, 5));
  List.Add(Mark(8, 9));
  struct {
    int P;
    int Mark;
    int Run;
  } const Cases[] = {{0, 0, 5}, {4, 0, 1}, {5, 1, 4}, {7, 1, 2}, {9, 2, 11}, {25, 2, -5}};
  for (const auto& C : Cases) {
    int Index = -1;
    EXPECT_EQ(List.MarkAt(C.P, &Index), List[C.Mark]) << "P " << C.P;
    EXPECT_EQ(Index, C.Mark);
    EXPECT_EQ(List.FontAt(C.P), List[C.Mark]->Font.get());
    EXPECT_EQ(List.RunLength(C.P, 20), C.Run) << "P " << C.P;
  }
}

TEST_F(Fonts, RefreshTakesFacesAndColoursFromTheDocument) {
  TFontList List;
  List.Add(Mark(12, 0));
  List.Add(Mark(10, 3, true));
  List.Add(Mark(12, 6))->Link = "next.htm";
  Master.SetFonts("Arial", "Courier New", 18, 0x112233, 0x0000FF, 0xFFFFFF);
  List.RefreshAll(Master);
  EXPECT_EQ(List[0]->Font->Name(), "Arial");
  EXPECT_EQ(List[0]->Font->Color(), 0x112233 | PaletteRelative);
  EXPECT_EQ(List[0]->Font->Size(), 18);
  EXPECT_EQ(List[1]->Font->Name(), "Courier New");
  EXPECT_EQ(List[1]->Font->Size(), 15);
  EXPECT_EQ(List[2]->Font->Color(), 0x0000FF | PaletteRelative);
  EXPECT_EQ(List[2]->LineHeight, 27);  // measured again after the refresh
}

TEST_F(Fonts, DuplicateCopiesFontLinkAndScript) {
  TFontList List;
  List.Add(Mark(24, 0))->Link = "a.htm";
  List[0]->Script = 2;
  List[0]->Font->SetStyle(fsBold);
  auto Copy = List.Duplicate();
  ASSERT_EQ(Copy->Count(), 1);
  const TFontObj& C = *(*Copy)[0];
  EXPECT_NE(C.Font.get(), List[0]->Font.get());
  EXPECT_EQ(C.Font->RelSize, 24);
  EXPECT_EQ(C.Font->Style(), fsBold);
  EXPECT_EQ(C.Link, "a.htm");
  EXPECT_EQ(C.Script, 2);
  EXPECT_EQ(C.LineHeight, List[0]->LineHeight);
}

TEST_F(Fonts, RunWidthIsTheExtentInTheRunsFont) {
  auto M = Mark(12, 0);
  EXPECT_EQ(RunWidth(Screen, *M, "abcde", 5), 40);
  EXPECT_EQ(RunWidth(Screen, *M, "abcde", 0), 0);
}

}  // namespace
}  // namespace vellora
