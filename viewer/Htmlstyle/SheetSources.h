#pragma once
// Where sheets come from besides the document itself: files, each read and parsed once and
// kept by its path and modification time (pages of one manual share a sheet), and the sheets
// that @import rules name. Only local files are read; a name that is no regular file (a FIFO,
// a device such as /dev/zero, a directory) is refused as every file the viewer opens is.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "viewer/Htmlstyle/StyleSet.h"

namespace vellora {

// Larger files are not read as sheets.
constexpr size_t MaxSheetBytes = 32 << 20;
// @import chains go this deep at most; more imported sheets than MaxImports in one document are
// not read.
constexpr int MaxImportDepth = 8;
constexpr int MaxImports = 64;

class TSheetCache {
 public:
  // The sheet of the file at HostPath: the kept one while the file's modification time, size
  // and identity are unchanged, else read and parsed anew. Null when there is no regular file
  // of that name, when it cannot be read or is larger than MaxSheetBytes.
  std::shared_ptr<const TStyleSheet> Load(const std::string& HostPath);

  static constexpr size_t MaxEntries = 64;  // the oldest goes first

 private:
  struct TEntry {
    int64_t Seconds = 0, Nanoseconds = 0, Size = 0;
    uint64_t Device = 0, Inode = 0;
    std::shared_ptr<const TStyleSheet> Sheet;
  };
  std::unordered_map<std::string, TEntry> FEntries;
  std::deque<std::string> FOrder;
};

// The host path of an address in a sheet or a LINK, against the directory it is relative to;
// empty for anything that is not a local file (http:, data:, //host/...).
using TSheetResolver =
    std::function<std::string(const std::string& Url, const std::string& Directory)>;

// The local resolver: "file:" names and plain paths, "%XX" decoded, "?query" and "#part"
// dropped; relative ones under Directory.
std::string ResolveLocalSheet(const std::string& Url, const std::string& Directory);

// Adds Sheet to Set after the sheets it imports (each after its own), read through Cache.
// SheetDirectory is what its @import addresses are relative to: the directory of its file, or
// the document's (or BASE's) for a STYLE element. An import that leads back to a sheet on its
// own chain is refused, and so is one beyond MaxImportDepth or MaxImports.
void AddSheetAndImports(TStyleSet& Set, std::shared_ptr<const TStyleSheet> Sheet,
                        const TMediaList& Media, const std::string& SheetPath,
                        const std::string& SheetDirectory, TSheetCache& Cache,
                        const TSheetResolver& Resolve = ResolveLocalSheet);

}  // namespace vellora
