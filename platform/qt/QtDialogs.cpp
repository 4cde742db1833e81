#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <utility>

#include "platform/ScriptedDialogs.h"
#include "platform/qt/QtColor.h"
#include "platform/qt/QtFindDialog.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtText.h"

namespace vellora {
namespace {

// "HTM files|*.htm|All Files|*.*" as Qt's "HTM files (*.htm)" and "All Files (*)".
QStringList NameFilters(const std::string& Filter) {
  const QStringList Parts = TextToQString(Filter).split('|');
  QStringList Filters;
  for (qsizetype I = 0; I + 1 < Parts.size(); I += 2) {
    QString Patterns = Parts[I + 1];
    Patterns.replace(';', ' ');
    if (Patterns == "*.*") Patterns = "*";
    Filters << Parts[I] + " (" + Patterns + ")";
  }
  return Filters;
}

// A word longer than this (a long file name, say) may break after a separator or after every
// so many characters, so that the box wraps it within its width instead of growing past the
// screen or cutting it.
constexpr qsizetype LongWord = 40;
const QChar BreakHere(0x200B);  // zero-width space

QString Breakable(const QString& Text) {
  QString Result;
  qsizetype WordStart = 0;
  for (qsizetype I = 0; I <= Text.size(); ++I) {
    if (I < Text.size() && !Text[I].isSpace()) continue;
    const QString Word = Text.mid(WordStart, I - WordStart);
    qsizetype Run = 0;
    for (const QChar C : Word) {
      Result += C;
      const bool Separator = C == '/' || C == '\\';
      if (Word.size() > LongWord && (Separator || ++Run == LongWord)) {
        Result += BreakHere;
        Run = 0;
      }
    }
    if (I < Text.size()) Result += Text[I];
    WordStart = I + 1;
  }
  return Result;
}

// The icon and caption for a message type. Custom leaves the switch and gets no icon and the
// application's name as caption.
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

// Adds the button to Box, which owns it. The pointer returned is what MessageDlg later compares
// with the clicked button.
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
      // Qt has no standard button for All, so this one is made from a text and a role.
      return Box.addButton(QMessageBox::tr("&All"), QMessageBox::YesRole);
    case TMsgDlgBtn::Help:
      return Box.addButton(QMessageBox::Help);
  }
  return nullptr;
}

// The file names of the host differ in case where the old system's did not: the patterns match
// any case, which Qt's own dialog does and a desktop's native one need not.
bool RunFileDialog(QFileDialog& Dialog, const TFileDialogSetup& Setup, std::string& FileName) {
  Dialog.setOption(QFileDialog::DontUseNativeDialog);
  Dialog.setFilter(Dialog.filter() & ~QDir::CaseSensitive);
  Dialog.setNameFilters(NameFilters(Setup.Filter));
  Dialog.setDefaultSuffix(TextToQString(Setup.DefaultExt));
  if (!Setup.InitialDir.empty()) Dialog.setDirectory(TextToQString(Setup.InitialDir));
  if (!FileName.empty()) Dialog.selectFile(TextToQString(FileName));
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return false;
  FileName = QStringToText(Dialog.selectedFiles().front());
  return true;
}

// Pages the print dialog can number.
constexpr int MaxPage = 9999;

// The print dialog's own From and To boxes, which it does not report when the whole document
// is chosen; none if its make-up is not as expected.
std::pair<QSpinBox*, QSpinBox*> PageSpinBoxes(const QPrintDialog& Dialog) {
  // Found by object name at any depth. A pointer is null when no spin box has that name, and
  // PrintDialog then leaves the page numbers alone.
  return {Dialog.findChild<QSpinBox*>("from"), Dialog.findChild<QSpinBox*>("to")};
}

}  // namespace

