/*
 * Fills a table of function pointers from the SQLite shared library at run time and hands it out
 * through one accessor. The library is opened by name, then each pointer is looked up by its
 * exported name. A failure at either step throws ECollectionError, so a caller gets a complete
 * table or none.
 */
#include "app/Collection/SqliteLibrary.h"

#include <string>

#include "app/Collection/CollectionDb.h"
#include "platform/LoadedLibrary.h"

namespace vellora {
namespace {

constexpr const char* LibraryName = "libsqlite3.so.0";

// Must run right after the failed call: dlerror reports the latest failure and then clears it, and
// gives null when nothing is pending.
[[noreturn]] void Missing() {
  const char* Why = dlerror();
  throw ECollectionError(std::string("The collection index needs the SQLite library (") +
                         LibraryName + "): " + (Why ? Why : "not found"));
}

template <typename TFunction>
void Find(void* Library, TFunction& Function, const char* Name) {
  if (!FindFunction(Library, Function, Name)) Missing();
}

TSqliteLibrary Load() {
  void* Library = OpenLibrary(LibraryName);
  if (!Library) Missing();
  TSqliteLibrary L;
  Find(Library, L.Open, "sqlite3_open_v2");
  Find(Library, L.Close, "sqlite3_close_v2");
  Find(Library, L.BusyTimeout, "sqlite3_busy_timeout");
  Find(Library, L.Exec, "sqlite3_exec");
  Find(Library, L.Free, "sqlite3_free");
  Find(Library, L.ErrMsg, "sqlite3_errmsg");
  Find(Library, L.Prepare, "sqlite3_prepare_v2");
  Find(Library, L.Finalize, "sqlite3_finalize");
  Find(Library, L.BindText, "sqlite3_bind_text");
  Find(Library, L.BindInt64, "sqlite3_bind_int64");
  Find(Library, L.Step, "sqlite3_step");
  Find(Library, L.Reset, "sqlite3_reset");
  Find(Library, L.ColumnText, "sqlite3_column_text");
  Find(Library, L.ColumnBytes, "sqlite3_column_bytes");
  Find(Library, L.ColumnInt64, "sqlite3_column_int64");
  Find(Library, L.ProgressHandler, "sqlite3_progress_handler");
  return L;
}

}  // namespace

const TSqliteLibrary& Sqlite() {
  // A static local is initialised once, with other threads waiting; if Load throws, it counts as
  // not initialised.
  static const TSqliteLibrary Library = Load();
  return Library;
}

}  // namespace vellora
