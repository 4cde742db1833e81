/*
 * Requests and timer ticks both end in StepWhenDue, which steps at once when the pacer is ready
 * and otherwise leaves one single-shot timer to try again.
 */
#include "viewer/Htmlview/AutoScroll.h"

#include <QElapsedTimer>
#include <memory>
#include <utility>

#include "viewer/Htmlview/GuardedCall.h"

namespace vellora {

TAutoScroll::TAutoScroll(std::function<bool()> AWanted, std::function<void()> AStep)
    : Wanted(std::move(AWanted)), Step(std::move(AStep)) {
  auto Started = std::make_shared<QElapsedTimer>();
  Started->start();
  Clock = [Started] { return Started->elapsed(); };
  Timer.setSingleShot(true);
  connect(&Timer, &QTimer::timeout, this, [this] { GuardedCall([this] { Tick(); }); });
}

void TAutoScroll::Request() {
  StepWhenDue();
}

void TAutoScroll::Stop() {
  Timer.stop();
}

void TAutoScroll::Tick() {
  // Tick may be called directly while the timer runs; left active, it would keep StepWhenDue from
  // arming a new wait.
  Timer.stop();
  if (Wanted()) StepWhenDue();
}

void TAutoScroll::StepWhenDue() {
  const int64_t Now = Clock();
  if (Pacer.Ready(Now)) {
    Step();
    // Restarts a timer already pending, so the next tick comes a full StepMs after this step.
    Timer.start(static_cast<int>(StepMs));
  } else if (!Timer.isActive()) {
    // Reached only with no timer running, so a stream of requests cannot keep postponing the tick.
    Timer.start(static_cast<int>(Pacer.WaitMs(Now)));
  }
}

}  // namespace vellora
