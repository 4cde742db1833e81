#include "viewer/Htmlsubs/Table.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "viewer/Htmlsubs/BlockSections.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

[[noreturn]] void TooManyColumns() {
  throw EProcessError(TooManyColumnsMessage);
}

// The cells of the table in document order: the caption when on top, every cell object row by
// row, then the caption when at the bottom. Placeholders have no content and are passed over.
// Stops at the first cell for which Visit returns true.
template <class F>
bool AnyCellInOrder(const ThtmlTable& Table, F&& Visit) {
  if (Table.CaptionOnTop && Visit(*Table.Caption->Cell)) return true;
  for (const auto& Row : Table.Rows)
    for (const TCellObj& Obj : *Row)
      if (Obj.Cell && Visit(*Obj.Cell)) return true;
  return !Table.CaptionOnTop && Visit(*Table.Caption->Cell);
}

// WIDTH: the design reads a number from 1 to MaxPercent as a percentage, written with "%" or
// not. A document of today reads it so only with "%"; without, it is Pixels. The last WIDTH
// given wins.
void ReadWidth(const TAttribute& A, bool Today, int MaxPercent, int& Percent, int& Pixels) {
  const TLength Length = Today ? LengthOf(A) : TLength{A.Number, true};
  if (Length.Value < 1 || (Length.Percent && Length.Value > MaxPercent)) return;
  Percent = Length.Percent ? Length.Value : 0;
  Pixels = Length.Percent ? 0 : Length.Value;
}

}  // namespace

TCellObj::TCellObj(TSectionList* Master, uint8_t AVAlign, const TAttributeList* Attributes,
                   TColorReader ReadColor, bool Today)
    : VAlign(AVAlign) {
  if (Master) Cell = std::make_unique<TCell>(Master);
  if (!Attributes) return;
  for (const auto& A : *Attributes) {
    switch (A->Symbol) {
      case HtmlSymbol::ColSpanAttr:
        if (A->Number > 1) ColSpan = A->Number;
        break;
      case HtmlSymbol::RowSpanAttr:
        if (A->Number > 1) RowSpan = A->Number;
        break;
      case HtmlSymbol::WidthAttr: {
        int Percent = WidthPercent, Pixels = WidthPixels;
        ReadWidth(*A, Today, 99, Percent, Pixels);
        WidthPercent = static_cast<uint8_t>(Percent);
        WidthPixels = static_cast<int16_t>(Pixels);
      } break;
      case HtmlSymbol::BgColorAttr:
        if (ReadColor) {
          const auto Color = ReadColor(A->Text);
          HasBgColor = Color.has_value();
          BgColor = Color.value_or(0);
        }
        break;
      default:
        break;
    }
  }
}

std::unique_ptr<TCellObj> TCellObj::Duplicate(TSectionList& Master) const {
  auto Copy = std::make_unique<TCellObj>(nullptr, VAlign, nullptr);
  if (Cell) Copy->Cell = std::make_unique<TCell>(&Master, *Cell);
  Copy->ColSpan = ColSpan;
  Copy->RowSpan = RowSpan;
  Copy->SpanHeight = SpanHeight;
  Copy->ContentHeight = ContentHeight;
  Copy->WidthPercent = WidthPercent;
  Copy->WidthPixels = WidthPixels;
  return Copy;
}

TCellObj PlaceholderCell(int RowSpan) {
  TCellObj Placeholder(nullptr, 0, nullptr);
  Placeholder.ColSpan = 0;
  Placeholder.RowSpan = RowSpan;
  return Placeholder;
}

std::unique_ptr<TCellList> TCellList::Duplicate(TSectionList& Master) const {
  auto Copy = std::make_unique<TCellList>();
  for (const TCellObj& Obj : *this) Copy->Add(Obj.Duplicate(Master));
  return Copy;
}

ThtmlTable::ThtmlTable(TSectionList& Master, const TAttributeList& Attributes, uint8_t AJustify,
                       bool Today)
    : Caption(std::make_unique<TCellObj>(&Master, 0, nullptr)), Justify(AJustify) {
  MasterList = &Master;
  Caption->Cell->AddSection(std::make_unique<THeadingSpace>(6));
  for (const auto& A : Attributes) {
    switch (A->Symbol) {
      case HtmlSymbol::AlignAttr:
        if (CompareText(A->Text, "CENTER") == 0)
          Justify = 2;
        else if (CompareText(A->Text, "RIGHT") == 0)
          Justify = 3;
        break;
      case HtmlSymbol::BorderAttr:
        Border = A->Number != 0;
        break;
      case HtmlSymbol::CellPaddingAttr:
        if (A->Number >= 0) CellPadding = std::min(A->Number, 49) + 1;
        break;
      case HtmlSymbol::CellSpacingAttr:
        if (A->Number >= 0) CellSpacing = std::min(A->Number, 39) + 1;
        break;
      case HtmlSymbol::WidthAttr:
        ReadWidth(*A, Today, 100, WidthPercent, WidthPixels);
        break;
      default:
        break;
    }
  }
}

ThtmlTable::~ThtmlTable() {
  Rows.Clear();
  Caption.reset();
}

