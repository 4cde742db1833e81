// Moving between documents: the location edit, the open dialog, links (with files of other
// types handed to helper programs), the history with Prev, Next and the History menu, and
// Refresh; and keeping the caption, location, status panel and commands in step with the viewer.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <cctype>
#include <utility>

#include "app/Files/DataFiles.h"
#include "app/Files/FileUrl.h"
#include "app/Simplefm/Simplefm.h"
#include "app/Startup/ProgramState.h"
#include "platform/Dialogs.h"
#include "platform/FileNames.h"
#include "platform/RunProgram.h"
#include "platform/qt/QtText.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

constexpr char Enter = 13;
constexpr size_t MaxExtension = 10;

std::string LowerCase(std::string Text) {
  for (char& C : Text) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return Text;
}

// Runs its work when the scope is left, also through an exception.
template <typename TWork>
class TOnExit {
 public:
  explicit TOnExit(TWork Work) : Work(std::move(Work)) {}
  TOnExit(const TOnExit&) = delete;
  TOnExit& operator=(const TOnExit&) = delete;
  ~TOnExit() { Work(); }

 private:
  TWork Work;
};

QString WindowCaption(const std::string& Text) {
  return "Vellora - " + TextToQString(Text);
}

}  // namespace

void TFM_Vellora::OpenLocation(const std::string& Location) {
  const std::string Name = FileNameOfLocation(Location);
  if (Name < " ") return;
  Viewer->LoadDocument(Name);
  setWindowTitle(WindowCaption(Viewer->DocumentTitle()));
  ED_Location->setText(TextToQString(Name));
  Viewer->setFocus();
}

void TFM_Vellora::ED_LocationKeyPress(char Key) {
  if (Key == Enter) OpenLocation(QStringToText(ED_Location->text()));
}

void TFM_Vellora::MNU_OpenClick() {
  const std::string& Current = Viewer->CurrentFileName();
  if (!Current.empty()) OpenDialog.InitialDir = ExtractFilePath(Current);
  std::string FileName;
  if (Dialogs().OpenDialog(OpenDialog, FileName)) OpenLocation(FileName);
}

void TFM_Vellora::ReloadClick() {
  Reload->setEnabled(false);
  const TOnExit Reenable([this] { Reload->setEnabled(!Viewer->CurrentFileName().empty()); });
  const int32_t Position = Viewer->ViewPosition();
  Viewer->LoadDocument(Viewer->CurrentFileName());
  Viewer->SetViewPosition(Position);
  Viewer->update();
}

// Older entries have higher indexes: Prev goes up the list, Next down.
void TFM_Vellora::BT_PrevClick(QObject& Sender) {
  const int Step = &Sender == BT_Prev ? 1 : -1;
  Viewer->SetHistoryCursor(Viewer->HistoryCursor() + Step);
  ShowHistoryLocation();
}

void TFM_Vellora::HistoryClick(QObject& Sender) {
  // Qt has reversed the clicked item's mark; the marks show the entry shown, whatever happens.
  const TOnExit Marks([this] { UpdateHistoryMenu(); });
  Viewer->SetHistoryCursor(static_cast<QAction&>(Sender).data().toInt());
  ShowHistoryLocation();
}

void TFM_Vellora::ShowHistoryLocation() {
  const TStringList& Files = Viewer->HistoryFiles();
  const int Cursor = Viewer->HistoryCursor();
  if (Cursor >= 0 && Cursor < Files.Count()) {
    ED_Location->setText(TextToQString(Files.Strings(Cursor)));
  }
}

