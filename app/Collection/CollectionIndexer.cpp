#include "app/Collection/CollectionIndexer.h"

#include <sys/stat.h>

#include <unordered_set>

#include "app/Collection/CollectionDb.h"
#include "app/Collection/CollectionWalker.h"
#include "app/Collection/DocumentText.h"

namespace vellora {
namespace {

// Files written between two commits: large enough to cost little, small enough that the
// window's searches see the index grow.
constexpr int64_t FilesPerCommit = 500;
// A document is built whole in memory, several times its size; a file beyond this is no page
// a person reads, and is skipped.
constexpr int64_t MaxFileSize = 64 << 20;

bool Within(const std::string& Path, const std::vector<std::string>& Roots) {
  for (const std::string& Root : Roots)
    if (PathWithin(Path, Root)) return true;
  return false;
}

bool Exists(const std::string& Path) {
  struct stat S;
  return ::stat(Path.c_str(), &S) == 0;
}

class TBatch {
 public:
  explicit TBatch(TCollectionDb& ADb) : Db(ADb) { Db.Begin(); }
  // A run that fails part way keeps the files it wrote before.
  ~TBatch() {
    if (!Open) return;
    try {
      Db.Commit();
    } catch (const ECollectionError&) {
      // The error that is on its way out says what went wrong.
    }
  }
  void Finish() {
    Open = false;
    Db.Commit();
  }
  void Written() {
    if (++Pending < FilesPerCommit) return;
    Db.Commit();
    Db.Begin();
    Pending = 0;
  }

 private:
  TCollectionDb& Db;
  int64_t Pending = 0;
  bool Open = true;
};

TIndexSummary RunOnce(TCollectionDb& Db, const TIndexRun& Run) {
  TIndexSummary Summary;
  const TCollectionWalk Walk = WalkCollection(Run.Roots);
  Summary.Found = static_cast<int64_t>(Walk.Files.size());
  Summary.Skipped = Walk.Unreadable;
  Summary.UnreadableRoots = Walk.UnreadableRoots;
  const auto Indexed = Db.Files();
  std::unordered_set<std::string> Present;
  Present.reserve(Walk.Files.size());

  TBatch Batch(Db);
  TIndexProgress Progress{0, Summary.Found, nullptr};
  for (const TFoundFile& File : Walk.Files) {
    if (Run.Cancel && Run.Cancel->load()) {
      Summary.Cancelled = true;
      Batch.Finish();
      return Summary;
    }
    Present.insert(File.Path);
    const auto Known = Indexed.find(File.Path);
    if (Known != Indexed.end() && Known->second.Size == File.Stat.Size &&
        Known->second.ModTime == File.Stat.ModTime) {
      ++Summary.Unchanged;
    } else if (File.Stat.Size > MaxFileSize) {
      ++Summary.Skipped;
      ++Summary.TooLarge;
    } else {
      try {
        Db.Store(File.Path, File.Stat, ReadDocumentText(File.Path));
        ++Summary.Read;
        Summary.Bytes += File.Stat.Size;
        Batch.Written();
      } catch (const EInOutError&) {
        ++Summary.Skipped;
      }
    }
    ++Progress.Done;
    Progress.Path = &File.Path;
    if (Run.Progress) Run.Progress(Progress);
  }
  for (const auto& [Path, Stat] : Indexed) {
    if (Present.contains(Path)) continue;
    // Gone from a walked tree or from the disk, or in no tree of the collection any more.
    if (Run.WholeCollection || Within(Path, Walk.Roots) || !Exists(Path)) {
      Db.Remove(Path);
      ++Summary.Removed;
      Batch.Written();
    }
  }
  Batch.Finish();
  return Summary;
}

}  // namespace

TIndexSummary IndexCollection(TCollectionDb& Db, const TIndexRun& Run) {
  TIndexSummary Summary;
  try {
    Summary = RunOnce(Db, Run);
  } catch (const ECollectionDamaged&) {
    // The index broke under the run: start it again empty, and read everything once more. A
    // lock another run holds is no damage: that error goes to the caller, the index kept.
    Db.Reset();
    Summary = RunOnce(Db, Run);
    Summary.Rebuilt = true;
  }
  Summary.Rebuilt = Summary.Rebuilt || Db.Rebuilt();
  return Summary;
}

std::string DescribeSummary(const TIndexSummary& S) {
  std::string Text = std::to_string(S.Found) + " files: " + std::to_string(S.Read) + " read, " +
                     std::to_string(S.Unchanged) + " unchanged, " + std::to_string(S.Removed) +
                     " removed, " + std::to_string(S.Skipped) + " skipped";
  const int64_t Unreadable = S.Skipped - S.TooLarge;
  if (Unreadable > 0 && S.TooLarge > 0)
    Text += " (" + std::to_string(Unreadable) + " unreadable, " + std::to_string(S.TooLarge) +
            " too large)";
  else if (S.Skipped > 0)
    Text += S.TooLarge > 0 ? " (too large)" : " (unreadable)";
  for (const std::string& Root : S.UnreadableRoots) Text += "; cannot read the directory " + Root;
  if (S.Rebuilt) Text += "; the damaged index was made anew";
  if (S.Cancelled) Text += "; cancelled";
  return Text;
}

}  // namespace vellora
