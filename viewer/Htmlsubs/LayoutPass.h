#pragma once
// One layout pass over nested tables, and what may be remembered for its duration.
//
// Laying a table out measures each cell's content at Y 0 and then places it, and every table
// asks the width range of the tables in its cells; done literally, each level of nesting
// doubles the work. Within one pass nothing that decides a width range changes, so a table
// keeps its column bounds for the pass, and a cell placed at the width it was measured for
// keeps the measured layout, moved down, instead of being laid out again. The results are
// exactly those of doing all the work.

#include <cstdint>

namespace vellora {

// The pass under way, or 0 when none is (or shortcuts are off): results remembered under
// another number are stale.
uint64_t CurrentLayoutPass();

// Marks the duration of a layout; only the outermost one begins a pass.
class TLayoutPass {
 public:
  TLayoutPass();
  ~TLayoutPass();
  TLayoutPass(const TLayoutPass&) = delete;
  TLayoutPass& operator=(const TLayoutPass&) = delete;

 private:
  bool Began = false;
};

// Content changed during the pass (a section was dropped): what was remembered is stale.
void LayoutContentChanged();

// With shortcuts off every table does all the work again, as laid down; for tests that hold
// the shortcuts to the same results.
void SetLayoutShortcuts(bool On);

}  // namespace vellora
