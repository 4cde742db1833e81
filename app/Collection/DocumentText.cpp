#include "app/Collection/DocumentText.h"

#include "platform/TextBreaks.h"

#include "platform/StringList.h"
#include "viewer/HTMLUn2/Marks.h"
#include "viewer/Htmlparse/Builder.h"
#include "viewer/Htmlsubs/BlockSections.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"
#include "viewer/Htmlsubs/Table.h"

namespace vellora {
namespace {

class TTextCollector {
 public:
  void Cell(const TCell& Cell) {
    for (int I = 0; I < Cell.Count(); ++I) Section(*Cell.Get(I));
  }

  TDocumentText Result() const {
    // The index finds Chinese and Japanese words as words once they stand apart.
    return {SpacedCjkWords(ParsedTitle()), SpacedCjkWords(Headings), SpacedCjkWords(Body),
            SpacedCjkWords(Links)};
  }

 private:
  void Section(const TSectionBase& Base) {
    if (const auto* Space = dynamic_cast<const THeadingSpace*>(&Base)) {
      // Unclosed headings nest, as their fonts do in the viewer; a table's caption space
      // closes none.
      if (Space->Opens) {
        ++HeadingDepth;
      } else if (HeadingDepth > 0) {
        // Closing an inner heading takes the depth from 2 to 1, so the text that follows still
        // goes to Headings, on a new line. A close with no heading open is ignored.
        --HeadingDepth;
        Headings += '\n';
      }
    } else if (const auto* Text = dynamic_cast<const TSection*>(&Base)) {
      TextSection(*Text);
    } else if (const auto* Table = dynamic_cast<const ThtmlTable*>(&Base)) {
      if (Table->Caption && Table->Caption->HasSections()) Cell(*Table->Caption->Cell);
      for (int R = 0; R < Table->Rows.Count(); ++R) {
        const TCellList& Row = *Table->Rows.Get(R);
        // Null entries and cells without sections are passed over.
        for (int C = 0; C < Row.Count(); ++C)
          if (Row.Get(C) && Row.Get(C)->HasSections()) Cell(*Row.Get(C)->Cell);
      }
    }
  }

  void TextSection(const TSection& S) {
    std::string& Into = HeadingDepth > 0 ? Headings : Body;
    // A continuation goes on with the text of the full section before it.
    if (S.Continues == ctNone && !Into.empty() && Into.back() != '\n' && Into.back() != ' ')
      Into += ' ';
    const TFontList& Marks = S.FontMarks;
    for (int M = 0; M < Marks.Count(); ++M) {
      const int From = Marks[M]->Pos;
      const int To = M + 1 < Marks.Count() ? Marks[M + 1]->Pos : S.TextLen;
      if (From >= To) continue;
      std::string Run = S.Utf8Text(From, To - From);
      for (char& C : Run)
        if (C == ImageMark || C == ControlMark) C = ' ';
      Into += Run;
      // A font change inside a link goes on with the same link.
      const TLinkId Link = Marks[M]->Link;
      if (Link) {
        if (Link != LastLink && !Links.empty()) Links += '\n';
        Links += Run;
      }
      LastLink = Link;
    }
  }

  std::string Headings;
  std::string Body;
  std::string Links;
  int HeadingDepth = 0;
  TLinkId LastLink = 0;
};

}  // namespace

TDocumentText ReadDocumentText(const std::string& FileName) {
  TSectionList Document;
  TStringList Anchors;
  ParseHtmlFile(Document, Anchors, FileName);
  TTextCollector Collector;
  Collector.Cell(Document);
  return Collector.Result();
}

}  // namespace vellora
