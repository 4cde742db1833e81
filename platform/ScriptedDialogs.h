#pragma once
// TScriptedDialogs: the dialog service for tests and for a program without a display. Every
// call is recorded; each answer is taken from a queue, and when the queue is empty the box
// is answered as a person pressing Enter would: OK if it is offered, else the first button
// (OK for a box without buttons, which shows OK). A file dialog takes the next queued file
// name, and is cancelled when there is none.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace vellora {

struct TDialogCall {
  std::string Kind;  // "MessageDlg", "OpenDialog" or "DirectoryDialog"
  std::string Text;  // of a file dialog, the name it proposes
  TMsgDlgType Type = TMsgDlgType::Custom;
  std::vector<TMsgDlgBtn> Buttons;
  TFileDialogSetup File;  // of a file dialog
  friend bool operator==(const TDialogCall&, const TDialogCall&) = default;
};

// What pressing the button returns; Help closes nothing and gives None.
TModalResult ButtonResult(TMsgDlgBtn Button);

class TScriptedDialogs : public TDialogs {
 public:
  TModalResult MessageDlg(const std::string& Text, TMsgDlgType Type,
                          const std::vector<TMsgDlgBtn>& Buttons) override;

  bool OpenDialog(const TFileDialogSetup& Setup, std::string& FileName) override;

  // The answer to a later call, in order; returned as queued, offered or not.
  void QueueAnswer(TModalResult Answer) { Answers.push_back(Answer); }
  size_t PendingAnswers() const { return Answers.size(); }
  // The file a later file dialog chooses; nothing cancels it.
  void QueueFileName(std::optional<std::string> FileName) {
    FileNames.push_back(std::move(FileName));
  }

  // Takes the next queued file name as the directory chosen; recorded with Kind
  // "DirectoryDialog" and the caption as Text.
  bool DirectoryDialog(const std::string& Caption, std::string& Dir) override;

  const std::vector<TDialogCall>& Calls() const { return FCalls; }
  void ClearCalls() { FCalls.clear(); }

 private:
  std::deque<TModalResult> Answers;
  std::deque<std::optional<std::string>> FileNames;
  std::vector<TDialogCall> FCalls;

  // The next queued file name into FileName; false when none is queued or it cancels.
  bool TakeFileName(std::string& FileName);
};

}  // namespace vellora
