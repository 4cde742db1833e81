#pragma once
// TInstanceLock: marks the first running copy of the program. The first copy holds a lock
// file in the user's runtime directory for as long as it runs; a copy that finds it held by
// a live process is a second instance. A lock left by a copy that died counts as free.

#include <QLockFile>

namespace vellora {

class TInstanceLock {
 public:
  TInstanceLock();
  // Another running copy holds the lock.
  bool HeldElsewhere() const { return FHeldElsewhere; }

 private:
  QLockFile Lock;
  bool FHeldElsewhere;
};

}  // namespace vellora
