#pragma once
// While a TFileSizeLimit lives, no file of this process can grow beyond Bytes: a write past it
// fails as on a full disk, also for root, for whom a read-only directory is still writable.

#include <sys/resource.h>

#include <csignal>

namespace vellora::testing_support {

class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t Bytes) : OldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &Saved);
    rlimit Small = Saved;
    Small.rlim_cur = Bytes;
    setrlimit(RLIMIT_FSIZE, &Small);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, OldHandler);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit Saved{};
  void (*OldHandler)(int);
};

}  // namespace vellora::testing_support