std::unique_ptr<TSectionBase> ThtmlTable::Duplicate(TSectionList& Master) const {
  auto Copy = std::make_unique<ThtmlTable>(Master, TAttributeList(), Justify);
  Copy->BlockHeight = BlockHeight;
  for (const auto& Row : Rows) Copy->Rows.Add(Row->Duplicate(Master));
  Copy->Caption = Caption->Duplicate(Master);
  Copy->SpansDone = SpansDone;
  Copy->Border = Border;
  Copy->CaptionOnTop = CaptionOnTop;
  Copy->BodyIndent = BodyIndent;
  Copy->AlignIndent = AlignIndent;
  Copy->ColumnCount = ColumnCount;
  Copy->BodyWidth = BodyWidth;
  Copy->TotalWidth = TotalWidth;
  Copy->WidthPercent = WidthPercent;
  Copy->WidthPixels = WidthPixels;
  Copy->CaptionHeight = CaptionHeight;
  Copy->BodyHeight = BodyHeight;
  Copy->CellPadding = CellPadding;
  Copy->CellSpacing = CellSpacing;
  Copy->CaptionMinWidth = CaptionMinWidth;
  Copy->ColumnWidths = ColumnWidths;
  Copy->ColumnPercents = ColumnPercents;
  Copy->ColumnPixels = ColumnPixels;
  return Copy;
}

void ThtmlTable::ExpandSpans() {
  if (SpansDone) return;
  // Column spans. The limits are checked before anything is made, so that no span, however
  // wide, allocates more than the bounded grid.
  int64_t Positions = 0;
  int64_t Widest = 0;
  bool AnyRowSpan = false;
  std::vector<bool> SpansColumns(static_cast<size_t>(Rows.Count()));
  for (int I = 0; I < Rows.Count(); ++I) {
    int64_t Width = 0;
    for (const TCellObj& Obj : *Rows[I]) {
      Width += std::max(Obj.ColSpan, 1);
      AnyRowSpan = AnyRowSpan || Obj.RowSpan > 1;
    }
    Positions += Width;
    if (Width > MaxTableColumns || Positions > MaxTableGridPositions) TooManyColumns();
    SpansColumns[static_cast<size_t>(I)] = Width > Rows[I]->Count();
    Widest = std::max(Widest, Width);
  }
  for (int I = 0; I < Rows.Count(); ++I) {
    if (!SpansColumns[static_cast<size_t>(I)]) continue;  // nothing to fill in
    TCellList* Row = Rows[I];
    std::vector<TCellObj> Cells = Row->TakeAll();
    for (TCellObj& Obj : Cells) {
      const int Span = Obj.ColSpan;
      const int RowSpan = Obj.RowSpan;
      Row->Add(std::move(Obj));
      // A cell spanning columns and rows reserves a whole block: its placeholders span too.
      for (int K = 1; K < Span; ++K) Row->Add(PlaceholderCell(RowSpan));
    }
  }

  if (!AnyRowSpan) {  // the rows are as wide as their cells make them
    ColumnCount = static_cast<int>(Widest);
    SpansDone = true;
    return;
  }
  // Row spans. Each row is finished before its own spans reach down: the positions covered
  // from above become placeholders in column order, the row's cells fill the others, and a
  // row too short for a covered position is padded up to it.
  const int R = Rows.Count();
  std::vector<std::vector<int>> Covered(static_cast<size_t>(R));
  int Longest = 0;
  for (int I = 0; I < R; ++I) {
    TCellList& Row = *Rows[I];
    auto& Below = Covered[static_cast<size_t>(I)];
    if (!Below.empty()) {
      std::sort(Below.begin(), Below.end());
      std::vector<TCellObj> Cells = Row.TakeAll();
      size_t Next = 0;
      for (const int J : Below) {
        while (Row.Count() < J)
          Row.Add(Next < Cells.size() ? std::move(Cells[Next++]) : PlaceholderCell(0));
        Row.Add(PlaceholderCell(0));
      }
      while (Next < Cells.size()) Row.Add(std::move(Cells[Next++]));
      // The padding is new to the grid too (the covered positions were counted above).
      Positions += Row.Count() - static_cast<int64_t>(Cells.size() + Below.size());
      std::vector<int>().swap(Below);
    }
    if (Row.Count() > MaxTableColumns || Positions > MaxTableGridPositions) TooManyColumns();
    Longest = std::max(Longest, Row.Count());
    for (int J = 0; J < Row.Count(); ++J) {
      TCellObj& Obj = *Row[J];
      Obj.RowSpan = std::min(Obj.RowSpan, R - I);
      if (Obj.RowSpan <= 1) continue;
      // Every covered position becomes one more position of the grid.
      Positions += Obj.RowSpan - 1;
      if (Positions > MaxTableGridPositions) TooManyColumns();
      for (int K = I + 1; K < I + Obj.RowSpan; ++K) Covered[static_cast<size_t>(K)].push_back(J);
    }
  }
  ColumnCount = Longest;
  SpansDone = true;
}

void ThtmlTable::CopySelection() {
  AnyCellInOrder(*this, [](TCell& Cell) {
    Cell.CopySelection();
    return false;
  });
}

int32_t ThtmlTable::FindText(int32_t From, const std::string& ToFind, bool MatchCase) {
  int32_t Found = -1;
  AnyCellInOrder(*this, [&](TCell& Cell) {
    Found = Cell.FindText(From, ToFind, MatchCase);
    return Found >= 0;
  });
  return Found;
}

bool ThtmlTable::CaretPoint(TCanvas& Canvas, int32_t Pos, int& X, int& Y) {
  if (TextLen == 0 || Pos > FirstPos + TextLen) return false;
  return AnyCellInOrder(*this, [&](TCell& Cell) { return Cell.CaretPoint(Canvas, Pos, X, Y); });
}

void ThtmlTable::RefreshFonts() {
  AnyCellInOrder(*this, [](TCell& Cell) {
    Cell.RefreshFonts();
    return false;
  });
}

}  // namespace vellora
