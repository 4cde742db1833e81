#pragma once
// TCanvas: the drawing surface the document engine measures and paints on, with the state of
// an old device context (selected font, text and background colours, pen, brush, current
// position, clip, window origin). Two implementations: QtCanvas over QPainter, and
// FixedMetricsCanvas with exact metrics and a record of every call, for tests.

#include <cstdint>
#include <string_view>

#include "platform/Color.h"
#include "platform/Geometry.h"

namespace vellora {

class TBitmap;
class TFont;
class TMaskBitmap;

struct TTextMetrics {
  int Height = 0;  // character cell height: ascent + descent
  int Ascent = 0;
  int Descent = 0;
  int ExternalLeading = 0;  // extra space the font wants between lines
  int Overhang = 0;         // extra width synthesized bold or italic adds to a string
};

enum class TBkMode : uint8_t { Transparent, Opaque };
enum class TBrushStyle : uint8_t { Solid, Clear };
// Where TextOut's reference point lies: the text's top left, or its left end on the baseline.
enum class TTextAlign : uint8_t { TopLeft, BaselineLeft };

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  // Later text calls use this font (its face, size, style and colour are read at the call).
  // The font's colour becomes the text colour (SetTextColor may change it afterwards).
  virtual void SelectFont(const TFont& Font) = 0;
  // Metrics of the selected font.
  virtual TTextMetrics TextMetrics() = 0;
  // Width of the first Count bytes at Text in the selected font: the sum of the characters'
  // advance widths, without kerning. Count <= 0 gives 0.
  virtual int TextExtent(const char* Text, int Count) = 0;
  // How many of the first Count bytes at Text fit in Room pixels: the largest N from 0 to
  // Count with TextExtent(Text, N) <= Room. 0 when not even the first byte fits (or Count <=
  // 0); Count when all do. This one asks TextExtent; a canvas may count faster, to the same
  // answer.
  int FitCount(const char* Text, int Count, int Room) {
    int Extent;
    return FitCount(Text, Count, Room, Extent);
  }
  // The same, with Extent set to TextExtent(Text, N) of the N bytes that fit, as the count
  // found it: a line that takes a whole run need not measure it again.
  virtual int FitCount(const char* Text, int Count, int Room, int& Extent);
  // Draws Count bytes (Windows-1252) at (X, Y) in the text colour, with the background mode.
  virtual void TextOut(int X, int Y, const char* Text, int Count) = 0;
  // The same, with nothing drawn outside Clip.
  virtual void TextOutClipped(int X, int Y, const TRect& Clip, const char* Text, int Count) = 0;
  // The same for Count units of UTF-16 (text beyond Windows-1252): a character measures what
  // the font, or the fallback face that has it, gives it; a run in a script that needs shaping
  // is measured and drawn shaped, as one. Drawn text is as wide as measured text.
  virtual int TextExtent(const char16_t* Text, int Count) = 0;
  int FitCount(const char16_t* Text, int Count, int Room) {
    int Extent;
    return FitCount(Text, Count, Room, Extent);
  }
  virtual int FitCount(const char16_t* Text, int Count, int Room, int& Extent);
  virtual void TextOut(int X, int Y, const char16_t* Text, int Count) = 0;
  virtual void TextOutClipped(int X, int Y, const TRect& Clip, const char16_t* Text, int Count) = 0;
  // The same for one of the engine's strings (UTF-8): as its Windows-1252 bytes when the code
  // page has all its characters, so such text measures as it always did, else as UTF-16.
  int TextExtentUtf8(std::string_view Text);
  void TextOutUtf8(int X, int Y, std::string_view Text);
  void TextOutClippedUtf8(int X, int Y, const TRect& Clip, std::string_view Text);
  // The base direction of the UTF-16 text drawn next, its paragraph's: right to left puts a
  // run's neutral characters (spaces, full stops) as a right-to-left paragraph has them.
  virtual void SetRightToLeft(bool RightToLeft) = 0;
  virtual void SetTextAlign(TTextAlign Align) = 0;
  virtual void SetTextColor(TColor Color) = 0;
  virtual TColor TextColor() const = 0;
  virtual void SetBkColor(TColor Color) = 0;
  virtual void SetBkMode(TBkMode Mode) = 0;

  // Lines are one pixel wide, drawn from the current position up to but not including the end
  // point, which becomes the current position.
  virtual void SetPenColor(TColor Color) = 0;
  virtual TColor PenColor() const = 0;
  virtual void MoveTo(int X, int Y) = 0;
  virtual void LineTo(int X, int Y) = 0;

  virtual void SetBrushColor(TColor Color) = 0;
  virtual TColor BrushColor() const = 0;
  virtual void SetBrushStyle(TBrushStyle Style) = 0;
  // Outlined with the pen and filled with the brush (unless its style is Clear), covering the
  // rectangle's Left..Right-1 and Top..Bottom-1.
  virtual void Rectangle(const TRect& R) = 0;
  virtual void Ellipse(const TRect& R) = 0;
  // Filled with the brush colour, no outline.
  virtual void FillRect(const TRect& R) = 0;

  // Paints Bitmap 1:1 (no stretching) with its top-left corner at (X, Y), blending by the
  // pixels' alpha. Where Mask is given (of the bitmap's size), its transparent pixels leave the
  // destination as it was.
  virtual void DrawBitmap(int X, int Y, const TBitmap& Bitmap, const TMaskBitmap* Mask) = 0;
  // The same, scaled to fill Dest.
  virtual void StretchBitmap(const TRect& Dest, const TBitmap& Bitmap, const TMaskBitmap* Mask) = 0;

  // Drawing is limited to Clip until ClearClipRect.
  virtual void SetClipRect(const TRect& Clip) = 0;
  virtual void ClearClipRect() = 0;
  // The document point that maps to the device's (0, 0).
  virtual void SetWindowOrigin(TPoint Origin) = 0;
  virtual TPoint WindowOrigin() const = 0;
  // Maps document units onto the device, as printing maps screen pixels onto the printer's: a
  // document length L is L * ViewportExtent / WindowExtent device units, per direction, taken
  // after the window origin. 1:1 until set; a zero extent leaves the mapping as it was.
  virtual void SetScaling(TPoint WindowExtent, TPoint ViewportExtent) = 0;
};

// The canvas fonts are measured on: a setting of each thread. Until one is set it is a
// FixedMetricsCanvas; the application sets a screen QtCanvas for its window thread, tests may
// set their own. A thread that only reads documents for their text measures on its default.
TCanvas& ScreenCanvas();
void SetScreenCanvas(TCanvas* Canvas);  // nullptr restores the default
bool ScreenCanvasIsSet();               // whether one was set, rather than the default in use

}  // namespace vellora