// Network links, and anything else beginning with "http", do nothing. A file type with a helper
// program goes to that program; the rest is the viewer's (which opens .HTM files and anchors).
// A link to a document that is not there leaves the shown one and its location, and says so
// where the links are named: no box, as the viewer itself stays quiet about it.
void TFM_Vellora::ViewerHotSpotClick(THTMLViewer&, const std::string& SRC, bool& Handled) {
  Handled = false;
  if (LowerCase(SRC).starts_with("http")) {
    Handled = true;
    return;
  }
  const std::string Missing = MissingDocument(SRC.substr(0, SRC.find('#')));
  const std::string Extension = LowerCase(ExtractFileExt(SRC)).substr(0, MaxExtension);
  if ((Extension == ".htm" || Extension == ".html") && Missing.empty())
    ED_Location->setText(TextToQString(SRC));
  const std::string Helper = GetHelperApp(Extension);
  if (Helper > " ") {
    Handled = true;
    RunProgram(Helper, Viewer->ExpandLink(SRC));
  } else if (!Missing.empty()) {
    Handled = true;
    PA_URL->setText(TextToQString(" Can't locate file: " + Missing));
  }
}

std::string TFM_Vellora::MissingDocument(const std::string& FilePart) const {
  const std::string Extension = LowerCase(ExtractFileExt(FilePart));
  if (Extension != ".htm" && Extension != ".html") return {};
  const std::string File = Viewer->ExpandLink(FilePart);
  return FileExists(File) ? std::string() : ExtractFileName(File);
}

std::string TFM_Vellora::GetHelperApp(const std::string& Extension) const {
  if (Extension.size() < 2 || !FileExists(Program().SettingsFile)) return {};
  return SettingsIni().ReadString("Helpers", Extension.substr(1), "");
}

void TFM_Vellora::RunProgram(const std::string& Program, const std::string& Argument) {
  switch (vellora::RunProgram(Program, Argument)) {
    case TRunResult::Started:
      break;
    case TRunResult::NotFound:
      Dialogs().ShowError(Program + " not found");
      break;
    case TRunResult::SystemError:
      Dialogs().ShowError("Cannot execute, system error");
      break;
  }
}

void TFM_Vellora::ViewerHotSpotCovered(THTMLViewer&, const std::string& SRC) {
  PA_URL->setText(TextToQString(" " + SRC));
}

void TFM_Vellora::ViewerHistoryChange(THTMLViewer&) {
  EnableHistoryMoves();
  HistoryMenuItem->menuAction()->setVisible(Viewer->HistoryFiles().Count() > 0 &&
                                            MNU_MenuBar->isChecked());
  UpdateHistoryMenu();
  setWindowTitle(WindowCaption(Viewer->DocumentTitle()));
}

void TFM_Vellora::EnableHistoryMoves() {
  const int Cursor = Viewer->HistoryCursor();
  BT_Next->setEnabled(Cursor > 0);
  BT_Prev->setEnabled(Cursor < Viewer->HistoryFiles().Count() - 1);
}

void TFM_Vellora::UpdateHistoryMenu() {
  const TStringList& Files = Viewer->HistoryFiles();
  for (int I = 0; I < static_cast<int>(HistoryItems.size()); ++I) {
    QAction* Item = HistoryItems[I];
    if (I < Files.Count()) {
      // An "&" in a file name is a letter here, not the mark of a menu key.
      Item->setText(WindowCaption(Files.Strings(I)).replace('&', "&&"));
      Item->setVisible(true);
      Item->setChecked(I == Viewer->HistoryCursor());
    } else {
      Item->setVisible(false);
    }
  }
}

// Nothing that loads, moves or searches may start while the viewer reads or lays out.
void TFM_Vellora::ViewerProcessing(THTMLViewer&, bool ProcessingOn) {
  if (ProcessingOn) {
    for (QToolButton* Button : {BT_Next, BT_Prev, Reload, BT_Open}) Button->setEnabled(false);
    EnableSearch(false);
    MNU_Print->setEnabled(false);
    return;
  }
  const bool Shown = !Viewer->CurrentFileName().empty();
  // A Print item that the access file withholds stays disabled.
  MNU_Print->setEnabled(Shown && MNU_Print->isVisible());
  EnableHistoryMoves();
  Reload->setEnabled(Shown);
  EnableSearch(Shown);
  BT_Open->setEnabled(true);
}

void TFM_Vellora::EnableSearch(bool Enabled) {
  MNU_Find->setEnabled(Enabled);
  for (QAction* Item : {MNU_FindF2, Copy1, SelectAll1}) Item->setEnabled(Enabled);
}

}  // namespace vellora
