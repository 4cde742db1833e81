// The selection as the viewer keeps it: following the pointer while dragging, repainting no
// more than changed, select-all, copy and find. The selection itself (SelStart, SelEnd) is
// the document's, which paints it.
#include <QRect>
#include <algorithm>

#include "platform/Canvas.h"
#include "platform/Unicode.h"
#include "viewer/Htmlsubs/SectionList.h"
#include "viewer/Htmlview/AutoScroll.h"
#include "viewer/Htmlview/HTMLViewer.h"
#include "viewer/Htmlview/PaintPanel.h"
#include "viewer/Htmlview/ThumbScrollBox.h"

namespace vellora {
namespace {

// As wide as any painting reaches.
constexpr int RepaintWidth = 1300;
// A match this close to the view's bottom counts as out of view.
constexpr int SearchBottomMargin = 20;

}  // namespace

void THTMLViewer::ResetSelectionState() {
  FAutoScroll->Stop();
  FCaretPos = 0;
  MouseDownPos = -1;
  MouseDownCell = StartCell = EndCell = nullptr;
  DragLeftHeld = false;
}

void THTMLViewer::ExtendSelection(int X, int Y) {
  if (MouseDownPos < 0) return;
  int CaretX = 0, CaretY = 0, CaretHeight = 0;
  TCell* Cell = nullptr;
  const int32_t Pos = FSectionList.CaretAt(ScreenCanvas(), X, Y, CaretX, CaretY, CaretHeight, Cell);
  if (Pos != FCaretPos && Pos >= 0 && !FNoSelect) {
    const int32_t OldStart = FSectionList.SelStart;
    const int32_t OldEnd = FSectionList.SelEnd;
    const TCell* OldStartCell = StartCell;
    const TCell* OldEndCell = EndCell;
    if (Pos > MouseDownPos) {
      FSectionList.SelStart = MouseDownPos;
      FSectionList.SelEnd = Pos;
      StartCell = MouseDownCell;
      EndCell = Cell;
    } else {
      FSectionList.SelStart = Pos;
      FSectionList.SelEnd = MouseDownPos;
      StartCell = Cell;
      EndCell = MouseDownCell;
    }
    InvalidateSelectionChange(OldStart, OldEnd, OldStartCell, OldEndCell, CaretX, CaretY,
                              CaretY + CaretHeight);
    LastLineTop = CaretY;
    LastLineBottom = CaretY + CaretHeight;
    LastCaretX = CaretX;
  }
  FCaretPos = Pos;
}

// Along one line only the characters between the old and the new end change; across lines,
// every line between the two; from one container to another (into or out of a table cell),
// anything may have.
void THTMLViewer::InvalidateSelectionChange(int32_t OldStart, int32_t OldEnd,
                                            const TCell* OldStartCell, const TCell* OldEndCell,
                                            int CaretX, int LineTop, int LineBottom) {
  if (OldStartCell != StartCell || OldEndCell != EndCell) {
    FPaintPanel->update();
    return;
  }
  const bool OneEndKept = OldStart == FSectionList.SelStart || OldEnd == FSectionList.SelEnd;
  QRect Changed;
  if (OneEndKept && LineTop == LastLineTop)
    Changed = QRect(QPoint(std::min(CaretX, LastCaretX), LastLineTop),
                    QPoint(std::max(CaretX, LastCaretX), LastLineBottom));
  else
    Changed = QRect(QPoint(0, std::min(LineTop, LastLineTop)),
                    QPoint(RepaintWidth, std::max(LineBottom, LastLineBottom)));
  FPaintPanel->update(Changed.translated(-FPaintPanel->Origin()));
}

void THTMLViewer::SelectAllText() {
  if (FSectionList.Count() == 0 || FNoSelect) return;
  const TSectionBase& Last = *FSectionList.Get(FSectionList.Count() - 1);
  FSectionList.SelStart = 0;
  FSectionList.SelEnd = Last.FirstPos + Last.TextLen;
  FPaintPanel->update();
}

void THTMLViewer::CopySelectionToClipboard() {
  FSectionList.CopyToClipboard();
}

bool THTMLViewer::SearchText(const std::string& Text, bool MatchCase) {
  const std::string ToFind(Text.c_str());
  if (ToFind.empty()) return false;
  const int32_t Found = FSectionList.FindText(FCaretPos, ToFind, MatchCase);
  if (Found < 0) return false;
  FSectionList.SelStart = Found;
  // Positions count UTF-16 units, the text looked for is UTF-8.
  FSectionList.SelEnd = Found + static_cast<int32_t>(Utf8ToUtf16(ToFind).size());
  FCaretPos = FSectionList.SelEnd;
  int X = 0, LineTop = 0;
  if (FSectionList.CaretPoint(ScreenCanvas(), Found, X, LineTop)) {
    const int Top = FScrollBox->VertPosition();
    const int Height = FScrollBox->ClientHeight();
    if (LineTop < Top || LineTop > Top + Height - SearchBottomMargin)
      FScrollBox->SetVertPosition(LineTop - Height / 2);
  }
  FPaintPanel->update();
  return true;
}

void THTMLViewer::SetNoSelect(bool Value) {
  if (Value && !FNoSelect) {
    FSectionList.SelStart = FSectionList.SelEnd = -1;
    FPaintPanel->update();
  }
  FNoSelect = Value;
}

}  // namespace vellora
