/*
 * Gathers the directories to index from two sources: the settings section that keeps the user's
 * own, and the places the home page, buttons and bookmarks point to. The latter are cut down to
 * their directory, resolved to host names and added without repeats, in the order met.
 * JoinDirectories then merges the two lists for a run.
 */
#include "app/Collection/CollectionDirs.h"

#include <algorithm>

#include "app/Bmmgr/BookmarkFile.h"
#include "app/Files/DataFiles.h"
#include "app/Startup/ProgramState.h"
#include "platform/FileNames.h"
#include "platform/ProfileFile.h"

namespace vellora {
namespace {

constexpr const char* Section = "Collection";

void AddOnce(std::vector<std::string>& Dirs, std::string Dir) {
  while (Dir.size() > 1 && Dir.ends_with('/')) Dir.pop_back();
  // The root is left out, also when written "//", which the loop above shortens to "/".
  if (Dir.empty() || Dir == "/") return;
  if (std::find(Dirs.begin(), Dirs.end(), Dir) == Dirs.end()) Dirs.push_back(std::move(Dir));
}

// The host directory of a location such as C:\DOCS\A.HTM#Part; a name without a directory
// stands for none.
void AddDirectoryOf(std::vector<std::string>& Dirs, const std::string& Location) {
  const std::string File = Location.substr(0, Location.find('#'));
  const std::string Dir = ExtractFilePath(File);
  if (Dir.empty()) return;
  AddOnce(Dirs, ResolveFileName(Dir));
}

}  // namespace

std::string CollectionDbFile() {
  return HostFileName(Program().ConfigDir + "COLLECTION.DB");
}

std::vector<std::string> AddedDirectories() {
  const TIniFile Settings = SettingsIni();
  std::vector<std::string> Dirs;
  // The entries are numbered from Dir0 without gaps; the first missing or empty one ends the list.
  for (int I = 0;; ++I) {
    const std::string Dir = Settings.ReadString(Section, "Dir" + std::to_string(I), "");
    if (Dir.empty()) return Dirs;
    Dirs.push_back(Dir);
  }
}

void SaveAddedDirectories(const std::vector<std::string>& Dirs) {
  TIniFile Settings = SettingsIni();
  // Without this, saving two directories over three would leave the old Dir2 to be read back.
  Settings.EraseSection(Section);
  for (size_t I = 0; I < Dirs.size(); ++I)
    Settings.WriteString(Section, "Dir" + std::to_string(I), Dirs[I]);
}

std::vector<std::string> PageDirectories(const TProgramState& State,
                                         const TBookmarkList& Bookmarks) {
  std::vector<std::string> Dirs;
  // The home page as the Home command finds it: a bare name lies in the program's directory.
  if (State.HomePage > " ")
    AddDirectoryOf(Dirs, ExtractFilePath(State.HomePage).empty() ? State.ProgramDir + State.HomePage
                                                                 : State.HomePage);
  // The comparison with a blank passes over buttons whose file is empty or a single space.
  // ButtonLocal runs parallel to ButtonFile and marks names relative to the program's directory.
  for (size_t I = 0; I < State.ButtonFile.size(); ++I)
    if (State.ButtonFile[I] > " ")
      AddDirectoryOf(Dirs, State.ButtonLocal[I] ? State.ProgramDir + State.ButtonFile[I]
                                                : State.ButtonFile[I]);
  for (const TBookmark& Bookmark : Bookmarks.Items) AddDirectoryOf(Dirs, Bookmark.Location);
  return Dirs;
}

std::vector<std::string> JoinDirectories(std::vector<std::string> Dirs,
                                         const std::vector<std::string>& More) {
  // Only More is trimmed and checked for repeats; the entries of Dirs stay as given and come
  // first.
  for (const std::string& Dir : More) AddOnce(Dirs, Dir);
  return Dirs;
}

}  // namespace vellora
