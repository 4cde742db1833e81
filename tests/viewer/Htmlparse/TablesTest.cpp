// Tables as the builder makes them and the model keeps them: the attributes each object reads,
// span expansion into a grid, the column and grid limits with the container dropping the
// table, copies, and the walks over the content in document order. Fixtures under
// fixtures/builder/ (table-*) show whole documents with tables laid out.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/FixedMetricsCanvas.h"
#include "platform/ScriptedDialogs.h"
#include "platform/StringList.h"
#include "tests/support/FixtureDump.h"
#include "tests/support/ReadFile.h"
#include "tests/viewer/Htmlparse/DocumentFixture.h"
#include "tools/htmlinspect/DocumentDump.h"
#include "viewer/Htmlparse/Builder.h"
#include "viewer/Htmlparse/DocumentBuilder.h"
#include "viewer/Htmlsubs/BlockSections.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"
#include "viewer/Htmlsubs/Table.h"

namespace vellora {
namespace {

const std::string Fixtures = std::string(VELLORA_FIXTURES) + "/builder/";

using testing_support::FixtureDump;
using testing_support::ReadFile;
using testing_support::Repeat;

// The texts of a cell's sections joined by "+", a table as "[table]", block sections left
// out.
std::string Content(const TCell& Cell) {
  std::string S;
  for (const auto& Section : Cell) {
    std::string Part;
    if (const auto* Text = dynamic_cast<const TSection*>(Section.get()))
      Part.assign(Text->Text.Narrow(), static_cast<size_t>(Text->TextLen));
    else if (dynamic_cast<const ThtmlTable*>(Section.get()))
      Part = "[table]";
    else
      continue;
    S += (S.empty() ? "" : "+") + Part;
  }
  return S;
}

// One string per row: each cell's content, "-N" for a placeholder of a column span (N its
// row span), "." for one filling a row span.
std::vector<std::string> Grid(const ThtmlTable& Table) {
  std::vector<std::string> Rows;
  for (const auto& Row : Table.Rows) {
    std::string S;
    for (const auto& Obj : *Row) {
      if (!S.empty()) S += ' ';
      if (Obj.ColSpan > 0)
        S += Content(*Obj.Cell);
      else if (Obj.RowSpan > 0)
        S += '-' + std::to_string(Obj.RowSpan);
      else
        S += '.';
    }
    Rows.push_back(S);
  }
  return Rows;
}

using Strings = std::vector<std::string>;

class TablesTest : public testing_support::DocumentTest {
 protected:
  TablesTest() { SetDialogs(&Dialogs); }
  ~TablesTest() override { SetDialogs(nullptr); }
  // The first table among Cell's sections.
  static ThtmlTable* TableIn(const TCell& Cell) {
    for (const auto& Section : Cell)
      if (auto* Table = dynamic_cast<ThtmlTable*>(Section.get())) return Table;
    return nullptr;
  }
  ThtmlTable& Table() {
    ThtmlTable* T = TableIn(Doc);
    if (!T) throw std::runtime_error("no table");
    return *T;
  }
  TCellObj& CellAt(int Row, int Col) { return *(*Table().Rows[Row])[Col]; }
  const TSection& TextIn(const TCellObj& Obj, int I = 0) {
    return dynamic_cast<const TSection&>(*(*Obj.Cell)[I]);
  }

