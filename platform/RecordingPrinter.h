#pragma once
// TRecordingPrinter: a printer for tests. Its pages are FixedMetricsCanvas records, one per
// page printed, so what a print job drew can be read page by page; fonts measure with the
// fixed metrics, as a test's screen canvas does.

#include <string>
#include <vector>

#include "platform/FixedMetricsCanvas.h"
#include "platform/Printer.h"

namespace vellora {

class TRecordingPrinter : public TPrinter {
 public:
  // A page of Width x Height device pixels at PixelsPerInch in both directions.
  TRecordingPrinter(int Width, int Height, int PixelsPerInch)
      : FWidth(Width), FHeight(Height), FPixelsPerInch(PixelsPerInch) {}

  int PageWidth() const override { return FWidth; }
  int PageHeight() const override { return FHeight; }
  int PixelsPerInchX() const override { return FPixelsPerInch; }
  int PixelsPerInchY() const override { return FPixelsPerInch; }
  void BeginDoc() override;
  void NewPage() override;
  void EndDoc() override;
  TCanvas& Canvas() override { return FCanvas; }

  // The drawing calls of each page of the last job, in page order.
  const std::vector<std::vector<std::string>>& Pages() const { return FPages; }
  int Jobs() const { return FJobs; }
  bool Printing() const { return FPrinting; }

 private:
  void KeepPage();

  int FWidth;
  int FHeight;
  int FPixelsPerInch;
  FixedMetricsCanvas FCanvas;
  std::vector<std::vector<std::string>> FPages;
  int FJobs = 0;
  bool FPrinting = false;
};

}  // namespace vellora
