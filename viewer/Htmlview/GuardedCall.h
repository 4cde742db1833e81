#pragma once
// No exception may cross into Qt's event loop. Every event handler of the viewer control and
// of the application runs its work through GuardedCall: a failure is shown in the default
// error box with the exception's text, and the program goes on.

#include <exception>
#include <utility>

namespace vellora {

// Shows the error box for a failure that reached an event handler.
void ReportHandlerFailure(const std::exception* Failure) noexcept;

template <typename Work>
void GuardedCall(Work&& Handler) noexcept {
  try {
    std::forward<Work>(Handler)();
  } catch (const std::exception& E) {
    ReportHandlerFailure(&E);
  } catch (...) {
    ReportHandlerFailure(nullptr);
  }
}

}  // namespace vellora
