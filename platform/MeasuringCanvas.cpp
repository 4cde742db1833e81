/*
 * Passes the font on, so later measurements use it.
 */
#include "platform/MeasuringCanvas.h"

#include "platform/Font.h"

namespace vellora {

void TMeasuringCanvas::SelectFont(const TFont& Font) {
  FMeasure.SelectFont(Font);
  FTextColor = Font.Color();
}

}  // namespace vellora
