/*
 * Builds the helpers dialog and moves its pairs between the settings file, the two lists and the
 * edits. Selecting a row in one list selects the same row in the other and fills the edits; Apply
 * copies the edits back to the lists, and only OK writes the file. A change in the pair's edits
 * enables Apply and Cancel, so an enabled Apply button also marks edits not yet applied. Rows must
 * be added, changed and removed in both lists together, since a pair is held together by its row
 * number alone.
 */
#include "app/Helpers/Helpers.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QToolButton>

#include "app/Appearance/DialogFont.h"
#include "app/Appearance/DialogPlacement.h"
#include "app/Appearance/Pictures.h"
#include "app/Appearance/ScreenCenter.h"
#include "app/Files/DataFiles.h"
#include "platform/FileNames.h"
#include "platform/ProfileFile.h"
#include "platform/StringList.h"
#include "platform/qt/QtText.h"
#include "viewer/Htmlview/GuardedCall.h"

namespace vellora {
namespace {

// Shared by the header's first section and the extension list. The list runs from 16 to 97 and the
// program list starts at 96, so their borders overlap by one pixel.
constexpr int ExtWidth = 81;

QToolButton* PictureButton(QWidget* Parent, int Left, int Top) {
  auto* Button = Place(new QToolButton(Parent), Left, Top, 22, 22);
  Button->setIcon(ToolPicture(TToolPicture::Open));
  Button->setIconSize(QSize(16, 16));
  Button->setToolTip("Browse");
  return Button;
}

QPushButton* PushButton(const char* Caption, QWidget* Parent, int Left, int Top) {
  auto* Button = Place(new QPushButton(Caption, Parent), Left, Top, 70, 23);
  Button->setAutoDefault(false);
  return Button;
}

std::string Text(const QLineEdit* Edit) {
  return QStringToText(Edit->text());
}

// Index must be a row of the list: item() returns null for any other.
std::string Item(const QListWidget* List, int Index) {
  return QStringToText(List->item(Index)->text());
}

}  // namespace

TFM_Helpers::TFM_Helpers(QWidget* Parent) : QDialog(Parent) {
  setWindowTitle("FM_Helpers");
  setFixedSize(415, 337);
  setFont(DialogFont());

  auto* Frame = Place(new QFrame(this), 8, 0, 401, 297);
  Frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Place(new QLabel("HTML Editor", Frame), 16, 12);
  ED_Editor = Place(new QLineEdit(Frame), 104, 8, 265, 21);
  BT_SetEditor = PictureButton(Frame, 376, 7);

  // A header view takes its sections from a model; this one has no rows and supplies just the two
  // column titles.
  auto* Columns = new QStandardItemModel(0, 2, this);
  Columns->setHorizontalHeaderLabels({"Ext", "Helper Application"});
  Header1 = Place(new QHeaderView(Qt::Horizontal, Frame), 16, 40, 377, 25);
  Header1->setModel(Columns);
  Header1->resizeSection(0, ExtWidth);
  Header1->setStretchLastSection(true);
  Header1->setSectionsClickable(false);
  Ext_List = Place(new QListWidget(Frame), 16, 64, ExtWidth, 121);
  App_List = Place(new QListWidget(Frame), 96, 64, 297, 121);

  auto* ExtLabel = Place(new QLabel("File &Extension:", Frame), 16, 208);
  ED_EXT = Place(new QLineEdit(Frame), 112, 204, 97, 21);
  ExtLabel->setBuddy(ED_EXT);
  Place(new QLabel("Launch Application", Frame), 16, 236);
  ED_App = Place(new QLineEdit(Frame), 112, 232, 257, 21);
  BT_SetApp = PictureButton(Frame, 376, 231);
  BT_NewItem = PushButton("New Item", Frame, 16, 264);
  BT_Delete = PushButton("Delete Item", Frame, 88, 264);
  BT_Apply = PushButton("&Apply", Frame, 224, 264);
  BT_Apply->setEnabled(false);
  BT_CancelEdit = PushButton("Cancel", Frame, 296, 264);
  BT_CancelEdit->setEnabled(false);

  BitBtn1 = Place(new QPushButton("&OK", this), 120, 304, 89, 25);
  // Enter presses OK wherever the focus is among the edits, as the other push buttons are not
  // auto-default.
  BitBtn1->setDefault(true);
  BitBtn2 = Place(new QPushButton("Cancel", this), 216, 304, 89, 25);
  BitBtn2->setAutoDefault(false);

  // A click, or the keys moving the selection, in either list.
  for (QListWidget* List : {Ext_List, App_List}) {
    const auto Clicked = [this, List] { GuardedCall([&] { App_ListClick(*List); }); };
    // Needed beside currentRowChanged: a click on the row already current changes no row, yet
    // should bring its pair back into the edits.
    connect(List, &QListWidget::itemClicked, this, Clicked);
    connect(List, &QListWidget::currentRowChanged, this, Clicked);
  }
  for (QLineEdit* Edit : {ED_EXT, ED_App}) {
    connect(Edit, &QLineEdit::textChanged, this,
            [this] { GuardedCall([this] { ED_EXTChange(); }); });
  }
  for (QToolButton* Button : {BT_SetEditor, BT_SetApp}) {
    connect(Button, &QToolButton::clicked, this,
            [this, Button] { GuardedCall([&] { BT_SetAppClick(*Button); }); });
  }
  const std::pair<QPushButton*, void (TFM_Helpers::*)()> Buttons[] = {
      {BT_NewItem, &TFM_Helpers::BT_NewItemClick},
      {BT_Delete, &TFM_Helpers::BT_DeleteClick},
      {BT_Apply, &TFM_Helpers::BT_ApplyClick},
      {BT_CancelEdit, &TFM_Helpers::BT_CancelEditClick},
      {BitBtn1, &TFM_Helpers::BitBtn1Click},
  };
  for (const auto& Entry : Buttons) {
    // Copied out of the table, which is gone once the constructor returns, so that the lambda
    // holds the member pointer itself.
    const auto Handler = Entry.second;
    connect(Entry.first, &QPushButton::clicked, this,
            [this, Handler] { GuardedCall([&] { (this->*Handler)(); }); });
  }
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

  OpenDialog = {"EXE Files|*.EXE|All Files|*.*", "EXE", ""};
}

void TFM_Helpers::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  MoveToScreenCenter(*this);
}

