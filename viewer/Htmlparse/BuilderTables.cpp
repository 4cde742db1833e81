// Tables. Until their rows and cells are built, a table is read past whole, nested tables
// included, so that the rest of the document stands as it would.

#include "viewer/Htmlparse/DocumentBuilder.h"

namespace vellora {

void TDocumentBuilder::BuildTable() {
  int Depth = 1;
  while (Depth > 0 && Token() != HtmlSymbol::EndOfInput) {
    Next();
    if (Token() == HtmlSymbol::TableTag) ++Depth;
    if (Token() == HtmlSymbol::TableEndTag) --Depth;
  }
  Next();
}

}  // namespace vellora
