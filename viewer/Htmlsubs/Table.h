#pragma once
// ThtmlTable: a TABLE element, one block section of its enclosing cell. The table owns its rows
// (TCellList), a row owns its cell objects (TCellObj) in column order, and each cell object
// owns a TCell holding the cell's own sections, so that tables nest. A separate caption cell
// object holds the CAPTION.
//
// Model, attributes, span expansion, copying and the walks over the content are in Table.cpp;
// column widths, row heights and placement in TableLayout.cpp; painting and hit testing in
// TablePaint.cpp.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Color.h"
#include "viewer/HTMLUn2/Attributes.h"
#include "viewer/HTMLUn2/FreeList.h"
#include "viewer/Htmlsubs/Cell.h"
#include "viewer/Htmlsubs/SectionBase.h"

namespace vellora {

// Columns after span expansion; a wider table cannot be laid out.
constexpr int MaxTableColumns = 1000;
// Positions of the expanded grid (cells and placeholders of all rows together), so that wide
// spans over many rows cannot exhaust memory.
constexpr int MaxTableGridPositions = 1000000;
constexpr const char* TooManyColumnsMessage = "Table has too many Columns";

// How the reader turns a colour attribute into a colour (nothing when not understood).
using TColorReader = std::optional<TColor> (*)(std::string_view Value);

// One cell of a row. ColSpan 0 marks a placeholder that fills a spanned position; placeholders
// are many in wide spans, so they have no TCell (Cell is null): test HasSections() or ColSpan
// before reaching into Cell.
class TCellObj {
 public:
  // Master may be null only for placeholders. COLSPAN, ROWSPAN, WIDTH and BGCOLOR are read
  // from Attributes (BGCOLOR only when ReadColor is given). WIDTH is a percentage up to 99;
  // in a document of today (Today) only with "%", and without it pixels.
  TCellObj(TSectionList* Master, uint8_t AVAlign, const TAttributeList* Attributes,
           TColorReader ReadColor = nullptr, bool Today = false);
  // Content and attributes for Master; no layout results, and no background colour, so
  // printed copies show cells without their colours.
  std::unique_ptr<TCellObj> Duplicate(TSectionList& Master) const;

  bool HasSections() const { return Cell && Cell->Count() > 0; }

  // A table holds one for every position of its grid: the small fields share their bytes.
  std::unique_ptr<TCell> Cell;  // null in placeholders
  int ColSpan = 1;              // columns spanned; 0 in placeholders
  int RowSpan = 1;              // rows spanned; 0 in placeholders that fill row spans
  int SpanHeight = 0;           // total height of the rows it spans (layout)
  int ContentHeight = 0;        // height of its laid-out content (layout)
  TColor BgColor = 0;
  // WIDTH of its frame in pixels (documents of today, at most MaxPixelLength), 0 when absent.
  int16_t WidthPixels = 0;
  uint8_t WidthPercent = 0;  // WIDTH as a percentage (below 100), 0 when absent
  uint8_t VAlign : 2 = 0;    // 0 top, 1 middle, 2 bottom
  bool HasBgColor : 1 = false;
  bool Measured : 1 = false;  // laid out at its span width by the layout under way (layout)
};

static_assert(sizeof(TCellObj) <= 32);

// A cell object that fills a position covered by a span: no content, ColSpan 0.
TCellObj PlaceholderCell(int RowSpan);

// One row: its cell objects in column order, held in one block (a long table has thousands of
// rows of a few cells: a block for each cell object and a list of pointers to them would cost
// more than the cell objects themselves). Pointers to a row's cell objects hold until the row
// changes; destroying the row destroys them in column order.
class TCellList {
 public:
  TCellList() = default;
  TCellList(const TCellList&) = delete;
  TCellList& operator=(const TCellList&) = delete;

  std::unique_ptr<TCellList> Duplicate(TSectionList& Master) const;

  int Count() const { return static_cast<int>(Cells.size()); }
  bool Empty() const { return Cells.empty(); }
  TCellObj* operator[](int Index) { return &Cells[static_cast<size_t>(Index)]; }
  const TCellObj* operator[](int Index) const { return &Cells[static_cast<size_t>(Index)]; }
  TCellObj* Get(int Index) { return (*this)[Index]; }
  const TCellObj* Get(int Index) const { return (*this)[Index]; }
  TCellObj* Last() { return Cells.empty() ? nullptr : &Cells.back(); }
  TCellObj* begin() { return Cells.data(); }
  TCellObj* end() { return Cells.data() + Cells.size(); }
  const TCellObj* begin() const { return Cells.data(); }
  const TCellObj* end() const { return Cells.data() + Cells.size(); }

  // Moves the cell object to the end of the row.
  TCellObj* Add(TCellObj&& Obj) { return &Cells.emplace_back(std::move(Obj)); }
  TCellObj* Add(std::unique_ptr<TCellObj> Obj) { return Add(std::move(*Obj)); }
  // Takes every cell object out of the row, in order.
  std::vector<TCellObj> TakeAll() { return std::exchange(Cells, {}); }
  // Gives back the room kept for more cells, once the row is complete.
  void ShrinkToFit() { Cells.shrink_to_fit(); }