// Adds to the lists without clearing them, so a second call on the same dialog would show the
// pairs twice.
void TFM_Helpers::LoadHelpers(const std::string& File) {
  if (!FileExists(File)) return;
  const TIniFile Settings(HostFileName(File));
  ED_Editor->setText(TextToQString(Settings.ReadString("EDITOR", "Program", "")));
  TStringList Keys;
  Settings.ReadSection("Helpers", Keys);
  for (int I = 0; I < Keys.Count(); ++I) {
    Ext_List->addItem(TextToQString(Keys.Strings(I)));
    App_List->addItem(TextToQString(Settings.ReadString("Helpers", Keys.Strings(I), "")));
  }
}

// An empty editor field keeps the editor stored before. Two pairs of one extension end as one
// key holding the later program.
void TFM_Helpers::SaveHelpers(const std::string& File) {
  TIniFile Settings(HostFileName(File));
  Settings.BeginUpdate();
  // Writing the pairs alone would leave the keys of deleted or renamed extensions in the file.
  Settings.EraseSection("Helpers");
  for (int I = 0; I < App_List->count(); ++I) {
    Settings.WriteString("Helpers", Item(Ext_List, I), Item(App_List, I));
  }
  // A string comparison: neither an empty field nor a single blank sorts after " ", so neither
  // replaces the stored editor.
  if (Text(ED_Editor) > " ") Settings.WriteString("Editor", "Program", Text(ED_Editor));
  Settings.CommitUpdate();
}

void TFM_Helpers::BitBtn1Click() {
  SaveHelpers(HelpersFile);
  accept();
}

// Signals are blocked because setCurrentRow would emit currentRowChanged and enter App_ListClick
// again, with one list moved and the other not yet.
void TFM_Helpers::SelectPair(int Index) {
  const QSignalBlocker BlockExt(Ext_List), BlockApp(App_List);
  Ext_List->setCurrentRow(Index);
  App_List->setCurrentRow(Index);
}

