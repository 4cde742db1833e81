#pragma once
// A stand-in for a helper program or editor: a script that writes its argument count and its
// arguments, a line each, into a record file, so a test sees exactly what was started.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace vellora::testing_support {

// Writes the script as Program (made executable) and gives its name.
inline std::string WriteRecorder(const std::filesystem::path& Program, const std::string& Record) {
  std::ofstream(Program, std::ios::binary)
      << "#!/bin/sh\nPATH=/usr/bin:/bin\nprintf '%s\\n' \"$#\" \"$@\" > '" << Record
      << ".tmp'\nmv '" << Record << ".tmp' '" << Record << "'\n";
  std::filesystem::permissions(Program, std::filesystem::perms::owner_all);
  return Program.string();
}

// The lines the program recorded, once it has run (waiting up to five seconds for it).
inline std::vector<std::string> Recorded(const std::string& Record) {
  for (int Tries = 0; Tries < 500 && !std::filesystem::exists(Record); ++Tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::vector<std::string> Lines;
  std::ifstream In(Record);
  for (std::string Line; std::getline(In, Line);) Lines.push_back(Line);
  return Lines;
}

}  // namespace vellora::testing_support
