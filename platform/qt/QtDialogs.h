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

  // Saving, finding and printing. The file-save dialog lets the caller ask about an existing
  // file; there is one find dialog at a time; the print dialogs work on SystemPrinter.
  bool SaveDialog(const TFileDialogSetup& Setup, std::string& FileName) override;
  void ShowFindDialog(const TFindDialogSetup& Setup, TFindEvent OnFind) override;
  bool PrintDialog(TPrintDialogSetup& Setup) override;
  void PrinterSetupDialog() override;
  // Qt's colour dialog. A system colour opens as what it stands for in the palette; the
  // choice is always a plain colour.
  bool ColorDialog(TColor& Color) override;
  // Qt's font dialog for face and size; it offers no colour, so the colour comes back as it
  // went in.
  bool FontDialog(TFontChoice& Font) override;
  bool DirectoryDialog(const std::string& Caption, std::string& Dir) override;
};

}  // namespace vellora
