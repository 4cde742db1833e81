#pragma once
// TAutoScroll: the pace of automatic scrolling while a selection is dragged beyond the view.
// While the pointer is out, a step is taken at most every StepMs milliseconds: at once when
// the last step is that long ago, else by a timer when it will be; and the timer goes on
// stepping every StepMs while the pointer stays out, so holding the mouse still below the
// window keeps the text coming. Nothing waits: the message loop runs between steps.

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "viewer/Htmlview/StepPacer.h"

namespace vellora {

class TAutoScroll : public QObject {
 public:
  static constexpr int64_t StepMs = 100;

  // Wanted: whether the pointer is out of view with a step wanted; Step: takes one step.
  TAutoScroll(std::function<bool()> Wanted, std::function<void()> Step);

  // The pointer is out of view: a step now, or when the pace allows it.
  void Request();
  // The drag ended: no more steps.
  void Stop();
  // What the timer does when it fires; a test may take the timer's place.
  void Tick();
  // Whether a step is due later.
  bool Pending() const { return Timer.isActive(); }

  // A steady clock in milliseconds; a test may set one of its own.
  std::function<int64_t()> Clock;

 private:
  void StepWhenDue();

  std::function<bool()> Wanted;
  std::function<void()> Step;
  TStepPacer Pacer{StepMs};
  QTimer Timer;
};

}  // namespace vellora
