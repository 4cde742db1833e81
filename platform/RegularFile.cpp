#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vellora {

TOpenedFile OpenRegularFile(const std::string& HostPath) {
  // Non-blocking, so that a FIFO without a writer cannot stall the open.
  const int Fd = open(HostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (Fd < 0) {
    const int Error = errno;
    const bool Missing = Error == ENOENT || Error == ENOTDIR;
    return {Missing ? TOpenResult::Missing : TOpenResult::Failed, -1, Error};
  }
  struct stat Info;
  if (fstat(Fd, &Info) != 0) {
    const int Error = errno;
    close(Fd);
    return {TOpenResult::Failed, -1, Error};
  }
  if (!S_ISREG(Info.st_mode)) {
    close(Fd);
    return {TOpenResult::NotRegular, -1, 0};
  }
  // Reading waits for the disk as usual; only the open had to be kept from waiting.
  const int Flags = fcntl(Fd, F_GETFL);
  if (Flags >= 0) fcntl(Fd, F_SETFL, Flags & ~O_NONBLOCK);
  return {TOpenResult::Opened, Fd, 0};
}

bool IsRegularFile(const std::string& HostPath) {
  struct stat Info;
  return stat(HostPath.c_str(), &Info) == 0 && S_ISREG(Info.st_mode);
}

}  // namespace vellora