TModalResult TQtDialogs::MessageDlg(const std::string& Text, TMsgDlgType Type,
                                    const std::vector<TMsgDlgBtn>& Buttons) {
  const auto [Icon, Caption] = Look(Type);
  QMessageBox Box(Icon, Caption, Breakable(TextToQString(Text)), QMessageBox::NoButton,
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
  // Limits the choice to a single file that is already there.
  Dialog.setFileMode(QFileDialog::ExistingFile);
  return RunFileDialog(Dialog, Setup, FileName);
}

bool TQtDialogs::SaveDialog(const TFileDialogSetup& Setup, std::string& FileName) {
  QFileDialog Dialog(QApplication::activeWindow());
  Dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Accepts a name that no file has yet.
  Dialog.setFileMode(QFileDialog::AnyFile);
  Dialog.setOption(QFileDialog::DontConfirmOverwrite);
  return RunFileDialog(Dialog, Setup, FileName);
}

void TQtDialogs::ShowFindDialog(const TFindDialogSetup& Setup, TFindEvent OnFind) {
  // Becomes null by itself when the dialog is destroyed, so the next call makes a new one.
  static QPointer<TQtFindDialog> Open;
  if (!Open) {
    Open = new TQtFindDialog(Setup, std::move(OnFind), QApplication::activeWindow());
  } else {
    // An open dialog keeps the text and the Match case state the user left in it; only the handler
    // is replaced, and Setup is not read.
    Open->SetOnFind(std::move(OnFind));
  }
  Open->show();
  // Showing a dialog that is already visible does not bring it forward, so it is raised and
  // activated as well.
  Open->raise();
  Open->activateWindow();
}

bool TQtDialogs::PrintDialog(TPrintDialogSetup& Setup) {
  QPrinter& Printer = SystemPrinter();
  // The number of copies travels through the printer, not the dialog: it is set before the dialog
  // is made and read back once accepted.
  Printer.setCopyCount(Setup.Copies);
  QPrintDialog Dialog(&Printer, QApplication::activeWindow());
  Dialog.setOption(QAbstractPrintDialog::PrintPageRange, Setup.PageNumbers);
  Dialog.setMinMax(1, MaxPage);
  Dialog.setFromTo(Setup.FromPage, Setup.ToPage);
  // The dialog opens on the whole document, with the caller's pages standing ready in the range
  // boxes.
  Dialog.setPrintRange(QAbstractPrintDialog::AllPages);
  if (Dialog.exec() != QDialog::Accepted) return false;
  Setup.Copies = Printer.copyCount();
  // The pages come from the dialog when a range was chosen, otherwise from its boxes: with those
  // at 1 and 12, 1 and 12 come back. Without the boxes Setup keeps its own numbers.
  if (Dialog.printRange() == QAbstractPrintDialog::PageRange) {
    Setup.FromPage = Dialog.fromPage();
    Setup.ToPage = Dialog.toPage();
  } else if (const auto [From, To] = PageSpinBoxes(Dialog); From && To) {
    // The whole document chosen: the numbers still standing in the range boxes.
    Setup.FromPage = From->value();
    Setup.ToPage = To->value();
  }
  return true;
}

void TQtDialogs::PrinterSetupDialog() {
  QPageSetupDialog Dialog(&SystemPrinter(), QApplication::activeWindow());
  // The result is not needed, as the settings accepted stay in the shared printer, where
  // PrintDialog finds them.
  Dialog.exec();
}

bool TQtDialogs::ColorDialog(TColor& Color) {
  const QColor Chosen = QColorDialog::getColor(ToQColor(Color), QApplication::activeWindow());
  // Qt reports a cancelled dialog as an invalid colour.
  if (!Chosen.isValid()) return false;
  Color = RGB(static_cast<uint8_t>(Chosen.red()), static_cast<uint8_t>(Chosen.green()),
              static_cast<uint8_t>(Chosen.blue()));
  return true;
}

bool TQtDialogs::FontDialog(TFontChoice& Font) {
  QFont Shown(TextToQString(Font.Name));
  if (Font.Size > 0) Shown.setPointSize(Font.Size);
  // A name such as "Times New Roman" stands for an installed face of another name; the
  // dialog shows that face, and the name stays when that face is kept.
  const QString Installed = QFontInfo(Shown).family();
  Shown.setFamily(Installed);
  bool Confirmed = false;
  const QFont Chosen = QFontDialog::getFont(&Confirmed, Shown, QApplication::activeWindow());
  if (!Confirmed) return false;
  if (Chosen.family() != Installed) Font.Name = QStringToText(Chosen.family());
  if (Chosen.pointSize() > 0) Font.Size = Chosen.pointSize();
  return true;
}

bool TQtDialogs::DirectoryDialog(const std::string& Caption, std::string& Dir) {
  const QString Chosen = QFileDialog::getExistingDirectory(
      QApplication::activeWindow(), TextToQString(Caption), TextToQString(Dir));
  if (Chosen.isEmpty()) return false;
  Dir = QStringToText(Chosen);
  return true;
}

}  // namespace vellora
