#include "app/Collection/CollectionDb.h"

#include "platform/TextBreaks.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "app/Collection/DocumentText.h"
#include "app/Collection/Snippet.h"
#include "app/Collection/SqliteLibrary.h"

namespace vellora {
namespace {

// Title and headings rank above link texts, and those above the body.
constexpr const char* RankFunction = "bm25(10.0, 5.0, 1.0, 2.0)";

// A statement stopped by the progress handler of a bounded search.
class EInterrupted : public ECollectionError {
 public:
  EInterrupted() : ECollectionError("interrupted") {}
};

// Damage and a lock held elsewhere are told apart from the other failures: only damage is
// mended by making the index anew, and a lock only means waiting for the other run.
[[noreturn]] void Raise(int Result, const std::string& Message) {
  switch (Result & 0xff) {
    case SQLITE_INTERRUPT:
      throw EInterrupted();
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      throw ECollectionDamaged(Message);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      throw ECollectionBusy();
    default:
      throw ECollectionError(Message);
  }
}

// One prepared statement, finalized when it goes.
class TStatement {
 public:
  TStatement(sqlite3* Db, const char* Sql) : Db(Db) {
    if (const int Result = Sqlite().Prepare(Db, Sql, -1, &Stmt, nullptr); Result != SQLITE_OK) {
      const std::string Message = Sqlite().ErrMsg(Db);
      Sqlite().Finalize(Stmt);
      Raise(Result, "The collection index cannot be read: " + Message);
    }
  }
  ~TStatement() { Sqlite().Finalize(Stmt); }
  TStatement(const TStatement&) = delete;
  TStatement& operator=(const TStatement&) = delete;

