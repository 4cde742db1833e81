/*
 * Turns root names into a flat list of HTML files with their size and time, by recursion through
 * the directories. WalkCollection hands the roots one by one to a single TWalker, where Root
 * resolves the name, Directory descends and File checks and records. Seen lasts over all the
 * roots, so roots that overlap still give a file once. A failure is counted in Unreadable and the
 * walk goes on with what is left.
 */
#include "app/Collection/CollectionWalker.h"

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <system_error>

namespace vellora {
namespace {

namespace fs = std::filesystem;

bool StatOf(const std::string& Path, TIndexedFile& Stat) {
  struct stat S;
  if (::stat(Path.c_str(), &S) != 0 || !S_ISREG(S.st_mode)) return false;
  Stat.Size = S.st_size;
  // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005. The cast comes before
  // the product so that it is computed in 64 bits.
  Stat.ModTime = static_cast<int64_t>(S.st_mtim.tv_sec) * 1000000000 + S.st_mtim.tv_nsec;
  return true;
}

class TWalker {
 public:
  explicit TWalker(TCollectionWalk& AWalk) : Walk(AWalk) {}

  void Root(const std::string& Name) {
    std::error_code Error;
    const fs::path Real = fs::canonical(Name, Error);
    if (Error || !fs::is_directory(Real, Error)) {
      ++Walk.Unreadable;
      return;
    }
    // Set before the descent, because File measures links against it.
    RootPath = Real.string();
    Walk.Roots.push_back(RootPath);
    Directory(Real);
  }

 private:
  void Directory(const fs::path& Dir) {
    std::error_code Error;
    fs::directory_iterator It(Dir, Error), End;
    if (Error) {
      ++Walk.Unreadable;
      return;
    }
    for (; It != End; It.increment(Error)) {
      const fs::directory_entry& Entry = *It;
      const bool Link = Entry.is_symlink(Error);
      if (!Link && Entry.is_directory(Error)) {
        Directory(Entry.path());
      } else if (IsHtmlName(Entry.path().filename().string())) {
        File(Entry.path(), Link);
      }
    }
    // A failed increment turns It into the end iterator, which stops the loop; its error is still
    // in Error here, as increment is the last call to write it.
    if (Error) ++Walk.Unreadable;
  }

  void File(const fs::path& Path, bool Link) {
    std::error_code Error;
    std::string Real = Path.string();
    if (Link) {
      Real = fs::canonical(Path, Error).string();
      if (Error) {
        ++Walk.Unreadable;  // a dangling link
        return;
      }
      if (!PathWithin(Real, RootPath)) return;  // out of the tree
    }
    TIndexedFile Stat;
    if (!StatOf(Real, Stat)) {
      // A link with an HTML name that leads to a directory is passed over without being counted.
      if (!fs::is_directory(Real, Error)) ++Walk.Unreadable;
      return;
    }
    // The insert fails for a path already listed, as when a link and its target both lie in the
    // tree.
    if (Seen.insert(Real).second) Walk.Files.push_back({Real, Stat});
  }

  TCollectionWalk& Walk;
  std::string RootPath;
  std::set<std::string> Seen;
};

}  // namespace

bool PathWithin(const std::string& Path, const std::string& Root) {
  // The slash test keeps /docs2/a.htm out of /docs; the root / already ends in one. Root must not
  // be empty, and a path is not within itself.
  return Path.size() > Root.size() && Path.starts_with(Root) &&
         (Root.back() == '/' || Path[Root.size()] == '/');
}

bool IsHtmlName(const std::string& Name) {
  const size_t Dot = Name.rfind('.');
  // A name such as .html has its only dot in front and counts as having no extension.
  if (Dot == std::string::npos || Dot == 0) return false;
  std::string Ext = Name.substr(Dot + 1);
  for (char& C : Ext)
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
  return Ext == "htm" || Ext == "html" || Ext == "htx";
}

TCollectionWalk WalkCollection(const std::vector<std::string>& Roots) {
  TCollectionWalk Walk;
  TWalker Walker(Walk);
  for (const std::string& Root : Roots) Walker.Root(Root);
  return Walk;
}

}  // namespace vellora
