#include "platform/ScriptedDialogs.h"

#include <algorithm>

namespace vellora {

TModalResult ButtonResult(TMsgDlgBtn Button) {
  switch (Button) {
    case TMsgDlgBtn::Yes:
      return TModalResult::Yes;
    case TMsgDlgBtn::No:
      return TModalResult::No;
    case TMsgDlgBtn::OK:
      return TModalResult::OK;
    case TMsgDlgBtn::Cancel:
      return TModalResult::Cancel;
    case TMsgDlgBtn::Abort:
      return TModalResult::Abort;
    case TMsgDlgBtn::Retry:
      return TModalResult::Retry;
    case TMsgDlgBtn::Ignore:
      return TModalResult::Ignore;
    case TMsgDlgBtn::All:
      return TModalResult::All;
    case TMsgDlgBtn::Help:
      return TModalResult::None;
  }
  return TModalResult::None;
}

TModalResult TScriptedDialogs::MessageDlg(const std::string& Text, TMsgDlgType Type,
                                          const std::vector<TMsgDlgBtn>& Buttons) {
  FCalls.push_back({"MessageDlg", Text, Type, Buttons, {}});
  if (!Answers.empty()) {
    const TModalResult Answer = Answers.front();
    Answers.pop_front();
    return Answer;
  }
  if (Buttons.empty() || std::ranges::find(Buttons, TMsgDlgBtn::OK) != Buttons.end())
    return TModalResult::OK;
  return ButtonResult(Buttons.front());
}

bool TScriptedDialogs::OpenDialog(const TFileDialogSetup& Setup, std::string& FileName) {
  FCalls.push_back({"OpenDialog", FileName, TMsgDlgType::Custom, {}, Setup});
  return TakeFileName(FileName);
}

bool TScriptedDialogs::TakeFileName(std::string& FileName) {
  if (FileNames.empty()) return false;
  const std::optional<std::string> Chosen = std::move(FileNames.front());
  FileNames.pop_front();
  if (!Chosen) return false;
  FileName = *Chosen;
  return true;
}

bool TScriptedDialogs::DirectoryDialog(const std::string& Caption, std::string& Dir) {
  FCalls.push_back({"DirectoryDialog", Caption, TMsgDlgType::Custom, {}, {}});
  return TakeFileName(Dir);
}

}  // namespace vellora
