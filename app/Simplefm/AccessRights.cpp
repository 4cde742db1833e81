// The access file: a distributor's VLACCESS.INI beside the program grants the end user the
// commands that the full browser has. Without it every command keeps the state the window is
// made with; with it, only what [Advance] grants is shown. A withheld command is hidden, and a
// hidden item's shortcut does nothing, so no route reaches it.
#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "app/Simplefm/Simplefm.h"
#include "app/Startup/ProgramState.h"
#include "platform/FileNames.h"
#include "platform/ProfileFile.h"

namespace vellora {

void TFM_Vellora::ApplyAccessRights() {
  const std::string& AccessFile = Program().AccessFile;
  if (!FileExists(AccessFile)) return;
  const TIniFile Access(ResolveFileName(AccessFile));

  // Everything that a right can hide is shown; Print stays disabled until there is a document.
  if (Access.ReadBool("Advance", "ALL_Enabled", false)) {
    for (QAction* Item : {MNU_Print, MNU_PrintSetup, BAR_Print, MNU_Open, MNU_SAVE, MNU_ExportASCII,
                          MNU_Helper, MNU_CloseFile}) {
      Item->setVisible(true);
    }
    BT_Open->show();
    BT_Edit->show();
    return;
  }

  const auto Granted = [&Access](const char* Right) {
    return Access.ReadBool("Advance", Right, false);
  };
  const bool Print = Granted("HTML_PRINT");
  MNU_Print->setEnabled(Print);
  for (QAction* Item : {MNU_Print, MNU_PrintSetup, BAR_Print}) Item->setVisible(Print);
  BT_Print->setVisible(Print);

  const bool Open = Granted("HTML_OPEN");
  MNU_Open->setVisible(Open);
  BT_Open->setVisible(Open);
  MNU_CloseFile->setVisible(Open);

  MNU_SAVE->setVisible(Granted("LET_SAVE"));

  BookmarkMenuWithheld = !Granted("SEE_BOOKMARK");
  ApplyMenuBar();

  MNU_ExportASCII->setVisible(Granted("XP_PLAIN"));

  const bool Helpers = Granted("AP_HELPER");
  MNU_Helper->setVisible(Helpers);
  BT_Edit->setVisible(Helpers);

  BT_CfgDirBtn->setEnabled(Granted("Let_ChangeDir"));
  MNU_Home->setVisible(Granted("Set_Home"));

  const bool Search = Granted("AP_SEARCH");
  for (QAction* Item : {BAR_Collection, MNU_SearchCollection, MNU_Collection})
    Item->setVisible(Search);
}

}  // namespace vellora
