/*
 * Resolves the given roots to real paths, then walks them in turn with one walker that adds to the
 * result as it goes. Two sets shared by the roots stop repeats, one of directories and one of
 * files. Each walk starts from a canonical path and resolves links before it follows them, so the
 * paths it builds stay canonical, as the text comparisons of paths need.
 */
#include "app/Collection/CollectionWalker.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

namespace vellora {
namespace {

namespace fs = std::filesystem;

bool StatOf(const std::string& Path, TIndexedFile& Stat) {
  struct stat S;
  if (::stat(Path.c_str(), &S) != 0 || !S_ISREG(S.st_mode)) return false;
  Stat.Size = S.st_size;
  // Nanoseconds in one number: 5 s and 20 ns give 5000000020, so two writes within the same second
  // can still differ.
  Stat.ModTime = static_cast<int64_t>(S.st_mtim.tv_sec) * 1000000000 + S.st_mtim.tv_nsec;
  return true;
}

class TWalker {
 public:
  explicit TWalker(TCollectionWalk& AWalk) : Walk(AWalk) {}

  void WalkRoots() {
    for (const std::string& Root : Walk.Roots) Directory(Root);
  }

 private:
  bool WithinRoots(const std::string& Path) const {
    for (const std::string& Root : Walk.Roots)
      if (Path == Root || PathWithin(Path, Root)) return true;
    return false;
  }

  void Directory(const fs::path& Dir) {
    struct stat S;
    if (::stat(Dir.c_str(), &S) != 0) {
      ++Walk.Unreadable;
      return;
    }
    // Entered before the listing, so a directory met again ends here. With the roots /a and /a/b,
    // the walk of /a takes in b, and the second root returns at once.
    if (!Walked.insert({S.st_dev, S.st_ino}).second) return;
    std::error_code Error;
    fs::directory_iterator It(Dir, Error), End;
    if (Error) {
      ++Walk.Unreadable;
      return;
    }
    for (; It != End; It.increment(Error)) {
      const fs::directory_entry& Entry = *It;
      const bool Html = IsHtmlName(Entry.path().filename().string());
      if (!Entry.is_symlink(Error)) {
        if (Entry.is_directory(Error))
          Directory(Entry.path());
        else if (Html)
          File(Entry.path().string());
        continue;
      }
      std::error_code LinkError;
      const std::string Real = fs::canonical(Entry.path(), LinkError).string();
      if (LinkError) {
        if (Html) ++Walk.Unreadable;  // a dangling link
      } else if (fs::is_directory(Real, LinkError)) {
        if (WithinRoots(Real)) Directory(Real);
      } else if (Html) {
        File(Real);
      }
    }
    if (Error) ++Walk.Unreadable;
  }

  void File(const std::string& Real) {
    TIndexedFile Stat;
    if (!StatOf(Real, Stat)) {
      ++Walk.Unreadable;
      return;
    }
    if (Seen.insert(Real).second) Walk.Files.push_back({Real, Stat});
  }

  TCollectionWalk& Walk;
  std::set<std::pair<dev_t, ino_t>> Walked;
  std::set<std::string> Seen;
};

}  // namespace

bool PathWithin(const std::string& Path, const std::string& Root) {
  // Root must end in a slash or be followed by one in Path: /a/b holds /a/b/c but not /a/bc, and /
  // holds /c. A path equal to Root is not within it.
  return Path.size() > Root.size() && Path.starts_with(Root) &&
         (Root.back() == '/' || Path[Root.size()] == '/');
}

bool IsHtmlName(const std::string& Name) {
  const size_t Dot = Name.rfind('.');
  // A leading dot starts no extension: .htm is refused, a.b.HTM passes.
  if (Dot == std::string::npos || Dot == 0) return false;
  std::string Ext = Name.substr(Dot + 1);
  for (char& C : Ext)
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
  return Ext == "htm" || Ext == "html" || Ext == "htx";
}

// The roots are known before the walk, so that a link in one may lead into another.
TCollectionWalk WalkCollection(const std::vector<std::string>& Roots) {
  TCollectionWalk Walk;
  for (const std::string& Name : Roots) {
    std::error_code Error;
    const fs::path Real = fs::canonical(Name, Error);
    if (Error || !fs::is_directory(Real, Error) || ::access(Real.c_str(), R_OK | X_OK) != 0) {
      Walk.UnreadableRoots.push_back(Name);
      continue;
    }
    Walk.Roots.push_back(Real.string());
  }
  TWalker(Walk).WalkRoots();
  return Walk;
}

}  // namespace vellora
