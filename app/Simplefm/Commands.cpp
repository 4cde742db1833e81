// The main window's commands that are wired to their controls and do nothing yet: home page
// and idle return, viewer preferences and helper applications.
#include <QEvent>

#include "app/Simplefm/Simplefm.h"

namespace vellora {

// Home page and idle return.
void TFM_Vellora::BT_HomeClick() {}
void TFM_Vellora::MNU_HomeClick() {}
void TFM_Vellora::InputWatcher(QObject&, QEvent&) {}
void TFM_Vellora::IdleHandler() {}

// Viewer preferences.
void TFM_Vellora::FontsClick() {}

// Helper applications and the external editor.
void TFM_Vellora::MNU_HelperClick() {}
void TFM_Vellora::BT_EditClick() {}

}  // namespace vellora
