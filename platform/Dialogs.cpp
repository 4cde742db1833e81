#include "platform/Dialogs.h"
#include "platform/ScriptedDialogs.h"

namespace vellora {
namespace {

TDialogs* Current = nullptr;

TScriptedDialogs& DefaultDialogs() {
  static TScriptedDialogs Service;
  return Service;
}

}  // namespace

TDialogs& Dialogs() {
  return Current ? *Current : DefaultDialogs();
}

void SetDialogs(TDialogs* Service) {
  Current = Service;
}

}  // namespace vellora
