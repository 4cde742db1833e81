// Tables: rows, cells, header cells and the caption. Cell contents are built by the ordinary
// body loop, so anything a body holds may stand in a cell, tables included.

#include <memory>
#include <string>

#include "viewer/Htmlparse/DocumentBuilder.h"
#include "viewer/Htmlparse/SymbolTables.h"
#include "viewer/Htmlsubs/BuilderState.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"
#include "viewer/Htmlsubs/Table.h"

namespace vellora {
namespace {

// The tokens that end the body loop of a cell: they belong to the table around it.
const TTokenSet CellStops = [] {
  using enum HtmlSymbol;
  return TTokenSet{TableEndTag, TDTag, TDEndTag, TRTag, THTag, THEndTag, CaptionTag, CaptionEndTag};
}();

std::string LowerCase(std::string S) {
  for (char& C : S)
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
  return S;
}

// VALIGN of the current tag: 0 top, 1 middle, 2 bottom, else Default.
uint8_t VAlignAttribute(const TAttributeList& Attributes, uint8_t Default) {
  const TAttribute* VAlign = nullptr;
  if (!Attributes.FindSymbol(HtmlSymbol::VAlignAttr, VAlign)) return Default;
  const std::string Value = LowerCase(VAlign->Text);
  if (Value == "top") return 0;
  if (Value == "middle") return 1;
  if (Value == "bottom") return 2;
  return Default;
}

}  // namespace

void TDocumentBuilder::BuildTable() {
  using enum HtmlSymbol;
  if (TableDepth >= MaxTableNesting) {
    ReadTableFlat();
    return;
  }
  AddCurrentSection();
  TCell* const SavedCell = CurrentCell;
  const uint8_t SavedJustification = Justification;
  const TFontStyles SavedStyle = BuilderState().CurrentStyle;
  CurrentCell = nullptr;
  ++TableDepth;

  auto Table = std::make_unique<ThtmlTable>(*MasterList, Reader.Attributes, Justification,
                                            Reader.TodayDocument);
  auto Row = std::make_unique<TCellList>();
  std::unique_ptr<TCellObj> LastCell;  // until it joins its row
  bool NoRowYet = true;
  uint8_t RowAlign = 0;
  uint8_t RowVAlign = 1;

  // The open cell joins its row; anything else that was open (the caption) is done.
  const auto CloseCell = [&] {
    if (CurrentCell) {
      AddCurrentSection();
      if (LastCell && CurrentCell == LastCell->Cell.get()) Row->Add(std::move(LastCell));
    }
    LastCell.reset();
    CurrentCell = nullptr;
  };

  // A row is complete when the next begins or the table ends.
  const auto AddRow = [&] {
    Row->ShrinkToFit();
    Table->Rows.Add(std::move(Row));
  };

  // The table ends where the reading stands, also when the reading fails part way (an open
  // comment): what it read so far shows, and the flow goes on in the cell around it.
  const auto FinishTable = [&] {
    CloseCell();
    AddRow();
    Table->Rows.ShrinkToFit();
    CurrentCell = SavedCell;
    --TableDepth;
    AddSection(std::move(Table));
    BuilderState().CurrentStyle = SavedStyle;
    Justification = SavedJustification;
  };
  try {
    Next();
    while (Token() != TableEndTag && Token() != EndOfInput) {
      switch (Token()) {
        case TDTag:
        case THTag: {
          const bool Header = Token() == THTag;
          NoRowYet = false;
          CloseCell();
          Justification = RowAlign ? RowAlign : uint8_t{Header ? alCenter : alLeft};
          SetStyle(fsBold, Header);
          Justification = AlignAttribute(Justification);
          LastCell =
              std::make_unique<TCellObj>(MasterList, VAlignAttribute(Reader.Attributes, RowVAlign),
                                         &Reader.Attributes, ParseColor, Reader.TodayDocument);
          CurrentCell = LastCell->Cell.get();
          Next();
          BuildBody(CellStops);
          break;
        }
        case CaptionTag: {
          CloseCell();
          const TAttribute* Align = nullptr;
          if (Reader.Attributes.FindSymbol(AlignAttr, Align))
            Table->CaptionOnTop = LowerCase(Align->Text) != "bottom";
          CurrentCell = Table->Caption->Cell.get();
          Justification = alCenter;
          Next();
          BuildBody(CellStops);
          AddCurrentSection();
          CurrentCell = nullptr;
          if (Token() == CaptionEndTag) Next();
          break;
        }
        case TRTag:
          if (NoRowYet) {
            NoRowYet = false;
          } else {
            CloseCell();
            AddRow();
            Row = std::make_unique<TCellList>();
          }
          RowAlign = AlignAttribute(0);
          RowVAlign = VAlignAttribute(Reader.Attributes, 1);
          Next();
          break;
        case TDEndTag:
        case THEndTag:
          CloseCell();
          Next();
          break;
        case Text: {
          // Text outside any cell goes to the flow ahead of the table.
          CurrentCell = SavedCell;
          BuildBody(CellStops);
          AddCurrentSection();
          CurrentCell = nullptr;
          break;
        }
        default:
          Next();  // tags between cells mean nothing
      }
    }
  } catch (...) {
    FinishTable();
    throw;
  }
  FinishTable();
  Next();
}

void TDocumentBuilder::ReadTableFlat() {
  using enum HtmlSymbol;
  // Inside a table read flat, a table start only counts towards the end tags to come.
  if (FlatDepth > 0) {
    ++FlatDepth;
    Next();
    return;
  }
  AddCurrentSection();
  FlatDepth = 1;
  Next();
  while (Token() != EndOfInput) {
    if (Token() == TableEndTag) {
      --FlatDepth;
      Next();
      if (FlatDepth == 0) break;
    } else if (CellStops.Contains(Token())) {
      AddCurrentSection();  // a cell or row mark still ends the line
      Next();
    } else {
      BuildBody(CellStops);
    }
  }
  AddCurrentSection();
  FlatDepth = 0;
}

}  // namespace vellora
