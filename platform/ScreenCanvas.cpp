#include "platform/Canvas.h"
#include "platform/FixedMetricsCanvas.h"
#include "platform/ServiceSlot.h"

namespace vellora {
namespace {

TServiceSlot<TCanvas, FixedMetricsCanvas> Slot;

}  // namespace

TCanvas& ScreenCanvas() { return Slot.Get(); }
void SetScreenCanvas(TCanvas* Canvas) { Slot.Set(Canvas); }
bool ScreenCanvasIsSet() { return Slot.Installed(); }

}  // namespace vellora
