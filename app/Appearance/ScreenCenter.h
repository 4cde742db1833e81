#pragma once
// Windows that open in the middle of the screen they are on (the main window without a stored
// place, the splash, the dialogs).

class QWidget;

namespace vellora {

void MoveToScreenCenter(QWidget& Window);

}  // namespace vellora
