// Feeds arbitrary bytes to the reader as the builder would: normal tokens, TEXTAREA contents,
// and PRE mode chosen by the first byte. Reading must end, and every token but the last must
// consume input.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/Exceptions.h"
#include "viewer/Htmlparse/HtmlReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size == 0) return 0;
  vellora::THtmlReader Reader;
  Reader.InPreformatted = Data[0] & 1;
  Reader.OpenBufferSource(reinterpret_cast<const char*>(Data + 1), Size - 1);
  size_t Tokens = 0;
  try {
    Reader.AdvanceChar();
    do {
      Reader.NextToken();
      if (Reader.Token == vellora::HtmlSymbol::TextAreaTag) {
        do Reader.NextTextAreaToken();
        while (Reader.Token != vellora::HtmlSymbol::TextAreaEndTag &&
               Reader.Token != vellora::HtmlSymbol::EndOfInput && ++Tokens <= Size + 1);
      }
      if (++Tokens > Size + 2) std::abort();
    } while (Reader.Token != vellora::HtmlSymbol::EndOfInput);
  } catch (const vellora::EParseError&) {
  }
  return 0;
}
