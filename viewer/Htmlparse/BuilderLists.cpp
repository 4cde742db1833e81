// Lists and preformatted text. Until their sections are built, both are read past whole, so
// that the rest of the document stands as it would.

#include "viewer/Htmlparse/DocumentBuilder.h"

namespace vellora {
namespace {

bool IsListStart(HtmlSymbol T) {
  using enum HtmlSymbol;
  return T == OLTag || T == ULTag || T == DirTag || T == MenuTag || T == DLTag ||
         T == BlockQuoteTag;
}

// Any of them ends the innermost open list.
bool IsListEnd(HtmlSymbol T) {
  using enum HtmlSymbol;
  return T == OLEndTag || T == ULEndTag || T == DirEndTag || T == MenuEndTag || T == DLEndTag ||
         T == BlockQuoteEndTag;
}

}  // namespace

void TDocumentBuilder::BuildList(int Level, HtmlSymbol, const TTokenSet& StopSet) {
  Next();
  while (!IsListEnd(Token()) && Token() != HtmlSymbol::EndOfInput) {
    if (IsListStart(Token())) {
      BuildList(Level + 1, Token(), StopSet);
    } else if (Token() == HtmlSymbol::TableTag) {
      BuildTable();
      continue;  // it has read its following token
    } else if (StopSet.Contains(Token())) {
      return;
    }
    Next();
  }
}

void TDocumentBuilder::BuildPreformatted() {
  while (Token() != HtmlSymbol::PreEndTag && Token() != HtmlSymbol::EndOfInput) Next();
  Next();
}

}  // namespace vellora