void TFM_Helpers::ShowSelectedPair() {
  const int Index = App_List->currentRow();
  if (Index < 0) return;
  ED_EXT->setText(Ext_List->item(Index)->text());
  ED_App->setText(App_List->item(Index)->text());
  // Has to follow the setText calls: they emit textChanged, and ED_EXTChange then switches both
  // buttons on.
  BT_Apply->setEnabled(false);
  BT_CancelEdit->setEnabled(false);
}

void TFM_Helpers::App_ListClick(QObject& Sender) {
  if (App_List->count() == 0) return;
  // Whichever list sent the signal gives the row; the other list follows it.
  SelectPair(&Sender == App_List ? App_List->currentRow() : Ext_List->currentRow());
  ShowSelectedPair();
}

void TFM_Helpers::ED_EXTChange() {
  BT_Apply->setEnabled(true);
  BT_CancelEdit->setEnabled(true);
}

void TFM_Helpers::BT_NewItemClick() {
  // Edits still pending go to their pair before the fields are cleared for the new one.
  if (BT_Apply->isEnabled()) BT_ApplyClick();
  ED_EXT->setFocus();
  ED_EXT->clear();
  ED_App->clear();
  // The old row stays selected, so Apply needs this flag to know that it should add; Cancel uses
  // that row to refill the edits.
  NewItemMode = true;
}

// The edit keeps the extension as typed, a leading dot too; the list holds it without.
void TFM_Helpers::BT_ApplyClick() {
  const std::string Typed = Text(ED_EXT);
  // The empty text sorts before a blank. Returning here leaves the mode and the buttons as they
  // were, so typing can go on.
  if (Typed < " ") {
    Dialogs().MessageDlg("File Extension cannot be empty", TMsgDlgType::Error, {TMsgDlgBtn::OK});
    return;
  }
  const QString Ext = TextToQString(Typed.starts_with('.') ? Typed.substr(1) : Typed);
  int Index = App_List->currentRow();
  // With no row selected there is no pair to change, so the edits become a new one.
  if (NewItemMode || Index < 0) {
    Ext_List->addItem(Ext);
    App_List->addItem(ED_App->text());
    Index = App_List->count() - 1;
  } else {
    Ext_List->item(Index)->setText(Ext);
    App_List->item(Index)->setText(ED_App->text());
  }
  // SelectPair blocks the lists' signals, so the edits are not refilled: a typed ".txt" stays
  // there while the list shows "txt".
  SelectPair(Index);
  NewItemMode = false;
  BT_Apply->setEnabled(false);
  BT_CancelEdit->setEnabled(false);
}

void TFM_Helpers::BT_CancelEditClick() {
  ShowSelectedPair();
  NewItemMode = false;
}

// The pair before the deleted one is selected, or the new first one; deleting the only pair
// leaves its texts in the edits.
void TFM_Helpers::BT_DeleteClick() {
  int Index = App_List->currentRow();
  if (Index < 0) return;
  {
    // Removing the current row moves the selection, and a handler run between the two removals
    // would find lists of different lengths.
    const QSignalBlocker BlockExt(Ext_List), BlockApp(App_List);
    // takeItem gives up ownership of the item, so it is deleted here.
    delete Ext_List->takeItem(Index);
    delete App_List->takeItem(Index);
  }
  // Deleting row 2 selects row 1. Deleting row 0 gives -1, raised to 0 if pairs remain; otherwise
  // nothing is selected or shown.
  --Index;
  if (Index < 0 && App_List->count() > 0) Index = 0;
  if (Index >= 0) SelectPair(Index);
  if (App_List->count() > 0) ShowSelectedPair();
}

// Serves both browse buttons. A new name in ED_App enables Apply through textChanged; ED_Editor is
// not connected to that and is read when OK saves.
void TFM_Helpers::BT_SetAppClick(QObject& Sender) {
  std::string FileName;
  if (!Dialogs().OpenDialog(OpenDialog, FileName)) return;
  (&Sender == BT_SetApp ? ED_App : ED_Editor)->setText(TextToQString(FileName));
}

void ShowHelpers(const std::string& File) {
  TFM_Helpers Dialog(QApplication::activeWindow());
  // Set before exec, which returns only when the dialog has closed: OK saves to this name.
  Dialog.HelpersFile = File;
  Dialog.LoadHelpers(File);
  Dialog.exec();
}

}  // namespace vellora
