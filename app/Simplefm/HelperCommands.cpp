// Options > Helper Applications and the Edit tool button: the programs that files of other
// types, and the shown HTML file, are handed to.
#include "app/Files/DataFiles.h"
#include "app/Helpers/Helpers.h"
#include "app/Simplefm/Simplefm.h"
#include "app/Startup/ProgramState.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {

void TFM_Vellora::MNU_HelperClick() {
  ShowHelpers(Program().SettingsFile);
}

// Read afresh each time, so a change in the dialog counts at once. With no document shown the
// editor gets an empty argument.
void TFM_Vellora::BT_EditClick() {
  const std::string Editor = SettingsIni().ReadString("EDITOR", "Program", "");
  if (Editor > " ") RunProgram(Editor, Viewer->CurrentFileName());
}

}  // namespace vellora
