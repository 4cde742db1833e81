/*
 * Keeps application-wide event filters and idle callbacks, and undoes both when destroyed. Add
 * them once the application object exists: before that a filter is stored but not installed, and
 * without a dispatcher an idle call is dropped.
 */
#include "app/Simplefm/ApplicationHooks.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace vellora {

TApplicationHooks::~TApplicationHooks() {
  for (const QMetaObject::Connection& Call : IdleCalls) QObject::disconnect(Call);
  if (QCoreApplication* App = QCoreApplication::instance())
    for (const auto& Filter : Filters) App->removeEventFilter(Filter.get());
}

void TApplicationHooks::AddEventFilter(TEventHook::THook Hook) {
  Filters.push_back(std::make_unique<TEventHook>(std::move(Hook), nullptr));
  if (QCoreApplication* App = QCoreApplication::instance())
    App->installEventFilter(Filters.back().get());
}

// Idle runs each time the event loop is about to wait, not once.
void TApplicationHooks::AddIdleCall(std::function<void()> Idle) {
  if (QAbstractEventDispatcher* Dispatcher = QAbstractEventDispatcher::instance())
    IdleCalls.push_back(
        QObject::connect(Dispatcher, &QAbstractEventDispatcher::aboutToBlock, std::move(Idle)));
}

}  // namespace vellora
