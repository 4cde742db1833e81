// Printing: a copy of the document laid out for the paper's width in screen pixels, which
// the canvas's scaling maps onto the printer's, drawn page by page. Each page ends above the
// first line (or table) that would not fit; that line begins the next page.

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

class TPageDrawer {
 public:
  TPageDrawer(TSectionList& Copy, TPrinter& Printer, int ScreenPpi)
      : Copy(Copy),
        WindowExtent{ScreenPpi, ScreenPpi},
        ViewportExtent{Printer.PixelsPerInchX(), Printer.PixelsPerInchY()},
        Width(MulDiv(Printer.PageWidth(), ScreenPpi, Printer.PixelsPerInchX()) - PrintMargins),
        PageHeight(std::max(1, MulDiv(Printer.PageHeight(), ScreenPpi, Printer.PixelsPerInchY()))) {
  }

  // Draws the page from Top to Bottom; the copy's PageBottom is then where the next begins.
  void Draw(TCanvas& Canvas, int Top, int Bottom) const {
    Canvas.SetScaling(WindowExtent, ViewportExtent);
    Canvas.SetWindowOrigin({0, Top});
    // What lies beyond the paper's edges stays off it.
    Canvas.SetClipRect({0, Top, Width + PrintMargins, Bottom});
    Copy.Paint(Canvas, {PrintLeft, Top, Width, Bottom}, Width, PrintLeft, 0);
  }

  TSectionList& Copy;
  const TPoint WindowExtent;
  const TPoint ViewportExtent;
  const int Width;
  const int PageHeight;
};

void PrintPages(TSectionList& Copy, TPrinter& Printer, int FromPage, int ToPage) {
  const int ScreenPpi = ScreenFontDevice().logicalDpiY();
  Printer.BeginDoc();
  TCanvas& Paper = Printer.Canvas();
  TMeasuringCanvas Measuring(Paper);
  const TPageDrawer Pages(Copy, Printer, ScreenPpi);
  int MaxWidth = 0;
  int32_t Pos = 0;
  Copy.Layout(ScreenCanvas(), 0, Pages.Width, MaxWidth, Pos);

  int Top = 0;
  bool Done = false;
  bool AnyPrinted = false;
  for (int Page = 1; Page <= ToPage && !Done; ++Page) {
    const int Bottom = Top + Pages.PageHeight;
    int SectionTop = 0, Index = 0;
    if (Copy.LineTopAtY(Bottom, SectionTop, Index))
      Copy.CheckPageBreak = true;
    else
      Done = true;
    // The breaks are found without output first: a line taller than a page would leave the
    // page bottom at or above its top, and the page would never advance. Such a page is
    // printed as the screen shows it, cut at its bottom edge, and the next goes on from there.
    Pages.Draw(Measuring, Top, Bottom);
    const bool TallLine = Copy.PageBottom <= Top;
    const int NextTop = TallLine ? Bottom : Copy.PageBottom;
    if (Page >= FromPage) {
      if (AnyPrinted) Printer.NewPage();
      AnyPrinted = true;
      const bool KeepLinesWhole = Copy.CheckPageBreak;
      if (TallLine) Copy.CheckPageBreak = false;
      Pages.Draw(Paper, Top, Bottom);
      Copy.CheckPageBreak = KeepLinesWhole;
    }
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
