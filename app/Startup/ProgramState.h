#pragma once
// What the whole program shares from start-up to its end: where its files are, whether another
// copy runs, the command line, and the options its windows read at start.

#include <array>
#include <string>
#include <vector>

namespace vellora {

struct TProgramState {
  // The directory of the program file, ending in "/": the access file is looked for there.
  std::string ProgramDir;
  // The command-line arguments after the program's name.
  std::vector<std::string> Arguments;

  // Another copy of the program was already running when this one started.
  bool SecondInstance = false;
  // The directory of the settings and bookmark files, ending in a separator.
  std::string ConfigDir;
  // Full name of the access file "VLACCESS.INI".
  std::string AccessFile;
  std::string SettingsFile;  // ConfigDir + "VELLORA.INI"
  std::string BookmarkFile;  // ConfigDir + "BOOKMARK.TXT"

  std::string HomePage;
  bool LoadHome = false;  // show HomePage at start
  bool GoBack = false;    // return to HomePage when idle

  // The six directory buttons: caption, file, and whether the file is a bare name in
  // ProgramDir.
  std::array<std::string, 6> ButtonCaption;
  std::array<std::string, 6> ButtonFile;
  std::array<bool, 6> ButtonLocal{};
};

// The one program state; tests set it back with Program() = {}.
TProgramState& Program();

}  // namespace vellora
