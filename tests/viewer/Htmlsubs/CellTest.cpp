// The section container and the document list: layout with floats and failing sections,
// painting order, position queries and copying.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/FixedMetricsCanvas.h"
#include "platform/ScriptedDialogs.h"
#include "viewer/HTMLUn2/ClipBuffer.h"
#include "viewer/Htmlsubs/BlockSections.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

// A section with a fixed height and a few document positions, that may float an image at its
// top, fail to lay out, or copy a line of text.
class TStubSection : public TSectionBase {
 public:
  TStubSection(int Height, int32_t Positions, std::string AText = "") : Text(std::move(AText)) {
    BlockHeight = Height;
    TextLen = Positions;
  }
  // Failing comes first, before a float is placed or Pos moves, so a failed section leaves no
  // trace in the layout. Pos is advanced last, after the base class has seen the value this
  // section starts at. Hang enlarges the painted extent but not the returned height, so the next
  // section does not move down.
  int Layout(TCanvas& Canvas, int Y, IndentManager& Indents, int& MaxWidth, int32_t& Pos) override {
    if (Fails) throw EProcessError("Table has too many Columns");
    if (Float.BoxHeight > 0) Indents.PlaceFloat(Y, &Float);
    TSectionBase::Layout(Canvas, Y, Indents, MaxWidth, Pos);
    PaintHeight += Hang;
    Pos += TextLen;
    return BlockHeight;
  }
  int Paint(TCanvas& Canvas, const TRect& ARect, IndentManager& Indents, int X, int Y) override {
    // Records that the list asked this section to paint, whether or not it then draws.
    PaintedAt.push_back(Y);
    return TSectionBase::Paint(Canvas, ARect, Indents, X, Y);
  }
  // Adds the whole text whatever part is selected. ClipBuf has to be set by the list while it
  // copies.
  void CopySelection() override { MasterList->ClipBuf->AddTextLine(Text.data(), static_cast<int>(Text.size())); }
  // Looks at the first occurrence alone. With "world" at position 5, a search from 0 gives 5 and a
  // search from 6 gives -1.
  int32_t FindText(int32_t From, const std::string& ToFind, bool) override {
    const auto At = Text.find(ToFind);
    return At == std::string::npos || FirstPos + static_cast<int32_t>(At) < From
               ? -1
               : FirstPos + static_cast<int32_t>(At);
  }

  std::string Text;
  std::vector<int> PaintedAt;
  int Hang = 0;
  bool Fails = false;
  TImageBox Float;
};

class Container : public testing::Test {
 protected:
  Container() {
    SetDialogs(&Scripted);
    Doc.BaseSize = 12;
  }
  // Scripted is a member and dies after this body has run, so the global pointer to it has to be
  // cleared here.
  ~Container() override {
    SetDialogs(nullptr);
    SetClipboard(nullptr);
  }
  // The list owns the stub; the returned pointer is good only as long as the list holds the
  // section.
  TStubSection* AddStub(int Height, int32_t Positions, std::string Text = "") {
    Doc.AddSection(std::make_unique<TStubSection>(Height, Positions, std::move(Text)));
    return static_cast<TStubSection*>(Doc.Last());
  }
  int LayOut(int Width = 600) {
    int MaxWidth = 0;
    // Positions start again at 0, so laying out a second time gives the sections the same ones.
    Pos = 0;
    return Doc.Layout(Canvas, 0, Width, MaxWidth, Pos);
  }

  TScriptedDialogs Scripted;
  FixedMetricsCanvas Canvas;
  TSectionList Doc;
  int32_t Pos = 0;
};

TEST_F(Container, EmptyListHasNoHeightAndFindsNothing) {
  Pos = 7;
  int MaxWidth = -1;
  // Layout is called directly here because LayOut would reset Pos, and the 7 must come through
  // unchanged.
  EXPECT_EQ(Doc.Layout(Canvas, 0, 600, MaxWidth, Pos), 0);
  EXPECT_EQ(Pos, 7);
  EXPECT_EQ(Doc.FindText(0, "x", false), -1);
  Clipboard().SetText("kept");
  Doc.CopyToClipboard();
  EXPECT_EQ(Clipboard().Text(), "kept");
}

