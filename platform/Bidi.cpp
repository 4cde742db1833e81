/*
 * Splits a line into one-direction runs in visual order with ICU; if ICU fails, the whole text
 * comes back as one run in the paragraph's direction.
 */
#include "platform/Bidi.h"

#include <unicode/ubidi.h>

#include <memory>

namespace vellora {
namespace {

struct TCloseBidi {
  void operator()(UBiDi* Bidi) const { ubidi_close(Bidi); }
};

}  // namespace

std::vector<TVisualRun> VisualRuns(const char16_t* Text, int Count, bool RightToLeft) {
  std::vector<TVisualRun> Runs;
  // Each thread reuses its own object, as ubidi_setPara replaces the paragraph set before.
  thread_local std::unique_ptr<UBiDi, TCloseBidi> Bidi(ubidi_open());
  UErrorCode Status = U_ZERO_ERROR;
  // Level 1 is right to left.
  if (Bidi) ubidi_setPara(Bidi.get(), Text, Count, RightToLeft ? 1 : 0, nullptr, &Status);
  const int32_t N = Bidi && U_SUCCESS(Status) ? ubidi_countRuns(Bidi.get(), &Status) : -1;
  if (N < 0 || U_FAILURE(Status)) return {{0, Count, RightToLeft}};
  for (int32_t I = 0; I < N; ++I) {
    int32_t Start = 0, Length = 0;
    const UBiDiDirection Direction = ubidi_getVisualRun(Bidi.get(), I, &Start, &Length);
    Runs.push_back({Start, Length, Direction == UBIDI_RTL});
  }
  return Runs;
}

}  // namespace vellora
