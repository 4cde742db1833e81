/*
 * Runs the dialogs of TQtDialogs with no person at the screen. A modal call returns only once its
 * dialog closes, so the tests of modal dialogs queue a zero-delay timer first. It fires in the
 * dialog's own event loop, finds the dialog as the active modal widget, copies what it shows into
 * the test's locals and closes it; the checks on those copies follow the call. Queued after the
 * call, the timer would come too late and the test would hang. The find dialog is not modal, so
 * its test works on the window directly.
 */
#include "platform/qt/QtDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/qt/QtFindDialog.h"

namespace vellora {
namespace {

// Looks at the box once it is up, then presses the button with the given text.
void PressWhenShown(QString ButtonText, QString& SeenText, QStringList& SeenButtons,
                    QString& SeenCaption) {
  // The button text is copied because this function returns before the timer fires. The three
  // results are references to the caller's variables, which must live until the box has closed.
  QTimer::singleShot(0, [=, &SeenText, &SeenButtons, &SeenCaption] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(Box, nullptr);
    SeenText = Box->text();
    SeenCaption = Box->windowTitle();
    QAbstractButton* Target = nullptr;
    for (QAbstractButton* B : Box->buttons()) {
      // The text without its mnemonic marker: Qt's own buttons may or may not have one.
      const QString Plain = QString(B->text()).remove('&');
      SeenButtons << Plain;
      if (Plain == ButtonText) Target = B;
    }
    // A text that no button has, such as "none", closes the box without pressing a button.
    if (Target)
      Target->click();
    else
      Box->reject();
  });
}

TEST(QtDialogsTest, ShowsTheExactTextAndTheButtonsAsked) {
  TQtDialogs D;
  QString Text, Caption;
  QStringList Buttons;
  PressWhenShown("No", Text, Buttons, Caption);
  const TModalResult Result = D.MessageDlg("Table has too many Columns", TMsgDlgType::Confirmation,
                                           {TMsgDlgBtn::Yes, TMsgDlgBtn::No});
  EXPECT_EQ(Text, "Table has too many Columns");
  EXPECT_EQ(Caption, "Confirm");
  // The order in which the box gives its buttons is not under test, so both lists are compared
  // sorted.
  Buttons.sort();
  EXPECT_EQ(Buttons, (QStringList{"No", "Yes"}));
  EXPECT_EQ(Result, TModalResult::No);
}

TEST(QtDialogsTest, ErrorBoxHasOKAndClosingWithoutAButtonIsCancel) {
  TQtDialogs D;
  QString Text, Caption;
  QStringList Buttons;
  PressWhenShown("OK", Text, Buttons, Caption);
  // An empty set of buttons still gives a box with OK.
  EXPECT_EQ(D.MessageDlg("\"abc\" not found", TMsgDlgType::Error, {}), TModalResult::OK);
  EXPECT_EQ(Text, "\"abc\" not found");
  EXPECT_EQ(Caption, "Error");
  EXPECT_EQ(Buttons, QStringList{"OK"});

  // PressWhenShown appends to the list, so the OK of the first box has to go before the second one
  // is read.
  Buttons.clear();
  PressWhenShown("none", Text, Buttons, Caption);
  EXPECT_EQ(D.MessageDlg("x", TMsgDlgType::Warning, {TMsgDlgBtn::Retry, TMsgDlgBtn::All}),
            TModalResult::Cancel);
  Buttons.sort();
  EXPECT_EQ(Buttons, (QStringList{"All", "Retry"}));
}

// A name too long for a line wraps within the box, and the box within the screen.
TEST(QtDialogsTest, ALongNameWrapsWithinABoxNarrowerThanTheScreen) {
  // The 600 letters hold no space, so ordinary word wrapping finds no place to break them.
  const std::string Text = "Can't locate file: /docs/" + std::string(600, 'x') + ".htm";
  QString Shown;
  int Width = 0, Room = 0;
  bool Whole = false;
  QTimer::singleShot(0, [&] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(Box, nullptr);
    Shown = Box->text();
    Width = Box->frameGeometry().width();
    Room = Box->screen()->availableGeometry().width();
    // This is the object name Qt itself gives the label that holds the message.
    const auto* Label = Box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(Label, nullptr);
    // The height the text needs at the label's present width must not exceed the label's height,
    // or its last lines would be cut off.
    Whole = Label->heightForWidth(Label->width()) <= Label->height();
    Box->accept();
  });
  TQtDialogs D;
  D.MessageDlg(Text, TMsgDlgType::Error, {TMsgDlgBtn::OK});
  // Zero-width spaces (U+200B) may stand in the shown text as places to break; with them taken out
  // it must be the text passed in.
  EXPECT_EQ(Shown.remove(QChar(0x200B)).toStdString(), Text);
  // The width includes the window frame: with 1920 pixels available, the box may take 1440.
  EXPECT_LE(Width, Room * 3 / 4);
  EXPECT_TRUE(Whole);
}

