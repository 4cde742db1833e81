#pragma once
// TMeasuringCanvas: a canvas that measures text as another canvas does and draws nothing, for
// passes that only need what drawing decides (the page breaks of pages not printed).

#include "platform/CanvasState.h"

namespace vellora {

class TMeasuringCanvas : public TCanvasState {
 public:
  explicit TMeasuringCanvas(TCanvas& Measure) : FMeasure(Measure) {}

  void SelectFont(const TFont& Font) override;
  TTextMetrics TextMetrics() override { return FMeasure.TextMetrics(); }
  int TextExtent(const char* Text, int Count) override { return FMeasure.TextExtent(Text, Count); }
  int FitCount(const char* Text, int Count, int Room) override {
    return FMeasure.FitCount(Text, Count, Room);
  }
  void TextOut(int, int, const char*, int) override {}
  void TextOutClipped(int, int, const TRect&, const char*, int) override {}
  int TextExtent(const char16_t* Text, int Count) override {
    return FMeasure.TextExtent(Text, Count);
  }
  int FitCount(const char16_t* Text, int Count, int Room) override {
    return FMeasure.FitCount(Text, Count, Room);
  }
  void TextOut(int, int, const char16_t*, int) override {}
  void TextOutClipped(int, int, const TRect&, const char16_t*, int) override {}
  void MoveTo(int X, int Y) override { FPenPos = {X, Y}; }
  void LineTo(int X, int Y) override { FPenPos = {X, Y}; }
  void Rectangle(const TRect&) override {}
  void Ellipse(const TRect&) override {}
  void FillRect(const TRect&) override {}
  void DrawBitmap(int, int, const TBitmap&, const TMaskBitmap*) override {}
  void SetClipRect(const TRect&) override {}
  void ClearClipRect() override {}
  void SetWindowOrigin(TPoint Origin) override { FWindowOrigin = Origin; }

 private:
  TCanvas& FMeasure;
};

}  // namespace vellora
