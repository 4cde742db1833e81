#pragma once
// TCollectionWorker: one indexing run on a thread of its own, so the window goes on answering
// while files are read. The thread has its own database connection and its own reader and
// builder state (the document engine keeps that per thread); it touches no widget. Progress and
// the end of the run come back as queued calls on the thread that made the worker; none comes
// after the worker is gone.

#include <QObject>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/Collection/CollectionIndexer.h"

namespace vellora {

class TCollectionWorker : public QObject {
 public:
  TCollectionWorker() = default;
  // Cancels a run still going and waits for its thread.
  ~TCollectionWorker() override;

  // Starts indexing Roots, the whole collection, into the index DbFile; false while a run
  // is going.
  bool Start(std::vector<std::string> Roots, std::string DbFile);
  // Asks the run to stop after the file it reads; OnFinished follows.
  void Cancel() { Cancelled = true; }
  bool Running() const { return Thread.joinable(); }

  // Files looked at of those found, at most every 50 milliseconds.
  std::function<void(int64_t Done, int64_t Total)> OnProgress;
  // The run's summary, or the error that ended it (then Summary counts nothing).
  std::function<void(const TIndexSummary& Summary, const std::string& Error)> OnFinished;

 private:
  void Run(std::vector<std::string> Roots, std::string DbFile);
  void Finished(const TIndexSummary& Summary, const std::string& Error);

  std::thread Thread;
  std::atomic<bool> Cancelled = false;
};

}  // namespace vellora
