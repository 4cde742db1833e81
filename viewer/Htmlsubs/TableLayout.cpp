// Table layout: the width range of every column from its cells (narrow spans first), the
// choice of column widths for the room available (percentages while they fit, then the room
// beyond the minimums shared by what each column could still use), row heights with row
// spans, the placement of the cells' content for its vertical alignment, and the caption
// above or below the body.
//
// Geometry of a cell: each column width and row height includes a gap of CellSpacing (S) on
// its left or top; the frame and background start after it, the content CellPadding (P)
// further in, its span's width - 2P - S wide. The body ends with one more gap on the right and
// below.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/MulDiv.h"
#include "viewer/Htmlsubs/IndentManager.h"
#include "viewer/Htmlsubs/LayoutPass.h"
#include "viewer/Htmlsubs/Table.h"

namespace vellora {
namespace {

// A × B ÷ C rounded to the nearest; a share of a whole of nothing is nothing.
int Scale(int64_t A, int B, int C) {
  if (C == 0) return 0;
  return MulDiv(static_cast<int>(std::clamp<int64_t>(A, INT32_MIN, INT32_MAX)), B, C);
}

// Gives every column that Takes its part of Total in proportion to Weight, Whole being the sum
// of those weights. Each part is the step between two rounded running sums, so the parts add up
// to exactly Total (each within one pixel of its own rounded share).
template <class TTakes, class TWeight>
void ShareOut(std::vector<int>& Widths, TTakes Takes, TWeight Weight, int Total, int Whole) {
  int64_t Running = 0;
  int Given = 0;
  for (int C = 0; C < static_cast<int>(Widths.size()); ++C) {
    if (!Takes(C)) continue;
    Running += Weight(C);
    const int UpTo = Scale(Running, Total, Whole);
    Widths[C] += UpTo - Given;
    Given = UpTo;
  }
}

int Sum(const std::vector<int>& V, size_t From, size_t To) {
  int64_t Total = 0;
  for (size_t I = From; I < To && I < V.size(); ++I) Total += V[I];
  return static_cast<int>(std::clamp<int64_t>(Total, INT32_MIN, INT32_MAX));
}

struct TPlacedCell {
  int Span;  // the span the pass is about: ColSpan or RowSpan
  int Row;
  int Column;
  TCellObj* Cell;
};

// Visits every cell (not the placeholders) with the span Spans picks (at least 1), narrow spans
// first and within one span row by row, left to right: the order of the passes that handle
// one span each. Cells of span 1 are visited as they come; the wider ones, none in most
// tables, are sorted after them.
template <class TSpans, class TVisit>
void ForEachBySpan(const TFreeList<TCellList>& Rows, TSpans Spans, TVisit Visit) {
  std::vector<TPlacedCell> Wider;
  for (int I = 0; I < Rows.Count(); ++I) {
    TCellList& Row = *Rows[I];
    for (int J = 0; J < Row.Count(); ++J) {
      if (Row[J]->ColSpan <= 0) continue;
      const TPlacedCell Cell{Spans(*Row[J]), I, J, Row[J]};
      if (Cell.Span == 1)
        Visit(Cell);
      else
        Wider.push_back(Cell);
    }
  }
  std::stable_sort(Wider.begin(), Wider.end(),
                   [](const TPlacedCell& A, const TPlacedCell& B) { return A.Span < B.Span; });
  for (const TPlacedCell& Cell : Wider) Visit(Cell);
}

// A cell spanning K > 1 columns from J spreads its range over the columns the narrower cells
// have sized: by their percentages when percentages are involved, else in proportion to their
// sizes; columns nothing has sized yet are split evenly.
void SpreadSpan(std::vector<int>& MinWidths, std::vector<int>& MaxWidths,
                std::vector<int>& Percents, size_t J, size_t K, int Mn, int Mx, int W) {
  const size_t End = std::min(J + K, MinWidths.size());
  const int SMin = Sum(MinWidths, J, End);
  const int SMax = Sum(MaxWidths, J, End);
  int PSum = 0, Z = 0;
  for (size_t C = J; C < End; ++C) {
    if (Percents[C] > 0)
      PSum += Percents[C];
    else
      ++Z;
  }
  if (W > 0 || PSum > 0) {
    const int Each = Z > 0 ? std::max(0, (W - PSum) / Z) : 0;
    const int T = std::max(W, PSum);
    for (size_t C = J; C < End; ++C) {
      if (Z == 0 && W > PSum) Percents[C] = Scale(Percents[C], W, PSum);
      if (Percents[C] == 0) Percents[C] = Each;
      MinWidths[C] = std::max(MinWidths[C], Scale(Mn, Percents[C], T));
      MaxWidths[C] = std::max(MaxWidths[C], Scale(Mx, Percents[C], T));
    }
    return;
  }
  const int N = static_cast<int>(K);
  for (size_t C = J; C < End; ++C) {
    if (SMin == 0 || SMax == 0) {
      MinWidths[C] = Mn / N;
      MaxWidths[C] = Mx / N;
    } else {
      MinWidths[C] = std::max(MinWidths[C], Scale(Mn, MinWidths[C], SMin));
      MaxWidths[C] = std::max(MaxWidths[C], Scale(Mx, MaxWidths[C], SMax));
    }
  }
}

// Column widths for Target pixels (the room less the outer spacing).
class TColumnChooser {
 public:
  TColumnChooser(ThtmlTable& ATable, std::vector<int>& AMin, std::vector<int>& AMax, int ASumMin,
                 int ASumMax, int ATarget)
      : T(ATable),
        Min(AMin),
        Max(AMax),
        Percents(ATable.ColumnPercents),
        Widths(ATable.ColumnWidths),
        SumMin(ASumMin),
        SumMax(ASumMax),
        Target(ATarget) {}

