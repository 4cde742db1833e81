#include "platform/Canvas.h"

namespace vellora {
namespace {

// Extents grow with the count, so the answer is found by halving.
template <class TChar>
int FitByHalving(TCanvas& Canvas, const TChar* Text, int Count, int Room) {
  int Lo = 0, Hi = Count - 1;
  while (Lo <= Hi) {
    const int Mid = (Lo + Hi) / 2;
    if (Canvas.TextExtent(Text, Mid + 1) > Room)
      Hi = Mid - 1;
    else
      Lo = Mid + 1;
  }
  return Lo;
}

}  // namespace

int TCanvas::FitCount(const char* Text, int Count, int Room) {
  return FitByHalving(*this, Text, Count, Room);
}

int TCanvas::FitCount(const char16_t* Text, int Count, int Room) {
  return FitByHalving(*this, Text, Count, Room);
}

}  // namespace vellora
