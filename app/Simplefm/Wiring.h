#pragma once
// Connects a control's signal to a handler of the main window. Handlers run guarded: a failure
// shows the default error box and the window goes on as it was.

#include <QObject>

#include "app/Simplefm/Simplefm.h"
#include "viewer/Htmlview/GuardedCall.h"

namespace vellora {

template <typename TSender, typename TSignal>
void Wire(TFM_Vellora& Form, TSender* Sender, TSignal Signal, void (TFM_Vellora::*Handler)()) {
  QObject::connect(Sender, Signal, &Form,
                   [&Form, Handler] { GuardedCall([&] { (Form.*Handler)(); }); });
}

// For a handler shared by several controls, which tells them apart by the sender.
template <typename TSender, typename TSignal>
void Wire(TFM_Vellora& Form, TSender* Sender, TSignal Signal,
          void (TFM_Vellora::*Handler)(QObject& Sender)) {
  QObject::connect(Sender, Signal, &Form,
                   [&Form, Sender, Handler] { GuardedCall([&] { (Form.*Handler)(*Sender); }); });
}

}  // namespace vellora
