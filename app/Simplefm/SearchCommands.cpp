// The Search menu: the modeless find dialog, Copy and Select All.
#include <QPointer>

#include "app/Simplefm/Simplefm.h"
#include "platform/Dialogs.h"
#include "viewer/Htmlview/GuardedCall.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {

void TFM_Vellora::MNU_FindF2Click() {
  // The dialog may outlive the window; its Find Next then does nothing.
  Dialogs().ShowFindDialog(FindDialog, [Form = QPointer<TFM_Vellora>(this)](
                                           const std::string& FindText, bool MatchCase) {
    if (!Form) return;
    GuardedCall([&] {
      Form->FindDialog = {FindText, MatchCase};
      Form->FindDialogFind();
    });
  });
}

// Searches downwards from the caret, so each Find Next finds the next match.
void TFM_Vellora::FindDialogFind() {
  if (!Viewer->SearchText(FindDialog.FindText, FindDialog.MatchCase)) {
    Dialogs().MessageDlg("\"" + FindDialog.FindText + "\" not found", TMsgDlgType::Information,
                         {TMsgDlgBtn::OK});
  }
}

void TFM_Vellora::Copy1Click() {
  Viewer->CopySelectionToClipboard();
}

void TFM_Vellora::SelectAll1Click() {
  Viewer->SelectAllText();
}

}  // namespace vellora
