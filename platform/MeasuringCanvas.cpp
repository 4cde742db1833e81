#include "platform/MeasuringCanvas.h"

#include <algorithm>

#include "platform/Bitmap.h"
#include "platform/Font.h"

namespace vellora {

void TMeasuringCanvas::SelectFont(const TFont& Font) {
  FMeasure.SelectFont(Font);
  FTextColor = Font.Color();
}

void TMeasuringCanvas::TextOut(int X, int, const char* Text, int Count) {
  if (Count > 0) Reached(X + FMeasure.TextExtent(Text, Count));
}

// Clipped text reaches no further than its own clip.
void TMeasuringCanvas::TextOutClipped(int X, int, const TRect& Clip, const char* Text, int Count) {
  if (Count > 0) Reached(std::min(X + FMeasure.TextExtent(Text, Count), Clip.Right));
}

void TMeasuringCanvas::LineTo(int X, int Y) {
  Reached(std::max(X, FPenPos.X));
  FPenPos = {X, Y};
}

void TMeasuringCanvas::DrawBitmap(int X, int, const TBitmap& Bitmap, const TMaskBitmap*) {
  Reached(X + Bitmap.Width());
}

}  // namespace vellora
