#pragma once
// Generated input for the style benchmark: a document of today and its sheet, deterministic so
// runs compare.

#include <string>

namespace vellora {

struct TStyledInput {
  std::string Markup;
  std::string Sheet;
  int Rules = 0;
};

// A document of about MarkupBytes with Elements elements (sections of headings, paragraphs
// with links and inline code, lists, classes and IDs as manuals give them), and a sheet of
// Rules rules over its classes, IDs and tags: descendant and child selectors, pseudo-classes,
// @media blocks for narrow screens and print.
TStyledInput GenerateStyledInput(size_t MarkupBytes, int Elements, int Rules);

}  // namespace vellora
