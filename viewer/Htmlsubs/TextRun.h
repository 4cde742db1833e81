#pragma once
// TTextRun: where a run of a section's text starts, in whichever form the section keeps it:
// Windows-1252 bytes, or UTF-16 units once it holds a character beyond the code page.

#include "platform/Canvas.h"

namespace vellora {

struct TTextRun {
  TTextRun(const char* Bytes) : Narrow(Bytes) {}
  TTextRun(const char16_t* Units) : Wide(Units) {}

  const char* Narrow = nullptr;
  const char16_t* Wide = nullptr;  // set instead of Narrow for UTF-16 text

  // The run that starts Q characters on.
  TTextRun From(int Q) const { return Wide ? TTextRun(Wide + Q) : TTextRun(Narrow + Q); }

  int Extent(TCanvas& Canvas, int N) const {
    return Wide ? Canvas.TextExtent(Wide, N) : Canvas.TextExtent(Narrow, N);
  }
  int Fit(TCanvas& Canvas, int N, int Room, int& Extent) const {
    return Wide ? Canvas.FitCount(Wide, N, Room, Extent) : Canvas.FitCount(Narrow, N, Room, Extent);
  }
  void Out(TCanvas& Canvas, int X, int Y, int N) const {
    if (Wide)
      Canvas.TextOut(X, Y, Wide, N);
    else
      Canvas.TextOut(X, Y, Narrow, N);
  }
  void OutClipped(TCanvas& Canvas, int X, int Y, const TRect& Clip, int N) const {
    if (Wide)
      Canvas.TextOutClipped(X, Y, Clip, Wide, N);
    else
      Canvas.TextOutClipped(X, Y, Clip, Narrow, N);
  }
};

}  // namespace vellora
