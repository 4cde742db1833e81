#include "viewer/Htmlview/GuardedCall.h"

#include "platform/Dialogs.h"

namespace vellora {

void ReportHandlerFailure(const std::exception* Failure) noexcept {
  try {
    Dialogs().ShowError(Failure ? Failure->what() : "Unknown error");
  } catch (...) {
    // The error box itself failed (no memory left): there is nobody left to tell.
  }
}

}  // namespace vellora
