#pragma once
// QtClipboard: the system clipboard (QGuiApplication::clipboard()), plain text, converted
// between Windows-1252 and Unicode through the one table.

#include "platform/Clipboard.h"

namespace vellora {

class QtClipboard : public TClipboard {
 public:
  void SetText(std::string_view Text) override;
  std::string Text() const override;
};

// Installs the system clipboard for the process unless a clipboard is installed already.
void UseQtClipboardUnlessSet();

}  // namespace vellora
