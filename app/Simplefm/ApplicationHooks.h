#pragma once
// TApplicationHooks: what a window hooks into the whole application - event filters that see
// every event before it is delivered, and calls each time the event queue has run empty - all
// removed when this object goes. The main window keeps it as its last member, so that the
// hooks are gone before any part of the window is torn down: tearing a window down sends
// events, and a hook that reached the window then would call an object that is no longer one.

#include <QMetaObject>
#include <functional>
#include <memory>
#include <vector>

#include "app/Simplefm/EventHook.h"

namespace vellora {

class TApplicationHooks {
 public:
  TApplicationHooks() = default;
  TApplicationHooks(const TApplicationHooks&) = delete;
  TApplicationHooks& operator=(const TApplicationHooks&) = delete;
  ~TApplicationHooks();

  // Hook sees every event of the application before it is delivered; true stops the event.
  void AddEventFilter(TEventHook::THook Hook);
  // Idle runs each time the event dispatcher is about to wait for events; nothing without one.
  void AddIdleCall(std::function<void()> Idle);

 private:
  std::vector<std::unique_ptr<TEventHook>> Filters;
  std::vector<QMetaObject::Connection> IdleCalls;
};

}  // namespace vellora
