#pragma once
// TQtFindDialog: the modeless find dialog. The text to find and a Match case box; Find Next
// reports them and leaves the dialog open; closing it (Cancel, Escape) releases it. The search
// always runs downwards, so there are no whole-word or direction controls.

#include <QDialog>

#include "platform/Dialogs.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vellora {

class TQtFindDialog : public QDialog {
 public:
  TQtFindDialog(const TFindDialogSetup& Setup, TFindEvent OnFind, QWidget* Parent);

  void SetOnFind(TFindEvent Handler) { OnFind = std::move(Handler); }

  QLineEdit* FindText;
  QCheckBox* MatchCase;
  QPushButton* FindNext;

 private:
  TFindEvent OnFind;
};

}  // namespace vellora
