#pragma once
// The visual order of a line's text by Unicode's bidirectional algorithm (ICU's): the runs of
// one direction, left to right as they are shown.

#include <vector>

namespace vellora {

struct TVisualRun {
  int Start;  // the run's first unit, in logical order
  int Count;
  bool RightToLeft;  // its characters are shown from its last to its first
};

// Count units of UTF-16 in a paragraph of the given direction.
std::vector<TVisualRun> VisualRuns(const char16_t* Text, int Count, bool RightToLeft);

}  // namespace vellora
