#pragma once
// TColor to QColor. The system colours -1 to -21 come from the application palette; the
// palette-relative flag (top byte 2) means nothing on a true-colour display and is dropped.

#include <QColor>

#include "platform/Color.h"

namespace vellora {

QColor ToQColor(TColor Color);

}  // namespace vellora
