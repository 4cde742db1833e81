/*
 * Reads a file whole into a string, and replaces a file by way of a temporary one. The temporary
 * lies in the target's own directory, because a rename cannot cross file systems; it is written,
 * synced and closed before it takes the target's name. Reading reports failure by its result,
 * writing by an EInOutError.
 */
#include "platform/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "platform/Exceptions.h"
#include "platform/RegularFile.h"

namespace vellora {

bool ReadWholeFile(const std::string& HostPath, std::string& Data) {
  Data.clear();
  const TOpenedFile File = OpenRegularFile(HostPath);
  // A missing file counts as success with Data empty; other failures to open give false.
  if (File.Result != TOpenResult::Opened) return File.Result == TOpenResult::Missing;
  bool Ok = true;
  while (Ok) {
    char Buffer[4096];
    const ssize_t N = read(File.Descriptor, Buffer, sizeof Buffer);
    if (N == 0) break;
    if (N > 0)
      Data.append(Buffer, static_cast<size_t>(N));
    else if (errno != EINTR)
      Ok = false;
  }
  close(File.Descriptor);
  if (!Ok) Data.clear();
  return Ok;
}

namespace {

// A symbolic link is written through to its target, so the link survives the rename.
std::string WriteTarget(const std::string& FileName) {
  struct stat Info;
  if (lstat(FileName.c_str(), &Info) == 0 && S_ISLNK(Info.st_mode)) {
    // realpath allocates its result, hence the free. It gives null for a link whose target does
    // not exist, and then the link's own name is used.
    if (char* Real = realpath(FileName.c_str(), nullptr)) {
      std::string Target(Real);
      free(Real);
      return Target;
    }
  }
  return FileName;
}

bool WriteAll(int Fd, std::string_view Data) {
  while (!Data.empty()) {
    const ssize_t N = write(Fd, Data.data(), Data.size());
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) return false;
    Data.remove_prefix(static_cast<size_t>(N));
  }
  return true;
}

[[noreturn]] void WriteFailed(const std::string& FileName) {
  throw EInOutError("Unable to write to " + FileName);
}

}  // namespace

void ReplaceFile(const std::string& FileName, const std::string& Data) {
  static std::atomic<unsigned> Serial = 0;
  const std::string Target = WriteTarget(FileName);
  const size_t Slash = Target.rfind('/');
  const std::string Directory = Slash == std::string::npos ? "."
                                : Slash == 0               ? "/"
                                                           : Target.substr(0, Slash);
  const std::string Base = Slash == std::string::npos ? Target : Target.substr(Slash + 1);

  std::string Temporary;
  int Fd = -1;
  for (int Try = 0; Try < 100 && Fd < 0; ++Try) {
    // The process id keeps the names of different processes apart, the atomic counter those of
    // threads in this one.
    Temporary = Directory + "/." + Base + "." + std::to_string(getpid()) + "." +
                std::to_string(++Serial) + ".tmp";
    // O_EXCL refuses a name that already exists; the loop then tries the next number, while
    // another error ends it.
    Fd = open(Temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Fd < 0 && errno != EEXIST) break;
  }
  if (Fd < 0) WriteFailed(FileName);

  struct stat Old;
  // Without an old file the mode stays as the open made it.
  bool Ok = stat(Target.c_str(), &Old) != 0 || fchmod(Fd, Old.st_mode & 07777) == 0;
  // The data must be on disk before the rename, or a crash could leave the name on an incomplete
  // file.
  Ok = Ok && WriteAll(Fd, Data) && fsync(Fd) == 0;
  // close stands first so that it runs even when an earlier step failed.
  Ok = close(Fd) == 0 && Ok;
  Ok = Ok && rename(Temporary.c_str(), Target.c_str()) == 0;
  if (!Ok) {
    unlink(Temporary.c_str());
    WriteFailed(FileName);
  }
  // The new file is in place; syncing the directory only makes the rename itself durable, so a
  // failure here is no failure of the write.
  if (const int Dir = open(Directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); Dir >= 0) {
    fsync(Dir);
    close(Dir);
  }
}

}  // namespace vellora
