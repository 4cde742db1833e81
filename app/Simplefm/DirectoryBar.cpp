// The directory-button bar: six buttons, each showing one file, kept in [Directory] of the
// settings file as "file,caption,1" (1 when the file lies in the program's directory).
#include <QPushButton>
#include <QToolButton>

#include "app/Dirbtns/Dirbtns.h"
#include "app/Files/DataFiles.h"
#include "app/Simplefm/Simplefm.h"
#include "app/Startup/ProgramState.h"
#include "platform/StringList.h"
#include "platform/qt/QtText.h"

namespace vellora {
namespace {

std::string ButtonKey(int Index) {
  return "Button" + std::to_string(Index);
}

// Adds the pieces of Text between Delimiters, the last one also when it is empty; a text that
// sorts at or below a blank adds nothing.
void SplitText(const std::string& Text, TStringList& List, char Delimiter) {
  if (Text <= " ") return;
  std::string Piece;
  for (const char C : Text) {
    if (C == Delimiter) {
      List.Add(Piece);
      Piece.clear();
    } else {
      Piece += C;
    }
  }
  List.Add(Piece);
}

}  // namespace

// A value of any other shape than three pieces leaves its button as it was.
void TFM_Vellora::LoadDirButtons() {
  TProgramState& State = Program();
  const TIniFile Settings = SettingsIni();
  TStringList Pieces;
  for (int I = 0; I < static_cast<int>(State.ButtonFile.size()); ++I) {
    Pieces.Clear();
    SplitText(Settings.ReadString("Directory", ButtonKey(I), ""), Pieces, ',');
    if (Pieces.Count() != 3) continue;
    State.ButtonFile[I] = Pieces.Strings(0);
    State.ButtonCaption[I] = Pieces.Strings(1);
    State.ButtonLocal[I] = Pieces.Strings(2) == "1";
  }
}

// One replacement of the file: the six buttons are saved together or not at all.
void TFM_Vellora::SaveDirButtons() {
  const TProgramState& State = Program();
  TIniFile Settings = SettingsIni();
  Settings.BeginUpdate();
  for (int I = 0; I < static_cast<int>(State.ButtonFile.size()); ++I) {
    Settings.WriteString("Directory", ButtonKey(I),
                         State.ButtonFile[I] + "," + State.ButtonCaption[I] + "," +
                             (State.ButtonLocal[I] ? "1" : "0"));
  }
  Settings.CommitUpdate();
}

void TFM_Vellora::UpdateDirButtonCaptions() {
  for (int I = 0; I < static_cast<int>(DirButtons.size()); ++I) {
    DirButtons[I]->setText(TextToQString(Program().ButtonCaption[I]));
  }
}

void TFM_Vellora::DirButtonClick(QObject& Sender) {
  const TProgramState& State = Program();
  const int I = Sender.property("Tag").toInt();
  if (State.ButtonFile[I] <= " ") return;
  // The program's own directory, not the configuration directory.
  OpenLocation(State.ButtonLocal[I] ? State.ProgramDir + State.ButtonFile[I] : State.ButtonFile[I]);
}

// The buttons are saved every time the dialog closes, changed or not. The bar shows the
// captions first, so it matches the buttons also when the save fails.
void TFM_Vellora::BT_CfgDirBtnClick() {
  {
    TFM_DirBtn Dialog(this);
    Dialog.exec();
  }
  UpdateDirButtonCaptions();
  SaveDirButtons();
}

}  // namespace vellora
