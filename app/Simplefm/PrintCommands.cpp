// Printing the shown document: through the print dialog, at once from the tool button, and the
// printer setup. All of them use the process's printer, so the choices made in the dialogs
// apply to every later print.
#include "app/Simplefm/Simplefm.h"
#include "platform/Dialogs.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {

// The dialog's From and To are printed whichever range is chosen: the whole document prints
// the pages the range boxes show.
void TFM_Vellora::MNU_PrintClick() {
  PrintDialog1.PageNumbers = true;
  if (Dialogs().PrintDialog(PrintDialog1)) {
    Viewer->PrintDocument(PrintDialog1.FromPage, PrintDialog1.ToPage);
  }
}

void TFM_Vellora::BT_PrintClick() {
  Viewer->PrintDocument(1, 9999);
}

void TFM_Vellora::MNU_PrintSetupClick() {
  Dialogs().PrinterSetupDialog();
}

}  // namespace vellora