// The listing is the dialog's own: what a person sees in it.
TEST(QtDialogsTest, OpenDialogShowsTheFiltersAndDirectoryAndGivesTheChosenFile) {
  const QString Dir = QDir::temp().filePath("vellora-open-dialog");
  // Files left by an earlier run would show up in the listing, so the directory starts out empty.
  QDir(Dir).removeRecursively();
  QDir().mkpath(Dir);
  // Only the first two names end in .htm in some letter case; "Page.Htm.txt" has it in the middle
  // and must stay out.
  for (const char* Name : {"INDEX.HTM", "page.htm", "Page.Htm.txt", "notes.txt"})
    QFile(QDir(Dir).filePath(Name)).open(QIODevice::WriteOnly);
  QStringList Filters, Listed;
  QString Directory;
  QTimer::singleShot(0, [&] {
    auto* Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(Dialog, nullptr);
    Filters = Dialog->nameFilters();
    Directory = Dialog->directory().absolutePath();
    const auto* List = Dialog->findChild<QListView*>("listView");
    ASSERT_NE(List, nullptr);
    const QAbstractItemModel& Model = *List->model();
    // Qt's file model reads the directory in the background, so the rows arrive some time after
    // the dialog is up; qWaitFor keeps events running until both are there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Model.rowCount(List->rootIndex()) >= 2; }));
    for (int Row = 0; Row < Model.rowCount(List->rootIndex()); ++Row)
      Listed << Model.index(Row, 0, List->rootIndex()).data().toString();
    Dialog->reject();
  });
  TQtDialogs Dialogs;
  // A cancelled dialog must leave the caller's name as it was.
  std::string FileName = "unchanged";
  EXPECT_FALSE(Dialogs.OpenDialog(
      {"HTM files|*.htm|Text|*.txt;*.asc|All Files|*.*", "htm", Dir.toStdString()}, FileName));
  EXPECT_EQ(FileName, "unchanged");
  // Descriptions and patterns alternate between the bars. A semicolon between patterns becomes a
  // space, and *.* becomes *, which also takes names without a dot.
  EXPECT_EQ(Filters, (QStringList{"HTM files (*.htm)", "Text (*.txt *.asc)", "All Files (*)"}));
  EXPECT_EQ(Directory, QDir(Dir).absolutePath());
  Listed.sort();
  EXPECT_EQ(Listed, (QStringList{"INDEX.HTM", "page.htm"})) << "in any letter case";
  QDir(Dir).removeRecursively();
}

// Saving, finding and printing.

TEST(QtDialogsTest, SaveDialogProposesTheNameAndLeavesTheOverwriteQuestionToTheCaller) {
  const QString Dir = QDir::temp().filePath("vellora-save-dialog");
  QDir().mkpath(Dir);
  const QString Existing = QDir(Dir).filePath("page.htm");
  QFile(Existing).open(QIODevice::WriteOnly);
  QStringList Proposed, Filters;
  // Both flags start as the opposite of what is expected, so the checks fail if the callback never
  // sets them.
  bool Saving = false, Confirms = true;
  QTimer::singleShot(0, [&] {
    auto* Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(Dialog, nullptr);
    Proposed = Dialog->selectedFiles();
    Filters = Dialog->nameFilters();
    Saving = Dialog->acceptMode() == QFileDialog::AcceptSave;
    Confirms = !Dialog->testOption(QFileDialog::DontConfirmOverwrite);
    // QFileDialog declares accept() protected, while in QDialog it is public, hence the cast.
    static_cast<QDialog*>(Dialog)->accept();
  });
  TQtDialogs Dialogs;
  std::string FileName = "page.htm";
  EXPECT_TRUE(
      Dialogs.SaveDialog({"HTM Files|*.HTM|All Files|*.*", "", Dir.toStdString()}, FileName));
  // The bare name passed in is proposed as a full path in the starting directory.
  EXPECT_EQ(Proposed, QStringList{Existing});
  EXPECT_EQ(Filters, (QStringList{"HTM Files (*.HTM)", "All Files (*)"}));
  EXPECT_TRUE(Saving);
  EXPECT_FALSE(Confirms);
  EXPECT_EQ(FileName, Existing.toStdString());
  QDir(Dir).removeRecursively();
}

// Gives the first visible find dialog, or null; a hidden one can still be among the top-level
// windows.
TQtFindDialog* OpenFindDialog() {
  for (QWidget* Window : QApplication::topLevelWidgets()) {
    if (auto* Dialog = dynamic_cast<TQtFindDialog*>(Window); Dialog && Dialog->isVisible()) {
      return Dialog;
    }
  }
  return nullptr;
}

