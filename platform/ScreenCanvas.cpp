#include "platform/Canvas.h"
#include "platform/FixedMetricsCanvas.h"

namespace vellora {
namespace {

// Per thread: a screen canvas keeps font tables that only its own thread may fill.
thread_local TCanvas* Installed = nullptr;

}  // namespace

TCanvas& ScreenCanvas() {
  if (Installed) return *Installed;
  thread_local FixedMetricsCanvas Default;
  return Default;
}
void SetScreenCanvas(TCanvas* Canvas) {
  Installed = Canvas;
}
bool ScreenCanvasIsSet() {
  return Installed != nullptr;
}

}  // namespace vellora
