#pragma once
// TFM_DirBtn: the maintenance dialog of the six directory buttons. A row of six buttons, one
// down, picks the record shown in the edits; Apply, or picking another button, stores the
// edits in the program's records, and Close leaves the shown record's edits unstored. The
// main window saves the records once the dialog has closed.

#include <QDialog>
#include <array>

#include "platform/Dialogs.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vellora {

class TFM_DirBtn : public QDialog {
 public:
  explicit TFM_DirBtn(QWidget* Parent = nullptr);

  QWidget* PA_DIRBTN;
  std::array<QToolButton*, 6> DirButtons{};  // made by FormCreate
  QLineEdit* ED_Capt;
  QLineEdit* ED_HTML;
  QPushButton* Button1;  // Browse
  QCheckBox* CHK_LOCAL;
  QPushButton* BT_APPLY;
  QPushButton* BT_Close;
  TFileDialogSetup OpenDialog1;

  // The record shown in the edits, and its button.
  int EditIndex = 0;
  QToolButton* CurrentDirButton = nullptr;

  void BT_ApplyClick();
  void DirBtnClick(QToolButton& Sender);
  void Button1Click();

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void FormCreate();
  void ShowRecord(int Index);
};

}  // namespace vellora
