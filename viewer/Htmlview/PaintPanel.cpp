/*
 * Paints the visible part of the document through an off-screen image and hands mouse events to
 * callbacks. A paint event's rectangle is moved into document coordinates, and PaintClip moves it
 * back to trim it to the panel, so both depend on the same scroll position.
 */
#include "viewer/Htmlview/PaintPanel.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/Exceptions.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPrinter.h"
#include "viewer/Htmlsubs/Background.h"
#include "viewer/Htmlsubs/Fonts.h"
#include "viewer/Htmlview/GuardedCall.h"
#include "viewer/Htmlview/HTMLViewer.h"
#include "viewer/Htmlview/ThumbScrollBox.h"

namespace vellora {

namespace {

// An unset handler drops the event; calling an empty std::function would throw.
void Deliver(const std::function<void(const QMouseEvent&)>& Handler, const QMouseEvent& Event) {
  if (Handler) GuardedCall([&] { Handler(Event); });
}

}  // namespace

TPaintPanel::TPaintPanel(THTMLViewer& Viewer, QWidget* Parent) : QWidget(Parent), FViewer(Viewer) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::IBeamCursor);
  // Without tracking, moves arrive only while a button is held, and links would not react to a
  // hovering pointer.
  setMouseTracking(true);
}

QPoint TPaintPanel::Origin() const {
  const TThumbScrollBox& Box = FViewer.ScrollBox();
  return {Box.HorzPosition(), Box.VertPosition()};
}

void TPaintPanel::SetColor(TColor Color) {
  FColor = Color | PaletteRelative;
  update();
}

void TPaintPanel::paintEvent(QPaintEvent* Event) {
  GuardedCall([&] {
    const QRect R = Event->rect();
    if (R.isEmpty()) return;
    const QPoint At = R.topLeft() + Origin();
    QPainter Screen(this);
    PaintClip({At.x(), At.y(), At.x() + R.width(), At.y() + R.height()}, Screen);
  });
}

void TPaintPanel::mousePressEvent(QMouseEvent* Event) {
  Deliver(OnMouseDown, *Event);
}

void TPaintPanel::mouseMoveEvent(QMouseEvent* Event) {
  Deliver(OnMouseMove, *Event);
}

void TPaintPanel::mouseReleaseEvent(QMouseEvent* Event) {
  Deliver(OnMouseUp, *Event);
}

void TPaintPanel::leaveEvent(QEvent* Event) {
  QWidget::leaveEvent(Event);
  if (OnMouseLeave) GuardedCall([&] { OnMouseLeave(); });
}

void TPaintPanel::PaintClip(const TRect& Clip, QPainter& Screen) {
  const QPoint At = Origin();
  // With the view scrolled to 500, a Clip.Top of 520 becomes panel row 20; parts outside the panel
  // are cut off.
  const QRect OnPanel = QRect(Clip.Left, Clip.Top, Clip.Width(), Clip.Height())
                            .translated(-At)
                            .intersected(QRect(QPoint(0, 0), size()));
  if (OnPanel.isEmpty()) return;
  const qreal Ratio = Screen.device()->devicePixelRatioF();
  const QSize Pixels = size() * Ratio;
  // The ratio is compared too: 800 pixels may be 800 logical at ratio 1 or 400 at ratio 2.
  if (FImage.size() != Pixels || FImage.devicePixelRatio() != Ratio) {
    FImage = QImage(Pixels, QImage::Format_RGB32);
    if (FImage.isNull()) throw EOutOfResources();
    FImage.setDevicePixelRatio(Ratio);
  }
  const QRect InDocument = OnPanel.translated(At);
  const TRect Visible{InDocument.x(), InDocument.y(), InDocument.x() + InDocument.width(),
                      InDocument.y() + InDocument.height()};
  {
    // Measured and drawn with the same fonts, in logical pixels at any pixel density.
    QtCanvas Canvas(FImage, ScreenFontDevice());
    Canvas.SetWindowOrigin({At.x(), At.y()});
    Canvas.SetClipRect(Visible);
    // The image still holds the previous paint, so the background must cover Visible before the
    // document is drawn.
    PaintBackground(Canvas, Visible);
    if (OnPaint) OnPaint(Canvas, Visible);
  }
  // The source rectangle is in image pixels, the target in logical ones: at ratio 2, panel point
  // (10, 20) reads from (20, 40).
  Screen.drawImage(QRectF(OnPanel), FImage,
                   QRectF(OnPanel.x() * Ratio, OnPanel.y() * Ratio, OnPanel.width() * Ratio,
                          OnPanel.height() * Ratio));
}

// FColor is read at every paint, so SetColor need only request one.
void TPaintPanel::PaintBackground(TCanvas& Canvas, const TRect& Clip) {
  PaintPageBackground(Canvas, FViewer.Document(), FColor, Clip);
}

}  // namespace vellora
