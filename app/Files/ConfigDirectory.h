#pragma once
// Where the settings and bookmark files live. The program's own directory, as designed; when
// that cannot be written (an installed program), $XDG_CONFIG_HOME/vellora/. A distributor's
// access file "VLACCESS.INI", looked for in the program's directory only, may move them
// elsewhere with [APPINFO] INIPATH, a directory name used as the files' prefix (with a separator
// added when it ends in none).

namespace vellora {

// Sets Program().ConfigDir and Program().AccessFile from Program().ProgramDir.
void DetermineConfigDir();

}  // namespace vellora
