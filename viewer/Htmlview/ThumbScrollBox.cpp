#include "viewer/Htmlview/ThumbScrollBox.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "viewer/Htmlview/GuardedCall.h"

namespace vellora {

TThumbScrollBox::TThumbScrollBox(QWidget* Parent) : QAbstractScrollArea(Parent) {
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::IBeamCursor);
  verticalScrollBar()->setSingleStep(VertIncrement);
  horizontalScrollBar()->setSingleStep(HorzIncrement);
  // The value follows the thumb only through ThumbMoved while dragging, and on release.
  verticalScrollBar()->setTracking(false);
  connect(verticalScrollBar(), &QScrollBar::sliderMoved, this,
          [this](int Position) { GuardedCall([&] { ThumbMoved(Position); }); });
  Clock.start();
}

void TThumbScrollBox::SetPanel(QWidget* Panel) {
  setViewport(Panel);
  // The panel covers all it is asked to paint; nothing is filled in before it.
  Panel->setAutoFillBackground(false);
  UpdateRanges();
}

void TThumbScrollBox::SetContentSize(int Width, int Height) {
  ContentWidth = Width;
  ContentHeight = Height;
  UpdateRanges();
}

void TThumbScrollBox::UpdateRanges() {
  QScrollBar& Vert = *verticalScrollBar();
  Vert.setPageStep(ClientHeight());
  Vert.setRange(0, std::max(0, ContentHeight - ClientHeight()));
  QScrollBar& Horz = *horizontalScrollBar();
  Horz.setPageStep(ClientWidth());
  Horz.setRange(0, std::max(0, ContentWidth - ClientWidth()));
}

void TThumbScrollBox::ThumbMoved(int Position) {
  if (Pacer.Ready(Clock.elapsed())) verticalScrollBar()->setValue(Position);
}

int TThumbScrollBox::ClientWidth() const {
  return viewport()->width();
}
int TThumbScrollBox::ClientHeight() const {
  return viewport()->height();
}
int TThumbScrollBox::VertPosition() const {
  return verticalScrollBar()->value();
}
void TThumbScrollBox::SetVertPosition(int Y) {
  verticalScrollBar()->setValue(Y);
}
int TThumbScrollBox::HorzPosition() const {
  return horizontalScrollBar()->value();
}
void TThumbScrollBox::SetHorzPosition(int X) {
  horizontalScrollBar()->setValue(X);
}
int TThumbScrollBox::VertRange() const {
  return verticalScrollBar()->maximum();
}

bool TThumbScrollBox::event(QEvent* Event) {
  const bool Result = QAbstractScrollArea::event(Event);
  if (Event->type() == QEvent::Resize)
    GuardedCall([&] {
      if (OnResize) OnResize();
    });
  return Result;
}

bool TThumbScrollBox::viewportEvent(QEvent* Event) {
  switch (Event->type()) {
    case QEvent::Paint:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return false;  // the panel's own
    default:
      return QAbstractScrollArea::viewportEvent(Event);
  }
}

// The viewport's size changed: the client area, and with it the ranges.
void TThumbScrollBox::resizeEvent(QResizeEvent*) {
  GuardedCall([this] { UpdateRanges(); });
}

// The panel's pixels move with the document and only what comes into view is painted; child
// widgets of the panel move along.
void TThumbScrollBox::scrollContentsBy(int DX, int DY) {
  viewport()->scroll(DX, DY);
}

}  // namespace vellora
