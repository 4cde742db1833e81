#pragma once
// TPaintPanel: the widget the document is seen through, the size of the view: the scroll
// box's viewport. Its top left corner shows the document point at the scroll position
// (Origin), so a document of any height is shown without a widget of its size, and widgets
// placed on the panel stand where painting puts the document point they belong to, less the
// origin. It paints without flicker: the exposed rectangle is drawn off-screen into an image of
// the view, kept between paints (made again only when the view's size or pixel density
// changes), through a canvas whose window origin is the scroll position, first the background
// and then the document (OnPaint), and that part of the image is copied to the screen. On a
// screen of more than one device pixel per logical pixel the image has the screen's pixels,
// so text and rules are drawn sharp while layout stays in logical pixels. The panel never lets
// the system erase it, since every paint covers all of the exposed rectangle. Its mouse goes
// to the viewer.

#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/Color.h"
#include "platform/Geometry.h"

class QMouseEvent;

namespace vellora {

class TCanvas;
class THTMLViewer;

class TPaintPanel : public QWidget {
 public:
  TPaintPanel(THTMLViewer& Viewer, QWidget* Parent);

  THTMLViewer& Viewer() const { return FViewer; }

  // The background colour, made palette-relative (a system colour stays as it is).
  TColor Color() const { return FColor; }
  void SetColor(TColor Color);

  // The document point at the panel's top left corner: the scroll position.
  QPoint Origin() const;

  // Draws the background and then OnPaint for Clip, a rectangle in document coordinates (the
  // part of it on the panel), and copies it onto Screen, a painter on the panel, at the pixel
  // density of Screen's device. Raises EOutOfResources when the image cannot be made.
  void PaintClip(const TRect& Clip, QPainter& Screen);

  // Draws the document into the off-screen canvas after the background.
  std::function<void(TCanvas& Canvas, const TRect& Clip)> OnPaint;
  // A button pressed, the pointer moved (with or without buttons held), a button released, in
  // panel coordinates (add Origin for the document's); the pointer left the panel.
  std::function<void(const QMouseEvent& Event)> OnMouseDown;
  std::function<void(const QMouseEvent& Event)> OnMouseMove;
  std::function<void(const QMouseEvent& Event)> OnMouseUp;
  std::function<void()> OnMouseLeave;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void leaveEvent(QEvent* Event) override;

 private:
  void PaintBackground(TCanvas& Canvas, const TRect& Clip);

  THTMLViewer& FViewer;
  TColor FColor = 0;
  QImage FImage;  // the off-screen image, the panel's size in the screen's pixels
};

}  // namespace vellora
