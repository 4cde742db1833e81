#include "app/Files/ConfigDirectory.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <string>

#include "app/Startup/ProgramState.h"
#include "platform/FileNames.h"
#include "platform/ProfileFile.h"

namespace vellora {
namespace {

std::string WritableDirectoryFor(const std::string& ProgramDir) {
  if (QFileInfo(QString::fromStdString(ProgramDir)).isWritable()) return ProgramDir;
  const QString Dir =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/vellora/";
  // The settings are written into it later; a file cannot be created in a missing directory.
  QDir().mkpath(Dir);
  return Dir.toStdString();
}

}  // namespace

void DetermineConfigDir() {
  TProgramState& State = Program();
  State.ConfigDir = WritableDirectoryFor(State.ProgramDir);
  State.AccessFile = State.ProgramDir + "VLACCESS.INI";
  if (FileExists(State.AccessFile)) {
    const TIniFile Access(ResolveFileName(State.AccessFile));
    State.ConfigDir = Access.ReadString("APPINFO", "INIPATH", State.ConfigDir);
    // The file names are appended to it: "D:\DATA" means the directory, not "D:\DATAVELLORA.INI".
    if (!State.ConfigDir.empty() && !IsPathSeparator(State.ConfigDir.back())) {
      State.ConfigDir += State.ConfigDir.find('\\') != std::string::npos ? '\\' : '/';
    }
  }
}

}  // namespace vellora
