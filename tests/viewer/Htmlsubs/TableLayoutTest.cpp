// Table layout and drawing on the fixed-metrics canvas, with tables built by hand from cells
// of fixed width ranges and heights, so that every number can be worked out from the rules:
// column widths (percentages, the loop that drops them, the room beyond the minimums), row
// heights with spans, vertical alignment, captions, painting with frames and the page-break
// rule, and the cell under a point.

#include <gtest/gtest.h>

#include <initializer_list>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "SectionFixture.h"
#include "viewer/HTMLUn2/Attributes.h"
#include "viewer/Htmlsubs/Table.h"

namespace vellora {
namespace {

// Content of a fixed width range and height that records where it was laid out and painted
// and answers for a link and a caret anywhere inside it.
class TBox : public TSectionBase {
 public:
  TBox(int AMin, int AMax, int AHeight, int32_t Positions = 0, std::string ALink = "")
      : Min(AMin), Max(AMax), Height(AHeight), Link(std::move(ALink)) {
    TextLen = Positions;
  }
  void WidthRange(TCanvas&, int& MinWidth, int& MaxWidth) override {
    MinWidth = Min;
    MaxWidth = Max;
  }
  int Layout(TCanvas& Canvas, int Y, IndentManager& Indents, int& MaxWidth, int32_t& Pos) override {
    BlockHeight = Height;
    TSectionBase::Layout(Canvas, Y, Indents, MaxWidth, Pos);
    LaidOutY = Y;
    LaidOutWidth = Indents.Width;
    Pos += TextLen;
    return Height;
  }
  void ShiftLayout(int DY, int32_t DPos) override {
    TSectionBase::ShiftLayout(DY, DPos);
    LaidOutY += DY;
  }
  int Paint(TCanvas& Canvas, const TRect& ARect, IndentManager& Indents, int X, int Y) override {
    PaintedAt = {X, Y};
    return TSectionBase::Paint(Canvas, ARect, Indents, X, Y);
  }
  bool LinkAt(TCanvas&, int X, int Y, std::string& URL) override {
    AskedAt = {X, Y};
    URL = Link;
    return !Link.empty();
  }
  int32_t CaretAt(TCanvas&, int X, int Y, int& CaretX, int& CaretY, int& CaretHeight,
                  TCell*&) override {
    CaretX = X;
    CaretY = Y;
    CaretHeight = 10;
    return FirstPos;
  }

  int Min, Max, Height;
  std::string Link;
  int LaidOutY = -1, LaidOutWidth = -1;
  TPoint PaintedAt{-1, -1};
  TPoint AskedAt{-1, -1};
};

// Owned, so that a table of cases can keep its attributes beyond the expression that made them.
using TAttrs = std::vector<std::pair<HtmlSymbol, int>>;

TAttributeList Attributes(const TAttrs& Attrs) {
  TAttributeList List;
  for (const auto& [Symbol, Number] : Attrs)
    List.Add(std::make_unique<TAttribute>(Symbol, Number, std::to_string(Number)));
  return List;
}

constexpr int Top = 0, Middle = 1, Bottom = 2;

class TableTest : public SectionTest {
 protected:
  ThtmlTable* NewTable(TAttrs Attrs = {}, uint8_t Justify = 0) {
    auto T = std::make_unique<ThtmlTable>(Doc, Attributes(Attrs), Justify, Today);
    return Add(std::move(T));
  }
  TCellList& NewRow(ThtmlTable& T) { return *T.Rows.Add(std::make_unique<TCellList>()); }
  // A cell whose content needs Min to Max pixels and is Height high.
  TBox* NewCell(TCellList& Row, int Min, int Max, int Height, TAttrs Attrs = {},
                uint8_t VAlign = Top) {
    const TAttributeList List = Attributes(Attrs);
    TCellObj* C = Row.Add(std::make_unique<TCellObj>(&Doc, VAlign, &List, nullptr, Today));
    return Content(*C->Cell, Min, Max, Height);
  }
  TBox* Content(TCell& Cell, int Min, int Max, int Height, int32_t Positions = 0,
                std::string Link = "") {
    Cell.AddSection(std::make_unique<TBox>(Min, Max, Height, Positions, std::move(Link)));
    return static_cast<TBox*>(Cell.Last());
  }
  std::vector<int> RowHeights(const ThtmlTable& T) {
    std::vector<int> H;
    for (int I = 0; I < T.Rows.Count(); ++I) H.push_back(T.RowHeight(I));
    return H;
  }

