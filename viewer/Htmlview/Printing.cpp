// Printing: a copy of the document laid out for the paper's width in screen pixels, which
// the canvas's scaling maps onto the printer's, drawn page by page. Each page ends above the
// first line (or table) that would not fit; that line begins the next page.
//
// A document laid out wider than the paper is laid out again as wide as it came out, up to
// twice the paper's width, and printed that much smaller, so that it fits. What reaches beyond
// the paper even then is not cut off: each band of the document that does goes on over pages
// of its own, to its right, before the next band begins.

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <algorithm>

#include "platform/Canvas.h"
#include "platform/MeasuringCanvas.h"
#include "platform/MulDiv.h"
#include "platform/Printer.h"
#include "platform/qt/QtPrinter.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

// The document's left edge on the paper, and what the width leaves for both margins.
constexpr int PrintLeft = 10;
constexpr int PrintMargins = 20;
// The smallest size a wide document is printed at: half its size on the screen.
constexpr int MaxShrink = 2;

class TPageDrawer {
 public:
  // Lays Copy out for the paper.
  TPageDrawer(TSectionList& Copy, TPrinter& Printer, int ScreenPpi)
      : Copy(Copy), PaperWidth(MulDiv(Printer.PageWidth(), ScreenPpi, Printer.PixelsPerInchX())) {
    int MaxWidth = LayOut(PaperWidth);
    if (MaxWidth + PrintMargins > PaperWidth) {
      // The paper stands for more screen pixels: as many as the document needs, at most twice
      // its own. The mapping shrinks both directions alike.
      Paper = std::min(MaxWidth + PrintMargins, MaxShrink * PaperWidth);
      MaxWidth = LayOut(Paper);
      WindowExtent = {ScreenPpi * Paper, ScreenPpi * Paper};
      ViewportExtent = {Printer.PixelsPerInchX() * PaperWidth,
                        Printer.PixelsPerInchY() * PaperWidth};
    } else {
      WindowExtent = {ScreenPpi, ScreenPpi};
      ViewportExtent = {Printer.PixelsPerInchX(), Printer.PixelsPerInchY()};
    }
    ClipWidth = std::max(Width(), MaxWidth);
    PageHeight = std::max(1, MulDiv(Printer.PageHeight(), WindowExtent.Y, ViewportExtent.Y));
  }

  int Width() const { return Paper - PrintMargins; }

  // Draws the page from Top to Bottom, the Column'th from the left; the copy's PageBottom is
  // then where the next begins.
  void Draw(TCanvas& Canvas, int Top, int Bottom, int Column) const {
    const int Left = Column * Step();
    Canvas.SetScaling(WindowExtent, ViewportExtent);
    Canvas.SetWindowOrigin({Left, Top});
    // What lies beyond the paper's edges stays off it.
    Canvas.SetClipRect({Left, Top, Left + Paper, Bottom});
    Copy.Paint(Canvas, {PrintLeft, Top, Width(), Bottom}, ClipWidth, PrintLeft, 0);
  }

  // The pages side by side that a band whose drawing reaches Reach takes.
  int Columns(int Reach) const {
    int N = 1;
    while ((N - 1) * Step() + Paper < Reach) ++N;
    return N;
  }

  int PageHeight = 1;

 private:
  // How far each column starts right of the one before: its document width, so that the two
  // overlap by the margins and a character cut at one's edge is whole on the other. Paper
  // narrower than its margins still advances.
  int Step() const { return std::max(1, Width()); }
  int LayOut(int ForPaper) {
    Paper = ForPaper;
    int MaxWidth = 0;
    int32_t Pos = 0;
    Copy.Layout(ScreenCanvas(), 0, Width(), MaxWidth, Pos);
    return MaxWidth;
  }

  TSectionList& Copy;
  const int PaperWidth;  // the paper in screen pixels
  int Paper = 0;         // the screen pixels the paper stands for
  int ClipWidth = 0;     // preformatted text is cut there: not before the widest content
  TPoint WindowExtent;
  TPoint ViewportExtent;
};

