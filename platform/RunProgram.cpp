#include "platform/RunProgram.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/FileNames.h"

namespace vellora {
namespace {

namespace fs = std::filesystem;

bool IsProgramFile(const std::string& Path) {
  std::error_code Error;
  return !Path.empty() && fs::exists(Path, Error) && !fs::is_directory(Path, Error);
}

// An unset PATH searches the system's usual directories, as the shells do.
std::vector<std::string> SearchPath() {
  const char* Value = std::getenv("PATH");
  const std::string Path = Value ? Value : "/usr/local/bin:/usr/bin:/bin";
  std::vector<std::string> Dirs;
  size_t Start = 0;
  for (;;) {
    const size_t End = Path.find(':', Start);
    const std::string Dir = Path.substr(Start, End == std::string::npos ? End : End - Start);
    Dirs.push_back(Dir.empty() ? "." : Dir);
    if (End == std::string::npos) return Dirs;
    Start = End + 1;
  }
}

// The whole PATH is tried for the exact name before any name that differs in case.
std::string FindOnPath(const std::string& Name) {
  const std::vector<std::string> Dirs = SearchPath();
  for (const std::string& Dir : Dirs) {
    const std::string Candidate = Dir + "/" + Name;
    if (IsProgramFile(Candidate)) return ExpandFileName(Candidate);
  }
  for (const std::string& Dir : Dirs) {
    const std::string Candidate = ResolveFileName(Dir + "/" + Name);
    if (IsProgramFile(Candidate)) return Candidate;
  }
  return {};
}

// Only the bare name the export uses: a program given by its path is run as written or not at all.
bool IsNotepad(std::string_view Program) {
  std::string Name(Program);
  for (char& C : Name) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return Name == "notepad" || Name == "notepad.exe";
}

// Starts Path with one argument in a grandchild, so that nobody has to wait for it, and learns
// through a pipe that closes on exec whether the exec succeeded.
TRunResult Spawn(const std::string& Path, const std::string& Argument) {
  int Pipe[2];
  if (pipe2(Pipe, O_CLOEXEC) != 0) return TRunResult::SystemError;
  char* const Argv[] = {const_cast<char*>(Path.c_str()), const_cast<char*>(Argument.c_str()),
                        nullptr};
  sigset_t NoSignals;
  sigemptyset(&NoSignals);

  const pid_t Child = fork();
  if (Child < 0) {
    close(Pipe[0]);
    close(Pipe[1]);
    return TRunResult::SystemError;
  }
  if (Child == 0) {
    // Only async-signal-safe calls from here on: other threads of the parent are gone.
    close(Pipe[0]);
    setsid();
    const pid_t Grandchild = fork();
    if (Grandchild > 0) _exit(0);
    if (Grandchild == 0) {
      sigprocmask(SIG_SETMASK, &NoSignals, nullptr);
      close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
      execv(Path.c_str(), Argv);
    }
    const int Error = errno;
    [[maybe_unused]] const ssize_t Written = write(Pipe[1], &Error, sizeof Error);
    _exit(127);
  }

  close(Pipe[1]);
  int Status = 0;
  while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
  }
  int Error = 0;
  ssize_t Got;
  do {
    Got = read(Pipe[0], &Error, sizeof Error);
  } while (Got < 0 && errno == EINTR);
  close(Pipe[0]);
  return Got == 0 ? TRunResult::Started : TRunResult::SystemError;
}

}  // namespace

std::string FindProgram(const std::string& Program) {
  std::string Found;
  if (Program.find_first_of("/\\:") != std::string::npos) {
    Found = ResolveFileName(Program);
    if (!IsProgramFile(Found)) Found.clear();
  } else if (!Program.empty()) {
    Found = FindOnPath(Program);
  }
  if (Found.empty() && IsNotepad(Program)) Found = FindOnPath("xdg-open");
  return Found;
}

TRunResult RunProgram(const std::string& Program, const std::string& Argument) {
  const std::string Path = FindProgram(Program);
  if (Path.empty()) return TRunResult::NotFound;
  return Spawn(Path, Argument);
}

}  // namespace vellora
