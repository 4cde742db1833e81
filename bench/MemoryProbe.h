#pragma once
// The memory a step of this process takes, from the kernel's own counters: resident set size
// (VmRSS) and its high-water mark (VmHWM). The mark is reset when the probe starts, so the peak
// it reads is the peak since then, whatever the process did before. And the heap in use, from
// malloc's count, for what one structure keeps.

namespace vellora {

struct TMemoryFigures {
  long BaselineKiB = 0;  // resident when the probe started
  long PeakKiB = 0;      // highest resident size since, less the baseline
  long RetainedKiB = 0;  // resident now, less the baseline
};

// The heap this process has in use, in KiB (malloc's own count, whatever of it is resident).
long HeapInUseKiB();

class TMemoryProbe {
 public:
  TMemoryProbe();
  TMemoryFigures Read() const;
  // Whether the kernel let the mark be reset; without it the peak may predate the probe.
  bool PeakReset() const { return FPeakReset; }

 private:
  long FBaselineKiB;
  bool FPeakReset;
};

}  // namespace vellora
