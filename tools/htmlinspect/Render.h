#pragma once
// The Qt side of htmlinspect: a screen to measure fonts on, and painting a laid-out document
// into a picture the way the viewer paints its window.

#include <memory>

class QImage;

namespace vellora {

class TCanvas;
class TSectionList;

// A Qt application (on the offscreen platform unless QT_QPA_PLATFORM names another: nothing
// is shown) and a canvas on a 96-DPI image that becomes the screen canvas, so fonts are
// measured as they are painted. Make it before building documents; one at a time.
class TQtScreen {
 public:
  TQtScreen();
  ~TQtScreen();
  TQtScreen(const TQtScreen&) = delete;
  TQtScreen& operator=(const TQtScreen&) = delete;

  TCanvas& Canvas();

 private:
  struct TParts;
  std::unique_ptr<TParts> Parts;
};

// The layout width of a viewer Width pixels wide: its client width less the margins.
int LayoutWidthFor(int Width);

// Lays Doc out for a viewer Width pixels wide and paints it into a picture that wide and
// Height high (0: the whole document): the page filled with the document's background, then
// the document with its left edge at x = 10, as the viewer paints. Needs a TQtScreen.
QImage RenderDocument(TSectionList& Doc, int Width, int Height);

}  // namespace vellora
