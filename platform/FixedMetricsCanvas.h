#pragma once
// FixedMetricsCanvas: a canvas with exact, hand-computable metrics that draws nothing and
// records every drawing call as a line of text, so layout and painting can be tested without
// a display.
//
// Metrics for a selected font of S points: h = MulDiv(S, 4, 3) (points at 96 pixels an inch);
// Height h, ExternalLeading h div 8, Descent h div 4, Ascent h - Descent, Overhang 0, and
// every character h div 2 wide; in UTF-16 text a character East Asian text draws wide takes
// twice that and a combining mark or other zero-width character nothing. A 12-point font: h 16, line height 18, descent 4, 8 pixels a
// character. Before any SelectFont the canvas has the default TFont (Times New Roman, 12).
//
// The record, one line per call, coordinates exactly as passed (document coordinates; the
// window origin has its own line), colours as $ and 8 upper-case hex digits of the 32-bit
// value (a system colour -17 reads $FFFFFFEF):
//
//   TextOut X,Y "text" font="Face",Size[,Styles] color=$CCCCCCCC bk=transparent align=baseline
//   TextOutClipped X,Y clip=L,T,R,B "text" font=... color=... bk=opaque:$CCCCCCCC align=top
//   MoveTo X,Y
//   LineTo X,Y pen=$CCCCCCCC
//   Rectangle L,T,R,B pen=$CCCCCCCC brush=$CCCCCCCC      (brush=clear for a hollow brush)
//   Ellipse L,T,R,B pen=$CCCCCCCC brush=$CCCCCCCC
//   FillRect L,T,R,B brush=$CCCCCCCC
//   DrawBitmap X,Y WxH                                  (WxH masked, with a mask)
//   StretchBitmap L,T,R,B WxH                           (WxH masked, with a mask)
//   SetClipRect L,T,R,B
//   ClearClipRect
//   SetWindowOrigin X,Y
//   SetScaling WX,WY VX,VY                              (window and viewport extents)
//
// Styles are the letters B, I, U, S (bold, italic, underline, strikeout) in that order, left
// out when the font has none. UTF-16 text writes characters above 0x7F as \u{HHHH}. color is the text colour (SelectFont sets it to the font's
// colour). In quoted text, '"' and '\' are escaped with '\', and bytes below 0x20, 0x7F and
// above are written \xHH. SelectFont, measuring and the colour, mode and alignment setters
// leave no line of their own: each drawing line carries the state it draws with.

#include <string>
#include <vector>

#include "platform/CanvasState.h"
#include "platform/Font.h"

namespace vellora {

class FixedMetricsCanvas : public TCanvasState {
 public:
  FixedMetricsCanvas() = default;

  void SelectFont(const TFont& Font) override;
  TTextMetrics TextMetrics() override;
  int TextExtent(const char* Text, int Count) override;
  void TextOut(int X, int Y, const char* Text, int Count) override;
  void TextOutClipped(int X, int Y, const TRect& Clip, const char* Text, int Count) override;
  int TextExtent(const char16_t* Text, int Count) override;
  void TextOut(int X, int Y, const char16_t* Text, int Count) override;
  void TextOutClipped(int X, int Y, const TRect& Clip, const char16_t* Text, int Count) override;

  void MoveTo(int X, int Y) override;
  void LineTo(int X, int Y) override;

  void Rectangle(const TRect& R) override;
  void Ellipse(const TRect& R) override;
  void FillRect(const TRect& R) override;
  void DrawBitmap(int X, int Y, const TBitmap& Bitmap, const TMaskBitmap* Mask) override;
  void StretchBitmap(const TRect& Dest, const TBitmap& Bitmap, const TMaskBitmap* Mask) override;

  void SetClipRect(const TRect& Clip) override;
  void ClearClipRect() override;
  void SetWindowOrigin(TPoint Origin) override;
  void SetScaling(TPoint WindowExtent, TPoint ViewportExtent) override;

  // The clip, for tests (the other state: TCanvasState).
  bool HasClipRect() const { return FHasClip; }
  const TRect& ClipRect() const { return FClip; }
  // The selected font, as copied at SelectFont.
  const std::string& FontName() const { return FFontName; }
  int FontSize() const { return FFontSize; }
  TFontStyles FontStyle() const { return FFontStyle; }
  TColor FontColor() const { return FFontColor; }

  // The record of drawing calls, oldest first.
  const std::vector<std::string>& Calls() const { return FCalls; }
  void ClearCalls() { FCalls.clear(); }

 private:
  int CharHeight() const;
  template <class TChar>
  void RecordText(const char* Kind, int X, int Y, const TRect* Clip, const TChar* Text, int Count);
  void RecordShape(const char* Kind, const TRect& R);

  std::string FFontName = "Times New Roman";
  int FFontSize = 12;
  TFontStyles FFontStyle = 0;
  TColor FFontColor = 0;

  bool FHasClip = false;
  TRect FClip;

  std::vector<std::string> FCalls;
};

}  // namespace vellora
