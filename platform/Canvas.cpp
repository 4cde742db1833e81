#include "platform/Canvas.h"

namespace vellora {

// Extents grow with the count, so the answer is found by halving.
int TCanvas::FitCount(const char* Text, int Count, int Room) {
  int Lo = 0, Hi = Count - 1;
  while (Lo <= Hi) {
    const int Mid = (Lo + Hi) / 2;
    if (TextExtent(Text, Mid + 1) > Room)
      Hi = Mid - 1;
    else
      Lo = Mid + 1;
  }
  return Lo;
}

}  // namespace vellora
