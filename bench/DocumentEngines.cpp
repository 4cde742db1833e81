#include "bench/DocumentEngines.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <climits>

#include "bench/DocumentInputs.h"
#include "platform/Canvas.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPrinter.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"
#include "viewer/Htmlview/HTMLViewer.h"
#include "viewer/Htmlview/PaintPanel.h"
#include "viewer/Htmlview/ThumbScrollBox.h"

namespace vellora {
namespace {

constexpr int DotsPerMeterAt96Dpi = 3780;
constexpr int PixelsOf12Points = 16;  // at 96 DPI, the viewer's default size

QImage ScreenImage(int Width, int Height) {
  QImage Image(Width, Height, QImage::Format_RGB32);
  Image.setDotsPerMeterX(DotsPerMeterAt96Dpi);
  Image.setDotsPerMeterY(DotsPerMeterAt96Dpi);
  Image.fill(Qt::white);  // its pages are the empty engine's, not the first painting's
  return Image;
}

bool ChangedFromWhite(const QImage& Screen) {
  for (int Y = 0; Y < Screen.height(); ++Y)
    for (int X = 0; X < Screen.width(); ++X)
      if (Screen.pixel(X, Y) != qRgb(255, 255, 255)) return true;
  return false;
}

// The width the viewer lays out for: its width less a vertical scroll bar and a margin.
int TextWidthFor(int Width) {
  return Width - QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 24;
}

class TOurEngine : public TDocumentEngine {
 public:
  explicit TOurEngine(bool ViewImages) {
    Viewer.SetViewImages(ViewImages);
    // Shown, so that a new width reaches the viewer as a resize at once.
    Viewer.resize(ViewerWidth, ViewerHeight);
    Viewer.show();
  }

  void Load(const TBenchInput& Input) override {
    if (!Input.PagePath.empty())
      Viewer.LoadDocument(Input.PagePath);
    else
      Viewer.LoadDocumentText(Input.Bytes.data(), static_cast<int32_t>(Input.Bytes.size()));
  }

  void Unload() override { Viewer.ClearDocument(); }

  void SetViewerWidth(int Width) override { Viewer.resize(Width, Viewer.height()); }

  void SetViewportHeight(int Height) override {
    Viewer.resize(Viewer.width(), Height);
    Screen = ScreenImage(ViewerWidth, Height);
  }

  void ScrollTo(int Top) override { Viewer.ScrollBox().SetVertPosition(Top); }

  // What the paint panel does for an exposed client area: the document painted into its
  // off-screen image and copied to the screen, at the panel's place on it.
  void PaintViewport() override {
    const TThumbScrollBox& Box = Viewer.ScrollBox();
    const int Left = Box.HorzPosition(), Top = Box.VertPosition();
    QPainter Painter(&Screen);
    Viewer.PaintPanel().PaintClip({Left, Top, Left + Box.ClientWidth(), Top + Box.ClientHeight()},
                                  Painter);
  }
  bool ViewportShown() const override { return ChangedFromWhite(Screen); }

  void PrintToPdf(const std::string& FileName) override {
    const std::unique_ptr<QPrinter> Pdf = MakePdfPrinter(FileName);
    TQtPrinter Printer(*Pdf);
    Viewer.PrintDocument(Printer, 1, INT_MAX);
  }

  // The scroll range and the view: the document's height whenever it is taller than the view,
  // as every input here is. (The paint panel is only the view.)
  int DocumentHeight() const override {
    const TThumbScrollBox& Box = Viewer.ScrollBox();
    return Box.VertRange() + Box.ClientHeight();
  }
  int LayoutWidth() const override { return Viewer.Document().Width; }

  int ParagraphTop(const std::string& Start) const override {
    const TSectionList& Doc = Viewer.Document();
    const int N = static_cast<int>(Start.size());
    for (int I = 0; I < Doc.Count(); ++I) {
      const auto* Section = dynamic_cast<const TSection*>(Doc[I]);
      if (Section && Section->TextLen >= N && Section->Utf8Text(0, N) == Start)
        return Doc.SectionTop(I);
    }
    return -1;
  }