TEST_F(Container, SectionsFollowEachOtherAndTakePositions) {
  AddStub(30, 5, "hello");
  Doc.AddSection(std::make_unique<TParagraphSpace>());
  AddStub(20, 4, "world");
  // 30 + 14 + 20: a paragraph space is 14 high at base size 12. It takes no positions, so the
  // third section starts at position 5 and at Y 30 + 14 = 44.
  EXPECT_EQ(LayOut(), 64);
  EXPECT_EQ(Pos, 9);
  EXPECT_EQ(Doc.PosCount, 9);
  EXPECT_EQ(Doc[2]->FirstPos, 5);
  EXPECT_EQ(Doc.SectionTop(2), 44);
  EXPECT_EQ(Doc.SectionTop(9), 44);  // beyond the end: the last section's top
  EXPECT_EQ(Doc.FindText(0, "world", false), 5);
  EXPECT_EQ(Doc.FindText(6, "world", false), -1);

  int Top = -1, Index = -1;
  EXPECT_EQ(Doc.SectionAtY(44, Top, Index), Doc[2]);
  EXPECT_EQ(Top, 44);
  EXPECT_EQ(Index, 2);
  // The bottom edge is exclusive: 64 is the document's height and belongs to no section.
  EXPECT_EQ(Doc.SectionAtY(64, Top, Index), nullptr);
}

TEST_F(Container, FloatHangingBelowTheLastSectionMakesTheDocumentTaller) {
  TStubSection* Para = AddStub(18, 3);
  AddStub(18, 3);
  Para->Float.ImageAlign = ImageAlignLeft;
  Para->Float.BoxWidth = 100;
  Para->Float.BoxHeight = 200;
  EXPECT_EQ(LayOut(), 200);  // not 36: the image reaches further down
}

TEST_F(Container, PaintingALaidOutDocumentAsksOnlySectionsThatMeetTheRectangle) {
  std::vector<TStubSection*> Stubs;
  for (int I = 0; I < 100; ++I) Stubs.push_back(AddStub(20, 1));
  Stubs[10]->Hang = 380;  // paints down to 200 + 400, like a section with a tall float
  // The painted extents are set during layout, so this has to come before painting, and after Hang
  // is set.
  LayOut();
  auto Asked = [&](const TRect& R) {
    for (TStubSection* S : Stubs) S->PaintedAt.clear();
    // Paint returns the bottom of the whole document, 100 x 20, even when few sections are asked.
    EXPECT_EQ(Doc.Paint(Canvas, R, 600, 0, 0), 2000);
    std::vector<int> Tops;
    for (const TStubSection* S : Stubs)
      for (int Y : S->PaintedAt) Tops.push_back(Y);
    return Tops;
  };
  // Far below the float: the sections in view (the one ending at its top edge included, as
  // sections count it), nothing else.
  EXPECT_EQ(Asked(TRect{0, 1500, 600, 1540}), (std::vector<int>{1480, 1500, 1520}));
  // Beside the float: from its section on, since it reaches into view, to the last in view.
  std::vector<int> Beside;
  // These are 17 sections, 200 to 520. Those from 220 to 460 end above the rectangle but are asked
  // too: painting starts at the first section that reaches into view and goes on without gaps.
  for (int Y = 200; Y < 540; Y += 20) Beside.push_back(Y);
  EXPECT_EQ(Asked(TRect{0, 500, 600, 540}), Beside);
}

TEST_F(Container, SectionFailingLayoutIsReportedAndDropped) {
  AddStub(30, 2);
  AddStub(50, 2)->Fails = true;
  AddStub(20, 2);
  // 30 + 20: the failed section's 50 is not counted, and the section after it moves up to 30.
  EXPECT_EQ(LayOut(), 50);
  ASSERT_EQ(Doc.Count(), 2);
  EXPECT_EQ(Doc.SectionTop(1), 30);
  ASSERT_EQ(Scripted.Calls().size(), 1u);
  EXPECT_EQ(Scripted.Calls()[0].Text, "Table has too many Columns");
  EXPECT_EQ(LayOut(), 50);  // gone for good: no second report
  EXPECT_EQ(Scripted.Calls().size(), 1u);
}

TEST_F(Container, CopyingAcrossBlockSectionsGivesEmptyLines) {
  AddStub(18, 6, "first.");
  Doc.AddSection(std::make_unique<TParagraphSpace>());
  Doc.AddSection(std::make_unique<THorzLine>());
  AddStub(18, 7, "second.");
  AddStub(18, 5, "third");
  LayOut();
  // The sections hold positions 0 to 5, 6 to 12 and 13 to 17, so 2 to 8 touches the first two
  // texts and not "third". The space and the rule between them give one empty line each.
  Doc.SelStart = 2;
  Doc.SelEnd = 8;
  Doc.CopyToClipboard();
  EXPECT_EQ(Clipboard().Text(), "first.\r\n\r\n\r\nsecond.\r\n");
  EXPECT_EQ(Doc.ClipBuf, nullptr);
}

