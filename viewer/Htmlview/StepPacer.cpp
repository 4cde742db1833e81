/*
 * Ready relies on WaitMs: with StepMs 50 and a step at 100, a call at 130 must wait 20.
 */
#include "viewer/Htmlview/StepPacer.h"

#include <algorithm>

namespace vellora {

bool TStepPacer::Ready(int64_t NowMs) {
  if (WaitMs(NowMs) > 0) return false;
  Stepped = true;
  LastStepMs = NowMs;
  return true;
}

int64_t TStepPacer::WaitMs(int64_t NowMs) const {
  return Stepped ? std::max<int64_t>(0, StepMs - (NowMs - LastStepMs)) : 0;
}

}  // namespace vellora
