/*
 * Converts colours to and from their settings-file text with one table searched in both
 * directions. Reading tries the names first and falls back to a number, which must pass a range
 * check. Writing prefers a name and otherwise prints the raw 32 bits in hexadecimal.
 */
#include "platform/ColorNames.h"

#include <array>
#include <cstdio>

#include "platform/Exceptions.h"
#include "platform/ProfileFile.h"
#include "platform/StringList.h"

namespace vellora {
namespace {

struct TColorName {
  TColor Color;
  std::string_view Name;
};

// The count must match the rows: a larger one would leave entries of colour 0 with an empty name.
// No two rows share a colour, so their order does not change what either search finds.
constexpr std::array<TColorName, 37> ColorNames = {{
    {RGB(0x00, 0x00, 0x00), "clBlack"},
    {RGB(0x80, 0x00, 0x00), "clMaroon"},
    {RGB(0x00, 0x80, 0x00), "clGreen"},
    {RGB(0x80, 0x80, 0x00), "clOlive"},
    {RGB(0x00, 0x00, 0x80), "clNavy"},
    {RGB(0x80, 0x00, 0x80), "clPurple"},
    {RGB(0x00, 0x80, 0x80), "clTeal"},
    {RGB(0x80, 0x80, 0x80), "clGray"},
    {RGB(0xC0, 0xC0, 0xC0), "clSilver"},
    {RGB(0xFF, 0x00, 0x00), "clRed"},
    {RGB(0x00, 0xFF, 0x00), "clLime"},
    {RGB(0xFF, 0xFF, 0x00), "clYellow"},
    {RGB(0x00, 0x00, 0xFF), "clBlue"},
    {RGB(0xFF, 0x00, 0xFF), "clFuchsia"},
    {RGB(0x00, 0xFF, 0xFF), "clAqua"},
    {RGB(0xFF, 0xFF, 0xFF), "clWhite"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
}};

// The system colours are negative, so the last of them, -21, is the bottom of the accepted range.
constexpr TColor LowestColor = clBtnHighlight;
constexpr TColor HighestColor = 0x02FFFFFF;  // palette-relative white

}  // namespace

std::optional<TColor> IdentToColor(std::string_view Ident) {
  for (const TColorName& C : ColorNames)
    if (CompareText(C.Name, Ident) == 0) return C.Color;
  return std::nullopt;
}

std::string ColorToString(TColor Color) {
  // Runs before the hexadecimal form, so a system colour such as -16 is written "clBtnFace" and
  // not "$FFFFFFF0".
  for (const TColorName& C : ColorNames)
    if (C.Color == Color) return std::string(C.Name);
  char Text[16];
  // Going through an unsigned type prints a negative colour as its bit pattern. "$", 8 digits and
  // the terminator take 10 of the 16 bytes.
  std::snprintf(Text, sizeof Text, "$%.8X", static_cast<unsigned>(static_cast<uint32_t>(Color)));
  return Text;
}

TColor StringToColor(std::string_view Text) {
  if (const auto Named = IdentToColor(Text)) return *Named;
  const auto Number = ProfileInteger(Text);
  if (!Number) throw EConvertError("'" + std::string(Text) + "' is not a valid colour");
  // Tested before the value is returned as a TColor: "-22" parses as a number but is refused here.
  if (*Number < LowestColor || *Number > HighestColor)
    throw EConvertError("Colour value '" + std::string(Text) + "' is out of range");
  return *Number;
}

}  // namespace vellora
