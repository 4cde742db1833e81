#pragma once
// TScriptedDialogs: the dialog service for tests and for a program without a display. Every
// call is recorded; each answer is taken from a queue, and when the queue is empty the box
// is answered as a person pressing Enter would: OK if it is offered, else the first button
// (OK for a box without buttons, which shows OK). A file dialog takes the next queued file
// name, and is cancelled when there is none; so are a print dialog without a queued choice and
// the colour and font dialogs without queued colours and fonts. The find dialog stays "open"
// after its call: FindNext presses its Find Next.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace vellora {

struct TDialogCall {
  // "MessageDlg", "OpenDialog", "SaveDialog", "FindDialog", "PrintDialog",
  // "PrinterSetupDialog", "ColorDialog", "FontDialog" or "DirectoryDialog"
  std::string Kind;
  // Of a file dialog, the name it proposes; of the find dialog, its text; of a colour dialog, the
  // colour it opens with as settings files write it ("clBlack"); of a font dialog, the font it
  // opens with as "Name,Size,Color" ("Arial,12,clNavy"); of the directory chooser, its caption.
  std::string Text;
  TMsgDlgType Type = TMsgDlgType::Custom;
  std::vector<TMsgDlgBtn> Buttons;
  TFileDialogSetup File;    // of a file dialog
  TPrintDialogSetup Print;  // of the print dialog, as it starts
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

  bool ColorDialog(TColor& Color) override;
  bool FontDialog(TFontChoice& Font) override;
  // The colour or font a later colour or font dialog chooses; nothing cancels it.
  void QueueColor(std::optional<TColor> Color) { Colors.push_back(Color); }
  void QueueFont(std::optional<TFontChoice> Font) { Fonts.push_back(std::move(Font)); }
  // Takes the next queued file name as the directory chosen; recorded with Kind
  // "DirectoryDialog" and the caption as Text.
  bool DirectoryDialog(const std::string& Caption, std::string& Dir) override;

  const std::vector<TDialogCall>& Calls() const { return FCalls; }
  void ClearCalls() { FCalls.clear(); }

  // Saving, finding and printing.
  bool SaveDialog(const TFileDialogSetup& Setup, std::string& FileName) override;
  void ShowFindDialog(const TFindDialogSetup& Setup, TFindEvent OnFind) override;
  bool PrintDialog(TPrintDialogSetup& Setup) override;
  void PrinterSetupDialog() override;
  // Presses Find Next in the find dialog shown last, with this text and Match case; nothing
  // when none was shown.
  void FindNext(const std::string& FindText, bool MatchCase) const;
  // The values a later print dialog is confirmed with; nothing cancels it.
  void QueuePrintChoice(std::optional<TPrintDialogSetup> Choice) { PrintChoices.push_back(Choice); }

 private:
  std::deque<TModalResult> Answers;
  std::deque<std::optional<std::string>> FileNames;
  std::vector<TDialogCall> FCalls;
  // Saving, finding and printing.
  bool FileDialog(const char* Kind, const TFileDialogSetup& Setup, std::string& FileName);
  TFindEvent OnFind;
  std::deque<std::optional<TPrintDialogSetup>> PrintChoices;
  std::deque<std::optional<TColor>> Colors;
  std::deque<std::optional<TFontChoice>> Fonts;
};

}  // namespace vellora
