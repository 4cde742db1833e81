#pragma once
// Every message box and standard dialog goes through one service, so the application shows
// real dialogs and tests script them. This header holds the message boxes, the file-open
// dialog and the colour and font dialogs; the save, find and print dialogs join it with the
// commands that use them.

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

  // The default error box: the text with an OK button.
  void ShowError(const std::string& Text) {
    MessageDlg(Text, TMsgDlgType::Error, {TMsgDlgBtn::OK});
  }
};

// The process-wide service. Until the application installs the Qt dialogs (or a test a
// scripted one) it is a scripted service that answers OK where OK is offered, else the
// first button.
TDialogs& Dialogs();
void SetDialogs(TDialogs* Service);  // nullptr restores the default

}  // namespace vellora
