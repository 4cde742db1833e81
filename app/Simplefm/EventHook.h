#pragma once
// TEventHook: an event filter that hands each event to a function; true stops the event.
// Lets a window watch events of its own controls, or of the whole application, with one of
// its own handlers.

#include <QObject>
#include <functional>

namespace vellora {

class TEventHook : public QObject {
 public:
  using THook = std::function<bool(QObject& Watched, QEvent& Event)>;
  TEventHook(THook Hook, QObject* Parent) : QObject(Parent), Hook(std::move(Hook)) {}

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override { return Hook(*Watched, *Event); }

 private:
  THook Hook;
};

}  // namespace vellora
