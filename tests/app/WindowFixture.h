#pragma once
// The main window made as start-up makes it, in the temporary world of AppTest: the
// configuration directory and access file found first, then the window with its settings.

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/ConfigDirectory.h"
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
  void ShowActive() {
    Window->show();
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  }
  static bool Shown(const QMenu* Menu) { return Menu->menuAction()->isVisible(); }

  // Runs Answer on the modal dialog that the next step opens; the dialog must close itself or
  // be closed by Answer. No dialog at all is a failure of the test.
  static void OnNextDialog(std::function<void(QFileDialog&)> Answer) {
    QTimer::singleShot(0, [Answer = std::move(Answer)] {
      QWidget* Modal = QApplication::activeModalWidget();
      auto* Dialog = qobject_cast<QFileDialog*>(Modal);
      if (!Dialog) {
        ADD_FAILURE() << "no file dialog";
        if (Modal) Modal->close();
        return;
      }
      Answer(*Dialog);
      if (Dialog->isVisible()) Dialog->reject();
    });
  }

  std::unique_ptr<TFM_Vellora> Window;
};

}  // namespace vellora