  void Run() {
    Widths.assign(Min.size(), 0);
    if (SumMin >= Target) {
      Widths = Min;  // too narrow: the minimums, overflowing to the right
      return;
    }
    KeepPixelWidths();
    const int PT = Sum(Percents, 0, Percents.size());
    if ((PT > 0 && PT <= 100) || T.HasOwnWidth()) {
      if (PercentagesFit(PT)) return;
      DropPercentages();
    }
    ShareBeyondMinimums();
  }

 private:
  // Each percentage column gets its percentage of the narrowest width W that satisfies them
  // all and leaves the other columns their maximums (the whole Target when the table has a
  // width of its own); the other columns share the rest by their maximums. False when W does
  // not fit.
  bool PercentagesFit(int PT) {
    int Need = 0, Free = 0;
    for (size_t C = 0; C < Min.size(); ++C) {
      if (Percents[C] > 0)
        Need = std::max(Need, Scale(Max[C], 100, Percents[C]));
      else
        Free += Max[C];
    }
    const int Rest = PT < 100 ? Scale(Free, 100, 100 - PT) : (Free > 0 ? 30000 : 0);
    int W = std::max(Need, Rest);
    if (W > Target) return false;
    if (T.HasOwnWidth()) W = Target;
    const auto HasPercent = [&](int C) { return Percents[C] > 0; };
    ShareOut(
        Widths, HasPercent, [&](int C) { return Percents[C]; }, W, 100);
    const int Share = W - Sum(Widths, 0, Widths.size());
    // Room beyond the maximums goes to the columns without a pixel width, while there are
    // such columns to take it: those with one keep their width.
    int FixedMax = 0;
    bool AnyGrows = false;
    for (size_t C = 0; C < Min.size(); ++C) {
      if (HasPercent(static_cast<int>(C))) continue;
      if (HasPixels(C))
        FixedMax += Max[C];
      else
        AnyGrows = AnyGrows || Max[C] > 0;
    }
    const bool KeepFixed = FixedMax > 0 && AnyGrows && Share >= Free;
    const auto Grows = [&](int C) {
      return !HasPercent(C) && !(KeepFixed && HasPixels(static_cast<size_t>(C)));
    };
    if (KeepFixed)
      for (size_t C = 0; C < Min.size(); ++C)
        if (!HasPercent(static_cast<int>(C)) && HasPixels(C)) Widths[C] = Max[C];
    ShareOut(
        Widths, Grows, [&](int C) { return Max[C]; }, KeepFixed ? Share - FixedMax : Share,
        KeepFixed ? Free - FixedMax : Free);
    return true;
  }

  bool HasPixels(size_t C) const { return C < T.ColumnPixels.size() && T.ColumnPixels[C] > 0; }

  // Columns with a pixel width take it as their minimum; when the room is too small for all of
  // them, each gets its minimum and a part of the rest in proportion to what it lacks.
  void KeepPixelWidths() {
    const std::vector<int>& Pixels = T.ColumnPixels;
    if (std::none_of(Pixels.begin(), Pixels.end(), [](int P) { return P > 0; })) return;
    std::vector<int> Lack(Min.size(), 0);
    for (size_t C = 0; C < Min.size() && C < Pixels.size(); ++C)
      Lack[C] = std::max(0, Pixels[C] - Min[C]);
    const int Lacking = Sum(Lack, 0, Lack.size());
    if (Lacking == 0) return;
    const int Room = std::min(Lacking, Target - SumMin);
    ShareOut(
        Min, [](int) { return true; }, [&](int C) { return Lack[C]; }, Room, Lacking);
    SumMin = Sum(Min, 0, Min.size());
  }

