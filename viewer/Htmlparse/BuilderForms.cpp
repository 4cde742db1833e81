// The contents of SELECT and TEXTAREA. Until the controls exist, their contents are read past
// as the controls will read them: options up to /SELECT, lines up to the end tag's ">".

#include "viewer/Htmlparse/DocumentBuilder.h"

namespace vellora {

void TDocumentBuilder::ReadOptions() {
  do Next();
  while (Token() != HtmlSymbol::SelectEndTag && Token() != HtmlSymbol::EndOfInput);
}

void TDocumentBuilder::ReadTextArea() {
  do Reader.NextTextAreaToken();
  while (Token() != HtmlSymbol::TextAreaEndTag && Token() != HtmlSymbol::EndOfInput);
  while (Reader.CurrentChar != '>' && Reader.CurrentChar != EndOfInputChar) Reader.AdvanceChar();
  Reader.AdvanceChar();
}

}  // namespace vellora
