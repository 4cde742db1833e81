#include "tools/htmlinspect/Render.h"

#include <QGuiApplication>
#include <QImage>
#include <algorithm>

#include "platform/Canvas.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPrinter.h"
#include "viewer/Htmlsubs/Background.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

constexpr int DotsPerMeterAt96Dpi = 3780;
// What the viewer keeps clear of the document: 10 pixels left of it, the rest on the right.
constexpr int LeftMargin = 10;
constexpr int WidthMargin = 24;
constexpr int PaintRightMargin = 20;
constexpr int PaintClipWidth = 1300;

QImage ImageAt96Dpi(int Width, int Height) {
  QImage Image(Width, Height, QImage::Format_RGB32);
  Image.setDotsPerMeterX(DotsPerMeterAt96Dpi);
  Image.setDotsPerMeterY(DotsPerMeterAt96Dpi);
  return Image;
}

// A picture needs no window: unless told otherwise, Qt runs without a display.
bool ChooseOffscreenPlatform() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return false;
  return qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace

struct TQtScreen::TParts {
  bool Offscreen = ChooseOffscreenPlatform();  // before the application is made
  int Argc = 1;
  char Name[12] = "htmlinspect";
  char* Argv[2] = {Name, nullptr};
  QGuiApplication App{Argc, Argv};
  QImage Probe = ImageAt96Dpi(1, 1);
  QtCanvas Screen{Probe};
};

TQtScreen::TQtScreen() : Parts(std::make_unique<TParts>()) {
  SetScreenCanvas(&Parts->Screen);
}

TQtScreen::~TQtScreen() {
  SetScreenCanvas(nullptr);
}

TCanvas& TQtScreen::Canvas() {
  return Parts->Screen;
}

int LayoutWidthFor(int Width) {
  return std::max(0, Width - WidthMargin);
}

int LayOutForViewer(TSectionList& Doc, int Width) {
  int MaxWidth = 0;
  int32_t Pos = 0;
  return Doc.Layout(ScreenCanvas(), 0, LayoutWidthFor(Width), MaxWidth, Pos);
}

QImage PaintDocument(TSectionList& Doc, int Width, int Height, int Scale) {
  QImage Picture = ImageAt96Dpi(Width * Scale, Height * Scale);
  Picture.setDevicePixelRatio(Scale);
  {
    // Throws when the picture could not be allocated. Fonts are the screen's, in logical pixels.
    QtCanvas Canvas(Picture, ScreenFontDevice());
    PaintPageBackground(Canvas, Doc, Doc.Background, {0, 0, Width, Height});
    Doc.Paint(Canvas, {LeftMargin, 0, Width - PaintRightMargin, Height}, PaintClipWidth, LeftMargin,
              0);
  }
  return Picture;
}

}  // namespace vellora
