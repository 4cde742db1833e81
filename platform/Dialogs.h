#pragma once
// Every message box and standard dialog goes through one service, so the application shows
// real dialogs and tests script them. This header holds the message boxes and the file-open
// dialog; the save, find, print, colour and font dialogs join it with the commands that use
// them.

#include <string>
#include <vector>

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

  // The collection's directory chooser: an existing directory, starting at Dir when it is not
  // empty; true, with the chosen directory in Dir, when the user confirms.
  virtual bool DirectoryDialog(const std::string& Caption, std::string& Dir) = 0;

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
