#pragma once
// TFM_HomePage: the home-page options - whether the program starts with a blank page or the
// home page, where the home page is, and whether it comes back by itself after some seconds
// without input.

#include <QDialog>
#include <string>

#include "platform/Dialogs.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace vellora {

class TFM_HomePage : public QDialog {
 public:
  explicit TFM_HomePage(QWidget* Parent = nullptr);

  QWidget* Panel1;
  QRadioButton* RadioButton1;  // Blank Page
  QRadioButton* RD_ShowHome;
  QLineEdit* ED_HomeURl;
  QPushButton* Button1;  // Browse
  QCheckBox* CHK_GoBack;
  // 5 to 60 seconds; enabled while CHK_GoBack is checked.
  QSpinBox* ED_IdleSec;
  QPushButton* Button2;  // OK
  QPushButton* Button3;  // Cancel
  TFileDialogSetup OpenDialog1;

  void Button1Click();
  void CHK_GoBackClick();

 protected:
  void showEvent(QShowEvent* Event) override;
};

// Shows the dialog with the four values. On OK gives true and the values as the dialog left
// them; on Cancel false, the values as they were.
bool EditHomePage(bool& LoadHome, bool& GoBack, std::string& HomePage, int& IdleSeconds);

}  // namespace vellora
