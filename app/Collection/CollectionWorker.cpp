/*
 * Runs IndexCollection on a second thread and brings its results back through queued calls. Start
 * launches Run, which posts progress and finally Finished, and Finished joins the thread before it
 * reports. A joinable thread is also the sign of a run in progress, so Start refuses until that
 * join; Cancelled is the atomic flag both threads share.
 */
#include "app/Collection/CollectionWorker.h"

#include <chrono>

#include "app/Collection/CollectionDb.h"
#include "viewer/Htmlview/GuardedCall.h"

namespace vellora {
namespace {

constexpr std::chrono::milliseconds ProgressInterval(50);

}  // namespace

TCollectionWorker::~TCollectionWorker() {
  // Set before the join, which would otherwise wait for the whole run.
  Cancelled = true;
  if (Thread.joinable()) Thread.join();
}

bool TCollectionWorker::Start(std::vector<std::string> Roots, std::string DbFile) {
  if (Thread.joinable()) return false;
  Cancelled = false;
  Thread = std::thread(&TCollectionWorker::Run, this, std::move(Roots), std::move(DbFile));
  return true;
}

void TCollectionWorker::Run(std::vector<std::string> Roots, std::string DbFile) {
  TIndexSummary Summary;
  std::string Error;
  try {
    TCollectionDb Db(DbFile);
    // Dated one interval back so that the first report passes at once.
    auto Last = std::chrono::steady_clock::now() - ProgressInterval;
    TIndexRun IndexRun{std::move(Roots), true, nullptr, &Cancelled};
    IndexRun.Progress = [this, &Last](const TIndexProgress& P) {
      const auto Now = std::chrono::steady_clock::now();
      // The report for the last file passes whatever the interval, so progress ends at the full
      // total.
      if (Now - Last < ProgressInterval && P.Done != P.Total) return;
      Last = Now;
      QMetaObject::invokeMethod(
          this,
          [this, Done = P.Done, Total = P.Total] {
            if (OnProgress) OnProgress(Done, Total);
          },
          Qt::QueuedConnection);
    };
    Summary = IndexCollection(Db, IndexRun);
  } catch (const std::exception& Failure) {
    Error = Failure.what();
  }
  // Summary and Error are captured by copy, since Run's locals are gone when the call is
  // delivered.
  QMetaObject::invokeMethod(
      this, [this, Summary, Error] { Finished(Summary, Error); }, Qt::QueuedConnection);
}

void TCollectionWorker::Finished(const TIndexSummary& Summary, const std::string& Error) {
  // Joining first makes Running() false, so OnFinished may start another run.
  if (Thread.joinable()) Thread.join();
  if (OnFinished) GuardedCall([&] { OnFinished(Summary, Error); });
}

}  // namespace vellora
