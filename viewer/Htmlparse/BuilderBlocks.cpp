// The blocks of later HTML that the design does not know: DIV and SECTION, ARTICLE, NAV,
// HEADER, FOOTER, MAIN, ASIDE, FIGURE, FIGCAPTION, DETAILS, SUMMARY and HGROUP. Each start and
// end tag ends the line as BR does, without a paragraph space; DIV's ALIGN holds for its
// content and is undone at its end. And Q, whose text stands in quotation marks.

#include "viewer/Htmlparse/DocumentBuilder.h"
#include "viewer/Htmlsubs/Section.h"

namespace vellora {
namespace {

constexpr std::string_view OpeningQuote = "\u201C";  // curly quotation marks, in the code page
constexpr std::string_view ClosingQuote = "\u201D";

bool Between(HtmlSymbol T, HtmlSymbol First, HtmlSymbol Last) {
  return T >= First && T <= Last;
}

}  // namespace

bool TDocumentBuilder::IsBlockTag(HtmlSymbol T) {
  using enum HtmlSymbol;
  return Between(T, DivTag, HGroupTag) || Between(T, DivEndTag, HGroupEndTag);
}

void TDocumentBuilder::Block(int Level) {
  using enum HtmlSymbol;
  // Like BR, a block's line keeps the alignment of the line before it, unless a DIV sets one.
  std::optional<uint8_t> Align;
  if (Token() == DivTag) {
    if (DivAlignments.size() < MaxDivNesting) {
      DivAlignments.push_back(Justification);
      if (const uint8_t Given = AlignAttribute(0)) Align = Justification = Given;
    } else {
      ++DeepDivs;  // beyond the bound its ALIGN is not taken, so there is nothing to undo
    }
  } else if (Token() == DivEndTag) {
    if (DeepDivs > 0) {
      --DeepDivs;
    } else if (!DivAlignments.empty()) {
      Justification = DivAlignments.back();
      DivAlignments.pop_back();
      Align = Justification;
    }
  }
  EndBlockLine(Level, Align);
}

void TDocumentBuilder::EndBlockLine(int Level, std::optional<uint8_t> Align) {
  if (!CurrentSection) return;  // the next content opens a line in Justification
  if (CurrentSection->TextLen > 0) {
    const uint8_t Carried = CurrentSection->Align;
    AddCurrentSection();
    CurrentSection = NewSection(Level, Align.value_or(Carried));
  } else if (Align && CurrentSection->ListKind == lkNone) {
    // Blocks that open or close together make no empty lines; list items stay left-aligned.
    CurrentSection->Align = *Align;
  }
}

void TDocumentBuilder::Quotation(int Level) {
  if (Token() == HtmlSymbol::QTag) {
    ++OpenQuotations;
    AddText(Level, OpeningQuote);
  } else if (OpenQuotations > 0) {
    --OpenQuotations;
    AddText(Level, ClosingQuote);
  }
}

}  // namespace vellora
