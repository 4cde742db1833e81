#include "viewer/Htmlview/ThumbScrollBox.h"

#include <QResizeEvent>
#include <QScrollBar>

#include "viewer/Htmlview/GuardedCall.h"

namespace vellora {

bool TThumbPacer::Ready(int64_t NowMs) {
  if (Stepped && NowMs - LastStepMs < StepMs) return false;
  Stepped = true;
  LastStepMs = NowMs;
  return true;
}

TThumbScrollBox::TThumbScrollBox(QWidget* Parent) : QScrollArea(Parent) {
  setWidgetResizable(false);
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

void TThumbScrollBox::resizeEvent(QResizeEvent* Event) {
  QScrollArea::resizeEvent(Event);
  GuardedCall([&] {
    if (OnResize) OnResize();
  });
}

bool TThumbScrollBox::viewportEvent(QEvent* Event) {
  const bool Result = QScrollArea::viewportEvent(Event);
  if (Event->type() == QEvent::Resize)
    GuardedCall([&] {
      if (OnClientResize) OnClientResize();
    });
  return Result;
}

}  // namespace vellora