void PrintPages(TSectionList& Copy, TPrinter& Printer, int FromPage, int ToPage) {
  const int ScreenPpi = ScreenFontDevice().logicalDpiY();
  Printer.BeginDoc();
  TCanvas& Paper = Printer.Canvas();
  TMeasuringCanvas Measuring(Paper);
  const TPageDrawer Pages(Copy, Printer, ScreenPpi);

  int Top = 0;
  bool Done = false;
  bool AnyPrinted = false;
  for (int Page = 1; Page <= ToPage && !Done;) {
    const int Bottom = Top + Pages.PageHeight;
    int SectionTop = 0, Index = 0;
    if (Copy.LineTopAtY(Bottom, SectionTop, Index))
      Copy.CheckPageBreak = true;
    else
      Done = true;
    // The breaks are found without output first: a line taller than a page would leave the
    // page bottom at or above its top, and the page would never advance. Such a page is
    // printed as the screen shows it, cut at its bottom edge, and the next goes on from there.
    Measuring.ResetReach();
    Pages.Draw(Measuring, Top, Bottom, 0);
    const bool TallLine = Copy.PageBottom <= Top;
    const int NextTop = TallLine ? Bottom : Copy.PageBottom;
    const bool KeepLinesWhole = Copy.CheckPageBreak;
    if (TallLine) {
      Copy.CheckPageBreak = false;
      Pages.Draw(Measuring, Top, Bottom, 0);  // what it reaches, drawn as it will be
    }
    const int Columns = Pages.Columns(Measuring.Reach());
    for (int Column = 0; Column < Columns && Page <= ToPage; ++Column, ++Page) {
      if (Page < FromPage) continue;
      if (AnyPrinted) Printer.NewPage();
      AnyPrinted = true;
      Pages.Draw(Paper, Top, Bottom, Column);
    }
    Copy.CheckPageBreak = KeepLinesWhole;
    Top = NextTop;
  }
}

}  // namespace

void THTMLViewer::PrintDocument(TPrinter& Printer, int FromPage, int ToPage) {
  if (FBusy) return;
  FBusy = true;
  struct TEndJob {
    TPrinter& Printer;
    bool& Busy;
    ~TEndJob() {
      try {
        Printer.EndDoc();
      } catch (...) {  // the failure that ended the job is the one to report
      }
      Busy = false;
    }
  } EndJob{Printer, FBusy};
  TSectionList Copy(FSectionList);
  if (FStyled && !FCurrentFileName.empty()) {
    // Built again for print media and the paper's width, as its sheets may style paper apart.
    const int ScreenPpi = ScreenFontDevice().logicalDpiY();
    const int Paper = MulDiv(Printer.PageWidth(), ScreenPpi, Printer.PixelsPerInchX());
    Copy.Clear();
    Copy.SetFonts(FDefFontName, FDefPreFontName, FDefFontSize, FDefFontColor, FDefHotSpotColor,
                  FDefBackground);
    TStringList Names;
    ParseStyled(Copy, Names, TMedium::Print, Paper - PrintMargins);
  }
  Copy.Printing = true;
  Copy.SetBackground(RGB(255, 255, 255));
  PrintPages(Copy, Printer, FromPage, ToPage);
}

void THTMLViewer::PrintDocument(int FromPage, int ToPage) {
  if (FBusy) return;
  QPrinter& System = SystemPrinter();
  // Without a printer, and until the print dialog chose a file, this one job goes into a PDF
  // file named after the document.
  const bool IntoHomePdf = System.printerName().isEmpty() && System.outputFileName().isEmpty();
  if (IntoHomePdf) {
    const QString Name =
        FCurrentFileName.empty()
            ? QStringLiteral("vellora")
            : QFileInfo(QString::fromStdString(FCurrentFileName)).completeBaseName();
    System.setOutputFileName(QDir::home().filePath(Name + ".pdf"));
  }
  struct TRestore {
    QPrinter& Printer;
    bool Restore;
    ~TRestore() {
      if (Restore) Printer.setOutputFileName(QString());
    }
  } Restore{System, IntoHomePdf};
  TQtPrinter Printer(System);
  PrintDocument(Printer, FromPage, ToPage);
}

}  // namespace vellora