 private:
  THTMLViewer Viewer;
  QImage Screen = ScreenImage(ViewerWidth, ViewerHeight);
};

class TQtEngine : public TDocumentEngine {
 public:
  TQtEngine() {
    QFont Font("Times New Roman");
    Font.setPixelSize(PixelsOf12Points);
    Doc.setDefaultFont(Font);
    Doc.setDocumentMargin(0);  // the text width is all text, as ours is
    Doc.setTextWidth(TextWidthFor(ViewerWidth));
    Doc.documentLayout();
  }

  // Asking for the document's size finishes a layout that Qt would otherwise complete lazily.
  void Load(const TBenchInput& Input) override {
    if (!Input.PagePath.empty())
      Doc.setBaseUrl(QUrl::fromLocalFile(QString::fromStdString(Input.PagePath)));
    Doc.setHtml(Input.Text);
    Doc.documentLayout()->documentSize();
  }

  void Unload() override { Doc.clear(); }

  void SetViewerWidth(int Width) override {
    Doc.setTextWidth(TextWidthFor(Width));
    Doc.documentLayout()->documentSize();
  }

  void SetViewportHeight(int Height) override { Screen = ScreenImage(ViewerWidth, Height); }

  void ScrollTo(int Top) override {
    FTop = std::clamp(Top, 0, std::max(0, DocumentHeight() - Screen.height()));
  }

  void PaintViewport() override {
    QPainter Painter(&Screen);
    Painter.fillRect(Screen.rect(), Qt::white);
    Painter.translate(0, -FTop);
    Doc.drawContents(&Painter, QRectF(0, FTop, ViewerWidth, Screen.height()));
  }
  bool ViewportShown() const override { return ChangedFromWhite(Screen); }

  // QTextDocument lays a copy out again for the page and prints it.
  void PrintToPdf(const std::string& FileName) override {
    const std::unique_ptr<QPrinter> Pdf = MakePdfPrinter(FileName);
    Doc.print(Pdf.get());
  }

  int DocumentHeight() const override {
    return static_cast<int>(Doc.documentLayout()->documentSize().height());
  }
  int LayoutWidth() const override { return static_cast<int>(Doc.textWidth()); }

  int ParagraphTop(const std::string& Start) const override {
    const QString Text = QString::fromStdString(Start);
    for (QTextBlock Block = Doc.begin(); Block != Doc.end(); Block = Block.next())
      if (Block.text().startsWith(Text))
        return static_cast<int>(Doc.documentLayout()->blockBoundingRect(Block).top());
    return -1;
  }

 private:
  QTextDocument Doc;
  QImage Screen = ScreenImage(ViewerWidth, ViewerHeight);
  int FTop = 0;
};

// A picture needs no window: unless told otherwise, Qt runs without a display.
bool ChooseOffscreenPlatform() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return false;
  return qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace

const char* EngineName(TEngineKind Kind) {
  return Kind == TEngineKind::Ours ? "ours" : "qt";
}

bool EngineByName(const std::string& Name, TEngineKind& Kind) {
  for (TEngineKind K : {TEngineKind::Ours, TEngineKind::Qt})
    if (Name == EngineName(K)) {
      Kind = K;
      return true;
    }
  return false;
}

struct TBenchApplication::TParts {
  TParts(int& Argc, char** Argv) : App(Argc, Argv) {}
  bool Offscreen = ChooseOffscreenPlatform();  // before the application is made
  QApplication App;
  QImage Probe = ScreenImage(1, 1);
  QtCanvas Screen{Probe};
};

TBenchApplication::TBenchApplication(int& Argc, char** Argv)
    : Parts(std::make_unique<TParts>(Argc, Argv)) {
  SetScreenCanvas(&Parts->Screen);
}

TBenchApplication::~TBenchApplication() {
  SetScreenCanvas(nullptr);
}

std::unique_ptr<TDocumentEngine> MakeEngine(TEngineKind Kind, bool ViewImages) {
  if (Kind == TEngineKind::Ours) return std::make_unique<TOurEngine>(ViewImages);
  return std::make_unique<TQtEngine>();
}

}  // namespace vellora
