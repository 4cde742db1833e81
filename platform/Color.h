#pragma once
// TColor: a colour in the Windows layout, red in the low byte. Values -1 to -21 stand for the
// system colours (index -value - 1 in the old platform's order); a top byte of 2 marks a
// palette-relative colour.

#include <cstdint>

namespace vellora {

using TColor = int32_t;

constexpr TColor RGB(uint8_t Red, uint8_t Green, uint8_t Blue) {
  return static_cast<TColor>(Red | (Green << 8) | (Blue << 16));
}

// The system colours.
constexpr TColor clScrollBar = -1;
constexpr TColor clBackground = -2;
constexpr TColor clActiveCaption = -3;
constexpr TColor clInactiveCaption = -4;
constexpr TColor clMenu = -5;
constexpr TColor clWindow = -6;
constexpr TColor clWindowFrame = -7;
constexpr TColor clMenuText = -8;
constexpr TColor clWindowText = -9;
constexpr TColor clCaptionText = -10;
constexpr TColor clActiveBorder = -11;
constexpr TColor clInactiveBorder = -12;
constexpr TColor clAppWorkSpace = -13;
constexpr TColor clHighlight = -14;
constexpr TColor clHighlightText = -15;
constexpr TColor clBtnFace = -16;
constexpr TColor clBtnShadow = -17;
constexpr TColor clGrayText = -18;
constexpr TColor clBtnText = -19;
constexpr TColor clInactiveCaptionText = -20;
constexpr TColor clBtnHighlight = -21;

constexpr bool IsSystemColor(TColor Color) { return Color < 0 && Color >= -21; }

}  // namespace vellora
