/*
 * Stands in for a real drawing surface: it paints nothing, measures text by arithmetic on the font
 * size, and appends a line of text to FCalls for each drawing, clipping, origin or scaling call.
 * Widths and heights therefore do not depend on installed fonts, nor on the selected face or
 * style. SelectFont adds no line of its own; the font, colours and alignment in force are written
 * into the text lines that follow. Coordinates are recorded as passed in, with no origin, scaling
 * or clip applied, so a line has to be read together with the setting calls before it.
 */
#include "platform/FixedMetricsCanvas.h"

#include <cstdio>

#include "platform/Bitmap.h"
#include "platform/MulDiv.h"
#include "platform/Unicode.h"

namespace vellora {
namespace {

// System colours stay numbers here, unlike in ColorToString: clWindowText, -9, gives "$FFFFFFF7".
std::string Hex(TColor Color) {
  char Buffer[12];
  std::snprintf(Buffer, sizeof Buffer, "$%.8X", static_cast<unsigned>(Color));
  return Buffer;
}

std::string Coords(int X, int Y) {
  return std::to_string(X) + ',' + std::to_string(Y);
}

std::string Coords(const TRect& R) {
  return Coords(R.Left, R.Top) + ',' + Coords(R.Right, R.Bottom);
}

std::string Quoted(const char* Text, int Count) {
  std::string Out = "\"";
  for (int I = 0; I < Count; ++I) {
    // Without the cast, a signed char such as 0xE9 would be negative, pass the test for control
    // characters and print as eight digits, too long for Buffer.
    const auto C = static_cast<uint8_t>(Text[I]);
    if (C == '"' || C == '\\') {
      Out += '\\';
      Out += static_cast<char>(C);
    } else if (C < 0x20 || C >= 0x7F) {
      char Buffer[5];
      std::snprintf(Buffer, sizeof Buffer, "\\x%.2X", C);
      Out += Buffer;
    } else {
      Out += static_cast<char>(C);
    }
  }
  return Out + '"';
}

std::string Quoted(const char16_t* Text, int Count) {
  std::string Out = "\"";
  for (int I = 0; I < Count;) {
    const char32_t C = NextCodePoint(Text, Count, I);
    if (C == '"' || C == '\\') {
      Out += '\\';
      Out += static_cast<char>(C);
    } else if (C < 0x20 || C >= 0x7F) {
      char Buffer[12];
      std::snprintf(Buffer, sizeof Buffer, C < 0x80 ? "\\x%.2X" : "\\u{%.4X}",
                    static_cast<unsigned>(C));
      Out += Buffer;
    } else {
      Out += static_cast<char>(C);
    }
  }
  return Out + '"';
}

std::string StyleLetters(TFontStyles Style) {
  std::string Out;
  if (Style & fsBold) Out += 'B';
  if (Style & fsItalic) Out += 'I';
  if (Style & fsUnderline) Out += 'U';
  if (Style & fsStrikeOut) Out += 'S';
  return Out;
}

// Pixels are not recorded: two bitmaps of the same size leave the same text, such as "16x8
// masked".
std::string SizeAndMask(const TBitmap& Bitmap, const TMaskBitmap* Mask) {
  return std::to_string(Bitmap.Width()) + 'x' + std::to_string(Bitmap.Height()) +
         (Mask ? " masked" : "");
}

}  // namespace

int FixedMetricsCanvas::CharHeight() const {
  // Size 12 gives a height of 16, and size 10 gives 13; the other measures derive from this one.
  return MulDiv(FFontSize, 4, 3);
}

void FixedMetricsCanvas::SelectFont(const TFont& Font) {
  FFontName = Font.Name();
  FFontSize = Font.Size();
  FFontStyle = Font.Style();
  FFontColor = Font.Color();
  // Selecting a font also replaces any text colour set before it, so a different colour has to be
  // set afterwards.
  FTextColor = FFontColor;
}

TTextMetrics FixedMetricsCanvas::TextMetrics() {
  const int H = CharHeight();
  TTextMetrics M;
  M.Height = H;
  M.Descent = H / 4;
  // Taken by subtraction so that ascent and descent add up to the height despite rounding: 13
  // splits into 10 and 3.
  M.Ascent = H - M.Descent;
  M.ExternalLeading = H / 8;
  M.Overhang = 0;
  return M;
}

int FixedMetricsCanvas::TextExtent(const char* /*Text*/, int Count) {
  // Each byte is one cell, half the height rounded down: five bytes at size 12 measure 5 * 8 = 40.
  // A zero or negative Count measures 0.
  return Count > 0 ? Count * (CharHeight() / 2) : 0;
}

int FixedMetricsCanvas::TextExtent(const char16_t* Text, int Count) {
  const int Cell = CharHeight() / 2;
  int Width = 0;
  for (int I = 0; I < Count;) {
    const char32_t C = NextCodePoint(Text, Count, I);
    // Counted by code point, not by 16-bit unit. At size 12 a Latin letter and a wide character
    // together take 8 + 16 = 24, and a zero-width character adds nothing.
    if (!IsZeroWidthCharacter(C)) Width += IsWideCharacter(C) ? 2 * Cell : Cell;
  }
  return Width;
}

template <class TChar>
void FixedMetricsCanvas::RecordText(const char* Kind, int X, int Y, const TRect* Clip,
                                    const TChar* Text, int Count) {
  // A null Text or negative Count is still recorded, as an empty string, so the call does not
  // vanish from the list.
  if (!Text || Count < 0) Count = 0;
  std::string Line = std::string(Kind) + ' ' + Coords(X, Y);
  if (Clip) Line += " clip=" + Coords(*Clip);
  Line += ' ' + Quoted(Text, Count);
  Line += " font=" + Quoted(FFontName.data(), static_cast<int>(FFontName.size())) + ',' +
          std::to_string(FFontSize);
  if (FFontStyle) Line += ',' + StyleLetters(FFontStyle);
  // The colour written is FTextColor, which SelectFont sets from the font, and not FFontColor.
  Line += " color=" + Hex(FTextColor);
  Line +=
      FBkMode == TBkMode::Opaque ? " bk=opaque:" + Hex(FBkColor) : std::string(" bk=transparent");
  Line += FTextAlign == TTextAlign::BaselineLeft ? " align=baseline" : " align=top";
  FCalls.push_back(std::move(Line));
}

void FixedMetricsCanvas::TextOut(int X, int Y, const char* Text, int Count) {
  RecordText("TextOut", X, Y, nullptr, Text, Count);
}

void FixedMetricsCanvas::TextOutClipped(int X, int Y, const TRect& Clip, const char* Text,
                                        int Count) {
  RecordText("TextOutClipped", X, Y, &Clip, Text, Count);
}

void FixedMetricsCanvas::TextOut(int X, int Y, const char16_t* Text, int Count) {
  RecordText("TextOut", X, Y, nullptr, Text, Count);
}

void FixedMetricsCanvas::TextOutClipped(int X, int Y, const TRect& Clip, const char16_t* Text,
                                        int Count) {
  RecordText("TextOutClipped", X, Y, &Clip, Text, Count);
}

void FixedMetricsCanvas::MoveTo(int X, int Y) {
  FPenPos = {X, Y};
  FCalls.push_back("MoveTo " + Coords(X, Y));
}

void FixedMetricsCanvas::LineTo(int X, int Y) {
  FPenPos = {X, Y};
  // The start of the line is not written: it is the point of the MoveTo or LineTo before it.
  FCalls.push_back("LineTo " + Coords(X, Y) + " pen=" + Hex(FPenColor));
}

void FixedMetricsCanvas::RecordShape(const char* Kind, const TRect& R) {
  FCalls.push_back(std::string(Kind) + ' ' + Coords(R) + " pen=" + Hex(FPenColor) + " brush=" +
                   (FBrushStyle == TBrushStyle::Clear ? std::string("clear") : Hex(FBrushColor)));
}

void FixedMetricsCanvas::Rectangle(const TRect& R) {
  RecordShape("Rectangle", R);
}

void FixedMetricsCanvas::Ellipse(const TRect& R) {
  RecordShape("Ellipse", R);
}

void FixedMetricsCanvas::FillRect(const TRect& R) {
  // The brush colour is written whatever FBrushStyle says, whereas RecordShape writes "clear" for
  // a clear brush.
  FCalls.push_back("FillRect " + Coords(R) + " brush=" + Hex(FBrushColor));
}

void FixedMetricsCanvas::DrawBitmap(int X, int Y, const TBitmap& Bitmap, const TMaskBitmap* Mask) {
  FCalls.push_back("DrawBitmap " + std::to_string(X) + ',' + std::to_string(Y) + ' ' +
                   SizeAndMask(Bitmap, Mask));
}

void FixedMetricsCanvas::StretchBitmap(const TRect& Dest, const TBitmap& Bitmap,
                                       const TMaskBitmap* Mask) {
  FCalls.push_back("StretchBitmap " + Coords(Dest) + ' ' + SizeAndMask(Bitmap, Mask));
}

void FixedMetricsCanvas::SetClipRect(const TRect& Clip) {
  FHasClip = true;
  FClip = Clip;
  FCalls.push_back("SetClipRect " + Coords(Clip));
}

void FixedMetricsCanvas::ClearClipRect() {
  FHasClip = false;
  FClip = {};
  FCalls.push_back("ClearClipRect");
}

void FixedMetricsCanvas::SetWindowOrigin(TPoint Origin) {
  FWindowOrigin = Origin;
  FCalls.push_back("SetWindowOrigin " + Coords(Origin.X, Origin.Y));
}

void FixedMetricsCanvas::SetScaling(TPoint WindowExtent, TPoint ViewportExtent) {
  // The qualified call keeps the scaling in the base state; unqualified, it would call this method
  // again without end.
  TCanvasState::SetScaling(WindowExtent, ViewportExtent);
  FCalls.push_back("SetScaling " + Coords(WindowExtent.X, WindowExtent.Y) + " " +
                   Coords(ViewportExtent.X, ViewportExtent.Y));
}

}  // namespace vellora
