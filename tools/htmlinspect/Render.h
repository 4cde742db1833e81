#pragma once
// The Qt side of htmlinspect: a screen to measure fonts on, and painting a laid-out document
// into a picture the way the viewer paints its window.

#include <memory>

#include "platform/PictureSize.h"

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

// Lays Doc out for a viewer Width pixels wide; returns the document's height. Needs a
// TQtScreen.
int LayOutForViewer(TSectionList& Doc, int Width);

// Paints Doc, laid out by LayOutForViewer for the same Width, into a picture Width x Height
// (one that fits): the page filled with the document's background, then the document with its
// left edge at x = 10, as the viewer paints. At a Scale above 1 the picture has Scale device
// pixels to each logical one, as the viewer's image on such a screen: the same layout, drawn
// at that density. A picture that cannot be had throws EOutOfResources.
QImage PaintDocument(TSectionList& Doc, int Width, int Height, int Scale = 1);

}  // namespace vellora
