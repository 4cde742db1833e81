#pragma once
// TStepPacer: at most one step every StepMs milliseconds of a steady clock. Ready answers
// whether a step may be taken at NowMs and counts it when it may; the first step is always
// ready. WaitMs is how long until the next step may be taken (0 when it may be now).

#include <cstdint>

namespace vellora {

class TStepPacer {
 public:
  explicit TStepPacer(int64_t AStepMs) : StepMs(AStepMs) {}
  bool Ready(int64_t NowMs);
  int64_t WaitMs(int64_t NowMs) const;

  const int64_t StepMs;

 private:
  bool Stepped = false;
  int64_t LastStepMs = 0;
};

}  // namespace vellora