  // The percentages do not fit: a column whose share would fall below its minimum loses its
  // percentage, the others are scaled down to the room the rest leaves, until what is left
  // fits or no percentage remains.
  void DropPercentages() {
    for (;;) {
      int64_t A = 0;
      int B = 0;
      bool Any = false;
      for (size_t C = 0; C < Min.size(); ++C) {
        if (Percents[C] > 0) {
          const int W = Scale(Target, Percents[C], 100) - 1;
          if (W < Min[C]) {
            Percents[C] = 0;
            B += Min[C];
          } else {
            Any = true;
            A += W;
          }
        } else {
          B += Min[C];
        }
      }
      if (!Any) return;
      if (A + B <= Target) {
        for (size_t C = 0; C < Min.size(); ++C)
          if (Percents[C] > 0) Min[C] = Max[C] = Scale(Target, Percents[C], 100);
        SumMin = Sum(Min, 0, Min.size());
        SumMax = Sum(Max, 0, Max.size());
        return;
      }
      for (int& P : Percents)
        if (P > 0) P = static_cast<int>(P * static_cast<int64_t>(Target - B) / A);
    }
  }

  // The room beyond the minimums goes to the columns in proportion to how much more each
  // could use.
  void ShareBeyondMinimums() {
    const int D = SumMax - SumMin;
    if (SumMax <= Target || D == 0) {
      Widths = Max;
      return;
    }
    Widths = Min;
    ShareOut(
        Widths, [](int) { return true; }, [&](int C) { return Max[C] - Min[C]; }, Target - SumMin,
        D);
  }