  TStatement& Bind(int N, const std::string& Text) {
    Sqlite().BindText(Stmt, N, Text.data(), static_cast<int>(Text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  TStatement& Bind(int N, int64_t Value) {
    Sqlite().BindInt64(Stmt, N, Value);
    return *this;
  }
  // True while there is a row. An FTS5 query that is not understood raises EQueryError when
  // Query is set, every other failure an ECollectionError (Raise).
  bool Step(bool Query = false) {
    const int Result = Sqlite().Step(Stmt);
    if (Result == SQLITE_ROW) return true;
    if (Result == SQLITE_DONE) return false;
    std::string Message = Sqlite().ErrMsg(Db);
    if (Query && Result == SQLITE_ERROR) {
      if (Message.starts_with("fts5: ")) Message.erase(0, 6);
      throw EQueryError("The search is not understood (" + Message +
                        "). Write words, \"a phrase\", a prefix* and AND, OR, NOT.");
    }
    Raise(Result, "The collection index failed: " + Message);
  }
  // Ready to be stepped again with new bindings.
  void Reset() { Sqlite().Reset(Stmt); }
  // Valid until the statement steps again.
  std::string_view View(int Column) const {
    const auto* Bytes = reinterpret_cast<const char*>(Sqlite().ColumnText(Stmt, Column));
    return Bytes ? std::string_view(Bytes, static_cast<size_t>(Sqlite().ColumnBytes(Stmt, Column)))
                 : std::string_view();
  }
  std::string Text(int Column) const { return std::string(View(Column)); }
  int64_t Int(int Column) const { return Sqlite().ColumnInt64(Stmt, Column); }

 private:
  sqlite3* Db;
  sqlite3_stmt* Stmt = nullptr;
};

// While it lives, the connection's statements stop (SQLITE_INTERRUPT) once the bound's time has
// passed or its Cancel flag is set; SQLite asks every thousand steps of its machine.
class TBoundedSearch {
 public:
  TBoundedSearch(sqlite3* ADb, const TSearchBound& Bound)
      : Db(ADb), Deadline(std::chrono::steady_clock::now() + Bound.Time), Cancel(Bound.Cancel) {
    Sqlite().ProgressHandler(Db, 1000, &TBoundedSearch::Stop, this);
  }
  ~TBoundedSearch() { Sqlite().ProgressHandler(Db, 0, nullptr, nullptr); }
  TBoundedSearch(const TBoundedSearch&) = delete;
  TBoundedSearch& operator=(const TBoundedSearch&) = delete;

  bool Cancelled() const { return Cancel && Cancel->load(); }
  bool Over() const { return Cancelled() || std::chrono::steady_clock::now() >= Deadline; }

 private:
  static int Stop(void* Self) { return static_cast<TBoundedSearch*>(Self)->Over() ? 1 : 0; }

  sqlite3* Db;
  std::chrono::steady_clock::time_point Deadline;
  const std::atomic<bool>* Cancel;
};

// A snippet is one line, without the blanks a heading's line starts with: headings and links
// are kept a line each.
std::string OneLine(std::string Snippet) {
  std::replace(Snippet.begin(), Snippet.end(), '\n', ' ');
  Snippet.erase(0, Snippet.find_first_not_of(" \t"));
  return Snippet;
}

// The words of the first run between SnippetMarkOn and SnippetMarkOff.
std::string FirstMarked(std::string_view Marked) {
  const size_t On = Marked.find(SnippetMarkOn);
  if (On == std::string::npos) return {};
  const size_t Off = Marked.find(SnippetMarkOff, On);
  return std::string(
      Marked.substr(On + 1, Off == std::string::npos ? std::string::npos : Off - On - 1));
}

void RemoveDatabaseFiles(const std::string& FileName) {
  std::error_code Ignored;
  for (const char* Suffix : {"", "-wal", "-shm"})
    std::filesystem::remove(FileName + Suffix, Ignored);
}

}  // namespace

TCollectionDb::TCollectionDb(const std::string& AFileName) : FileName(AFileName) {
  try {
    Open();
  } catch (const ECollectionDamaged&) {
    // What it held can be read again. Any other failure (busy, unwritable) leaves it alone.
    Reset();
    FRebuilt = true;
  }
}

TCollectionDb::~TCollectionDb() {
  Close();
}

void TCollectionDb::Close() {
  if (!Db) return;
  Sqlite().Close(Db);
  Db = nullptr;
}

void TCollectionDb::Reset() {
  Close();
  RemoveDatabaseFiles(FileName);
  Open();
}

void TCollectionDb::Open() {
  if (const int Result =
          Sqlite().Open(FileName.c_str(), &Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      Result != SQLITE_OK) {
    const std::string Message = Db ? Sqlite().ErrMsg(Db) : "out of memory";
    Close();
    Raise(Result, "The collection index " + FileName + " cannot be opened: " + Message);
  }
  // The worker writes while the window reads; a reader waits a little rather than fail.
  Sqlite().BusyTimeout(Db, 5000);
  try {
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
    // Merging the index segments of a large run reads them again: keep them in memory.
    Exec("PRAGMA cache_size=-65536");
    if (UserVersion() == 0) CreateSchema();
    if (UserVersion() != SchemaVersion)
      throw ECollectionDamaged("The collection index " + FileName + " was made by another version");
    // Reading both tables finds a damaged file now rather than in the middle of a search.
    TStatement Check(Db, "SELECT (SELECT count(*) FROM files), (SELECT count(*) FROM text)");
    Check.Step();
  } catch (const ECollectionError&) {
    Close();
    throw;
  }
}

int64_t TCollectionDb::UserVersion() const {
  TStatement Version(Db, "PRAGMA user_version");
  Version.Step();
  return Version.Int(0);
}

void TCollectionDb::CreateSchema() {
  // Holding the write lock, look again: another run opening the new file may have made it.
  Exec("BEGIN IMMEDIATE");
  if (UserVersion() != 0) {
    Exec("COMMIT");
    return;
  }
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
  if (const int Result = Sqlite().Exec(Db, Sql, nullptr, nullptr, &Error); Result != SQLITE_OK) {
    const std::string Message = Error ? Error : Sqlite().ErrMsg(Db);
    Sqlite().Free(Error);
    Fail(Result, Message);
  }
}

void TCollectionDb::Fail(int Result, const std::string& What) const {
  Raise(Result, "The collection index " + FileName + " failed: " + What);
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
  if (!File.Step()) Fail(SQLITE_ERROR, "no row stored for " + Path);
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

std::string TooBroadMessage(size_t Found) {
  const std::string Seconds = std::to_string(TSearchBound{}.Time.count() / 1000);
  return "The search was too broad and stopped after " + Seconds + " seconds" +
         (Found ? "; the files it found by then are listed" : "") +
         ". More words, or a longer prefix, narrow it.";
}

TSearchResult TCollectionDb::Search(const std::string& Query, int Limit,
                                    const TSearchBound& Bound) const {
  TSearchResult Result;
  const TBoundedSearch Watch(Db, Bound);
  // Chinese and Japanese words are asked for as the index holds them, spaced apart.
  const std::string Spaced = SpacedCjkWords(Query);
  try {
    // The index ranks the matches itself and hands over the best in order, with their files.
    TStatement Ranked(Db,
                      "SELECT f.id, f.path, f.title FROM "
                      "(SELECT rowid, rank FROM text WHERE text MATCH ?1 ORDER BY rank LIMIT ?2)"
                      " AS m JOIN files AS f ON f.id = m.rowid ORDER BY m.rank");
    Ranked.Bind(1, Spaced).Bind(2, static_cast<int64_t>(Limit));
    while (Ranked.Step(true))
      Result.Hits.push_back({Ranked.Int(0), Ranked.Text(1), Ranked.Text(2), {}});
    // The snippets are found beside the index (Snippet.h); the index's own is asked only for
    // a file where no word is found so, as one matched through its letters' accents.
    const TQueryTerms Terms = QueryTerms(Spaced);
    TStatement Columns(Db, "SELECT body, headings, links, title FROM text WHERE rowid = ?1");
    TStatement Indexed(Db,
                       "SELECT snippet(text, -1, char(2), char(3), '\xE2\x80\xA6', 16) FROM text "
                       "WHERE text MATCH ?1 AND rowid = ?2");
    for (TSearchHit& Hit : Result.Hits) {
      if (Watch.Over()) throw EInterrupted();
      Columns.Reset();
      if (Columns.Bind(1, Hit.Id).Step())
        for (int Column = 0; Column < 4 && Hit.Snippet.empty(); ++Column)
          Hit.Snippet = MakeSnippet(Columns.View(Column), Terms);
      if (Hit.Snippet.empty()) {
        Indexed.Reset();
        if (Indexed.Bind(1, Spaced).Bind(2, Hit.Id).Step(true)) Hit.Snippet = Indexed.Text(0);
      }
      Hit.Snippet = OneLine(std::move(Hit.Snippet));
    }
  } catch (const EInterrupted&) {
    Result.Cancelled = Watch.Cancelled();
    Result.TooBroad = !Result.Cancelled;
  }
  return Result;
}

std::string TCollectionDb::FirstMatch(int64_t Id, const std::string& Query) const {
  // Found beside the index as the snippets are; the index's highlighting, which weighs every
  // match of the file, only where that finds none.
  const TQueryTerms Terms = QueryTerms(Query);
  TStatement Columns(Db, "SELECT headings, body, links FROM text WHERE rowid = ?1");
  if (Columns.Bind(1, Id).Step())
    for (int Column = 0; Column < 3; ++Column)
      if (std::string Found = FirstMarked(MakeSnippet(Columns.View(Column), Terms)); !Found.empty())
        return Found;
  TStatement Select(Db,
                    "SELECT highlight(text, 1, char(2), char(3)), highlight(text, 2, char(2), "
                    "char(3)), highlight(text, 3, char(2), char(3)) FROM text "
                    "WHERE text MATCH ?1 AND rowid = ?2");
  Select.Bind(1, SpacedCjkWords(Query)).Bind(2, Id);
  if (!Select.Step(true)) return {};
  for (int Column = 0; Column < 3; ++Column)
    if (std::string Found = FirstMarked(Select.View(Column)); !Found.empty()) return Found;
  return {};
}

}  // namespace vellora
