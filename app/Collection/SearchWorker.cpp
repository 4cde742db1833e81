/*
 * One thread sleeps until a query is waiting, runs it and posts the outcome to the owner's thread.
 * A single slot holds the waiting query, so a newer one replaces it. Stopping a search takes two
 * steps: a flag ends the one running, and a raised number makes an outcome already posted be
 * dropped on arrival.
 */
#include "app/Collection/SearchWorker.h"

#include <chrono>
#include <memory>

#include "viewer/Htmlview/GuardedCall.h"

namespace vellora {

// Thread is declared last, so the members Run uses exist before it starts.
TSearchWorker::TSearchWorker(std::string ADbFile)
    : DbFile(std::move(ADbFile)), Thread(&TSearchWorker::Run, this) {}

TSearchWorker::~TSearchWorker() {
  {
    const std::lock_guard<std::mutex> Guard(Lock);
    Stopping = true;
    Cancelled = true;
  }
  Wake.notify_one();
  Thread.join();
}

void TSearchWorker::Start(std::string Query) {
  {
    const std::lock_guard<std::mutex> Guard(Lock);
    Pending = std::move(Query);
    ++Generation;
    Cancelled = true;
  }
  // Run does not touch Awaited, so it is set outside the lock.
  Awaited = true;
  Wake.notify_one();
}

void TSearchWorker::Cancel() {
  {
    const std::lock_guard<std::mutex> Guard(Lock);
    Pending.reset();
    ++Generation;
    Cancelled = true;
  }
  Awaited = false;
}

void TSearchWorker::Run() {
  std::unique_ptr<TCollectionDb> Db;  // opened by the first search, kept for the next
  for (;;) {
    std::string Query;
    uint64_t Number = 0;
    {
      std::unique_lock<std::mutex> Guard(Lock);
      Wake.wait(Guard, [this] { return Stopping || Pending; });
      if (Stopping) return;
      Query = std::move(*Pending);
      Pending.reset();
      Number = Generation;
      // A Start or Cancel from here on sets it again.
      Cancelled = false;
    }
    TSearchOutcome Outcome = Search(Db, Query);
    if (Outcome.Result.Cancelled) continue;
    // A search may end just before a Cancel: posted with number 1, it arrives when Generation is
    // 2, and Finished drops it.
    QMetaObject::invokeMethod(
        this, [this, Number, Outcome = std::move(Outcome)] { Finished(Number, Outcome); },
        Qt::QueuedConnection);
  }
}

TSearchOutcome TSearchWorker::Search(std::unique_ptr<TCollectionDb>& Db, const std::string& Query) {
  TSearchOutcome Outcome;
  Outcome.Query = Query;
  const auto Start = std::chrono::steady_clock::now();
  // An exception leaving the thread would end the program. A failed opening leaves Db null, so the
  // next search tries again.
  try {
    if (!Db) Db = std::make_unique<TCollectionDb>(DbFile);
    Outcome.Result = Db->Search(Query, 50, {TSearchBound{}.Time, &Cancelled});
    Outcome.EmptyIndex =
        Outcome.Result.Hits.empty() && !Outcome.Result.TooBroad && Db->FileCount() == 0;
  } catch (const std::exception& Failure) {
    Outcome.Error = Failure.what();
  }
  Outcome.Milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - Start)
                             .count();
  return Outcome;
}

void TSearchWorker::Finished(uint64_t Number, const TSearchOutcome& Outcome) {
  // Generation is written on this thread alone; the lock is for the worker's reads.
  if (Number != Generation) return;
  // Cleared first, so that a search started from within OnFinished stays awaited.
  Awaited = false;
  if (OnFinished) GuardedCall([&] { OnFinished(Outcome); });
}

}  // namespace vellora
