/*
 * Stands in for real dialogs: a call is first recorded, then a dialog that gives a result takes it
 * from the front of a queue filled beforehand. Open, save and directory dialogs share one queue of
 * file names, so these must be queued in the order the dialogs come up. The find dialog instead
 * stores its handler, which FindNext calls later.
 */
#include "platform/ScriptedDialogs.h"

#include <algorithm>

#include "platform/ColorNames.h"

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
  // Reached by a value that none of the cases names; it gives None, as Help does.
  return TModalResult::None;
}

TModalResult TScriptedDialogs::MessageDlg(const std::string& Text, TMsgDlgType Type,
                                          const std::vector<TMsgDlgBtn>& Buttons) {
  FCalls.push_back({"MessageDlg", Text, Type, Buttons, {}, {}});
  if (!Answers.empty()) {
    const TModalResult Answer = Answers.front();
    Answers.pop_front();
    return Answer;
  }
  // With no answer queued, Yes, No, Cancel gives Yes, while Yes, OK gives OK although it is not
  // first.
  if (Buttons.empty() || std::ranges::find(Buttons, TMsgDlgBtn::OK) != Buttons.end())
    return TModalResult::OK;
  return ButtonResult(Buttons.front());
}

namespace {

// Takes the next queued answer into Value; false, Value as it was, for none or a cancel.
template <typename T>
bool TakeQueued(std::deque<std::optional<T>>& Queue, T& Value) {
  if (Queue.empty()) return false;
  const std::optional<T> Chosen = std::move(Queue.front());
  Queue.pop_front();
  // An empty entry is used up as well: it cancels this one dialog, and the next dialog takes the
  // entry behind it.
  if (!Chosen) return false;
  Value = *Chosen;
  return true;
}

}  // namespace

bool TScriptedDialogs::OpenDialog(const TFileDialogSetup& Setup, std::string& FileName) {
  return FileDialog("OpenDialog", Setup, FileName);
}

bool TScriptedDialogs::SaveDialog(const TFileDialogSetup& Setup, std::string& FileName) {
  return FileDialog("SaveDialog", Setup, FileName);
}

bool TScriptedDialogs::FileDialog(const char* Kind, const TFileDialogSetup& Setup,
                                  std::string& FileName) {
  // Recorded before the queue is asked, while FileName still holds the caller's proposal and not
  // the answer.
  FCalls.push_back({Kind, FileName, TMsgDlgType::Custom, {}, Setup, {}});
  return TakeQueued(FileNames, FileName);
}

void TScriptedDialogs::ShowFindDialog(const TFindDialogSetup& Setup, TFindEvent Handler) {
  FCalls.push_back({"FindDialog", Setup.FindText, TMsgDlgType::Custom, {}, {}, {}});
  // Replaces the handler of any find dialog shown before, so FindNext reaches the latest one.
  OnFind = std::move(Handler);
}

void TScriptedDialogs::FindNext(const std::string& FindText, bool MatchCase) const {
  if (OnFind) OnFind(FindText, MatchCase);
}

bool TScriptedDialogs::PrintDialog(TPrintDialogSetup& Setup) {
  FCalls.push_back({"PrintDialog", {}, TMsgDlgType::Custom, {}, {}, Setup});
  return TakeQueued(PrintChoices, Setup);
}

void TScriptedDialogs::PrinterSetupDialog() {
  FCalls.push_back({"PrinterSetupDialog", {}, TMsgDlgType::Custom, {}, {}, {}});
}

bool TScriptedDialogs::ColorDialog(TColor& Color) {
  FCalls.push_back({"ColorDialog", ColorToString(Color), TMsgDlgType::Custom, {}, {}, {}});
  return TakeQueued(Colors, Color);
}

bool TScriptedDialogs::FontDialog(TFontChoice& Font) {
  // Built before TakeQueued, which may overwrite Font with the chosen one.
  const std::string Shown =
      Font.Name + "," + std::to_string(Font.Size) + "," + ColorToString(Font.Color);
  FCalls.push_back({"FontDialog", Shown, TMsgDlgType::Custom, {}, {}, {}});
  return TakeQueued(Fonts, Font);
}

bool TScriptedDialogs::DirectoryDialog(const std::string& Caption, std::string& Dir) {
  FCalls.push_back({"DirectoryDialog", Caption, TMsgDlgType::Custom, {}, {}, {}});
  return TakeQueued(FileNames, Dir);
}

}  // namespace vellora
