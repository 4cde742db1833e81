#include "bench/MemoryProbe.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace vellora {
namespace {

// The value in KiB of a line "Key:   N kB" of /proc/self/status; 0 when there is none.
long StatusKiB(const char* Key) {
  std::ifstream Status("/proc/self/status");
  const size_t KeyLength = std::strlen(Key);
  for (std::string Line; std::getline(Status, Line);)
    if (Line.compare(0, KeyLength, Key) == 0 && Line.size() > KeyLength && Line[KeyLength] == ':')
      return std::strtol(Line.c_str() + KeyLength + 1, nullptr, 10);
  return 0;
}

// Writing 5 to clear_refs sets the high-water mark back to the present resident size.
bool ResetPeak() {
  std::ofstream ClearRefs("/proc/self/clear_refs");
  ClearRefs << "5";
  ClearRefs.flush();
  return static_cast<bool>(ClearRefs);
}

}  // namespace

long HeapInUseKiB() {
  const struct mallinfo2 Info = mallinfo2();
  return static_cast<long>((Info.uordblks + Info.hblkhd) / 1024);
}

TMemoryProbe::TMemoryProbe() : FPeakReset(ResetPeak()) {
  FBaselineKiB = StatusKiB("VmRSS");
}

TMemoryFigures TMemoryProbe::Read() const {
  return {FBaselineKiB, StatusKiB("VmHWM") - FBaselineKiB, StatusKiB("VmRSS") - FBaselineKiB};
}

}  // namespace vellora
