#pragma once
// TFM_Helpers: the helper applications, one program for each file extension, and the HTML
// editor, as [Helpers] and [Editor] of the settings file keep them. The two lists are
// parallel: entry i of the extensions belongs to entry i of the programs. The edits below
// them change the selected pair, or add one after New Item; OK writes the lists back.

#include <QDialog>
#include <string>

#include "platform/Dialogs.h"

class QHeaderView;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace vellora {

class TFM_Helpers : public QDialog {
 public:
  explicit TFM_Helpers(QWidget* Parent = nullptr);

  QLineEdit* ED_Editor;
  QToolButton* BT_SetEditor;
  QHeaderView* Header1;
  QListWidget* Ext_List;
  QListWidget* App_List;
  QLineEdit* ED_EXT;
  QLineEdit* ED_App;
  QToolButton* BT_SetApp;
  QPushButton* BT_NewItem;
  QPushButton* BT_Delete;
  QPushButton* BT_Apply;
  QPushButton* BT_CancelEdit;
  QPushButton* BitBtn1;  // OK
  QPushButton* BitBtn2;  // Cancel
  TFileDialogSetup OpenDialog;
  // Apply adds a pair instead of changing the selected one.
  bool NewItemMode = false;
  // The settings file the dialog was filled from and writes back to.
  std::string HelpersFile;

  // Fills the dialog from the settings file File; a file that is not there leaves it empty.
  void LoadHelpers(const std::string& File);
  // Writes the lists over [Helpers], and the editor when one is given, in one replacement.
  void SaveHelpers(const std::string& File);

  void App_ListClick(QObject& Sender);
  void ED_EXTChange();
  void BT_NewItemClick();
  void BT_ApplyClick();
  void BT_CancelEditClick();
  void BT_DeleteClick();
  void BT_SetAppClick(QObject& Sender);
  // OK: saves, then closes; a save that fails is reported and the dialog stays open.
  void BitBtn1Click();

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void SelectPair(int Index);
  // The edits from the selected pair, the Apply and Cancel buttons off.
  void ShowSelectedPair();
};

// Runs the dialog on the settings file File.
void ShowHelpers(const std::string& File);

}  // namespace vellora
