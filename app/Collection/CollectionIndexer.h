#pragma once
// One run of indexing: walks the roots, reads again only the files whose size or modification
// time changed since they were indexed, and takes out of the index the files that are gone.
// Writes are committed in batches, so a cancelled or failed run keeps what it did.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vellora {

class TCollectionDb;

struct TIndexProgress {
  int64_t Done = 0;                   // files looked at
  int64_t Total = 0;                  // files found
  const std::string* Path = nullptr;  // the file just looked at
};

struct TIndexSummary {
  int64_t Found = 0;      // HTML files under the roots
  int64_t Read = 0;       // new or changed, read and indexed
  int64_t Unchanged = 0;  // left as indexed
  int64_t Removed = 0;    // gone from the disk, taken out of the index
  // Left out: unreadable names, files and directories, and files over 64 MiB (TooLarge).
  int64_t Skipped = 0;
  int64_t TooLarge = 0;
  std::vector<std::string> UnreadableRoots;  // roots that are no directory that can be read
  int64_t Bytes = 0;                         // of the files read
  bool Cancelled = false;
  bool Rebuilt = false;  // the index was damaged and made again
};

struct TIndexRun {
  std::vector<std::string> Roots;
  // The roots are the whole collection: indexed files outside every root leave the index too.
  bool WholeCollection = false;
  std::function<void(const TIndexProgress&)> Progress;
  const std::atomic<bool>* Cancel = nullptr;  // stops the run between two files
};

TIndexSummary IndexCollection(TCollectionDb& Db, const TIndexRun& Run);

// "1234 files: 12 read, 1220 unchanged, 2 removed, 3 skipped (2 unreadable, 1 too large)", and
// what else happened.
std::string DescribeSummary(const TIndexSummary& Summary);

}  // namespace vellora
