/*
 * Holds the process's dialog service in one slot, with the scripted dialogs as its default.
 */
#include "platform/Dialogs.h"

#include "platform/ScriptedDialogs.h"
#include "platform/ServiceSlot.h"

namespace vellora {
namespace {

TServiceSlot<TDialogs, TScriptedDialogs> Slot;

}  // namespace

TDialogs& Dialogs() { return Slot.Get(); }
void SetDialogs(TDialogs* Service) { Slot.Set(Service); }

}  // namespace vellora
