#pragma once
// The main window made as start-up makes it, in the temporary world of AppTest: the
// configuration directory and access file found first, then the window with its settings.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <memory>

#include "app/Files/ConfigDirectory.h"
#include "app/Simplefm/Simplefm.h"
#include "tests/app/AppFixture.h"

namespace vellora {

class WindowTest : public AppTest {
 protected:
  void TearDown() override {
    Window.reset();
    AppTest::TearDown();
  }
  // Makes the window, after an earlier one is gone, as a restart of the program would.
  TFM_Vellora& Make() {
    Window.reset();
    DetermineConfigDir();
    Window = std::make_unique<TFM_Vellora>();
    return *Window;
  }
  // A new start of the program: only the program's directory stays.
  TFM_Vellora& Restart() {
    const std::string Home = Program().ProgramDir;
    Window.reset();
    Program() = {};
    Program().ProgramDir = Home;
    return Make();
  }
  void ShowActive() {
    Window->show();
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  }
  static bool Shown(const QMenu* Menu) { return Menu->menuAction()->isVisible(); }

  std::unique_ptr<TFM_Vellora> Window;
};

}  // namespace vellora
