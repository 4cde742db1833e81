// The paint panel's mouse as the viewer handles it, at the document point under the pointer:
// links, the selection and scrolling while dragging. Which button went down is not asked;
// a drag is the left button held. Nothing is asked of the document while it is read or laid
// out: it may be half built.
#include <QMouseEvent>
#include <algorithm>

#include "platform/Canvas.h"
#include "viewer/Htmlsubs/SectionList.h"
#include "viewer/Htmlview/AutoScroll.h"
#include "viewer/Htmlview/HTMLViewer.h"
#include "viewer/Htmlview/PaintPanel.h"
#include "viewer/Htmlview/ThumbScrollBox.h"

namespace vellora {
namespace {

// The pointer this far beyond the view scrolls four increments a step instead of one.
constexpr int FastScrollDistance = 15;

QPoint DocumentPoint(const TPaintPanel& Panel, QPoint OnPanel) {
  return OnPanel + Panel.Origin();
}

}  // namespace

void THTMLViewer::PanelMouseDown(const QMouseEvent& Event) {
  setFocus();
  if (FBusy || FLayingOut) return;
  DragPoint = Event.position().toPoint();
  DragLeftHeld = Event.buttons().testFlag(Qt::LeftButton);
  const QPoint At = DocumentPoint(*FPaintPanel, DragPoint);
  int CaretX = 0, CaretY = 0, CaretHeight = 0;
  TCell* Cell = nullptr;
  MouseDownPos =
      FSectionList.CaretAt(ScreenCanvas(), At.x(), At.y(), CaretX, CaretY, CaretHeight, Cell);
  // A press off the text leaves the selection as it was.
  if (MouseDownPos < 0) return;
  if (FSectionList.SelStart != FSectionList.SelEnd) FPaintPanel->update();
  FSectionList.SelStart = FSectionList.SelEnd = MouseDownPos;
  StartCell = EndCell = MouseDownCell = Cell;
  FCaretPos = MouseDownPos;
  // The line of the press is where a drag along it starts repainting from.
  LastLineTop = CaretY;
  LastLineBottom = CaretY + CaretHeight;
  LastCaretX = CaretX;
}

void THTMLViewer::PanelMouseMove(const QMouseEvent& Event) {
  if (FBusy || FLayingOut) return;
  DragPoint = Event.position().toPoint();
  DragLeftHeld = Event.buttons().testFlag(Qt::LeftButton);
  QPoint At = DocumentPoint(*FPaintPanel, DragPoint);
  CoverHotSpot(LinkAtPoint(At.x(), At.y()));
  if (AutoScrollWanted()) FAutoScroll->Request();
  if (!DragLeftHeld || FNoSelect) return;
  At = DocumentPoint(*FPaintPanel, DragPoint);  // the view may have scrolled
  ExtendSelection(At.x(), At.y());
}

void THTMLViewer::PanelMouseUp(const QMouseEvent& Event) {
  FAutoScroll->Stop();
  if (FBusy || FLayingOut) return;
  DragPoint = Event.position().toPoint();
  DragLeftHeld = Event.buttons().testFlag(Qt::LeftButton);
  const QPoint At = DocumentPoint(*FPaintPanel, DragPoint);
  ExtendSelection(At.x(), At.y());
  // A click, even after a drag over one character: the left button is up and at most one
  // character is selected.
  if (DragLeftHeld) return;
  if (FSectionList.SelEnd > FSectionList.SelStart + 1) return;
  std::string Target = LinkAtPoint(At.x(), At.y());
  if (Target.empty()) return;
  FHotSpotUnderMouse = std::move(Target);
  FollowHotSpot();
}

void THTMLViewer::PanelMouseLeave() {
  if (FBusy || FLayingOut) return;
  CoverHotSpot(std::string());
}

// Above the view only while dragging; below it also without (the pointer cannot be there
// then, as the panel only hears of it while a button holds it).
bool THTMLViewer::AutoScrollWanted() const {
  if (FBusy || FLayingOut) return false;
  return (DragLeftHeld && DragPoint.y() <= 0) || DragPoint.y() > FScrollBox->ClientHeight();
}

void THTMLViewer::AutoScrollStep() {
  const int Y = DragPoint.y();
  const int Height = FScrollBox->ClientHeight();
  const int Step = TThumbScrollBox::VertIncrement;
  int Top = FScrollBox->VertPosition();
  if (Y < -FastScrollDistance)
    Top -= 4 * Step;
  else if (Y <= 0)
    Top -= Step;
  else if (Y > Height + FastScrollDistance)
    Top += 4 * Step;
  else
    Top += Step;
  FScrollBox->SetVertPosition(std::clamp(Top, 0, FScrollBox->VertRange()));
  if (!DragLeftHeld || FNoSelect) return;
  const QPoint At = DocumentPoint(*FPaintPanel, DragPoint);
  ExtendSelection(At.x(), At.y());
}

}  // namespace vellora
