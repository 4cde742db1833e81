#pragma once
// The token stream as text: one line per token, attribute lines after collecting start tags.
//
//   H level=2
//     ALIGN number=0 text="center"
//   Text "x"
//   /H level=2
//   EndOfInput

#include <iosfwd>
#include <string>
#include <string_view>

namespace vellora {

class THtmlReader;

// A double-quoted copy of UTF-8 text: \" and \\ escaped, a character below 32 or above 126 as
// \xhh of its Windows-1252 byte, one the code page lacks as \u{hhhh}.
std::string QuoteBytes(std::string_view Bytes);

// Reads the opened source to its end as the builder would, TEXTAREA contents included, and
// prints every token. An EParseError ends the listing with "EParseError: " and its message as
// the last line; the result is then 1, else 0.
int DumpTokens(THtmlReader& Reader, std::ostream& Out);

}  // namespace vellora