  TScriptedDialogs Dialogs;
};

TEST_F(TablesTest, TableAttributes) {
  const struct {
    const char* Html;
    bool Border;
    int Padding, Spacing, Percent, Justify;
  } Cases[] = {
      {"<TABLE>", false, 2, 3, 0, alLeft},
      {"<TABLE BORDER CELLPADDING=4 CELLSPACING=0 WIDTH=100 ALIGN=Center>", true, 5, 1, 100, 2},
      {"<TABLE BORDER=0 CELLSPACING=100 CELLPADDING=-1 WIDTH=500 ALIGN=right>", false, 2, 40, 0, 3},
      {"<TABLE CELLPADDING=70 CELLSPACING=-1 WIDTH=\"50%\" ALIGN=middle>", false, 50, 3, 50,
       alLeft},
      {"<TABLE BORDER=2 WIDTH=0>", true, 2, 3, 0, alLeft},
      // The largest number is held at the widest too, not wrapped around.
      {"<TABLE CELLPADDING=2147483647 CELLSPACING=2147483647>", false, 50, 40, 0, alLeft},
      {"<CENTER><TABLE>", false, 2, 3, 0, alCenter},  // the justification in force
  };
  for (const auto& C : Cases) {
    BuildText(std::string(C.Html) + "<TD>x</TABLE>");
    const ThtmlTable& T = Table();
    EXPECT_EQ(T.Border, C.Border) << C.Html;
    EXPECT_EQ(T.CellPadding, C.Padding) << C.Html;
    EXPECT_EQ(T.CellSpacing, C.Spacing) << C.Html;
    EXPECT_EQ(T.WidthPercent, C.Percent) << C.Html;
    EXPECT_EQ(T.Justify, C.Justify) << C.Html;
  }
}

TEST_F(TablesTest, CellAttributes) {
  const struct {
    const char* Html;
    int ColSpan, RowSpan, Percent, VAlign;
    bool HasBg;
    TColor Bg;
  } Cases[] = {
      {"<TD COLSPAN=1 ROWSPAN=1>", 1, 1, 0, 1, false, 0},
      {"<TD COLSPAN=0 ROWSPAN=0>", 1, 1, 0, 1, false, 0},
      {"<TD COLSPAN=-2 ROWSPAN=-2>", 1, 1, 0, 1, false, 0},
      {"<TD COLSPAN=3>", 3, 1, 0, 1, false, 0},
      {"<TD WIDTH=100>", 1, 1, 0, 1, false, 0},
      {"<TD WIDTH=99>", 1, 1, 99, 1, false, 0},
      {"<TD WIDTH=\"30%\">", 1, 1, 30, 1, false, 0},
      {"<TD BGCOLOR=red>", 1, 1, 0, 1, true, RGB(255, 0, 0)},
      {"<TD BGCOLOR=\"#00ff00\" BGCOLOR=nonsense>", 1, 1, 0, 1, false, 0},  // the last counts
      {"<TD VALIGN=Bottom>", 1, 1, 0, 2, false, 0},
      {"<TR VALIGN=top><TD>", 1, 1, 0, 0, false, 0},
      {"<TR VALIGN=bottom><TD VALIGN=top>", 1, 1, 0, 0, false, 0},
      {"<TR VALIGN=bottom><TD VALIGN=nonsense>", 1, 1, 0, 2, false, 0},
  };
  for (const auto& C : Cases) {
    BuildText(std::string("<TABLE>") + C.Html + "x</TABLE>");
    const TCellObj& Obj = CellAt(0, 0);
    EXPECT_EQ(Obj.ColSpan, C.ColSpan) << C.Html;
    EXPECT_EQ(Obj.RowSpan, C.RowSpan) << C.Html;
    EXPECT_EQ(Obj.WidthPercent, C.Percent) << C.Html;
    EXPECT_EQ(int{Obj.VAlign}, C.VAlign) << C.Html;
    EXPECT_EQ(bool{Obj.HasBgColor}, C.HasBg) << C.Html;
    EXPECT_EQ(Obj.BgColor, C.Bg) << C.Html;
  }
}

// A declared character set makes the document one of today: a WIDTH without "%" is pixels
// there, and the unquoted 50% keeps its percent sign to say it is not. The same tags in an
// undeclared document read as the design reads them.
TEST_F(TablesTest, WidthsOfDocumentsOfToday) {
  const struct {
    const char* Html;
    bool Today;
    int TablePercent, TablePixels, CellPercent, CellPixels;
  } Cases[] = {
      {"<TABLE WIDTH=600><TD WIDTH=120>", true, 0, 600, 0, 120},
      {"<TABLE WIDTH=600><TD WIDTH=120>", false, 0, 0, 0, 0},
      {"<TABLE WIDTH=100><TD WIDTH=50>", true, 0, 100, 0, 50},
      {"<TABLE WIDTH=100><TD WIDTH=50>", false, 100, 0, 50, 0},
      {"<TABLE WIDTH=90%><TD WIDTH=\"30%\">", true, 90, 0, 30, 0},
      {"<TABLE WIDTH=90 %><TD WIDTH=30%>", false, 90, 0, 30, 0},
      {"<TABLE WIDTH=\"150%\"><TD WIDTH=100%>", true, 0, 0, 0, 0},  // percentages as before
      {"<TABLE WIDTH=99999><TD WIDTH=0>", true, 0, MaxPixelLength, 0, 0},
      {"<TABLE WIDTH=50% WIDTH=400><TD WIDTH=8 WIDTH=\"8%\">", true, 0, 400, 8, 0},
  };
  for (const auto& C : Cases) {
    BuildText(std::string(C.Today ? "<META charset=utf-8>" : "") + C.Html + "x</TABLE>");
    const ThtmlTable& T = Table();
    EXPECT_EQ(T.WidthPercent, C.TablePercent) << C.Html << C.Today;
    EXPECT_EQ(T.WidthPixels, C.TablePixels) << C.Html << C.Today;
    EXPECT_EQ(CellAt(0, 0).WidthPercent, C.CellPercent) << C.Html << C.Today;
    EXPECT_EQ(CellAt(0, 0).WidthPixels, C.CellPixels) << C.Html << C.Today;
  }
}

TEST_F(TablesTest, SpansExpandIntoAGrid) {
  const struct {
    const char* Html;
    Strings Grid;
    int Columns;
  } Cases[] = {
      // ROWSPAN=5 in the second of three rows acts as 2.
      {"<TR><TD>a<TR><TD ROWSPAN=5>b<TD>c<TR><TD>d", {"a", "b c", ". d"}, 2},
      // A block of two by two leaves the second row's first two positions to placeholders.
      {"<TR><TD COLSPAN=2 ROWSPAN=2>a<TD>b<TR><TD>c", {"a -2 b", ". . c"}, 3},
      // A short row under a span at position 3 is padded up to it.
      {"<TR><TD>a<TD>b<TD>c<TD ROWSPAN=2>d<TR><TD>e", {"a b c d", "e . . ."}, 4},
      // Spans from two rows above reach the same row: each keeps its own column.
      {"<TR><TD>x<TD ROWSPAN=3>A<TR><TD ROWSPAN=2>B<TR><TD>c", {"x A", "B .", ". . c"}, 3},
      // Short rows are not padded at the end.
      {"<TR><TD COLSPAN=3>a<TR><TD>b", {"a -1 -1", "b"}, 3},
      {"", {""}, 0},
  };
  for (const auto& C : Cases) {
    BuildText(std::string("<TABLE>") + C.Html + "</TABLE>");
    ThtmlTable& T = Table();
    T.ExpandSpans();
    EXPECT_EQ(Grid(T), C.Grid) << C.Html;
    EXPECT_EQ(T.ColumnCount, C.Columns) << C.Html;
    T.ExpandSpans();  // once only
    EXPECT_EQ(Grid(T), C.Grid) << C.Html;
  }
  BuildText("<TABLE><TR><TD>a<TR><TD ROWSPAN=5>b</TABLE>");
  Table().ExpandSpans();
  EXPECT_EQ(CellAt(1, 0).RowSpan, 1);  // cut at the last row
}

TEST_F(TablesTest, ColumnAndGridLimits) {
  const std::string Cells1000 = "<TR>" + Repeat("<TD>x", 1000);
  const struct {
    std::string Html;
    bool Fails;
  } Cases[] = {
      {Cells1000, false},
      {Cells1000 + "<TD>x", true},
      {"<TR>" + Repeat("<TD>x", 999) + "<TD COLSPAN=2>x", true},
      {"<TD COLSPAN=100000>x", true},
      // Wide spans over many rows: more than a million positions in all.
      {Repeat("<TR><TD COLSPAN=1000>x", 1001), true},
      {"<TR>" + Repeat("<TD ROWSPAN=1001>x", 1000) + Repeat("<TR>", 1000), true},
      // A span in the last column pads every short row below it up to that column.
      {"<TR>" + Repeat("<TD>x", 999) + "<TD ROWSPAN=2000>x" + Repeat("<TR>", 1999), true},
  };
  for (const auto& C : Cases) {
    BuildText("<TABLE>" + C.Html + "</TABLE>");
    if (C.Fails) {
      EXPECT_THROW(Table().ExpandSpans(), EProcessError) << C.Html.substr(0, 40);
    } else {
      EXPECT_NO_THROW(Table().ExpandSpans());
      EXPECT_EQ(Table().ColumnCount, 1000);
    }
  }
}

TEST_F(TablesTest, TooWideATableIsReportedOnceAndTheOutermostDropped) {
  const std::string Wide = "<TABLE><TR>" + Repeat("<TD>x", 1001) + "</TABLE>";
  BuildText("before<TABLE><TD>a<TD><UL><LI>" + Wide + "</UL></TABLE>after");
  LayOut();
  ASSERT_EQ(Dialogs.Calls().size(), 1u);
  EXPECT_EQ(Dialogs.Calls()[0].Text, TooManyColumnsMessage);
  EXPECT_EQ(TableIn(Doc), nullptr);
  ASSERT_EQ(Doc.Count(), 2);
  EXPECT_EQ(Content(Doc), "before+after");
  EXPECT_EQ(Doc[1]->FirstPos, 6);  // the text after it moved up
  LayOut();
  EXPECT_EQ(Dialogs.Calls().size(), 1u);

  Dialogs.ClearCalls();
  BuildText("<TABLE><TR>" + Repeat("<TD>x", 1000) + "</TABLE>");
  LayOut(20000);
  EXPECT_TRUE(Dialogs.Calls().empty());
  EXPECT_EQ(Table().ColumnWidths.size(), 1000u);
}

TEST_F(TablesTest, RowsCellsAndTextOutsideCells) {
  BuildText("<TABLE><TD>a<TD>b<TR><TD>c</TABLE>");
  EXPECT_EQ(Grid(Table()), (Strings{"a b", "c"}));
  // End tags of cells are optional, of rows unknown; tags between cells are skipped.
  BuildText("<TABLE><TR><TD>a</TD><B><TD>b</TD></TR><P><TR><TD>c</TD></TABLE>");
  EXPECT_EQ(Grid(Table()), (Strings{"a b", "c"}));
  BuildText("<TABLE>x<TR><TD>y</TABLE>z");
  EXPECT_EQ(Content(Doc), "x+[table]+z");
  EXPECT_EQ(Grid(Table()), (Strings{"y"}));
  BuildText("<TABLE></TABLE>");  // the one row, empty
  EXPECT_EQ(Grid(Table()), (Strings{""}));
}

TEST_F(TablesTest, HeaderCellsAndAlignment) {
  BuildText("<B><TABLE><TR><TH>h<TD>d<TR ALIGN=right><TD>r<TD ALIGN=left>l<TH>rh</TABLE>after");
  const auto Bold = [](const TSection& S) {
    return (S.FontMarks.begin()->Font()->Style() & fsBold) != 0;
  };
  EXPECT_TRUE(Bold(TextIn(CellAt(0, 0))));
  EXPECT_EQ(TextIn(CellAt(0, 0)).Align, alCenter);
  EXPECT_FALSE(Bold(TextIn(CellAt(0, 1))));
  EXPECT_EQ(TextIn(CellAt(0, 1)).Align, alLeft);
  EXPECT_EQ(TextIn(CellAt(1, 0)).Align, alRight);
  EXPECT_EQ(TextIn(CellAt(1, 1)).Align, alLeft);
  EXPECT_EQ(TextIn(CellAt(1, 2)).Align, alRight);  // the row's alignment beats the header's
  // After the table, bold and alignment are as before it.
  const auto& After = dynamic_cast<const TSection&>(*Doc.Last());
  EXPECT_TRUE(Bold(After));
  EXPECT_EQ(After.Align, alLeft);
}

TEST_F(TablesTest, Captions) {
  BuildText("<TABLE><CAPTION ALIGN=Bottom>c</CAPTION><TD>x</TABLE>");
  EXPECT_FALSE(Table().CaptionOnTop);
  const TCell& Caption = *Table().Caption->Cell;
  ASSERT_EQ(Caption.Count(), 2);
  EXPECT_NE(dynamic_cast<const THeadingSpace*>(Caption[0]), nullptr);
  EXPECT_EQ(Content(Caption), "c");
  EXPECT_EQ(dynamic_cast<const TSection&>(*Caption[1]).Align, alCenter);
  BuildText("<TABLE><CAPTION ALIGN=left>c<TD>x</TABLE>");  // the caption ends at the cell
  EXPECT_TRUE(Table().CaptionOnTop);
  EXPECT_EQ(Content(*Table().Caption->Cell), "c");
  EXPECT_EQ(Grid(Table()), (Strings{"x"}));
}

TEST_F(TablesTest, StructuresNestInCellsAndTablesInLists) {
  BuildText(
      "<TABLE><TD>a<TABLE><TD>b<TD>c</TABLE>d<TD><UL><LI>i</UL><PRE>p</PRE><HR>e</TABLE>f"
      "<UL><LI><TABLE><TD>g</TABLE>h</UL>");
  EXPECT_EQ(Grid(Table()), (Strings{"a+[table]+d i+p+e"}));
  EXPECT_EQ(Grid(*TableIn(*CellAt(0, 0).Cell)), (Strings{"b c"}));
  EXPECT_EQ(Content(Doc), "[table]+f+ +[table]+h");  // the item keeps a line for its marker
  ASSERT_EQ(Doc.Count(), 6);
  EXPECT_NE(dynamic_cast<const TUListItem*>(Doc[3]), nullptr);
  ASSERT_NE(dynamic_cast<ThtmlTable*>(Doc[4]), nullptr);
  EXPECT_EQ(Grid(*dynamic_cast<ThtmlTable*>(Doc[4])), (Strings{"g"}));
}

TEST_F(TablesTest, AListCutShortInACellLeavesTheMarkToTheTable) {
  BuildText("<TABLE><TD><UL><LI>a<OL><LI>b<TD>c<TR><TD><DL><DD>d</TABLE>after");
  EXPECT_EQ(Grid(Table()), (Strings{"a+b c", "d"}));
  EXPECT_EQ(Content(Doc), "[table]+after");
}

TEST_F(TablesTest, TablesNestedTooDeeplyAreReadFlat) {
  constexpr int Max = TDocumentBuilder::MaxTableNesting;
  BuildText(Repeat("<TABLE><TD>", Max + 2) + "deep" + Repeat("</TABLE>", Max + 2) + "after");
  const TCell* Cell = &Doc;
  for (int Depth = 0; Depth < Max; ++Depth) {
    const ThtmlTable* T = TableIn(*Cell);
    ASSERT_NE(T, nullptr) << Depth;
    Cell = (*T->Rows[0])[0]->Cell.get();
  }
  EXPECT_EQ(Content(*Cell), "deep");
  EXPECT_EQ(Content(Doc), "[table]+after");
  LayOut();
  // However deep, building, layout, painting, the queries and destruction stay within the
  // stack and take time linear in the document.
  for (const std::string& Deep : {Repeat("<TABLE><TR><TD><UL><LI>", 20000) + "x",
                                  Repeat("<TABLE><TD>line<TD>", 100000) + "x"}) {
    BuildText(Deep);
    LayOut();
    Doc.Paint(Screen, TRect{0, 0, 600, 30000}, 600, 0, 0);
    std::string URL;
    Doc.LinkAt(Screen, 300, 2000, URL);
    EXPECT_GE(Doc.FindText(0, "x", true), 0);
  }
}

TEST_F(TablesTest, SearchCopyAndCaretFollowTheDocumentOrder) {
  BuildText(
      "<TABLE><CAPTION ALIGN=bottom>cap</CAPTION><TD>one<TD ROWSPAN=2>two<TR><TD>three"
      "</TABLE>end");
  LayOut();
  const ThtmlTable& T = Table();
  const int32_t One = Doc.FindText(0, "one", false);
  const int32_t Two = Doc.FindText(0, "two", false);
  const int32_t Three = Doc.FindText(0, "three", false);
  const int32_t Cap = Doc.FindText(0, "cap", false);
  EXPECT_EQ(One, T.FirstPos);
  EXPECT_LT(One, Two);
  EXPECT_LT(Two, Three);
  EXPECT_LT(Three, Cap);  // the caption at the bottom comes last
  EXPECT_EQ(Doc.FindText(Cap + 1, "one", false), -1);
  EXPECT_EQ(Doc.FindText(0, "end", false), T.FirstPos + T.TextLen);

  Doc.SelStart = One;
  Doc.SelEnd = Cap + 3;
  Clipboard().SetText("");
  Doc.CopyToClipboard();
  const std::string Copied = Clipboard().Text();
  const auto At = [&](const char* Word) { return Copied.find(Word); };
  ASSERT_NE(At("cap"), std::string::npos) << Copied;
  EXPECT_LT(At("one"), At("two"));
  EXPECT_LT(At("two"), At("three"));
  EXPECT_LT(At("three"), At("cap"));
  EXPECT_EQ(At("end"), std::string::npos);

  int X = 0, Y = 0;
  ASSERT_TRUE(Doc.CaretPoint(Screen, Three, X, Y));
  int CX = 0, CY = 0, CH = 0;
  TCell* InCell = nullptr;
  EXPECT_EQ(Doc.CaretAt(Screen, X + 1, Y + 1, CX, CY, CH, InCell), Three);
  EXPECT_EQ(InCell, CellAt(1, 0).Cell.get());
  EXPECT_FALSE(Doc.CaretPoint(Screen, T.FirstPos + T.TextLen + 5, X, Y));
}

TEST_F(TablesTest, LinksInCellsAreFound) {
  BuildText("<TABLE BORDER><TD>plain<TD><A HREF=\"in.htm\">link</A></TABLE>");
  LayOut();
  Doc.Paint(Screen, TRect{0, 0, 600, 400}, 600, 0, 0);  // hit testing goes by the last paint
  const ThtmlTable& T = Table();
  // Where the cells' text starts: after the spacing and padding, at the content's top.
  const int Y = T.TopY + T.CaptionHeight + T.CellSpacing + T.CellPadding + 2;
  const int Second = T.DrawnX + T.ColumnWidths[0] + T.CellSpacing + T.CellPadding;
  std::string URL;
  EXPECT_TRUE(Doc.LinkAt(Screen, Second + 2, Y, URL));
  EXPECT_EQ(URL, "in.htm");
  EXPECT_FALSE(Doc.LinkAt(Screen, T.DrawnX + T.CellSpacing + T.CellPadding + 2, Y, URL));
}

TEST_F(TablesTest, CopiesKeepTheGridAndContentButNotCellColours) {
  BuildText(
      "<TABLE BORDER CELLPADDING=5><CAPTION ALIGN=bottom>c</CAPTION>"
      "<TD BGCOLOR=red COLSPAN=2 WIDTH=40%>a<TR><TD>b<TD BGCOLOR=blue VALIGN=top>d</TABLE>");
  LayOut();
  const ThtmlTable& T = Table();
  TSectionList Copy(Doc);
  const ThtmlTable* C = TableIn(Copy);
  ASSERT_NE(C, nullptr);
  EXPECT_EQ(Grid(*C), Grid(T));
  EXPECT_TRUE(C->SpansDone);
  EXPECT_EQ(C->ColumnCount, 2);
  EXPECT_EQ(C->ColumnWidths, T.ColumnWidths);
  EXPECT_EQ(C->CellPadding, 6);
  EXPECT_TRUE(C->Border);
  EXPECT_FALSE(C->CaptionOnTop);
  EXPECT_EQ(Content(*C->Caption->Cell), "c");
  const TCellObj& A = *(*C->Rows[0])[0];
  const TCellObj& D = *(*C->Rows[1])[1];
  EXPECT_EQ(A.WidthPercent, 40);
  EXPECT_EQ(int{D.VAlign}, 0);
  EXPECT_FALSE(A.HasBgColor);
  EXPECT_FALSE(D.HasBgColor);
  EXPECT_TRUE(CellAt(0, 0).HasBgColor);        // the original keeps its colours
  EXPECT_EQ((*C->Rows[0])[1]->Cell, nullptr);  // placeholders stay without content
  EXPECT_NE(A.Cell->MasterList, T.Rows[0]->Get(0)->Cell->MasterList);
  // The copy lays out as the original does.
  int MaxWidth = 0;
  int32_t Pos = 0;
  Copy.Layout(Screen, 0, 600, MaxWidth, Pos);
  EXPECT_EQ(C->BlockHeight, T.BlockHeight);
}

// A read that fails inside a table (an open comment in a buffer) ends the tables where it
// stands: the cells read so far stay in the document, which lays out as any other.
TEST_F(TablesTest, AReadFailingInsideATableKeepsWhatCameBefore) {
  const struct {
    const char* Html;
    const char* Kept;  // a word read before the failure, or "" for none
  } Cases[] = {
      {"<TABLE><<!", ""},
      {"<TABLE><TR><TD>kept<!-- never closed", "kept"},
      {"<TABLE><CAPTION>kept<!--", "kept"},
      {"<TABLE><TR><TD><TABLE><TR><TD>kept<!--", "kept"},
      {"<TABLE>kept<!--", "kept"},
  };
  for (const auto& C : Cases) {
    EXPECT_THROW(BuildText(C.Html), EParseError) << C.Html;
    EXPECT_NO_THROW(LayOut()) << C.Html;
    ASSERT_NE(TableIn(Doc), nullptr) << C.Html;
    if (*C.Kept) {
      EXPECT_NE(Doc.FindText(0, C.Kept, false), -1) << C.Html;
    }
  }
}

class TableDump : public TablesTest, public testing::WithParamInterface<const char*> {};

TEST_P(TableDump, MatchesTheExpectedDump) {
  const std::string Name = GetParam();
  EXPECT_EQ(FixtureDump(Fixtures + Name + ".htm", Screen), ReadFile(Fixtures + Name + ".dump"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, TableDump,
                         testing::Values("table-spans", "table-caption-nesting"),
                         [](const auto& Info) {
                           std::string N = Info.param;
                           for (char& C : N)
                             if (C == '-') C = '_';
                           return N;
                         });

}  // namespace
}  // namespace vellora
