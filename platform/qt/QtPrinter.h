#pragma once
// TQtPrinter: a print job through Qt Print Support, on a QPrinter its owner configured (a
// system printer, or PDF output into a file). The canvas paints on the printer with the fonts
// of a font device, normally the screen canvas's, so that text drawn in screen pixels under
// the printing scale keeps the widths it was laid out with.

#include <QPrinter>
#include <memory>
#include <string>

#include "platform/Printer.h"

class QPaintDevice;

namespace vellora {

class QtCanvas;

class TQtPrinter : public TPrinter {
 public:
  TQtPrinter(QPrinter& Printer, QPaintDevice& FontDevice);
  // With the screen's fonts (ScreenFontDevice).
  explicit TQtPrinter(QPrinter& Printer);
  ~TQtPrinter() override;  // ends a job still under way
  TQtPrinter(const TQtPrinter&) = delete;
  TQtPrinter& operator=(const TQtPrinter&) = delete;

  int PageWidth() const override;
  int PageHeight() const override;
  int PixelsPerInchX() const override;
  int PixelsPerInchY() const override;
  void BeginDoc() override;
  void NewPage() override;
  void EndDoc() override;
  TCanvas& Canvas() override;

 private:
  QPrinter& FPrinter;
  QPaintDevice& FFontDevice;
  std::unique_ptr<QtCanvas> FCanvas;
};

// The device the screen canvas's fonts are made for; a 96-DPI picture when the screen canvas
// is not a Qt one (its fixed metrics are those of 96 DPI).
QPaintDevice& ScreenFontDevice();

// A printer that writes a PDF file of FileName, at printer resolution.
std::unique_ptr<QPrinter> MakePdfPrinter(const std::string& FileName);

// The process's printer object: the system's default printer until the print dialog chooses
// another printer or a file; the printer-setup dialog sets its paper, and every later print
// uses what was chosen.
QPrinter& SystemPrinter();

}  // namespace vellora
