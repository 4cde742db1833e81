#include "platform/Clipboard.h"

namespace vellora {
namespace {

class TMemoryClipboard : public TClipboard {
 public:
  void SetText(std::string_view Text) override { Held.assign(Text); }
  std::string Text() const override { return Held; }

 private:
  std::string Held;
};

TMemoryClipboard DefaultClipboard;
TClipboard* Current = &DefaultClipboard;

}  // namespace

TClipboard& Clipboard() { return *Current; }
void SetClipboard(TClipboard* Service) { Current = Service ? Service : &DefaultClipboard; }

}  // namespace vellora
