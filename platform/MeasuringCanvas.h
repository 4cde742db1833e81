#pragma once
// TMeasuringCanvas: a canvas that measures text as another canvas does and draws nothing, for
// passes that only need what drawing decides (the page breaks of pages not printed, how far
// to the right a page's content reaches).

#include "platform/CanvasState.h"

namespace vellora {

class TMeasuringCanvas : public TCanvasState {
 public:
  explicit TMeasuringCanvas(TCanvas& Measure) : FMeasure(Measure) {}

  void SelectFont(const TFont& Font) override;
  TTextMetrics TextMetrics() override { return FMeasure.TextMetrics(); }
  int TextExtent(const char* Text, int Count) override { return FMeasure.TextExtent(Text, Count); }
  using TCanvas::FitCount;
  int FitCount(const char* Text, int Count, int Room, int& Extent) override {
    return FMeasure.FitCount(Text, Count, Room, Extent);
  }
  void TextOut(int X, int Y, const char* Text, int Count) override;
  void TextOutClipped(int X, int Y, const TRect& Clip, const char* Text, int Count) override;
  int TextExtent(const char16_t* Text, int Count) override {
    return FMeasure.TextExtent(Text, Count);
  }
  int FitCount(const char16_t* Text, int Count, int Room, int& Extent) override {
    return FMeasure.FitCount(Text, Count, Room, Extent);
  }
  void TextOut(int X, int Y, const char16_t* Text, int Count) override;
  void TextOutClipped(int X, int Y, const TRect& Clip, const char16_t* Text, int Count) override;
  void MoveTo(int X, int Y) override { FPenPos = {X, Y}; }
  void LineTo(int X, int Y) override;
  void Rectangle(const TRect& R) override { Reached(R.Right); }
  void Ellipse(const TRect& R) override { Reached(R.Right); }
  void FillRect(const TRect& R) override { Reached(R.Right); }
  void DrawBitmap(int X, int Y, const TBitmap& Bitmap, const TMaskBitmap* Mask) override;
  void StretchBitmap(const TRect& Dest, const TBitmap&, const TMaskBitmap*) override {
    Reached(Dest.Right);
  }
  void SetClipRect(const TRect&) override {}
  void ClearClipRect() override {}
  void SetWindowOrigin(TPoint Origin) override { FWindowOrigin = Origin; }

  // The rightmost x that drawing since the last ResetReach would have touched, clip
  // rectangles aside, in the coordinates drawn in; 0 when nothing was drawn.
  int Reach() const { return FReach; }
  void ResetReach() { FReach = 0; }

 private:
  void Reached(int X) { FReach = X > FReach ? X : FReach; }
  template <class TChar>
  void TextReaches(int X, const TRect* Clip, const TChar* Text, int Count);

  TCanvas& FMeasure;
  int FReach = 0;
};

}  // namespace vellora
