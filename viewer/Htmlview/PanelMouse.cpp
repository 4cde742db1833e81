// The paint panel's mouse as the viewer handles it, at the document point under the pointer.
// Nothing is asked of the document while it is read or laid out: it may be half built.
#include <QMouseEvent>

#include "viewer/Htmlview/HTMLViewer.h"
#include "viewer/Htmlview/PaintPanel.h"

namespace vellora {
namespace {

QPoint DocumentPoint(const TPaintPanel& Panel, const QMouseEvent& Event) {
  return Event.position().toPoint() + Panel.Origin();
}

}  // namespace

void THTMLViewer::PanelMouseDown(const QMouseEvent&) {
  setFocus();
}

void THTMLViewer::PanelMouseMove(const QMouseEvent& Event) {
  if (FBusy || FLayingOut) return;
  const QPoint At = DocumentPoint(*FPaintPanel, Event);
  CoverHotSpot(LinkAtPoint(At.x(), At.y()));
}

void THTMLViewer::PanelMouseUp(const QMouseEvent& Event) {
  if (FBusy || FLayingOut) return;
  // A click, even after a drag over one character: the left button is up and at most one
  // character is selected.
  if (Event.buttons() & Qt::LeftButton) return;
  if (FSectionList.SelEnd > FSectionList.SelStart + 1) return;
  const QPoint At = DocumentPoint(*FPaintPanel, Event);
  std::string Target = LinkAtPoint(At.x(), At.y());
  if (Target.empty()) return;
  FHotSpotUnderMouse = std::move(Target);
  FollowHotSpot();
}

void THTMLViewer::PanelMouseLeave() {
  if (FBusy || FLayingOut) return;
  CoverHotSpot(std::string());
}

}  // namespace vellora
