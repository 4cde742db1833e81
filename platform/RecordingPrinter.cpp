/*
 * Collects drawing calls on one canvas and moves them into the page list at each page break and at
 * the job's end.
 */
#include "platform/RecordingPrinter.h"

namespace vellora {

void TRecordingPrinter::BeginDoc() {
  FPages.clear();
  FCanvas = FixedMetricsCanvas();
  FPrinting = true;
  ++FJobs;
}

void TRecordingPrinter::KeepPage() {
  FPages.push_back(FCanvas.Calls());
  FCanvas.ClearCalls();
}

void TRecordingPrinter::NewPage() {
  KeepPage();
}

void TRecordingPrinter::EndDoc() {
  if (!FPrinting) return;
  KeepPage();
  FPrinting = false;
}

}  // namespace vellora
