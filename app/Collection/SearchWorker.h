#pragma once
// TSearchWorker: the search dialog's queries on a thread of their own, with their own database
// connection, so that a broad query never holds the window. A new query cancels the one going,
// and so does Cancel; only the last query's outcome comes back, as a queued call on the thread
// that made the worker, and none comes after the worker is gone.

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "app/Collection/CollectionDb.h"

namespace vellora {

struct TSearchOutcome {
  std::string Query;
  TSearchResult Result;
  std::string Error;  // a query not understood, or an index that cannot be read
  bool EmptyIndex = false;
  int64_t Milliseconds = 0;
};

class TSearchWorker : public QObject {
 public:
  explicit TSearchWorker(std::string DbFile);
  // Cancels the search going and waits for the thread.
  ~TSearchWorker() override;
  TSearchWorker(const TSearchWorker&) = delete;
  TSearchWorker& operator=(const TSearchWorker&) = delete;

  // Searches for Query once the search going, cancelled, has stopped.
  void Start(std::string Query);
  // Stops the search going; its outcome never comes.
  void Cancel();
  // A search started and its outcome not yet come.
  bool Busy() const { return Awaited; }

  std::function<void(const TSearchOutcome&)> OnFinished;

 private:
  void Run();
  TSearchOutcome Search(std::unique_ptr<TCollectionDb>& Db, const std::string& Query);
  void Finished(uint64_t Generation, const TSearchOutcome& Outcome);

  const std::string DbFile;
  std::mutex Lock;
  std::condition_variable Wake;
  // Guarded by Lock: the query waiting for the thread, and the number of the last Start or
  // Cancel, which an outcome must carry to be delivered.
  std::optional<std::string> Pending;
  uint64_t Generation = 0;
  bool Stopping = false;
  std::atomic<bool> Cancelled = false;  // of the search going
  bool Awaited = false;
  std::thread Thread;
};

}  // namespace vellora
