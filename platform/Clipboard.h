#pragma once
// The clipboard, plain text only. Text is Windows-1252 here and becomes Unicode in the Qt
// implementation. A process-wide service: in memory until the application installs Qt's.

#include <string>
#include <string_view>

namespace vellora {

class TClipboard {
 public:
  virtual ~TClipboard() = default;
  // Replaces what the clipboard holds.
  virtual void SetText(std::string_view Text) = 0;
  virtual std::string Text() const = 0;
};

TClipboard& Clipboard();
void SetClipboard(TClipboard* Service);  // nullptr restores the in-memory default
bool ClipboardIsSet();                   // whether one was set, rather than the default in use

}  // namespace vellora
