#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "platform/ScriptedDialogs.h"
#include "platform/qt/QtWin1252.h"

namespace vellora {
namespace {

// "HTM files|*.htm|All Files|*.*" as Qt's "HTM files (*.htm)" and "All Files (*)".
QStringList NameFilters(const std::string& Filter) {
  const QStringList Parts = Win1252ToQString(Filter).split('|');
  QStringList Filters;
  for (qsizetype I = 0; I + 1 < Parts.size(); I += 2) {
    QString Patterns = Parts[I + 1];
    Patterns.replace(';', ' ');
    if (Patterns == "*.*") Patterns = "*";
    Filters << Parts[I] + " (" + Patterns + ")";
  }
  return Filters;
}

std::pair<QMessageBox::Icon, QString> Look(TMsgDlgType Type) {
  switch (Type) {
    case TMsgDlgType::Warning:
      return {QMessageBox::Warning, "Warning"};
    case TMsgDlgType::Error:
      return {QMessageBox::Critical, "Error"};
    case TMsgDlgType::Information:
      return {QMessageBox::Information, "Information"};
    case TMsgDlgType::Confirmation:
      return {QMessageBox::Question, "Confirm"};
    case TMsgDlgType::Custom:
      break;
  }
  return {QMessageBox::NoIcon, QApplication::applicationName()};
}

QPushButton* AddButton(QMessageBox& Box, TMsgDlgBtn Button) {
  switch (Button) {
    case TMsgDlgBtn::Yes:
      return Box.addButton(QMessageBox::Yes);
    case TMsgDlgBtn::No:
      return Box.addButton(QMessageBox::No);
    case TMsgDlgBtn::OK:
      return Box.addButton(QMessageBox::Ok);
    case TMsgDlgBtn::Cancel:
      return Box.addButton(QMessageBox::Cancel);
    case TMsgDlgBtn::Abort:
      return Box.addButton(QMessageBox::Abort);
    case TMsgDlgBtn::Retry:
      return Box.addButton(QMessageBox::Retry);
    case TMsgDlgBtn::Ignore:
      return Box.addButton(QMessageBox::Ignore);
    case TMsgDlgBtn::All:
      return Box.addButton(QMessageBox::tr("&All"), QMessageBox::YesRole);
    case TMsgDlgBtn::Help:
      return Box.addButton(QMessageBox::Help);
  }
  return nullptr;
}

}  // namespace

TModalResult TQtDialogs::MessageDlg(const std::string& Text, TMsgDlgType Type,
                                    const std::vector<TMsgDlgBtn>& Buttons) {
  const auto [Icon, Caption] = Look(Type);
  QMessageBox Box(Icon, Caption, Win1252ToQString(Text), QMessageBox::NoButton,
                  QApplication::activeWindow());
  Box.setTextFormat(Qt::PlainText);
  const std::vector<TMsgDlgBtn> Offered =
      Buttons.empty() ? std::vector<TMsgDlgBtn>{TMsgDlgBtn::OK} : Buttons;
  std::vector<std::pair<QPushButton*, TMsgDlgBtn>> Shown;
  for (const TMsgDlgBtn Button : Offered) Shown.emplace_back(AddButton(Box, Button), Button);
  const auto OK = std::ranges::find(Offered, TMsgDlgBtn::OK);
  Box.setDefaultButton(Shown[OK != Offered.end() ? OK - Offered.begin() : 0].first);
  Box.exec();
  for (const auto& [Widget, Button] : Shown)
    if (Widget == Box.clickedButton()) return ButtonResult(Button);
  return TModalResult::Cancel;
}

bool TQtDialogs::OpenDialog(const TFileDialogSetup& Setup, std::string& FileName) {
  QFileDialog Dialog(QApplication::activeWindow());
  Dialog.setAcceptMode(QFileDialog::AcceptOpen);
  Dialog.setFileMode(QFileDialog::ExistingFile);
  Dialog.setNameFilters(NameFilters(Setup.Filter));
  Dialog.setDefaultSuffix(Win1252ToQString(Setup.DefaultExt));
  if (!Setup.InitialDir.empty()) Dialog.setDirectory(Win1252ToQString(Setup.InitialDir));
  if (!FileName.empty()) Dialog.selectFile(Win1252ToQString(FileName));
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return false;
  FileName = QStringToWin1252(Dialog.selectedFiles().front());
  return true;
}

bool TQtDialogs::DirectoryDialog(const std::string& Caption, std::string& Dir) {
  const QString Chosen = QFileDialog::getExistingDirectory(
      QApplication::activeWindow(), Win1252ToQString(Caption), Win1252ToQString(Dir));
  if (Chosen.isEmpty()) return false;
  Dir = QStringToWin1252(Chosen);
  return true;
}

}  // namespace vellora