  bool Today = false;  // tables and cells read WIDTH as a document of today does (pixels)
};

// Default padding and spacing: P 2, S 3, so a cell adds E = 2P + S = 7 to its content's range.
constexpr int E = 7;

struct TWidthCase {
  const char* Name;
  TAttrs TableAttrs;
  std::vector<std::pair<int, int>> Ranges;  // content min and max of the cells of one row
  std::vector<int> Percents;                // WIDTH of each cell, 0 for none
  int Room;                                 // width of the enclosing column
  std::vector<int> Widths;                  // expected column widths
};

TEST_F(TableTest, ColumnWidthsFollowPercentagesAndRanges) {
  const std::vector<TWidthCase> Cases = {
      // Columns needing at most 60 and 70: the narrowest width giving both their share is 200.
      {"percentages without a table width",
       {},
       {{10, 60 - E}, {10, 70 - E}},
       {30, 70},
       600,
       {60, 140}},
      // 30 % and 70 % of 600 - S = 597: 179.1 and 417.9, rounded so they add up to 597.
      {"percentages of a full-width table",
       {{HtmlSymbol::WidthAttr, 100}},
       {{10, 60 - E}, {10, 70 - E}},
       {30, 70},
       600,
       {179, 418}},
      // A WIDTH above 100 is ignored: the columns get their maximums.
      {"table width 500 ignored",
       {{HtmlSymbol::WidthAttr, 500}},
       {{10, 60 - E}, {10, 70 - E}},
       {0, 0},
       600,
       {60, 70}},
      // A cell WIDTH of 100 claims no percentage.
      {"cell width 100 ignored", {}, {{10, 60 - E}, {10, 70 - E}}, {100, 0}, 600, {60, 70}},
      // Minimums wider than the room: exactly the minimums, overflowing.
      {"minimums overflow", {}, {{300 - E, 400}, {300 - E, 400}}, {0, 0}, 400, {300, 300}},
      // WIDTH=50 of 400: three columns of equal maximum share 200 - S = 197 (65.67 each,
      // which rounded alone would make 198).
      {"half of 400 shared by maximums",
       {{HtmlSymbol::WidthAttr, 50}},
       {{10, 40 - E}, {10, 40 - E}, {10, 40 - E}},
       {0, 0, 0},
       400,
       {66, 65, 66}},
      // 10 % of 397 is below the first column's minimum of 100: it loses its percentage and
      // keeps its minimum; the room beyond the minimums goes to the other column.
      {"percentage below its minimum",
       {},
       {{100 - E, 100 - E}, {50 - E, 300 - E}},
       {10, 0},
       400,
       {100, 297}},
      // 60 % (237) is below 250 and drops out; 40 % is scaled to 40 * 147 / 158 = 37 %, and
      // 37 % of 397 (147) fits beside the 250.
      {"percentages scaled to the room left",
       {},
       {{250 - E, 400 - E}, {50 - E, 400 - E}},
       {60, 40},
       400,
       {250, 147}},
      // No percentages, maximums too wide: minimums plus the 397 - 200 beyond them, shared by
      // what each could still use (100 and 300): 49.25 and 147.75.
      {"room beyond the minimums",
       {},
       {{100 - E, 200 - E}, {100 - E, 400 - E}},
       {0, 0},
       400,
       {149, 248}},
  };
  for (const TWidthCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Doc.Clear();
    ThtmlTable* T = NewTable(Case.TableAttrs);
    TCellList& Row = NewRow(*T);
    for (size_t I = 0; I < Case.Ranges.size(); ++I) {
      if (Case.Percents[I])
        NewCell(Row, Case.Ranges[I].first, Case.Ranges[I].second, 10,
                {{HtmlSymbol::WidthAttr, Case.Percents[I]}});
      else
        NewCell(Row, Case.Ranges[I].first, Case.Ranges[I].second, 10);
    }
    LayOut(Case.Room);
    EXPECT_EQ(T->ColumnWidths, Case.Widths);
    EXPECT_EQ(T->BodyWidth, 3 + std::accumulate(Case.Widths.begin(), Case.Widths.end(), 0));
    EXPECT_EQ(MaxWidth, T->BodyWidth);
  }
}

TEST_F(TableTest, PixelWidthsOfDocumentsOfToday) {
  Today = true;
  const std::vector<TWidthCase> Cases = {
      // The column keeps the cell's 100 and the spacing beside it.
      {"a cell's pixel width is kept", {}, {{10, 20}, {10, 20}}, {100, 0}, 600, {103, 27}},
      // Longer content breaks into lines inside it; only a word wider than it widens it.
      {"longer content breaks", {}, {{10, 200}, {10, 20}}, {100, 0}, 600, {103, 27}},
      {"a wider word widens it", {}, {{150, 200}, {10, 20}}, {100, 0}, 600, {157, 27}},
      // 2 x 303 wanted, 397 there: beyond the minimums of 17, each gets half of what is left.
      {"pixel widths share a short room", {}, {{10, 20}, {10, 20}}, {300, 300}, 400, {199, 198}},
      // Minimums filling the room: the pixel widths give way.
      {"no room for pixel widths", {}, {{300 - E, 400}, {10, 20}}, {0, 200}, 300, {300, 17}},
      // The body is 300 wide; its 297 are shared by the columns' maximums.
      {"a table of 300 pixels",
       {{HtmlSymbol::WidthAttr, 300}},
       {{10, 20}, {10, 20}},
       {0, 0},
       600,
       {149, 148}},
      // Wider than the room, as written: it overflows.
      {"a table wider than the room", {{HtmlSymbol::WidthAttr, 800}}, {{10, 20}}, {0}, 600, {797}},
      {"a table narrower than its minimums",
       {{HtmlSymbol::WidthAttr, 100}},
       {{100, 200}},
       {0},
       600,
       {107}},
  };
  for (const TWidthCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Doc.Clear();
    ThtmlTable* T = NewTable(Case.TableAttrs);
    TCellList& Row = NewRow(*T);
    for (size_t I = 0; I < Case.Ranges.size(); ++I)
      NewCell(Row, Case.Ranges[I].first, Case.Ranges[I].second, 10,
              Case.Percents[I] ? TAttrs{{HtmlSymbol::WidthAttr, Case.Percents[I]}} : TAttrs{});
    LayOut(Case.Room);
    EXPECT_EQ(T->ColumnWidths, Case.Widths);
  }
}

TEST_F(TableTest, APixelTableNeedsItsWidthInItsColumn) {
  Today = true;
  ThtmlTable* T = NewTable({{HtmlSymbol::WidthAttr, 300}});
  NewCell(NewRow(*T), 20, 50, 10);
  int Min = 0, Max = 0;
  T->WidthRange(Canvas, Min, Max);
  EXPECT_EQ(Min, 300);
  EXPECT_EQ(Max, 300);
  // Content wider than the width widens it.
  Doc.Clear();
  T = NewTable({{HtmlSymbol::WidthAttr, 300}});
  TCellList& Row = NewRow(*T);
  NewCell(Row, 20, 50, 10);
  NewCell(Row, 400, 500, 10);
  T->WidthRange(Canvas, Min, Max);
  EXPECT_EQ(Min, (20 + E) + (400 + E) + 3 + 2);
  EXPECT_EQ(Max, Min);
}

TEST_F(TableTest, WidthRangeAddsSpacingAndPaddingOnceAndHonoursTheCaption) {
  ThtmlTable* T = NewTable();
  TCellList& Row = NewRow(*T);
  NewCell(Row, 20, 50, 10);
  NewCell(Row, 30, 60, 10);
  int Min = 0, Max = 0;
  T->WidthRange(Canvas, Min, Max);
  EXPECT_EQ(Min, (20 + E) + (30 + E) + 3 + 2);
  EXPECT_EQ(Max, (50 + E) + (60 + E) + 3 + 2);
  Content(*T->Caption->Cell, 300, 400, 10);
  T->WidthRange(Canvas, Min, Max);
  EXPECT_EQ(Min, 300);
  EXPECT_EQ(Max, 300);  // the caption's maximum is not used
}

TEST_F(TableTest, ColumnSpanSpreadsOverSizedColumnsInProportion) {
  ThtmlTable* T = NewTable();
  TCellList& Row0 = NewRow(*T);
  NewCell(Row0, 30 - E, 30 - E, 10);
  NewCell(Row0, 60 - E, 60 - E, 10);
  TCellList& Row1 = NewRow(*T);
  NewCell(Row1, 180 - E, 180 - E, 10, {{HtmlSymbol::ColSpanAttr, 2}});
  std::vector<int> Min, Max;
  int SumMin = 0, SumMax = 0;
  T->ColumnBounds(Canvas, Min, Max, SumMin, SumMax);
  // 180 over 30 and 60: a third and two thirds.
  EXPECT_EQ(Min, (std::vector<int>{60, 120}));
  EXPECT_EQ(Max, (std::vector<int>{60, 120}));
  EXPECT_EQ(SumMin, 180);
  LayOut();
  EXPECT_EQ(T->SpanWidth(*Row1[0], 0), 180);
}

TEST_F(TableTest, SpacingAndPaddingShapeTheCell) {
  // CELLSPACING=100 is held as the widest spacing, 40; CELLPADDING=-1 keeps the default 2.
  ThtmlTable* T = NewTable({{HtmlSymbol::CellSpacingAttr, 100}, {HtmlSymbol::CellPaddingAttr, -1}});
  ASSERT_EQ(T->CellSpacing, 40);
  ASSERT_EQ(T->CellPadding, 2);
  TBox* Box = NewCell(NewRow(*T), 20, 50, 10);
  EXPECT_EQ(LayOut(), 4 + 40 + (4 + 10 + 40) + 40);  // caption space, S, row, S
  EXPECT_EQ(T->ColumnWidths, std::vector<int>{50 + 4 + 40});
  EXPECT_EQ(T->BodyWidth, 40 + 94);
  EXPECT_EQ(Box->LaidOutWidth, 50);      // SpanWidth - 2P - S
  EXPECT_EQ(Box->LaidOutY, 4 + 2 + 40);  // below the caption, S and P in
}

TEST_F(TableTest, RowSpanGrowsItsRowsAndContentIsAligned) {
  ThtmlTable* T = NewTable();
  TCellList& Row0 = NewRow(*T);
  TBox* Tall = NewCell(Row0, 10, 10, 100, {{HtmlSymbol::RowSpanAttr, 2}});
  TBox* Mid = NewCell(Row0, 10, 10, 10, {}, Middle);
  TCellList& Row1 = NewRow(*T);
  TBox* Low = NewCell(Row1, 10, 10, 10, {}, Bottom);
  const int Height = LayOut();
  // Rows of 2P + 10 + S = 17; the span needs 2P + 100 + S = 107 over 34: each row grows by
  // (107 - 34) div 2 + 1 = 37.
  EXPECT_EQ(RowHeights(*T), (std::vector<int>{54, 54}));
  EXPECT_EQ(Row0[0]->SpanHeight, 108);
  EXPECT_EQ(Height, 4 + 3 + 108 + 3);
  EXPECT_EQ(T->BodyHeight, 3 + 108 + 3);
  const int Body = 4;  // below the caption's space
  EXPECT_EQ(Tall->LaidOutY, Body + 5);
  EXPECT_EQ(Mid->LaidOutY, Body + 5 + (54 - 10 - 7) / 2);
  // The last line ends at the bottom padding of its row: 54 - P.
  EXPECT_EQ(Low->LaidOutY, Body + 54 + 5 + 37);
  EXPECT_EQ(Low->LaidOutY + 10, Body + 54 + 54 - 2);
  // The second row sits under the span: its own cell is at position 1.
  EXPECT_EQ(Row1[0]->ColSpan, 0);
  EXPECT_EQ(T->VOffset(*Row1[1]), 37);
}

TEST_F(TableTest, CaptionsTopAndBottomAndAlignment) {
  for (const bool OnTop : {true, false}) {
    SCOPED_TRACE(OnTop ? "top" : "bottom");
    Doc.Clear();
    ThtmlTable* T = NewTable({}, 2);  // centred
    T->CaptionOnTop = OnTop;
    TBox* Caption = Content(*T->Caption->Cell, 200, 300, 20);
    TBox* Cell = NewCell(NewRow(*T), 50, 50, 10);
    EXPECT_EQ(LayOut(600), 4 + 20 + 3 + 17 + 3);
    EXPECT_EQ(T->BodyWidth, 3 + 57);
    EXPECT_EQ(T->TotalWidth, 200);
    EXPECT_EQ(T->AlignIndent, 200);      // (600 - 200) div 2
    EXPECT_EQ(T->BodyIndent, 70 + 200);  // centred under the caption
    EXPECT_EQ(Caption->LaidOutWidth, 200);
    if (OnTop) {
      EXPECT_EQ(Caption->LaidOutY, 4);
      EXPECT_EQ(Cell->LaidOutY, 24 + 5);
    } else {
      EXPECT_EQ(Cell->LaidOutY, 5);
      EXPECT_EQ(Caption->LaidOutY, 3 + 17 + 3 + 4);  // after the body's lower spacing
    }
    Canvas.ClearCalls();
    Doc.Paint(Canvas, {0, 0, 600, 1000}, 600, 10, 0);
    EXPECT_EQ(Caption->PaintedAt.X, 10 + 200);
    EXPECT_EQ(Cell->PaintedAt.X, 10 + 270 + 5);
    EXPECT_EQ(Cell->PaintedAt.Y, Cell->LaidOutY);
  }
}

TEST_F(TableTest, PositionsRunThroughCaptionAndCellsInDocumentOrder) {
  ThtmlTable* T = NewTable();
  T->CaptionOnTop = false;
  TBox* Caption = Content(*T->Caption->Cell, 10, 10, 10, 3);
  TCellList& Row = NewRow(*T);
  TBox* A = NewCell(Row, 10, 10, 10);
  A->TextLen = 5;
  TBox* B = NewCell(Row, 10, 10, 10);
  B->TextLen = 7;
  LayOut();
  EXPECT_EQ(A->FirstPos, 0);
  EXPECT_EQ(B->FirstPos, 5);
  EXPECT_EQ(Caption->FirstPos, 12);
  EXPECT_EQ(T->TextLen, 15);
}

TEST_F(TableTest, PaintsBackgroundsAndFramesButNotEmptyCells) {
  ThtmlTable* T = NewTable({{HtmlSymbol::BorderAttr, 1}});
  TCellList& Row = NewRow(*T);
  NewCell(Row, 43, 43, 10);
  Row.Last()->HasBgColor = true;
  Row.Last()->BgColor = 0x00FF00;
  // An empty cell, with a colour: neither filled nor framed.
  const TAttributeList None;
  Row.Add(std::make_unique<TCellObj>(&Doc, Top, &None))->HasBgColor = true;
  LayOut();
  ASSERT_EQ(T->ColumnWidths, (std::vector<int>{50, 7}));
  // The body starts below the caption's space, at 4: the cell from (10 + S, 4 + S) to
  // (10 + 50, 4 + 17); the body 3 + 50 + 7 wide and 3 + 17 + 3 high.
  const std::vector<std::string> Cell = {
      "FillRect 13,7,60,21 brush=$0200FF00",
      // sunken: dark left and top, light right and bottom
      "MoveTo 13,21",
      "LineTo 13,7 pen=$FFFFFFEF",
      "LineTo 60,7 pen=$FFFFFFEF",
  };
  for (const bool White : {true, false}) {
    SCOPED_TRACE(White ? "white page" : "coloured page");
    Doc.SetBackground(White ? 0xFFFFFF : 0xC0FFFF);
    Canvas.ClearCalls();
    Doc.Paint(Canvas, {0, 0, 600, 1000}, 600, 10, 0);
    const std::string Light = White ? "$00C0C0C0" : "$FFFFFFEB";
    const std::vector<std::string> Expected = {
        Cell[0], Cell[1], Cell[2], Cell[3], "LineTo 60,21 pen=" + Light,
        "LineTo 13,21 pen=" + Light,
        // raised body: light left and top, dark right and bottom
        "MoveTo 10,24", "LineTo 10,4 pen=" + Light, "LineTo 70,4 pen=" + Light,
        "LineTo 70,24 pen=$FFFFFFEF", "LineTo 10,24 pen=$FFFFFFEF"};
    EXPECT_EQ(Canvas.Calls(), Expected);
  }
}

// Painting and hit testing start at the first row a cell reaches into view from: in a long
// table, the rows in view and a row span reaching down from above, nothing else.
TEST_F(TableTest, ALongTableIsPaintedAndHitFromTheRowsInViewAndTheSpansReachingThem) {
  ThtmlTable* T = NewTable();
  std::vector<TBox*> Column0;
  TBox* Span = nullptr;
  for (int I = 0; I < 50; ++I) {
    TCellList& Row = NewRow(*T);
    Column0.push_back(NewCell(Row, 43, 43, 10));
    Column0.back()->Link = "row" + std::to_string(I) + ".htm";
    if (I == 5) Span = NewCell(Row, 43, 43, 150, {{HtmlSymbol::RowSpanAttr, 10}});
  }
  Span->Link = "span.htm";
  LayOut();
  // Rows of 2P + 10 + S = 17 from y 4 (below the caption's space), content 5 further in; the
  // span's 150 fit in its ten rows.
  ASSERT_EQ(RowHeights(*T), std::vector<int>(50, 17));
  const auto Painted = [&](int Top, int Bottom) {
    std::vector<int> Tops;
    for (TBox* Box : Column0) Box->PaintedAt = {-1, -1};
    Span->PaintedAt = {-1, -1};
    Doc.Paint(Canvas, {0, Top, 600, Bottom}, 600, 10, 0);
    for (TBox* Box : Column0)
      if (Box->PaintedAt.Y >= 0) Tops.push_back(Box->PaintedAt.Y);
    if (Span->PaintedAt.Y >= 0) Tops.push_back(Span->PaintedAt.Y);
    return Tops;
  };
  // Row 12 in view: the cells of row 11, whose bottom is its top edge (counted, as cells count
  // it), and of row 12, and the span from row 5 (rows 5 to 14) reaching into it.
  const int Row12 = 4 + 12 * 17;
  EXPECT_EQ(Painted(Row12, Row12 + 17),
            (std::vector<int>{Row12 - 17 + 5, Row12 + 5, 4 + 5 * 17 + 5}));
  // Below the span: only the rows in view.
  const int Row40 = 4 + 40 * 17;
  EXPECT_EQ(Painted(Row40 + 1, Row40 + 17), (std::vector<int>{Row40 + 5}));

  std::string URL;
  EXPECT_TRUE(Doc.LinkAt(Canvas, 10 + 50 + 10, 4 + 13 * 17 + 8, URL));  // the span, in row 13
  EXPECT_EQ(URL, "span.htm");
  EXPECT_TRUE(Doc.LinkAt(Canvas, 20, Row40 + 8, URL));
  EXPECT_EQ(URL, "row40.htm");
  EXPECT_FALSE(Doc.LinkAt(Canvas, 10 + 50 + 10, Row40 + 8, URL));  // no cell there
}

TEST_F(TableTest, PrintingMovesATableThatDoesNotFitToTheNextPage) {
  Doc.Printing = true;
  Doc.CheckPageBreak = true;
  auto* Space = Add(std::make_unique<TBox>(0, 0, 150));
  ThtmlTable* T = NewTable();
  TBox* Cell = NewCell(NewRow(*T), 10, 10, 100);
  LayOut();
  ASSERT_EQ(T->BlockHeight, 4 + 3 + 107 + 3);
  // Page 0..200: the table at 150 would end at 267; it starts 150 below the top.
  Doc.Paint(Canvas, {0, 0, 600, 200}, 600, 0, 0);
  EXPECT_EQ(Cell->PaintedAt.Y, -1);
  EXPECT_EQ(Doc.PageBottom, 150);
  // Starting within 100 of the page top it is painted, even though it runs over.
  Space->Height = 50;
  LayOut();
  Doc.Paint(Canvas, {0, 0, 600, 200}, 600, 0, 0);
  EXPECT_EQ(Cell->PaintedAt.Y, 50 + 4 + 5);
  EXPECT_EQ(Doc.PageBottom, 200);
}

TEST_F(TableTest, LinksAndCaretInsideCells) {
  Add(std::make_unique<TBox>(0, 0, 30));
  ThtmlTable* T = NewTable();
  TCellList& Row0 = NewRow(*T);
  TCell& Left = *Row0.Add(std::make_unique<TCellObj>(&Doc, Top, nullptr))->Cell;
  TBox* A = Content(Left, 43, 43, 20, 4, "a.htm");
  TBox* B = NewCell(Row0, 43, 43, 10, {}, Bottom);
  B->Link = "b.htm";
  LayOut();
  Doc.Paint(Canvas, {0, 0, 600, 1000}, 600, 10, 0);
  ASSERT_EQ(T->DrawnX, 10);
  // Row 0 is 2P + 20 + S = 27 high from the table's y 4 (below the caption's space).
  std::string URL;
  EXPECT_TRUE(Doc.LinkAt(Canvas, 10 + 3 + 2 + 5, 30 + 4 + 5 + 8, URL));
  EXPECT_EQ(URL, "a.htm");
  EXPECT_EQ(A->AskedAt, (TPoint{20, 8}));
  // The second cell's content is pushed down by its bottom alignment: 27 - 10 - 7 = 10.
  EXPECT_TRUE(Doc.LinkAt(Canvas, 10 + 50 + 10, 30 + 4 + 5 + 10 + 1, URL));
  EXPECT_EQ(URL, "b.htm");
  EXPECT_EQ(B->AskedAt.Y, 1);
  // In the spacing left of the body, and right of it: nothing.
  EXPECT_FALSE(Doc.LinkAt(Canvas, 9, 30 + 10, URL));
  EXPECT_FALSE(Doc.LinkAt(Canvas, 10 + 104, 30 + 10, URL));

  int CaretX = 0, CaretY = 0, CaretHeight = 0;
  TCell* InCell = nullptr;
  EXPECT_EQ(Doc.CaretAt(Canvas, 20, 30 + 4 + 5 + 8, CaretX, CaretY, CaretHeight, InCell), 0);
  EXPECT_EQ(CaretY, 30 + 4 + 5 + 8);  // back in document coordinates
  EXPECT_EQ(InCell, &Left);
  InCell = nullptr;
  EXPECT_EQ(Doc.CaretAt(Canvas, 70, 30 + 4 + 5 + 10 + 1, CaretX, CaretY, CaretHeight, InCell), 4);
  EXPECT_EQ(CaretY, 30 + 4 + 5 + 10 + 1);
}

}  // namespace
}  // namespace vellora