TEST(QtDialogsTest, FindDialogStaysOpenAndReportsEachFindNext) {
  TQtDialogs Dialogs;
  std::vector<std::pair<std::string, bool>> Found;
  const TFindEvent Record = [&](const std::string& Text, bool MatchCase) {
    Found.emplace_back(Text, MatchCase);
  };
  Dialogs.ShowFindDialog({"abc", true}, Record);
  // QPointer turns null when the dialog is deleted, which the last check of this test relies on.
  QPointer<TQtFindDialog> Dialog = OpenFindDialog();
  ASSERT_NE(Dialog, nullptr);
  EXPECT_FALSE(Dialog->isModal());
  EXPECT_EQ(Dialog->FindText->text(), "abc");
  EXPECT_TRUE(Dialog->MatchCase->isChecked());
  // Match case is its only option: it searches downwards, by parts of words too.
  EXPECT_EQ(Dialog->findChildren<QCheckBox*>().size(), 1);
  EXPECT_TRUE(Dialog->findChildren<QRadioButton*>().isEmpty());

  Dialog->FindNext->click();
  Dialog->FindText->setText("caf\u00e9");
  Dialog->MatchCase->setChecked(false);
  Dialog->FindNext->click();
  // Each click reports the boxes as they stand at that moment, the text as UTF-8: é arrives as the
  // two bytes C3 A9.
  EXPECT_EQ(Found, (std::vector<std::pair<std::string, bool>>{{"abc", true}, {"caf\xc3\xa9", false}}));
  EXPECT_TRUE(Dialog->isVisible());
  Dialog->FindText->clear();
  EXPECT_FALSE(Dialog->FindNext->isEnabled());

  // Chosen again, the open dialog comes forward as it is.
  Dialogs.ShowFindDialog({"other", false}, Record);
  // The same window is found, and the "other" of the second call has not replaced its emptied
  // text.
  EXPECT_EQ(OpenFindDialog(), Dialog);
  EXPECT_EQ(Dialog->FindText->text(), "");

  // Escape closes the dialog, but its deletion is only posted as an event. Sending the deferred
  // deletions here carries it out before the pointer is checked.
  QTest::keyClick(Dialog, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Dialog.isNull());
}

// Runs the print dialog, with Act doing what the user does in it.
bool RunPrintDialog(TPrintDialogSetup& Setup, const std::function<void(QPrintDialog&)>& Act) {
  // Act runs while PrintDialog is still waiting, and must itself accept or reject the dialog to
  // end that wait.
  QTimer::singleShot(0, [&] {
    auto* Dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(Dialog, nullptr);
    Act(*Dialog);
  });
  return TQtDialogs().PrintDialog(Setup);
}

TEST(QtDialogsTest, PrintDialogStartsAsSetUpAndGivesItsFromAndTo) {
  TPrintDialogSetup Setup{1, 1, 100, true};
  int From = 0, To = 0, Copies = 0;
  bool RangeEnabled = false, AllChosen = false;
  EXPECT_TRUE(RunPrintDialog(Setup, [&](QPrintDialog& Dialog) {
    // The boxes and buttons are looked up by the object names they have in Qt's own print dialog.
    From = Dialog.findChild<QSpinBox*>("from")->value();
    To = Dialog.findChild<QSpinBox*>("to")->value();
    Copies = Dialog.findChild<QSpinBox*>("copies")->value();
    RangeEnabled = Dialog.testOption(QAbstractPrintDialog::PrintPageRange);
    AllChosen = Dialog.findChild<QRadioButton*>("printAll")->isChecked();
    Dialog.accept();
  }));
  EXPECT_EQ(From, 1);
  EXPECT_EQ(To, 100);
  EXPECT_EQ(Copies, 1);
  EXPECT_TRUE(RangeEnabled);
  EXPECT_TRUE(AllChosen);
  // The whole document chosen still gives the numbers of the range boxes.
  EXPECT_EQ(Setup, (TPrintDialogSetup{1, 1, 100, true}));

  struct TCase {
    bool Range;  // the page range chosen, else the whole document
    int From, To;
  };
  // Setup carries over from run to run, so the second case starts from pages 2 to 3. It chooses
  // the whole document, yet 4 and 7 must still come back.
  for (const TCase C : {TCase{true, 2, 3}, TCase{false, 4, 7}}) {
    SCOPED_TRACE(C.Range);
    EXPECT_TRUE(RunPrintDialog(Setup, [&](QPrintDialog& Dialog) {
      Dialog.findChild<QRadioButton*>(C.Range ? "printRange" : "printAll")->setChecked(true);
      Dialog.findChild<QSpinBox*>("to")->setValue(C.To);
      Dialog.findChild<QSpinBox*>("from")->setValue(C.From);
      Dialog.accept();
    }));
    EXPECT_EQ(Setup.FromPage, C.From);
    EXPECT_EQ(Setup.ToPage, C.To);
  }

  EXPECT_FALSE(RunPrintDialog(Setup, [](QPrintDialog& Dialog) { Dialog.reject(); }));
}

}  // namespace
}  // namespace vellora
