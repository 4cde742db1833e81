#include "platform/qt/QtDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace vellora {
namespace {

// Looks at the box once it is up, then presses the button with the given text.
void PressWhenShown(QString ButtonText, QString& SeenText, QStringList& SeenButtons,
                    QString& SeenCaption) {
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
  Buttons.sort();
  EXPECT_EQ(Buttons, (QStringList{"No", "Yes"}));
  EXPECT_EQ(Result, TModalResult::No);
}

TEST(QtDialogsTest, ErrorBoxHasOKAndClosingWithoutAButtonIsCancel) {
  TQtDialogs D;
  QString Text, Caption;
  QStringList Buttons;
  PressWhenShown("OK", Text, Buttons, Caption);
  EXPECT_EQ(D.MessageDlg("\"abc\" not found", TMsgDlgType::Error, {}), TModalResult::OK);
  EXPECT_EQ(Text, "\"abc\" not found");
  EXPECT_EQ(Caption, "Error");
  EXPECT_EQ(Buttons, QStringList{"OK"});

  Buttons.clear();
  PressWhenShown("none", Text, Buttons, Caption);
  EXPECT_EQ(D.MessageDlg("x", TMsgDlgType::Warning, {TMsgDlgBtn::Retry, TMsgDlgBtn::All}),
            TModalResult::Cancel);
  Buttons.sort();
  EXPECT_EQ(Buttons, (QStringList{"All", "Retry"}));
}

TEST(QtDialogsTest, OpenDialogShowsTheFiltersAndDirectoryAndGivesTheChosenFile) {
  const QString Dir = QDir::tempPath();
  QStringList Filters;
  QString Directory;
  QTimer::singleShot(0, [&] {
    auto* Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(Dialog, nullptr);
    Filters = Dialog->nameFilters();
    Directory = Dialog->directory().absolutePath();
    Dialog->reject();
  });
  TQtDialogs Dialogs;
  std::string FileName = "unchanged";
  EXPECT_FALSE(Dialogs.OpenDialog({"HTM files|*.htm|Text|*.txt;*.asc|All Files|*.*", "htm",
                                   Dir.toStdString()},
                                  FileName));
  EXPECT_EQ(FileName, "unchanged");
  EXPECT_EQ(Filters, (QStringList{"HTM files (*.htm)", "Text (*.txt *.asc)", "All Files (*)"}));
  EXPECT_EQ(Directory, QDir(Dir).absolutePath());
}

}  // namespace
}  // namespace vellora
