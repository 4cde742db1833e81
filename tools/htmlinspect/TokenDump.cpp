#include "tools/htmlinspect/TokenDump.h"

#include <cstdio>
#include <ostream>

#include "platform/Exceptions.h"
#include "platform/Unicode.h"
#include "platform/Win1252.h"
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
  for (size_t I = 0; I < Bytes.size();) {
    const char32_t C = NextUtf8(Bytes, I);
    const int Byte = C < 0x80 ? static_cast<int>(C) : UnicodeToWin1252(C);
    if (C == '"' || C == '\\') {
      Q += '\\';
      Q += static_cast<char>(C);
    } else if (Byte >= 0 && (Byte < 32 || Byte > 126)) {
      Q += "\\x";
      Q += Hex[Byte >> 4];
      Q += Hex[Byte & 15];
    } else if (Byte < 0) {
      char Code[16];
      std::snprintf(Code, sizeof Code, "\\u{%04x}", static_cast<unsigned>(C));
      Q += Code;
    } else {
      Q += static_cast<char>(C);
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
