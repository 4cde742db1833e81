#pragma once
// TScriptedDialogs: the dialog service for tests and for a program without a display. Every
// call is recorded; each answer is taken from a queue, and when the queue is empty the box
// is answered as a person pressing Enter would: OK if it is offered, else the first button
// (OK for a box without buttons, which shows OK).

#include <deque>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace vellora {

struct TDialogCall {
  std::string Kind;  // "MessageDlg"
  std::string Text;
  TMsgDlgType Type = TMsgDlgType::Custom;
  std::vector<TMsgDlgBtn> Buttons;
  friend bool operator==(const TDialogCall&, const TDialogCall&) = default;
};

// What pressing the button returns; Help closes nothing and gives None.
TModalResult ButtonResult(TMsgDlgBtn Button);

class TScriptedDialogs : public TDialogs {
 public:
  TModalResult MessageDlg(const std::string& Text, TMsgDlgType Type,
                          const std::vector<TMsgDlgBtn>& Buttons) override;

  // The answer to a later call, in order; returned as queued, offered or not.
  void QueueAnswer(TModalResult Answer) { Answers.push_back(Answer); }
  size_t PendingAnswers() const { return Answers.size(); }

  const std::vector<TDialogCall>& Calls() const { return FCalls; }
  void ClearCalls() { FCalls.clear(); }

 private:
  std::deque<TModalResult> Answers;
  std::vector<TDialogCall> FCalls;
};

}  // namespace vellora
