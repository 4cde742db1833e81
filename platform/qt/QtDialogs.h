#pragma once
// TQtDialogs: the dialog service with real Qt dialogs, for the application.

#include "platform/Dialogs.h"

namespace vellora {

class TQtDialogs : public TDialogs {
 public:
  // A modal QMessageBox with the text as given, the icon and caption of the type and the
  // buttons asked for (OK when none), OK or else the first button as default. Closing the
  // box without a button gives Cancel.
  TModalResult MessageDlg(const std::string& Text, TMsgDlgType Type,
                          const std::vector<TMsgDlgBtn>& Buttons) override;
  bool OpenDialog(const TFileDialogSetup& Setup, std::string& FileName) override;

  bool DirectoryDialog(const std::string& Caption, std::string& Dir) override;
};

}  // namespace vellora