TEST_F(Container, LargerBaseSizeMakesBlockSectionsTaller) {
  Doc.AddSection(std::make_unique<TParagraphSpace>());
  Doc.AddSection(std::make_unique<THorzLine>());
  EXPECT_EQ(LayOut(), 34);
  Doc.SetFonts("Arial", "Courier New", 18, 0, 0xFF0000, 0xFFFFFF);
  // At base size 18 the space is 21 high and the rule 30; at 12 they were 14 and 20.
  EXPECT_EQ(LayOut(), 51);
}

TEST_F(Container, BackgroundChangeIsAnnounced) {
  int Calls = 0;
  Doc.OnBackgroundChange = [&](TSectionList& Sender) {
    EXPECT_EQ(&Sender, &Doc);
    ++Calls;
  };
  Doc.SetFonts("Arial", std::string(40, 'c'), 12, 0, 0, 0x00FF00);
  EXPECT_EQ(Calls, 1);
  EXPECT_EQ(Doc.Background, 0x00FF00);
  // The 40-character name is cut to 33.
  EXPECT_EQ(Doc.PreFontName.size(), 33u);
}

TEST_F(Container, PrintCopyDuplicatesSectionsAndSettings) {
  Doc.AddSection(std::make_unique<THeadingSpace>(1));
  Doc.AddSection(std::make_unique<THorzLine>());
  Doc.Background = 0x123456;
  Doc.ShowImages = true;
  Doc.SetBackgroundImage("back.gif");
  TSectionList Copy(Doc);
  ASSERT_EQ(Copy.Count(), 2);
  EXPECT_NE(dynamic_cast<THeadingSpace*>(Copy[0]), nullptr);
  EXPECT_NE(dynamic_cast<THorzLine*>(Copy[1]), nullptr);
  // The copied sections must point to the new list, not to the one they were copied from. The
  // colour and the image switch are carried over, the background image's name is not.
  EXPECT_EQ(Copy[0]->MasterList, &Copy);
  EXPECT_EQ(Copy[0]->BlockHeight, 16);
  EXPECT_EQ(Copy.Background, 0x123456);
  EXPECT_TRUE(Copy.ShowImages);
  EXPECT_FALSE(Copy.BackgroundName.has_value());
}

TEST_F(Container, AddSectionFinishesTextSections) {
  const TMyFont Font;
  Doc.AddSection(std::make_unique<TPreFormated>(0, Font, "", alLeft));
  auto Para = std::make_unique<TSection>(0, Font, "", alLeft);
  Para->AppendText("ab");
  Doc.AddSection(std::move(Para));
  Doc.AddSection(std::make_unique<TSection>(0, Font, "", alLeft));
  Doc.AddSection(nullptr);
  // Four calls, three sections: a null pointer is ignored.
  ASSERT_EQ(Doc.Count(), 3);
  const auto& Pre = static_cast<const TSection&>(*Doc[0]);
  // An empty PRE line holds a space.
  EXPECT_EQ(std::string(Pre.Text.Narrow(), 2), std::string(" \0", 2));
  const auto& P = static_cast<const TSection&>(*Doc[1]);
  EXPECT_EQ(std::string(P.Text.Narrow(), 3), std::string("ab\0", 3));
  EXPECT_EQ(Doc[2]->TextLen, 0);  // an empty plain section stays empty
}

TEST_F(Container, ClearKeepsSettings) {
  AddStub(10, 1);
  Doc.SetBackgroundImage("back.gif");
  Doc.SelStart = 1;
  Doc.SelEnd = 3;
  Doc.Background = 0x00FFFF;
  // Clear drops what belongs to the loaded document: sections, background image and selection. The
  // colour and the base size stay for the next one.
  Doc.Clear();
  EXPECT_EQ(Doc.Count(), 0);
  EXPECT_FALSE(Doc.BackgroundName.has_value());
  EXPECT_EQ(Doc.SelEnd, 0);
  EXPECT_EQ(Doc.Background, 0x00FFFF);
  EXPECT_EQ(Doc.BaseSize, 12);
}

}  // namespace
}  // namespace vellora
