/*
 * Holds the one shared state, constructed on the first call.
 */
#include "app/Startup/ProgramState.h"

namespace vellora {

TProgramState& Program() {
  static TProgramState State;
  return State;
}

}  // namespace vellora