  ThtmlTable& T;
  std::vector<int>& Min;
  std::vector<int>& Max;
  std::vector<int>& Percents;
  std::vector<int>& Widths;
  int SumMin, SumMax;
  const int Target;
};

}  // namespace

void ThtmlTable::ColumnBounds(TCanvas& Canvas, std::vector<int>& MinWidths,
                              std::vector<int>& MaxWidths, int& SumMin, int& SumMax) {
  const uint64_t Pass = CurrentLayoutPass();
  if (Pass != 0 && Bounds.Pass == Pass) {
    MinWidths = Bounds.MinWidths;
    MaxWidths = Bounds.MaxWidths;
    ColumnPercents = Bounds.Percents;
    ColumnPixels = Bounds.Pixels;
    SumMin = Bounds.SumMin;
    SumMax = Bounds.SumMax;
    CaptionMinWidth = Bounds.CaptionMinWidth;
    return;
  }
  if (!SpansDone) ExpandSpans();
  const size_t N = static_cast<size_t>(std::max(ColumnCount, 0));
  MinWidths.assign(N, 0);
  MaxWidths.assign(N, 0);
  ColumnPercents.assign(N, 0);
  ColumnPixels.assign(N, 0);
  const int E = 2 * CellPadding + CellSpacing;
  const auto ColSpan = [](const TCellObj& C) { return C.ColSpan; };
  ForEachBySpan(Rows, ColSpan, [&](const TPlacedCell& P) {
    const size_t J = static_cast<size_t>(P.Column);
    if (J >= N) return;
    int Mn = 0, Mx = 0;
    P.Cell->Cell->WidthRange(Canvas, Mn, Mx);
    Mn += E;
    Mx += E;
    // A pixel width is the cell's frame, its column one spacing wider. It is also as wide as
    // the cell wants to be: longer content breaks into lines, as long as its words fit.
    const int Pixels = P.Cell->WidthPixels > 0 ? P.Cell->WidthPixels + CellSpacing : 0;
    if (Pixels > 0) Mx = std::max(Mn, Pixels);
    if (P.Span == 1) {
      MinWidths[J] = std::max(MinWidths[J], Mn);
      MaxWidths[J] = std::max(MaxWidths[J], Mx);
      ColumnPercents[J] = std::max(ColumnPercents[J], int{P.Cell->WidthPercent});
      ColumnPixels[J] = std::max(ColumnPixels[J], Pixels);
    } else {
      SpreadSpan(MinWidths, MaxWidths, ColumnPercents, J, static_cast<size_t>(P.Span), Mn, Mx,
                 P.Cell->WidthPercent);
    }
  });
  SumMin = Sum(MinWidths, 0, N);
  SumMax = Sum(MaxWidths, 0, N);
  int CaptionMax = 0;
  Caption->Cell->WidthRange(Canvas, CaptionMinWidth, CaptionMax);
  if (Pass != 0 && Pass == CurrentLayoutPass())
    Bounds = {Pass,         MinWidths, MaxWidths, ColumnPercents,
              ColumnPixels, SumMin,    SumMax,    CaptionMinWidth};
}

void ThtmlTable::WidthRange(TCanvas& Canvas, int& MinWidth, int& MaxWidth) {
  const TLayoutPass Pass;
  std::vector<int> MinWidths, MaxWidths;
  int SumMin = 0, SumMax = 0;
  ColumnBounds(Canvas, MinWidths, MaxWidths, SumMin, SumMax);
  MinWidth = std::max(CaptionMinWidth, SumMin + CellSpacing + CellPadding);
  MaxWidth = std::max(CaptionMinWidth, SumMax + CellSpacing + CellPadding);
  // A table of a pixel width needs that width, and wants no more unless its content must.
  if (WidthPixels > 0) MaxWidth = MinWidth = std::max(MinWidth, WidthPixels);
}

namespace {

// Row heights: every row is as high as its tallest single-row cell; then, narrow row spans
// first, a spanning cell taller than its rows makes each of them grow by an equal part (one
// more than the difference divided). Measures each cell's content at Y 0 for its span width;
// marks the cells measured.
std::vector<int> RowHeights(ThtmlTable& T, TCanvas& Canvas) {
  const int P = T.CellPadding, S = T.CellSpacing;
  const int R = T.Rows.Count();
  std::vector<int> Heights(static_cast<size_t>(R), 2 * P + S);
  int32_t ScratchPos = 0;  // measuring gives no positions: they are handed out in place
  // The cells of one span starting in one row make one group: the rows they span grow once
  // for the tallest of them.
  int K = 0, I = -1, H = 0;
  const auto Counts = [&] { return K >= 1 && I + K <= R; };
  const auto FinishGroup = [&] {
    if (I < 0 || !Counts()) return;
    const int Needed = 2 * P + H + S;
    if (K == 1) {
      Heights[static_cast<size_t>(I)] = Needed;
      return;
    }
    const int Spanned = Sum(Heights, static_cast<size_t>(I), static_cast<size_t>(I + K));
    if (Needed > Spanned)
      for (int Row = I; Row < I + K; ++Row)
        Heights[static_cast<size_t>(Row)] += (Needed - Spanned) / K + 1;
  };
  const auto RowSpan = [](const TCellObj& C) { return C.RowSpan; };
  // Every cell is visited once: it takes its span's width here, in the same pass over a long
  // table's cells as its measuring.
  ForEachBySpan(T.Rows, RowSpan, [&](const TPlacedCell& Placed) {
    TCellObj& C = *Placed.Cell;
    C.Measured = false;
    if (Placed.Span != K || Placed.Row != I) {
      FinishGroup();
      K = Placed.Span;
      I = Placed.Row;
      H = 0;
    }
    if (!Counts()) return;
    int Width = 0;
    const int SpanWidth = T.SpanWidth(C, Placed.Column);
    C.ContentHeight = C.Cell->Layout(Canvas, 0, SpanWidth - 2 * P - S, Width, ScratchPos);
    C.Measured = true;
    H = std::max(H, C.ContentHeight);
  });
  FinishGroup();
  return Heights;
}

}  // namespace

int ThtmlTable::Layout(TCanvas& Canvas, int Y, IndentManager& Indents, int& MaxWidth,
                       int32_t& Pos) {
  const TLayoutPass Pass;
  TopY = Y;
  FirstPos = Pos;
  const int P = CellPadding, S = CellSpacing;
  const int X0 = Indents.LeftAt(Y);
  const int Avail = Indents.RightAt(Y) - X0;
  const int Target = (WidthPixels > 0    ? WidthPixels
                      : WidthPercent > 0 ? Scale(Avail, WidthPercent, 100)
                                         : Avail) -
                     S;

  std::vector<int> MinWidths, MaxWidths;
  int SumMin = 0, SumMax = 0;
  ColumnBounds(Canvas, MinWidths, MaxWidths, SumMin, SumMax);
  TColumnChooser(*this, MinWidths, MaxWidths, SumMin, SumMax, Target).Run();
  BodyWidth = S + Sum(ColumnWidths, 0, ColumnWidths.size());
  TotalWidth = std::max(BodyWidth, CaptionMinWidth);

  const uint64_t MeasuringPass = CurrentLayoutPass();
  const std::vector<int> Heights = RowHeights(*this, Canvas);

  int Width = 0;
  BlockHeight = 0;
  if (CaptionOnTop) {
    CaptionHeight = Caption->Cell->Layout(Canvas, Y, TotalWidth, Width, Pos);
    BlockHeight = CaptionHeight;
    Y += CaptionHeight;
  }
  const int B0 = BlockHeight;
  BlockHeight += S;
  // In place, with the real positions, so that every cell's content gets its characters in
  // document order. A cell measured in this pass at the same width is laid out the same way
  // lower down: its measuring layout is moved there. Layout is not shift-invariant above the
  // top (boundaries are clamped at 0), so a cell placed above it is laid out again.
  RowTops.assign(static_cast<size_t>(Rows.Count()), 0);
  RowReaches.assign(static_cast<size_t>(Rows.Count()), 0);
  int RowTop = 0, Reach = 0;
  for (int I = 0; I < Rows.Count(); ++I) {
    TCellList& Row = *Rows[I];
    const int Height = Heights[static_cast<size_t>(I)];
    BlockHeight += Height;
    for (int J = 0; J < Row.Count(); ++J) {
      TCellObj& C = *Row[J];
      C.SpanHeight = Sum(Heights, static_cast<size_t>(I), static_cast<size_t>(I + C.RowSpan));
      if (C.Cell) Reach = std::max(Reach, RowTop + C.SpanHeight);
      if (!C.HasSections()) continue;
      const int CellY = Y + P + S + VOffset(C);
      if (MeasuringPass != 0 && MeasuringPass == CurrentLayoutPass() && CellY >= 0 && C.Measured) {
        C.Cell->ShiftLayout(CellY - C.Cell->TopY, Pos - C.Cell->FirstPos);
        Pos += C.Cell->PosCount;
      } else {
        C.Cell->Layout(Canvas, CellY, SpanWidth(C, J) - 2 * P - S, Width, Pos);
      }
    }
    RowTops[static_cast<size_t>(I)] = RowTop;
    RowReaches[static_cast<size_t>(I)] = Reach;
    RowTop += Height;
    Y += Height;
  }
  BlockHeight += S;
  BodyHeight = BlockHeight - B0;
  if (!CaptionOnTop) {
    CaptionHeight = Caption->Cell->Layout(Canvas, TopY + BodyHeight, TotalWidth, Width, Pos);
    BlockHeight += CaptionHeight;
  }

  AlignIndent = 0;
  if (TotalWidth < Avail) {
    if (Justify == 2) AlignIndent = (Avail - TotalWidth) / 2;
    if (Justify == 3) AlignIndent = Avail - TotalWidth;
  }
  BodyIndent = (TotalWidth - BodyWidth) / 2 + AlignIndent;  // centred under a wider caption

  TextLen = Pos - FirstPos;
  MaxWidth = TotalWidth;
  PaintHeight = BlockHeight;
  return BlockHeight;
}

int ThtmlTable::SpanWidth(const TCellObj& C, int Column) const {
  const auto J = static_cast<size_t>(Column);
  return C.ColSpan > 0 ? Sum(ColumnWidths, J, J + static_cast<size_t>(C.ColSpan)) : 0;
}

int ThtmlTable::RowHeight(int Row) const {
  const auto I = static_cast<size_t>(Row);
  if (I >= RowTops.size()) return 0;
  // The body holds the rows between its two outer spacings.
  const int Bottom = I + 1 < RowTops.size() ? RowTops[I + 1] : BodyHeight - 2 * CellSpacing;
  return Bottom - RowTops[I];
}

int ThtmlTable::VOffset(const TCellObj& C) const {
  if (!C.HasSections()) return 0;
  const int Free = C.SpanHeight - C.ContentHeight - (2 * CellPadding + CellSpacing);
  return C.VAlign == 1 ? Free / 2 : C.VAlign == 2 ? Free : 0;
}

void ThtmlTable::ShiftLayout(int DY, int32_t DPos) {
  TopY += DY;
  FirstPos += DPos;
  Caption->Cell->ShiftLayout(DY, DPos);
  // A cell without sections keeps its measuring layout: at Y 0, on positions of its own.
  for (const auto& Row : Rows)
    for (TCellObj& C : *Row)
      if (C.HasSections()) C.Cell->ShiftLayout(DY, DPos);
}

}  // namespace vellora
