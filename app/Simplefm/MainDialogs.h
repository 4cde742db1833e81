#pragma once
// How the main window's standard dialogs are set up. The dialogs themselves are made by the
// commands that show them, from these settings.

#include <string>

class QWidget;

namespace vellora {

struct TFileDialogSetup {
  // Pairs of description and pattern separated by "|": "HTM files|*.htm|All Files|*.*".
  std::string Filter;
  std::string DefaultExt;  // without the dot; empty for none
  std::string InitialDir;
};

// Shows a file-open dialog for an existing file; true, with the chosen file's name, when the
// user confirms. "All Files|*.*" lists every file, also those without a dot.
bool ExecuteOpenDialog(QWidget& Parent, const TFileDialogSetup& Setup, std::string& FileName);

struct TFindDialogSetup {
  bool SearchDown = true;
  // The whole-word and direction controls are hidden and disabled.
  bool ShowWholeWord = false;
  bool ShowDirection = false;
};

struct TPrintDialogSetup {
  int Copies = 1;
  int FromPage = 1;
  int ToPage = 100;
};

}  // namespace vellora
