#include "platform/Canvas.h"
#include "platform/FixedMetricsCanvas.h"

namespace vellora {
namespace {

TCanvas* Current = nullptr;

FixedMetricsCanvas& DefaultScreenCanvas() {
  static FixedMetricsCanvas Canvas;
  return Canvas;
}

}  // namespace

TCanvas& ScreenCanvas() {
  return Current ? *Current : DefaultScreenCanvas();
}

void SetScreenCanvas(TCanvas* Canvas) {
  Current = Canvas;
}

}  // namespace vellora
