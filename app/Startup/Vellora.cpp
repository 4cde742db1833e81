#include "app/Startup/Vellora.h"

#include <QApplication>

#include "app/Appearance/Pictures.h"
#include "app/Bmmgr/Bmmgr.h"
#include "app/Files/ConfigDirectory.h"
#include "app/Simplefm/Simplefm.h"
#include "app/Splash/Splash.h"
#include "app/Startup/ProgramState.h"
#include "viewer/Htmlview/GuardedCall.h"

namespace vellora {

TVelloraProgram::TVelloraProgram() {
  TProgramState& State = Program();
  QApplication::setWindowIcon(WindowIcon());
  State.SecondInstance = InstanceLock.HeldElsewhere();
  std::unique_ptr<TFM_Splash> Splash;
  if (State.SecondInstance) {
    // A second copy shows no splash, but reads the same settings, bookmarks and access
    // rights as the first: without them it would open every command to the user.
    DetermineConfigDir();
  } else {
    Splash = std::make_unique<TFM_Splash>();
    Splash->show();
    Splash->repaint();
    QApplication::processEvents();
  }
  QApplication::setApplicationName("Vellora");
  // The bookmark manager is made after the main window, which reads the bookmark file.
  FM_Vellora = std::make_unique<TFM_Vellora>();
  FM_BMMgr = std::make_unique<TFM_BMMgr>(FM_Vellora->Bookmarks);
  FM_Vellora->BookmarkManager = FM_BMMgr.get();
  if (!State.SecondInstance) {
    Receiver = std::make_unique<TFileReceiver>([this](const std::string& Name) {
      TFM_Vellora& Window = *FM_Vellora;
      Window.raise();
      Window.activateWindow();
      GuardedCall([&] { Window.OpenLocation(Name); });
    });
  }
}

TVelloraProgram::~TVelloraProgram() = default;

}  // namespace vellora
