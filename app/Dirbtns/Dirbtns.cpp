/*
 * Builds the directory buttons dialog and moves records between the program's state and the edits.
 * The constructor makes the widgets, then FormCreate adds one button per record and shows the
 * first. A click on a directory button stores the record on show before it loads the clicked one.
 * EditIndex and CurrentDirButton must name the same record, since storing uses the first for the
 * data and the second for the button's caption.
 */
#include "app/Dirbtns/Dirbtns.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/Appearance/ScreenCenter.h"
#include "app/Startup/ProgramState.h"
#include "platform/FileNames.h"
#include "platform/qt/QtText.h"
#include "viewer/Htmlview/GuardedCall.h"

namespace vellora {
namespace {

constexpr int MaxCaption = 255;
// The file dialog's name field holds no more.
constexpr size_t MaxProposedName = 79;

QPushButton* PushButton(const char* Caption, QWidget* Parent) {
  auto* Button = new QPushButton(Caption, Parent);
  Button->setMinimumSize(89, 25);
  // Push buttons in a dialog are auto-default unless told otherwise, and Enter in an edit would
  // then press one.
  Button->setAutoDefault(false);
  return Button;
}

}  // namespace

TFM_DirBtn::TFM_DirBtn(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinMaxButtonsHint) {
  setWindowTitle("Directory Buttons Maintenace");
  resize(593, 156);

  PA_DIRBTN = new QWidget(this);
  PA_DIRBTN->setFixedHeight(35);
  auto* CaptionLabel = new QLabel("&Caption", this);
  ED_Capt = new QLineEdit(this);
  ED_Capt->setMaxLength(MaxCaption);
  ED_Capt->setFixedWidth(185);
  CaptionLabel->setBuddy(ED_Capt);
  auto* FileLabel = new QLabel("&HTML File", this);
  ED_HTML = new QLineEdit(this);
  // A label's & letter works only through a buddy: Alt+H moves the focus to the file edit.
  FileLabel->setBuddy(ED_HTML);
  Button1 = new QPushButton("&Browse", this);
  Button1->setMinimumSize(52, 22);
  Button1->setAutoDefault(false);
  CHK_LOCAL = new QCheckBox("In &Vellora Directory", this);
  CHK_LOCAL->setToolTip("If checked, always looking for the file in Vellora's running directory");
  BT_APPLY = PushButton("&Apply", this);
  BT_Close = PushButton("&Close", this);

  auto* Fields = new QGridLayout;
  Fields->setContentsMargins(8, 8, 8, 8);
  Fields->setColumnMinimumWidth(0, 64);
  Fields->addWidget(CaptionLabel, 0, 0);
  Fields->addWidget(ED_Capt, 0, 1, Qt::AlignLeft);
  Fields->addWidget(FileLabel, 1, 0);
  Fields->addWidget(ED_HTML, 1, 1);
  Fields->addWidget(Button1, 1, 2);
  Fields->addWidget(CHK_LOCAL, 2, 1);
  auto* Buttons = new QHBoxLayout;
  Buttons->addStretch();
  Buttons->addWidget(BT_APPLY);
  Buttons->addSpacing(7);
  Buttons->addWidget(BT_Close);
  Buttons->addStretch();
  Fields->addLayout(Buttons, 3, 0, 1, 3);
  auto* Column = new QVBoxLayout(this);
  Column->setContentsMargins(0, 0, 0, 0);
  Column->setSpacing(0);
  Column->addWidget(PA_DIRBTN);
  Column->addLayout(Fields);
  Column->addStretch();

  connect(BT_APPLY, &QPushButton::clicked, this,
          [this] { GuardedCall([this] { BT_ApplyClick(); }); });
  connect(Button1, &QPushButton::clicked, this,
          [this] { GuardedCall([this] { Button1Click(); }); });
  connect(BT_Close, &QPushButton::clicked, this, &QDialog::reject);

  OpenDialog1 = {"HTM Files|*.HTM|HTML Files|*.HTML|All Files|*.*", "HTM", ""};
  // Comes last, as it fills PA_DIRBTN and writes to the edits and the check box, which must exist
  // by then.
  FormCreate();
}

void TFM_DirBtn::FormCreate() {
  auto* Group = new QButtonGroup(this);
  Group->setExclusive(true);
  auto* Row = new QHBoxLayout(PA_DIRBTN);
  Row->setContentsMargins(10, 3, 10, 3);
  Row->setSpacing(0);
  for (int I = 0; I < static_cast<int>(DirButtons.size()); ++I) {
    auto* Button = new QToolButton(PA_DIRBTN);
    Button->setFixedSize(95, 25);
    Button->setCheckable(true);
    // The record's index travels with the button; DirBtnClick reads it back to choose the record.
    Button->setProperty("Tag", I);
    Button->setText(TextToQString(Program().ButtonCaption[I]));
    Group->addButton(Button);
    Row->addWidget(Button);
    // The outer lambda copies the pointer, because the loop's variable is gone by the time of a
    // click.
    connect(Button, &QToolButton::clicked, this,
            [this, Button] { GuardedCall([&] { DirBtnClick(*Button); }); });
    DirButtons[I] = Button;
  }
  Row->addStretch();
  // setChecked emits no clicked signal, so DirBtnClick does not run and the current button and
  // record are set here by hand.
  DirButtons[0]->setChecked(true);
  CurrentDirButton = DirButtons[0];
  ShowRecord(0);
}

void TFM_DirBtn::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  MoveToScreenCenter(*this);
}

// Overwrites the edits without storing them, and sets EditIndex so that the next Apply goes to the
// record on show. The caller keeps CurrentDirButton in step.
void TFM_DirBtn::ShowRecord(int Index) {
  const TProgramState& State = Program();
  EditIndex = Index;
  ED_Capt->setText(TextToQString(State.ButtonCaption[Index]));
  ED_HTML->setText(TextToQString(State.ButtonFile[Index]));
  CHK_LOCAL->setChecked(State.ButtonLocal[Index]);
}

// A file in the program's directory is stored by its bare name; the edit keeps what was typed.
void TFM_DirBtn::BT_ApplyClick() {
  TProgramState& State = Program();
  const std::string File = QStringToText(ED_HTML->text());
  State.ButtonCaption[EditIndex] = QStringToText(ED_Capt->text());
  State.ButtonLocal[EditIndex] = CHK_LOCAL->isChecked();
  // With the box checked, "/docs/a.htm" is stored as "a.htm"; the full path stays in the edit
  // until the record is shown again.
  State.ButtonFile[EditIndex] = CHK_LOCAL->isChecked() ? ExtractFileName(File) : File;
  CurrentDirButton->setText(ED_Capt->text());
}

// The order matters: BT_ApplyClick needs the old EditIndex, edits and button, and ShowRecord
// replaces the first two. Were CurrentDirButton moved first, the old caption would land on the
// clicked button.
void TFM_DirBtn::DirBtnClick(QToolButton& Sender) {
  BT_ApplyClick();
  ShowRecord(Sender.property("Tag").toInt());
  CurrentDirButton = &Sender;
}

// FileName carries the proposed name in and the chosen one out. Only the edit changes here; the
// record follows at the next Apply or change of button.
void TFM_DirBtn::Button1Click() {
  std::string FileName = QStringToText(ED_HTML->text()).substr(0, MaxProposedName);
  if (Dialogs().OpenDialog(OpenDialog1, FileName)) ED_HTML->setText(TextToQString(FileName));
}

}  // namespace vellora
