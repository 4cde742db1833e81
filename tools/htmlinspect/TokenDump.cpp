/*
 * Prints the tokens an HTML reader yields, one per line with indented attribute lines, until the
 * input ends or a parse error stops it. It also supplies the byte quoting that keeps dumped
 * strings in printable ASCII.
 */
#include "tools/htmlinspect/TokenDump.h"

#include <ostream>

#include "platform/Exceptions.h"
#include "viewer/Htmlparse/HtmlReader.h"
#include "viewer/Htmlparse/SymbolTables.h"

namespace vellora {
namespace {

void PrintToken(const THtmlReader& Reader, std::ostream& Out) {
  Out << SymbolName(Reader.Token);
  if (Reader.Token == HtmlSymbol::HTag || Reader.Token == HtmlSymbol::HEndTag)
    Out << " level=" << Reader.HeadingLevel;
  if (!Reader.TokenText.empty()) Out << ' ' << QuoteBytes(Reader.TokenText);
  Out << '\n';
  if (CollectsAttributes(Reader.Token)) {
    for (const auto& A : Reader.Attributes)
      Out << "  " << SymbolName(A->Symbol) << " number=" << A->Number
          << " text=" << QuoteBytes(A->Text) << '\n';
  }
}

}  // namespace

std::string QuoteBytes(std::string_view Bytes) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string Q = "\"";
  for (char Ch : Bytes) {
    // Without the unsigned type, a byte above 127 could be negative and index outside Hex. Byte
    // 233 becomes \xe9: 233 >> 4 is 14, 233 & 15 is 9.
    const auto C = static_cast<unsigned char>(Ch);
    if (C == '"' || C == '\\') {
      Q += '\\';
      Q += Ch;
    } else if (C < 32 || C > 126) {
      Q += "\\x";
      Q += Hex[C >> 4];
      Q += Hex[C & 15];
    } else {
      Q += Ch;
    }
  }
  Q += '"';
  return Q;
}

// Returns 0 at the end of input and 1 after a parse error; tokens printed before the error stay in
// Out.
int DumpTokens(THtmlReader& Reader, std::ostream& Out) {
  try {
    Reader.AdvanceChar();
    for (;;) {
      Reader.NextToken();
      PrintToken(Reader, Out);
      if (Reader.Token == HtmlSymbol::EndOfInput) return 0;
      if (Reader.Token != HtmlSymbol::TextAreaTag) continue;
      // Text area content is read by its own method until the end tag or the end of input.
      do {
        Reader.NextTextAreaToken();
        PrintToken(Reader, Out);
      } while (Reader.Token != HtmlSymbol::TextAreaEndTag &&
               Reader.Token != HtmlSymbol::EndOfInput);
      // The end token is already printed, so going on would risk printing it twice.
      if (Reader.Token == HtmlSymbol::EndOfInput) return 0;
      // Pass over the rest of the end tag, as the builder does.
      while (Reader.CurrentChar != '>' && Reader.CurrentChar != EndOfInputChar)
        Reader.AdvanceChar();
      Reader.AdvanceChar();
    }
  } catch (const EParseError& E) {
    Out << "EParseError: " << E.Message << '\n';
    return 1;
  }
}

}  // namespace vellora
