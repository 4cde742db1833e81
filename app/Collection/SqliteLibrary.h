#pragma once
// The SQLite library, loaded when the collection index is first opened rather than with the
// program: most starts never open the index, and loading and relocating the library is a
// hundredth of a start.

#include <sqlite3.h>

namespace vellora {

// The library's functions the index calls.
struct TSqliteLibrary {
  decltype(&sqlite3_open_v2) Open;
  decltype(&sqlite3_close_v2) Close;
  decltype(&sqlite3_busy_timeout) BusyTimeout;
  decltype(&sqlite3_exec) Exec;
  decltype(&sqlite3_free) Free;
  decltype(&sqlite3_errmsg) ErrMsg;
  decltype(&sqlite3_prepare_v2) Prepare;
  decltype(&sqlite3_finalize) Finalize;
  decltype(&sqlite3_bind_text) BindText;
  decltype(&sqlite3_bind_int64) BindInt64;
  decltype(&sqlite3_step) Step;
  decltype(&sqlite3_reset) Reset;
  decltype(&sqlite3_column_text) ColumnText;
  decltype(&sqlite3_column_bytes) ColumnBytes;
  decltype(&sqlite3_column_int64) ColumnInt64;
  decltype(&sqlite3_progress_handler) ProgressHandler;
};

// Loaded by the first call, in any thread; an ECollectionError when the library or one of its
// functions is not there (the next call tries again).
const TSqliteLibrary& Sqlite();

}  // namespace vellora
