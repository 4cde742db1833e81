#pragma once
// The words of an HTML file as the collection index keeps them: read by the viewer's own reader
// and builder, so the index sees the text a person sees in the viewer (entities resolved,
// comments and markup gone, blanks collapsed), sorted into the parts that rank differently.
// All text is UTF-8, as the index stores it.

#include <string>

namespace vellora {

struct TDocumentText {
  std::string Title;
  std::string Headings;  // the text of H1 to H6, one heading a line
  std::string Body;      // all other text of the document, link texts included
  std::string Links;     // the text of the links, one link a line
};

// The text of the HTML file FileName. Builds a document without laying it out, so it may run
// in any thread; file errors raise EInOutError.
TDocumentText ReadDocumentText(const std::string& FileName);

}  // namespace vellora
