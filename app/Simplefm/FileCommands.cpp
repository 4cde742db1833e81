// The File menu's commands on the shown document: Save As, Export as plain text and Close File.
#include <QLineEdit>
#include <filesystem>

#include "app/Simplefm/Simplefm.h"
#include "app/Simplefm/TextFiles.h"
#include "platform/CharsetConverter.h"
#include "platform/Dialogs.h"
#include "platform/FileNames.h"
#include "platform/WholeFile.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

// The save dialog's file name holds this many characters.
constexpr size_t MaxDialogFileName = 79;

// Named without a directory, so it lies in the current directory; every export overwrites it.
const std::string ExportFile = "TMPFILE.TXT";

}  // namespace

// The HTML source file alone is copied; its pictures and linked files are not.
void TFM_Vellora::SaveAs1Click() {
  const std::string& Current = Viewer->CurrentFileName();
  SaveDialog1.InitialDir = ExtractFilePath(Current);
  std::string FileName = ExtractFileName(Current).substr(0, MaxDialogFileName);
  if (!Dialogs().SaveDialog(SaveDialog1, FileName)) return;
  std::error_code Unknown;
  if (std::filesystem::exists(FileName, Unknown) &&
      Dialogs().MessageDlg("File already exists, overwrite?", TMsgDlgType::Warning,
                           {TMsgDlgBtn::Yes, TMsgDlgBtn::No}) != TModalResult::Yes) {
    return;
  }
  CopyTextFile(Current, FileName);
}

// A document that came in another character set than Windows-1252 is exported in UTF-8.
void TFM_Vellora::MNU_ExportASCIIClick() {
  std::string Source = ReadTextFile(Viewer->CurrentFileName());
  if (!Viewer->DocumentCharset().empty())
    Source = TCharsetConverter::ToUtf8(Source, Viewer->DocumentCharset());
  ReplaceFile(ExportFile, PlainText(Source));
  RunProgram("NOTEPAD", ExportFile);
}

// The viewer keeps its history and the closed file's name, so Prev and Refresh still work.
void TFM_Vellora::MNU_CloseFileClick() {
  Viewer->ClearDocument();
  ED_Location->clear();
  setWindowTitle("Vellora");
}

}  // namespace vellora
