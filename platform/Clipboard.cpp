/*
 * Routes every clipboard request through one slot, whose default holds the last text set in a
 * string, so a value set in one place reads back anywhere.
 */
#include "platform/Clipboard.h"

#include "platform/ServiceSlot.h"

namespace vellora {
namespace {

class TMemoryClipboard : public TClipboard {
 public:
  void SetText(std::string_view Text) override { Held.assign(Text); }
  std::string Text() const override { return Held; }

 private:
  std::string Held;
};

TServiceSlot<TClipboard, TMemoryClipboard> Slot;

}  // namespace

TClipboard& Clipboard() {
  return Slot.Get();
}
void SetClipboard(TClipboard* Service) {
  Slot.Set(Service);
}
bool ClipboardIsSet() {
  return Slot.Installed();
}

}  // namespace vellora
