#pragma once
// The program's data files on the host. Their names are made from the configuration directory,
// which a distributor may give in DOS form ("D:\DATA\"), and a file may not exist yet when it
// is first written.

#include <string>
#include <string_view>

#include "platform/ProfileFile.h"

namespace vellora {

// The host path for a data file: the file found on the host; else the file's name in its
// directory as found on the host; else the name expanded as it stands.
std::string HostFileName(std::string_view Name);

// The settings file "VELLORA.INI" of the configuration directory.
TIniFile SettingsIni();

}  // namespace vellora
