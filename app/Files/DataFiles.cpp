/*
 * Maps data file names to host paths, for files still to be created too, and builds the settings
 * file object on such a path.
 */
#include "app/Files/DataFiles.h"

#include "app/Startup/ProgramState.h"
#include "platform/FileNames.h"

namespace vellora {

std::string HostFileName(std::string_view Name) {
  if (std::string Found = ResolveFileName(Name); !Found.empty()) return Found;
  const std::string Dir = ExtractFilePath(Name);
  if (!Dir.empty()) {
    std::string Found = ResolveFileName(Dir);
    if (!Found.empty()) {
      // Without the separator, "/data" and "A.INI" would join as "/dataA.INI".
      if (!Found.ends_with('/')) Found += '/';
      return Found + ExtractFileName(Name);
    }
  }
  return ExpandFileName(Name);
}

TIniFile SettingsIni() {
  return TIniFile(HostFileName(Program().SettingsFile));
}

}  // namespace vellora
