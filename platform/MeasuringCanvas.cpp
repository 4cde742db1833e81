/*
 * Turns each drawing call into the x it would reach and keeps the largest. Text widths come from
 * the canvas given at construction, so a font must be selected here before text is drawn or
 * measured.
 */
#include "platform/MeasuringCanvas.h"

#include <algorithm>

#include "platform/Bitmap.h"
#include "platform/Font.h"

namespace vellora {

// Replaces the font selected in the measuring canvas too, since extents are asked of it.
void TMeasuringCanvas::SelectFont(const TFont& Font) {
  FMeasure.SelectFont(Font);
  FTextColor = Font.Color();
}

template <class TChar>
void TMeasuringCanvas::TextReaches(int X, const TRect* Clip, const TChar* Text, int Count) {
  if (Count <= 0) return;
  const int Right = X + FMeasure.TextExtent(Text, Count);
  // Clipped text reaches no further than its own clip.
  Reached(Clip ? std::min(Right, Clip->Right) : Right);
}

void TMeasuringCanvas::TextOut(int X, int, const char* Text, int Count) {
  TextReaches(X, nullptr, Text, Count);
}

void TMeasuringCanvas::TextOutClipped(int X, int, const TRect& Clip, const char* Text, int Count) {
  TextReaches(X, &Clip, Text, Count);
}

void TMeasuringCanvas::TextOut(int X, int, const char16_t* Text, int Count) {
  TextReaches(X, nullptr, Text, Count);
}

void TMeasuringCanvas::TextOutClipped(int X, int, const TRect& Clip, const char16_t* Text,
                                      int Count) {
  TextReaches(X, &Clip, Text, Count);
}

void TMeasuringCanvas::LineTo(int X, int Y) {
  // A line may run leftwards, so its start counts as well: from 50 to 10 it reaches 50.
  Reached(std::max(X, FPenPos.X));
  FPenPos = {X, Y};
}

void TMeasuringCanvas::DrawBitmap(int X, int, const TBitmap& Bitmap, const TMaskBitmap*) {
  Reached(X + Bitmap.Width());
}

}  // namespace vellora
