/*
 * Turns a TFileDialogSetup into Qt's modal open dialog and hands the chosen file's name back in
 * Windows-1252, after rewriting the setup's "|" filter list in Qt's form.
 */
#include "app/Simplefm/MainDialogs.h"

#include <QFileDialog>

#include "platform/qt/QtWin1252.h"

namespace vellora {
namespace {

// "HTM files|*.htm|All Files|*.*" as Qt's "HTM files (*.htm)" and "All Files (*)".
QStringList NameFilters(const std::string& Filter) {
  const QStringList Parts = Win1252ToQString(Filter).split('|');
  QStringList Filters;
  // Parts are taken in pairs, so a caption left without a pattern at the end is dropped.
  for (qsizetype I = 0; I + 1 < Parts.size(); I += 2) {
    QString Patterns = Parts[I + 1];
    Patterns.replace(';', ' ');
    // As a Qt wildcard, "*.*" would pass over names without a dot.
    if (Patterns == "*.*") Patterns = "*";
    Filters << Parts[I] + " (" + Patterns + ")";
  }
  return Filters;
}

}  // namespace

bool ExecuteOpenDialog(QWidget& Parent, const TFileDialogSetup& Setup, std::string& FileName) {
  QFileDialog Dialog(&Parent);
  Dialog.setAcceptMode(QFileDialog::AcceptOpen);
  Dialog.setFileMode(QFileDialog::ExistingFile);
  Dialog.setNameFilters(NameFilters(Setup.Filter));
  Dialog.setDefaultSuffix(Win1252ToQString(Setup.DefaultExt));
  if (!Setup.InitialDir.empty()) Dialog.setDirectory(Win1252ToQString(Setup.InitialDir));
  // On cancel FileName keeps the caller's value.
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return false;
  FileName = QStringToWin1252(Dialog.selectedFiles().front());
  return true;
}

}  // namespace vellora
