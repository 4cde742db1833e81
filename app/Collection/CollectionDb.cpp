#include "app/Collection/CollectionDb.h"

#include "platform/TextBreaks.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/Collection/DocumentText.h"

namespace vellora {
namespace {

// Title and headings rank above link texts, and those above the body.
constexpr const char* RankFunction = "bm25(10.0, 5.0, 1.0, 2.0)";

// One prepared statement, finalized when it goes.
class TStatement {
 public:
  TStatement(sqlite3* Db, const char* Sql) : Db(Db) {
    if (sqlite3_prepare_v2(Db, Sql, -1, &Stmt, nullptr) != SQLITE_OK) {
      const std::string Message = sqlite3_errmsg(Db);
      sqlite3_finalize(Stmt);
      throw ECollectionError("The collection index cannot be read: " + Message);
    }
  }
  ~TStatement() { sqlite3_finalize(Stmt); }
  TStatement(const TStatement&) = delete;
  TStatement& operator=(const TStatement&) = delete;

  TStatement& Bind(int N, const std::string& Text) {
    sqlite3_bind_text(Stmt, N, Text.data(), static_cast<int>(Text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  TStatement& Bind(int N, int64_t Value) {
    sqlite3_bind_int64(Stmt, N, Value);
    return *this;
  }
  // True while there is a row. An FTS5 query that is not understood raises EQueryError when
  // Query is set, every other failure ECollectionError.
  bool Step(bool Query = false) {
    const int Result = sqlite3_step(Stmt);
    if (Result == SQLITE_ROW) return true;
    if (Result == SQLITE_DONE) return false;
    std::string Message = sqlite3_errmsg(Db);
    if (Query && Result == SQLITE_ERROR) {
      if (Message.starts_with("fts5: ")) Message.erase(0, 6);
      throw EQueryError("The search is not understood (" + Message +
                        "). Write words, \"a phrase\", a prefix* and AND, OR, NOT.");
    }
    throw ECollectionError("The collection index failed: " + Message);
  }
  std::string Text(int Column) const {
    const auto* Bytes = reinterpret_cast<const char*>(sqlite3_column_text(Stmt, Column));
    return Bytes ? std::string(Bytes, static_cast<size_t>(sqlite3_column_bytes(Stmt, Column)))
                 : std::string();
  }
  int64_t Int(int Column) const { return sqlite3_column_int64(Stmt, Column); }

 private:
  sqlite3* Db;
  sqlite3_stmt* Stmt = nullptr;
};

void RemoveDatabaseFiles(const std::string& FileName) {
  std::error_code Ignored;
  for (const char* Suffix : {"", "-wal", "-shm"})
    std::filesystem::remove(FileName + Suffix, Ignored);
}

}  // namespace

TCollectionDb::TCollectionDb(const std::string& AFileName) : FileName(AFileName) {
  try {
    Open();
  } catch (const ECollectionError&) {
    // Damaged, no database, or another version's: what it held can be read again.
    Reset();
    FRebuilt = true;
  }
}

TCollectionDb::~TCollectionDb() {
  Close();
}

void TCollectionDb::Close() {
  sqlite3_close_v2(Db);
  Db = nullptr;
}

void TCollectionDb::Reset() {
  Close();
  RemoveDatabaseFiles(FileName);
  Open();
}

void TCollectionDb::Open() {
  if (sqlite3_open_v2(FileName.c_str(), &Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    const std::string Message = Db ? sqlite3_errmsg(Db) : "out of memory";
    Close();
    throw ECollectionError("The collection index " + FileName + " cannot be opened: " + Message);
  }
  // The worker writes while the window reads; a reader waits a little rather than fail.
  sqlite3_busy_timeout(Db, 5000);
  try {
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
    // Merging the index segments of a large run reads them again: keep them in memory.
    Exec("PRAGMA cache_size=-65536");
    TStatement Version(Db, "PRAGMA user_version");
    Version.Step();
    const int64_t Found = Version.Int(0);
    if (Found == 0) {
      CreateSchema();
    } else if (Found != SchemaVersion) {
      Fail("made by another version");
    } else {
      // Reading both tables finds a damaged file now rather than in the middle of a search.
      TStatement Check(Db, "SELECT (SELECT count(*) FROM files), (SELECT count(*) FROM text)");
      Check.Step();
    }
  } catch (const ECollectionError&) {
    Close();
    throw;
  }
}

void TCollectionDb::CreateSchema() {
  Exec("BEGIN");
  Exec(
      "CREATE TABLE files(id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE, "
      "title TEXT NOT NULL, size INTEGER NOT NULL, mtime INTEGER NOT NULL)");
  Exec(
      "CREATE VIRTUAL TABLE text USING fts5(title, headings, body, links, "
      "tokenize='unicode61 remove_diacritics 2', prefix='2 3')");
  Exec(
      (std::string("INSERT INTO text(text, rank) VALUES('rank', '") + RankFunction + "')").c_str());
  Exec(("PRAGMA user_version=" + std::to_string(SchemaVersion)).c_str());
  Exec("COMMIT");
}

void TCollectionDb::Exec(const char* Sql) const {
  char* Error = nullptr;
  if (sqlite3_exec(Db, Sql, nullptr, nullptr, &Error) != SQLITE_OK) {
    const std::string Message = Error ? Error : sqlite3_errmsg(Db);
    sqlite3_free(Error);
    Fail(Message);
  }
}

void TCollectionDb::Fail(const std::string& What) const {
  throw ECollectionError("The collection index " + FileName + " failed: " + What);
}

std::unordered_map<std::string, TIndexedFile> TCollectionDb::Files() const {
  std::unordered_map<std::string, TIndexedFile> Result;
  TStatement Select(Db, "SELECT path, size, mtime FROM files");
  while (Select.Step()) Result[Select.Text(0)] = {Select.Int(1), Select.Int(2)};
  return Result;
}

int64_t TCollectionDb::FileCount() const {
  TStatement Count(Db, "SELECT count(*) FROM files");
  Count.Step();
  return Count.Int(0);
}

void TCollectionDb::Begin() {
  Exec("BEGIN IMMEDIATE");
}
void TCollectionDb::Commit() {
  Exec("COMMIT");
}

void TCollectionDb::Store(const std::string& Path, const TIndexedFile& Stat,
                          const TDocumentText& Text) {
  TStatement File(Db,
                  "INSERT INTO files(path, title, size, mtime) VALUES(?1, ?2, ?3, ?4) "
                  "ON CONFLICT(path) DO UPDATE SET title = ?2, size = ?3, mtime = ?4 "
                  "RETURNING id");
  File.Bind(1, Path).Bind(2, Text.Title).Bind(3, Stat.Size).Bind(4, Stat.ModTime);
  if (!File.Step()) Fail("no row stored for " + Path);
  const int64_t Id = File.Int(0);
  File.Step();  // past the one row RETURNING gives: the statement completes
  TStatement Words(Db,
                   "INSERT OR REPLACE INTO text(rowid, title, headings, body, links) "
                   "VALUES(?1, ?2, ?3, ?4, ?5)");
  Words.Bind(1, Id).Bind(2, Text.Title).Bind(3, Text.Headings).Bind(4, Text.Body);
  Words.Bind(5, Text.Links).Step();
}

void TCollectionDb::Remove(const std::string& Path) {
  TStatement Words(Db, "DELETE FROM text WHERE rowid = (SELECT id FROM files WHERE path = ?1)");
  Words.Bind(1, Path).Step();
  TStatement File(Db, "DELETE FROM files WHERE path = ?1");
  File.Bind(1, Path).Step();
}

std::vector<TSearchHit> TCollectionDb::Search(const std::string& Query, int Limit) const {
  // The index ranks the matches itself and hands over the best in order, so the snippets are
  // made for those alone; then their files.
  TStatement Select(Db,
                    "SELECT f.id, f.path, f.title, m.snip FROM "
                    "(SELECT rowid, rank, snippet(text, -1, char(2), char(3), '\xE2\x80\xA6', 16)"
                    " AS snip FROM text WHERE text MATCH ?1 ORDER BY rank LIMIT ?2) AS m "
                    "JOIN files AS f ON f.id = m.rowid ORDER BY m.rank");
  Select.Bind(1, SpacedCjkWords(Query)).Bind(2, static_cast<int64_t>(Limit));
  std::vector<TSearchHit> Hits;
  while (Select.Step(true)) {
    TSearchHit Hit{Select.Int(0), Select.Text(1), Select.Text(2), Select.Text(3)};
    // Headings and links are kept a line each; a snippet is one line, without the blanks a
    // heading's line starts with.
    std::replace(Hit.Snippet.begin(), Hit.Snippet.end(), '\n', ' ');
    Hit.Snippet.erase(0, Hit.Snippet.find_first_not_of(" \t"));
    Hits.push_back(std::move(Hit));
  }
  return Hits;
}

std::string TCollectionDb::FirstMatch(int64_t Id, const std::string& Query) const {
  TStatement Select(Db,
                    "SELECT highlight(text, 1, char(2), char(3)), highlight(text, 2, char(2), "
                    "char(3)), highlight(text, 3, char(2), char(3)) FROM text "
                    "WHERE text MATCH ?1 AND rowid = ?2");
  Select.Bind(1, SpacedCjkWords(Query)).Bind(2, Id);
  if (!Select.Step(true)) return {};
  for (int Column = 0; Column < 3; ++Column) {
    const std::string Marked = Select.Text(Column);
    const size_t On = Marked.find(SnippetMarkOn);
    if (On == std::string::npos) continue;
    const size_t Off = Marked.find(SnippetMarkOff, On);
    return Marked.substr(On + 1, Off == std::string::npos ? std::string::npos : Off - On - 1);
  }
  return {};
}

}  // namespace vellora
