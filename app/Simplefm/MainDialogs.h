#pragma once
// How the main window's standard dialogs are set up (file dialogs: TFileDialogSetup of the
// dialog service). The dialogs themselves are shown by the commands, from these settings.

#include "platform/Dialogs.h"

namespace vellora {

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
