#pragma once
// Finds the HTML files of the collection: ".htm", ".html" and ".htx" in any case, under each
// root directory and its subdirectories. A symbolic link to a file is followed wherever the
// file is; a link to a directory only when the directory lies inside one of the roots, and no
// directory is walked twice (by device and inode), so a link loop cannot make a walk endless
// and a link out of the collection cannot take it elsewhere. Each file is listed once, under
// its real path.

#include <string>
#include <vector>

#include "app/Collection/CollectionDb.h"

namespace vellora {

struct TFoundFile {
  std::string Path;  // absolute, without symbolic links
  TIndexedFile Stat;
};

struct TCollectionWalk {
  std::vector<TFoundFile> Files;
  std::vector<std::string> Roots;            // the real paths of the roots that could be walked
  std::vector<std::string> UnreadableRoots;  // as they were given
  // HTML names that are no regular file (a dangling link, a device) and directories that
  // could not be listed.
  int64_t Unreadable = 0;
};

bool IsHtmlName(const std::string& Name);
// Whether Path lies below the directory Root (both real paths).
bool PathWithin(const std::string& Path, const std::string& Root);
TCollectionWalk WalkCollection(const std::vector<std::string>& Roots);

}  // namespace vellora
