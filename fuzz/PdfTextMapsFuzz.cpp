// Feeds arbitrary bytes to the mending of a printed PDF's character maps, with a few pieces of
// text for the text layer: an update, when there is one, starts a line and ends the file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PdfTextMaps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static const std::vector<std::u16string> Pieces = {u"👩‍💻", u"क्ष", u"x"};
  const std::string Update = vellora::PdfTextMapsUpdate(
      std::string_view(reinterpret_cast<const char*>(Data), Size), Pieces);
  if (!Update.empty() && (Update.front() != '\n' || !Update.ends_with("%%EOF\n"))) std::abort();
  return 0;
}
