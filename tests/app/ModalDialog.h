#pragma once
// Runs a modal dialog of the browser the way a person would: Open starts the command that
// shows it, Work gets the dialog once it is up and must end it. Fails the test when no dialog
// of that class comes up, or one is still open afterwards.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>

namespace vellora {

template <typename TDialog>
void RunModal(const std::function<void()>& Open, const std::function<void(TDialog&)>& Work) {
  bool Ran = false;
  QTimer::singleShot(0, [&] {
    QWidget* Modal = QApplication::activeModalWidget();
    auto* Dialog = dynamic_cast<TDialog*>(Modal);
    if (!Dialog) {
      ADD_FAILURE() << "the dialog did not come up";
      if (Modal) Modal->close();
      return;
    }
    Ran = true;
    Work(*Dialog);
  });
  Open();
  EXPECT_TRUE(Ran);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace vellora