 private:
  std::vector<TCellObj> Cells;
};

class ThtmlTable : public TSectionBase {
 public:
  // ALIGN, BORDER, CELLPADDING, CELLSPACING and WIDTH are read from Attributes; Justify
  // starts as the justification in force. WIDTH is a percentage up to 100; in a document of
  // today (Today) only with "%", and without it pixels. The caption's cell starts with a small
  // heading space.
  ThtmlTable(TSectionList& Master, const TAttributeList& Attributes, uint8_t AJustify,
             bool Today = false);
  ~ThtmlTable() override;

  // Content, attributes and the expanded grid with its column results; the copy does not
  // expand its spans again.
  std::unique_ptr<TSectionBase> Duplicate(TSectionList& Master) const override;
  void CopySelection() override;
  int32_t FindText(int32_t From, const std::string& ToFind, bool MatchCase) override;
  bool CaretPoint(TCanvas& Canvas, int32_t Pos, int& X, int& Y) override;
  void RefreshFonts() override;

  // TableLayout.cpp
  int Layout(TCanvas& Canvas, int Y, IndentManager& Indents, int& MaxWidth, int32_t& Pos) override;
  // The caption and every cell that layout placed (those with sections) move with the table.
  void ShiftLayout(int DY, int32_t DPos) override;
  void WidthRange(TCanvas& Canvas, int& MinWidth, int& MaxWidth) override;
  // The minimum and maximum of every column and their sums; sets ColumnPercents, ColumnPixels
  // and CaptionMinWidth. Expands the spans first when that has not been done (which may raise
  // EProcessError).
  void ColumnBounds(TCanvas& Canvas, std::vector<int>& MinWidths, std::vector<int>& MaxWidths,
                    int& SumMin, int& SumMax);

  // TablePaint.cpp
  int Paint(TCanvas& Canvas, const TRect& ARect, IndentManager& Indents, int X, int Y) override;
  bool LinkAt(TCanvas& Canvas, int X, int Y, std::string& URL) override;
  int32_t CaretAt(TCanvas& Canvas, int X, int Y, int& CaretX, int& CaretY, int& CaretHeight,
                  TCell*& InCell) override;
  // The first row from which on a cell may reach Y or below (Y from the top of the body's
  // first row), with its top there; rows above it are passed over by painting and hit testing,
  // so that both cost the same in a table of any length. Row 0 before a layout.
  int FirstRowReaching(int Y, int& RowTop) const;
  // What the last layout gives a cell object C in column Column: the total width of the
  // columns it spans, and the vertical offset of its content for its alignment (0 without
  // sections). Worked out where they are needed, so that cell objects stay small.
  int SpanWidth(const TCellObj& C, int Column) const;
  int VOffset(const TCellObj& C) const;
  // The height of row Row in the last layout (0 before one), from the rows' tops.
  int RowHeight(int Row) const;
  // The 3-D frame line pair of the body (raised) and of each cell (sunken).
  static void DrawFrame(const TSectionList* Master, TCanvas& Canvas, int X1, int Y1, int X2, int Y2,
                        bool Raised);

  // Turns spans into a regular grid: a cell spanning n columns is followed by n - 1
  // placeholders, one spanning m rows has a placeholder below it in each of the m - 1 rows
  // (row spans are cut at the last row). Sets ColumnCount. Raises EProcessError with
  // TooManyColumnsMessage beyond MaxTableColumns columns or MaxTableGridPositions positions.
  // Runs once; later calls do nothing.
  void ExpandSpans();

  // Whether WIDTH gave the table a width of its own, which it fills.
  bool HasOwnWidth() const { return WidthPercent > 0 || WidthPixels > 0; }

  TFreeList<TCellList> Rows;
  std::unique_ptr<TCellObj> Caption;
  bool SpansDone = false;
  bool Border = false;
  bool CaptionOnTop = true;
  int BodyIndent = 0;     // x of the body from the left boundary (layout)
  int AlignIndent = 0;    // x of the whole table for its alignment (layout)
  uint8_t Justify = 0;    // 2 centre, 3 right, anything else left
  int ColumnCount = 0;    // after span expansion
  int BodyWidth = 0;      // (layout)
  int TotalWidth = 0;     // the larger of BodyWidth and CaptionMinWidth (layout)
  int WidthPercent = 0;   // of the available width, 0 when absent
  int WidthPixels = 0;    // the body's width (documents of today), 0 when absent
  int CaptionHeight = 0;  // (layout)
  int BodyHeight = 0;     // with its two outer spacings (layout)
  // One more than the attributes: the extra pixel leaves room for the frame lines.
  int CellPadding = 2;
  int CellSpacing = 3;
  int CaptionMinWidth = 0;
  std::vector<int> ColumnWidths;    // final width of each column (layout)
  std::vector<int> ColumnPercents;  // percentage claimed by each column (layout)
  // Width each column keeps when there is room: its widest pixel cell and spacing (layout).
  std::vector<int> ColumnPixels;
  // From the top of the body's first row: each row's top, and the lowest bottom of any cell
  // starting in it or a row above (layout).
  std::vector<int> RowTops;
  std::vector<int> RowReaches;
  int DrawnX = 0;      // x of the body's left edge at the last paint
  int32_t DrawnY = 0;  // y of the table's top at the last paint

 private:
  // What ColumnBounds found in the layout pass Pass (LayoutPass.h), ColumnPercents as it left
  // them: layout changes them afterwards.
  struct TBoundsCache {
    uint64_t Pass = 0;
    std::vector<int> MinWidths, MaxWidths, Percents, Pixels;
    int SumMin = 0, SumMax = 0, CaptionMinWidth = 0;
  };
  TBoundsCache Bounds;
};

}  // namespace vellora
