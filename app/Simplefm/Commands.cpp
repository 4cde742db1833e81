// The main window's commands that are wired to their controls and do nothing yet: the file,
// search and print commands.
#include "app/Simplefm/Simplefm.h"

namespace vellora {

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
