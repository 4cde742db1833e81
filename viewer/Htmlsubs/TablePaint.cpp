// Table painting and hit testing: the caption, the cells row by row with their backgrounds
// and sunken frames, the raised frame of the body, the page-break rule when printing, and the
// cell under a point. Painting records where the body was drawn; hit testing relies on it.

#include <algorithm>

#include "platform/Canvas.h"
#include "viewer/Htmlsubs/Background.h"
#include "viewer/Htmlsubs/Fonts.h"
#include "viewer/Htmlsubs/IndentManager.h"
#include "viewer/Htmlsubs/SectionList.h"
#include "viewer/Htmlsubs/Table.h"

namespace vellora {
namespace {

// A table that starts this far below the top of a page and does not fit moves to the next
// page; one starting higher would not fit on any page and is cut instead.
constexpr int KeepWholeMargin = 100;

constexpr TColor Silver = 0xC0C0C0;

}  // namespace

int ThtmlTable::FirstRowReaching(int Y, int& RowTop) const {
  RowTop = 0;
  if (static_cast<int>(RowReaches.size()) != Rows.Count()) return 0;
  const auto First = std::lower_bound(RowReaches.begin(), RowReaches.end(), Y);
  const auto Row = static_cast<size_t>(First - RowReaches.begin());
  if (Row < RowTops.size()) RowTop = RowTops[Row];
  return static_cast<int>(Row);
}

void ThtmlTable::DrawFrame(const TSectionList* Master, TCanvas& Canvas, int X1, int Y1, int X2,
                           int Y2, bool Raised) {
  // On a plain white page the highlight would vanish: grey takes its place.
  const TColor Light = Master && IsPlainWhitePage(*Master) ? Silver : clBtnHighlight;
  const TColor Dark = clBtnShadow;
  Canvas.SetPenColor(Raised ? Light : Dark);
  Canvas.MoveTo(X1, Y2);
  Canvas.LineTo(X1, Y1);
  Canvas.LineTo(X2, Y1);
  Canvas.SetPenColor(Raised ? Dark : Light);
  Canvas.LineTo(X2, Y2);
  Canvas.LineTo(X1, Y2);
}

int ThtmlTable::Paint(TCanvas& Canvas, const TRect& ARect, IndentManager& Indents, int, int Y) {
  TSectionList& Master = *MasterList;
  const int YEnd = Y + BlockHeight;
  if (Master.Printing && Master.CheckPageBreak && YEnd > Master.PageBottom &&
      Y > ARect.Top + KeepWholeMargin) {
    if (Y < Master.PageBottom) Master.PageBottom = Y;
    return YEnd;
  }
  if (YEnd < ARect.Top || Y >= ARect.Bottom) return YEnd;

  const int X = Indents.LeftAt(Y) + BodyIndent;
  DrawnX = X;
  DrawnY = Y;
  const int CaptionX = X + AlignIndent - BodyIndent;
  // Every cell starts its paint from the page's bottom: keep the highest cut any of them made.
  int PageBottom = Master.PageBottom;
  const auto PaintCell = [&](TCell& Cell, int Width, int CX, int CY) {
    Cell.Paint(Canvas, ARect, Width, CX, CY);
    PageBottom = std::min(PageBottom, Master.PageBottom);
  };

  if (CaptionOnTop) {
    PaintCell(*Caption->Cell, TotalWidth, CaptionX, Y);
    Y += CaptionHeight;  // as laid out: a float hanging below the caption pushed the body down
  }
  const int P = CellPadding, S = CellSpacing;
  const int Top = Y;
  int FirstTop = 0;
  const int First = FirstRowReaching(ARect.Top - Top, FirstTop);
  Y += FirstTop;
  for (int I = First; I < Rows.Count(); ++I) {
    const TCellList* Row = Rows[I];
    if (Y >= ARect.Bottom) break;  // no cell of this row or below shows
    int CX = X;
    for (int J = 0; J < Row->Count(); ++J) {
      const TCellObj& C = *Row->Get(J);
      if (C.HasSections() && Y + C.SpanHeight >= ARect.Top) {
        const int W = SpanWidth(C, J);
        if (C.HasBgColor) {
          Canvas.SetBrushStyle(TBrushStyle::Solid);
          Canvas.SetBrushColor(C.BgColor | PaletteRelative);
          Canvas.FillRect({CX + S, Y + S, CX + W, Y + C.SpanHeight});
        }
        PaintCell(*C.Cell, W - 2 * P - S, CX + P + S, Y + P + S + VOffset(C));
        if (Border)
          DrawFrame(C.Cell->MasterList, Canvas, CX + S, Y + S, CX + W, Y + C.SpanHeight, false);
      }
      if (static_cast<size_t>(J) < ColumnWidths.size()) CX += ColumnWidths[static_cast<size_t>(J)];
    }
    Y += RowHeight(I);
  }
  if (Border) DrawFrame(&Master, Canvas, X, Top, X + BodyWidth, Top + BodyHeight - S, true);
  if (!CaptionOnTop) PaintCell(*Caption->Cell, TotalWidth, CaptionX, Top + BodyHeight);
  Master.PageBottom = PageBottom;
  return YEnd;
}

namespace {

// The cell under a point of the table, with how far its content's top lies below the
// table's top, or nullptr.
TCell* CellAt(const ThtmlTable& T, int X, int Y, int& ContentTop) {
  if (Y > T.BlockHeight) return nullptr;
  const bool InBody = T.DrawnX <= X && X <= T.DrawnX + T.BodyWidth;
  const int C = T.DrawnX + T.AlignIndent - T.BodyIndent;
  const bool InCaption = C <= X && X <= C + T.TotalWidth;
  int BodyTop = 0;
  if (T.CaptionOnTop) {
    if (Y < T.CaptionHeight) {
      ContentTop = 0;
      return InCaption ? T.Caption->Cell.get() : nullptr;
    }
    BodyTop = T.CaptionHeight;
  } else if (Y >= T.BodyHeight) {
    ContentTop = T.BodyHeight;
    return InCaption ? T.Caption->Cell.get() : nullptr;
  }
  if (!InBody) return nullptr;
  const int BY = Y - BodyTop;
  int RowTop = 0;
  for (int I = T.FirstRowReaching(BY + 1, RowTop); I < T.Rows.Count(); ++I) {
    const TCellList* Row = T.Rows[I];
    if (RowTop > BY) break;  // cells start in their own row: none further down covers the point
    int Left = T.DrawnX;
    for (int J = 0; J < Row->Count(); ++J) {
      const TCellObj& Cell = *Row->Get(J);
      if (Cell.Cell && Left <= X && X < Left + T.SpanWidth(Cell, J) && RowTop <= BY &&
          BY < RowTop + Cell.SpanHeight) {
        ContentTop = BodyTop + RowTop + T.CellSpacing + T.CellPadding + T.VOffset(Cell);
        return Cell.Cell.get();
      }
      if (static_cast<size_t>(J) < T.ColumnWidths.size())
        Left += T.ColumnWidths[static_cast<size_t>(J)];
    }
    RowTop += T.RowHeight(I);
  }
  return nullptr;
}

}  // namespace

bool ThtmlTable::LinkAt(TCanvas& Canvas, int X, int Y, std::string& URL) {
  int ContentTop = 0;
  TCell* Cell = CellAt(*this, X, Y, ContentTop);
  return Cell && Cell->LinkAt(Canvas, X, Y - ContentTop, URL);
}

int32_t ThtmlTable::CaretAt(TCanvas& Canvas, int X, int Y, int& CaretX, int& CaretY,
                            int& CaretHeight, TCell*& InCell) {
  int ContentTop = 0;
  TCell* Cell = CellAt(*this, X, Y, ContentTop);
  if (!Cell) return -1;
  const int32_t Result =
      Cell->CaretAt(Canvas, X, Y - ContentTop, CaretX, CaretY, CaretHeight, InCell);
  CaretY += ContentTop;
  return Result;
}

}  // namespace vellora
