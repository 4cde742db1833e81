#pragma once
// Every message box and standard dialog goes through one service, so the application shows
// real dialogs and tests script them: the message boxes, the file dialogs, the find dialog,
// the print dialogs and the colour and font dialogs.

#include <functional>
#include <string>
#include <vector>

#include "platform/Color.h"

namespace vellora {

enum class TMsgDlgType { Warning, Error, Information, Confirmation, Custom };
enum class TMsgDlgBtn { Yes, No, OK, Cancel, Abort, Retry, Ignore, All, Help };
enum class TModalResult { None, OK, Cancel, Abort, Retry, Ignore, Yes, No, All };

struct TFileDialogSetup {
  // Pairs of description and pattern separated by "|": "HTM files|*.htm|All Files|*.*".
  std::string Filter;
  std::string DefaultExt;  // without the dot; empty for none
  std::string InitialDir;
  friend bool operator==(const TFileDialogSetup&, const TFileDialogSetup&) = default;
};

// The find dialog searches downwards; it has no whole-word or direction controls.
struct TFindDialogSetup {
  std::string FindText;
  bool MatchCase = false;
};
// Each Find Next: the text to find and whether Match case is ticked.
using TFindEvent = std::function<void(const std::string& FindText, bool MatchCase)>;

struct TPrintDialogSetup {
  int Copies = 1;
  int FromPage = 1;
  int ToPage = 100;
  bool PageNumbers = false;  // whether the page-range controls are enabled
  friend bool operator==(const TPrintDialogSetup&, const TPrintDialogSetup&) = default;
};

// A font as the font dialog shows and returns it: face, colour and size in points.
struct TFontChoice {
  std::string Name;
  TColor Color = 0;
  int Size = 0;
  friend bool operator==(const TFontChoice&, const TFontChoice&) = default;
};

class TDialogs {
 public:
  virtual ~TDialogs() = default;
  // A message box with the text, an icon for the type and the buttons; the button chosen.
  virtual TModalResult MessageDlg(const std::string& Text, TMsgDlgType Type,
                                  const std::vector<TMsgDlgBtn>& Buttons) = 0;
  // A file-open dialog for an existing file, proposing FileName when it is not empty; true, with
  // the chosen file's name in FileName, when the user confirms. "All Files|*.*" lists every
  // file, also those without a dot.
  virtual bool OpenDialog(const TFileDialogSetup& Setup, std::string& FileName) = 0;
  // The colour and font dialogs of the viewer preferences. Each opens showing the value
  // passed in and gives true, with the chosen value in it, when the user confirms. The font
  // dialog sets no limits on the size.
  virtual bool ColorDialog(TColor& Color) = 0;
  virtual bool FontDialog(TFontChoice& Font) = 0;

  // The collection's directory chooser: an existing directory, starting at Dir when it is not
  // empty; true, with the chosen directory in Dir, when the user confirms.
  virtual bool DirectoryDialog(const std::string& Caption, std::string& Dir) = 0;

  // The default error box: the text with an OK button.
  void ShowError(const std::string& Text) {
    MessageDlg(Text, TMsgDlgType::Error, {TMsgDlgBtn::OK});
  }

  // Saving, finding and printing.
  //
  // A file-save dialog in Setup.InitialDir proposing FileName; true, with the chosen file's
  // name in FileName, when the user confirms. It asks nothing about an existing file: the
  // caller does.
  virtual bool SaveDialog(const TFileDialogSetup& Setup, std::string& FileName) = 0;
  // Shows the modeless find dialog with Setup's text and Match case, or brings forward the one
  // already open, and returns at once. Every Find Next calls OnFind; the dialog stays open
  // until the user closes it.
  virtual void ShowFindDialog(const TFindDialogSetup& Setup, TFindEvent OnFind) = 0;
  // The print dialog on the process's printer, starting with Setup; true when the user
  // confirms, with the copies and the From and To values left in the dialog in Setup (the
  // values also when the whole document is chosen). The printer keeps what was chosen.
  virtual bool PrintDialog(TPrintDialogSetup& Setup) = 0;
  // The printer-setup dialog on the process's printer, which keeps the choice for later
  // printing.
  virtual void PrinterSetupDialog() = 0;
};

// The process-wide service. Until the application installs the Qt dialogs (or a test a
// scripted one) it is a scripted service that answers OK where OK is offered, else the
// first button.
TDialogs& Dialogs();
void SetDialogs(TDialogs* Service);  // nullptr restores the default

}  // namespace vellora
