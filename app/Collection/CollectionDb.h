#pragma once
// TCollectionDb: the full-text index of the collection, one SQLite database (COLLECTION.DB in
// the configuration directory) in WAL mode, so that the window searches while a worker
// writes. A table of the files (path, title, size, modification time) and an FTS5 table of
// their text (title, headings, body, link texts), ranked by bm25 with the title and headings
// weighing above the body. Each thread opens its own.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Exceptions.h"

struct sqlite3;

namespace vellora {

struct TDocumentText;

// A query the index cannot read (FTS5 syntax), with a message a person can act on.
class EQueryError : public Exception {
 public:
  using Exception::Exception;
};

// The database failed under us: not writable, out of room, or one of the two below.
class ECollectionError : public Exception {
 public:
  using Exception::Exception;
};

// The file is damaged, no database or another version's: only then is the index rebuilt (Reset).
class ECollectionDamaged : public ECollectionError {
 public:
  using ECollectionError::ECollectionError;
};

// Another connection kept the index locked for longer than a connection waits: another run is
// writing it. Nothing is lost; the run can be made again when that one is done.
class ECollectionBusy : public ECollectionError {
 public:
  ECollectionBusy()
      : ECollectionError(
            "The collection is being indexed by another run; try again when that "
            "run is done.") {}
};

struct TIndexedFile {
  int64_t Size = 0;
  int64_t ModTime = 0;  // nanoseconds, as the file system gives it
};

struct TSearchHit {
  int64_t Id = 0;
  std::string Path;
  std::string Title;
  std::string Snippet;  // matched words between SnippetMarkOn and SnippetMarkOff
};

// What a search found. When its time ran out (TooBroad), the files it had ranked by then, each
// with its snippet when that was made in time; none when ranking itself took the time.
struct TSearchResult {
  std::vector<TSearchHit> Hits;
  bool TooBroad = false;
  bool Cancelled = false;  // stopped by its Cancel flag: the result is to be dropped
};

// How long a search may go on, and a flag another thread sets to stop it.
struct TSearchBound {
  std::chrono::milliseconds Time{3000};
  const std::atomic<bool>* Cancel = nullptr;
};

// What to tell of a search that ran out of time, having found Found files by then.
std::string TooBroadMessage(size_t Found);

constexpr char SnippetMarkOn = '\x02';
constexpr char SnippetMarkOff = '\x03';

class TCollectionDb {
 public:
  // The schema this program writes; a database of another version is rebuilt.
  // 2: the text of every script, Chinese and Japanese words spaced apart (SpacedCjkWords).
  static constexpr int SchemaVersion = 2;

  // Opens the index at FileName, making it when missing. A file that is no database, is
  // damaged or comes from another version is replaced by an empty index (Rebuilt tells).
  // Raises ECollectionError when no index can be had there (ECollectionBusy while another
  // connection holds it), and leaves the file as it is.
  explicit TCollectionDb(const std::string& FileName);
  ~TCollectionDb();
  TCollectionDb(const TCollectionDb&) = delete;
  TCollectionDb& operator=(const TCollectionDb&) = delete;

  bool Rebuilt() const { return FRebuilt; }
  // Throws the file away and starts an empty index.
  void Reset();

  // Every indexed file by its path.
  std::unordered_map<std::string, TIndexedFile> Files() const;
  int64_t FileCount() const;
  // Writes go between Begin and Commit: a crash loses the open transaction, never the index.
  void Begin();
  void Commit();
  // Adds the file, or replaces what was indexed of it.
  void Store(const std::string& Path, const TIndexedFile& Stat, const TDocumentText& Text);
  void Remove(const std::string& Path);

  // The best Limit files for an FTS5 query, best first, within the Bound. A snippet costs a pass
  // over its file's text, so they are made for those files alone, after ranking. Raises
  // EQueryError for a query that is not understood.
  TSearchResult Search(const std::string& Query, int Limit = 50,
                       const TSearchBound& Bound = {}) const;
  // The first words of file Id that the query matches in its headings, body or link texts,
  // as the file holds them; empty when only the title matches.
  std::string FirstMatch(int64_t Id, const std::string& Query) const;

 private:
  void Open();
  void Close();
  int64_t UserVersion() const;
  void CreateSchema();
  void Exec(const char* Sql) const;
  [[noreturn]] void Fail(int Result, const std::string& What) const;

  std::string FileName;
  sqlite3* Db = nullptr;
  bool FRebuilt = false;
};

}  // namespace vellora
