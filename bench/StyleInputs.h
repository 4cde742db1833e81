#pragma once
// Generated input for the style benchmark: a document of today and its sheet, deterministic so
// runs compare. The document is given twice: as markup for the reader, and as the elements the
// builder would open and close, with their attributes, for the style stack.

#include <string>
#include <utility>
#include <vector>

namespace vellora {

struct TElementEvent {
  bool Opens = true;  // else closes the innermost open element
  std::string Tag;
  std::vector<std::pair<std::string, std::string>> Attributes;
  bool IsLink = false;
};

struct TStyledInput {
  std::string Markup;
  std::vector<TElementEvent> Events;
  std::string Sheet;
  int Elements = 0;
  int Rules = 0;
};

// A document of about MarkupBytes with Elements elements (sections of headings, paragraphs
// with links and inline code, lists, classes and IDs as manuals give them), and a sheet of
// Rules rules over its classes, IDs and tags: descendant and child selectors, pseudo-classes,
// @media blocks for narrow screens and print.
TStyledInput GenerateStyledInput(size_t MarkupBytes, int Elements, int Rules);

}  // namespace vellora
