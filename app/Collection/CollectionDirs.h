#pragma once
// Which directories the collection holds, and where its index lives. The collection is the
// directories of the home page, of the directory buttons and of the bookmarks, and those the
// user adds in the collection dialog, kept in the settings file as [Collection] Dir0, Dir1...
// Each is indexed with its subdirectories.

#include <string>
#include <vector>

namespace vellora {

struct TBookmarkList;
struct TProgramState;

// The index file COLLECTION.DB of the configuration directory, as a host path.
std::string CollectionDbFile();

// The directories the user added, in order.
std::vector<std::string> AddedDirectories();
// Replaces them; raises EInOutError when the settings file cannot be written.
void SaveAddedDirectories(const std::vector<std::string>& Dirs);

// The host directories of the home page, the directory buttons and the bookmarks that exist,
// each once, in that order. The root directory is left out: it would take in the whole disk.
std::vector<std::string> PageDirectories(const TProgramState& State,
                                         const TBookmarkList& Bookmarks);

// Dirs, then those of More that it lacks.
std::vector<std::string> JoinDirectories(std::vector<std::string> Dirs,
                                         const std::vector<std::string>& More);

}  // namespace vellora
