#pragma once
// TCollectionDb: the full-text index of the collection, one SQLite database (COLLECTION.DB in
// the configuration directory) in WAL mode, so that the window searches while a worker
// writes. A table of the files (path, title, size, modification time) and an FTS5 table of
// their text (title, headings, body, link texts), ranked by bm25 with the title and headings
// weighing above the body. Each thread opens its own.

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

// The database failed under us: damaged, or not writable. The index can be rebuilt (Reset).
class ECollectionError : public Exception {
 public:
  using Exception::Exception;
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

constexpr char SnippetMarkOn = '\x02';
constexpr char SnippetMarkOff = '\x03';

class TCollectionDb {
 public:
  // The schema this program writes; a database of another version is rebuilt.
  // 2: the text of every script, Chinese and Japanese words spaced apart (SpacedCjkWords).
  static constexpr int SchemaVersion = 2;

  // Opens the index at FileName, making it when missing. A file that is no database, is
  // damaged or comes from another version is replaced by an empty index (Rebuilt tells).
  // Raises ECollectionError when no index can be made there at all.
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

  // The best Limit files for an FTS5 query, best first. A snippet costs a pass over its file's
  // text, so a long list of large files would take long. Raises EQueryError for a query that
  // is not understood.
  std::vector<TSearchHit> Search(const std::string& Query, int Limit = 50) const;
  // The first words of file Id that the query matches in its headings, body or link texts,
  // as the file holds them; empty when only the title matches.
  std::string FirstMatch(int64_t Id, const std::string& Query) const;

 private:
  void Open();
  void Close();
  void CreateSchema();
  void Exec(const char* Sql) const;
  [[noreturn]] void Fail(const std::string& What) const;

  std::string FileName;
  sqlite3* Db = nullptr;
  bool FRebuilt = false;
};

}  // namespace vellora
