#pragma once
// TCanvasState: the part of a canvas that is only state, kept alike by every canvas — text and
// background colours and modes, pen and brush, the current position, the window origin and scaling
// — starting as a new device context does: black text on an opaque white background, top-left
// alignment, black pen, white solid brush.

#include "platform/Canvas.h"

namespace vellora {

class TCanvasState : public TCanvas {
 public:
  void SetRightToLeft(bool RightToLeft) override { FRightToLeft = RightToLeft; }
  void SetTextAlign(TTextAlign Align) override { FTextAlign = Align; }
  void SetTextColor(TColor Color) override { FTextColor = Color; }
  TColor TextColor() const override { return FTextColor; }
  void SetBkColor(TColor Color) override { FBkColor = Color; }
  void SetBkMode(TBkMode Mode) override { FBkMode = Mode; }
  void SetPenColor(TColor Color) override { FPenColor = Color; }
  TColor PenColor() const override { return FPenColor; }
  void SetBrushColor(TColor Color) override { FBrushColor = Color; }
  TColor BrushColor() const override { return FBrushColor; }
  void SetBrushStyle(TBrushStyle Style) override { FBrushStyle = Style; }
  TPoint WindowOrigin() const override { return FWindowOrigin; }
  void SetScaling(TPoint WindowExtent, TPoint ViewportExtent) override {
    if (WindowExtent.X == 0 || WindowExtent.Y == 0 || ViewportExtent.X == 0 ||
        ViewportExtent.Y == 0)
      return;
    FWindowExtent = WindowExtent;
    FViewportExtent = ViewportExtent;
  }
  TPoint WindowExtent() const { return FWindowExtent; }
  TPoint ViewportExtent() const { return FViewportExtent; }

  TColor BkColor() const { return FBkColor; }
  TBkMode BkMode() const { return FBkMode; }
  TTextAlign TextAlign() const { return FTextAlign; }
  TBrushStyle BrushStyle() const { return FBrushStyle; }
  TPoint PenPos() const { return FPenPos; }

 protected:
  TColor FTextColor = 0;
  TColor FBkColor = RGB(255, 255, 255);
  TBkMode FBkMode = TBkMode::Opaque;
  TTextAlign FTextAlign = TTextAlign::TopLeft;
  bool FRightToLeft = false;
  TColor FPenColor = 0;
  TColor FBrushColor = RGB(255, 255, 255);
  TBrushStyle FBrushStyle = TBrushStyle::Solid;
  TPoint FPenPos;
  TPoint FWindowOrigin;
  TPoint FWindowExtent{1, 1};
  TPoint FViewportExtent{1, 1};
};

}  // namespace vellora
