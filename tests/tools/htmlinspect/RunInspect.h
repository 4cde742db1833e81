#pragma once
// Runs the htmlinspect program as a person or a script would, and collects what it prints.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace vellora::testing_support {

struct Outcome {
  std::string Out;
  int Status;  // the exit status, or -1 when the program did not exit normally
};

enum class TStderr { Discard, Merge };

inline Outcome Inspect(const std::string& Args, TStderr Stderr = TStderr::Discard) {
  const std::string Command = std::string(HTMLINSPECT) + " " + Args +
                              (Stderr == TStderr::Merge ? " 2>&1" : " 2>/dev/null");
  FILE* Pipe = ::popen(Command.c_str(), "r");
  Outcome R{"", -1};
  if (!Pipe) return R;
  std::array<char, 4096> Buffer;
  size_t N;
  while ((N = std::fread(Buffer.data(), 1, Buffer.size(), Pipe)) > 0) R.Out.append(Buffer.data(), N);
  const int Raw = ::pclose(Pipe);
  R.Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
  return R;
}

}  // namespace vellora::testing_support
