// The main window's commands that are wired to their controls and do nothing yet: home page
// and idle return, viewer preferences, helper applications, and the file, search and print
// commands.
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

// File, search and print commands.
void TFM_Vellora::SaveAs1Click() {}
void TFM_Vellora::MNU_ExportASCIIClick() {}
void TFM_Vellora::MNU_CloseFileClick() {}
void TFM_Vellora::MNU_PrintClick() {}
void TFM_Vellora::MNU_PrintSetupClick() {}
void TFM_Vellora::BT_PrintClick() {}
void TFM_Vellora::MNU_FindF2Click() {}
void TFM_Vellora::Copy1Click() {}
void TFM_Vellora::SelectAll1Click() {}

}  // namespace vellora
