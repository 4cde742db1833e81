/*
 * Prints the results of a layout as indented text, one line per section with its details below.
 * DumpCell walks the sections of a cell and hands each table to DumpTable, which calls DumpCell
 * again for the caption and the table's cells, so nested tables come out at growing indents. The
 * document is itself walked as a cell. The Extras callback travels down unchanged and is called
 * after the lines of each text section. DumpLayout only reads what the last layout left;
 * LayOutAndDump runs one first.
 */
#include "tools/htmlinspect/LayoutDump.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "viewer/Htmlsubs/BlockSections.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"
#include "viewer/Htmlsubs/Table.h"

namespace vellora {
namespace {

// The order of the tests matters: dynamic_cast also succeeds for a base class, so a derived class
// must be tested before its base. A section type with no test of its own gets the name of the
// first listed base it matches, or "TSectionBase".
const char* ClassName(const TSectionBase& Section) {
  const TSectionBase* S = &Section;
  if (dynamic_cast<const TOListItem*>(S)) return "TOListItem";
  if (dynamic_cast<const TDListItem*>(S)) return "TDListItem";
  if (dynamic_cast<const TUListItem*>(S)) return "TUListItem";
  if (dynamic_cast<const TPreFormated*>(S)) return "TPreFormated";
  if (dynamic_cast<const TSection*>(S)) return "TSection";
  if (dynamic_cast<const TParagraphSpace*>(S)) return "TParagraphSpace";
  if (dynamic_cast<const THeadingSpace*>(S)) return "THeadingSpace";
  if (dynamic_cast<const THorzLine*>(S)) return "THorzLine";
  if (dynamic_cast<const ThtmlTable*>(S)) return "ThtmlTable";
  return "TSectionBase";
}

// Declared ahead because DumpTable and DumpCell call each other.
void DumpCell(const TCell& Cell, std::ostream& Out, const TSectionExtras& Extras,
              const std::string& Indent);

// Entry C of Values, 0 for a column the last layout did not reach.
int Column(const std::vector<int>& Values, int C) {
  return C < static_cast<int>(Values.size()) ? Values[static_cast<size_t>(C)] : 0;
}

// Continues the line DumpCell has begun for the section, so it starts without an indent and ends
// that line itself.
void DumpTable(const ThtmlTable& T, std::ostream& Out, const TSectionExtras& Extras,
               const std::string& Indent) {
  Out << " cols=" << T.ColumnCount << " width=" << T.TotalWidth << " body=" << T.BodyWidth
      << " bodyheight=" << T.BodyHeight << " caption=" << T.CaptionHeight
      << " indent=" << T.AlignIndent << " bodyindent=" << T.BodyIndent << " border=" << T.Border
      << " padding=" << T.CellPadding << " spacing=" << T.CellSpacing
      << " percent=" << T.WidthPercent;
  // Pixel widths come only from documents of today; the others' dumps do not name them.
  if (T.WidthPixels > 0) Out << " pixels=" << T.WidthPixels;
  Out << '\n';
  const std::string In1 = Indent + "  ";
  const std::string In2 = In1 + "  ";
  Out << In1 << "columns widths=";
  // Runs to ColumnCount rather than to the vector's size, so widths and percents list equally many
  // entries: three columns with only 40 and 60 stored print "40,60,0".
  for (int C = 0; C < T.ColumnCount; ++C) Out << (C ? "," : "") << Column(T.ColumnWidths, C);
  Out << " percents=";
  for (int C = 0; C < T.ColumnCount; ++C) Out << (C ? "," : "") << Column(T.ColumnPercents, C);
  Out << '\n';
  // The caption's cell always holds its leading space; only a CAPTION adds more.
  const auto DumpCaption = [&] {
    if (T.Caption->Cell->Count() <= 1) return;
    Out << In1 << "caption " << (T.CaptionOnTop ? "top" : "bottom") << " height=" << T.CaptionHeight
        << '\n';
    DumpCell(*T.Caption->Cell, Out, Extras, In2);
  };
  // The caption is written on the side of the rows where it stands; this test and its opposite
  // after the rows let just one of the two calls run.
  if (T.CaptionOnTop) DumpCaption();
  for (int R = 0; R < T.Rows.Count(); ++R) {
    const TCellList& Row = *T.Rows[R];
    Out << In1 << "row " << R << " height=" << T.RowHeight(R) << '\n';
    for (int J = 0; J < Row.Count(); ++J) {
      const TCellObj& Obj = *Row[J];
      Out << In2 << "cell " << J;
      // A ColSpan of 0 marks a placeholder, for which only the row span is printed. It still uses
      // up an index, so the cells after it keep their places in the row.
      if (Obj.ColSpan == 0) {
        Out << " placeholder rowspan=" << Obj.RowSpan << '\n';
        continue;
      }
      Out << " span=" << Obj.ColSpan << 'x' << Obj.RowSpan << " width=" << T.SpanWidth(Obj, J)
          << " height=" << Obj.SpanHeight << " content=" << Obj.ContentHeight
          << " voffset=" << T.VOffset(Obj) << " valign=" << int{Obj.VAlign}
          << " bg=" << (Obj.HasBgColor ? ColorText(Obj.BgColor) : "none");
      if (Obj.WidthPixels > 0) Out << " pixels=" << Obj.WidthPixels;
      Out << '\n';
      // The contents go two spaces deeper than the cell's line. For a table at indent 0, rows
      // stand at 2, cells at 4 and their sections at 6; a table nested there has its rows at 8.
      if (Obj.Cell) DumpCell(*Obj.Cell, Out, Extras, In2 + "  ");
    }
  }
  if (!T.CaptionOnTop) DumpCaption();
}

void DumpCell(const TCell& Cell, std::ostream& Out, const TSectionExtras& Extras,
              const std::string& Indent) {
  // Tops are not read from the sections but added up from the cell's own top: from 0, blocks 18
  // and 14 high put the third section at 32.
  int Top = Cell.TopY;
  for (int I = 0; I < Cell.Count(); ++I) {
    const TSectionBase& Section = *Cell[I];
    Out << Indent << "section " << I << ' ' << ClassName(Section) << " top=" << Top
        << " height=" << Section.BlockHeight << " paint=" << Section.PaintHeight
        << " pos=" << Section.FirstPos << " len=" << Section.TextLen;
    // Has to precede the branches below, whose continue would otherwise leave a table or a rule
    // out of the sum.
    Top += Section.BlockHeight;
    if (const auto* Table = dynamic_cast<const ThtmlTable*>(&Section)) {
      DumpTable(*Table, Out, Extras, Indent);
      continue;
    }
    const auto* Text = dynamic_cast<const TSection*>(&Section);
    // Sections without text have no more fields, so their line ends here.
    if (!Text) {
      Out << '\n';
      continue;
    }
    Out << " level=" << int{Text->ListLevel} << " align=" << int{Text->Align}
        << " clear=" << int{Text->ClearMode} << '\n';
    for (const LineRec& L : Text->Lines)
      Out << Indent << "  line start=" << L.Start << " count=" << L.Count << " x=" << L.X
          << " above=" << L.SpaceAbove << " text=" << L.TextHeight << " descent=" << L.Descent
          << " below=" << L.SpaceBelow << " extent=" << L.Extent << '\n';
    // Extras is optional; without it only the layout is printed.
    if (Extras) Extras(*Text, Indent, Out);
  }
}

}  // namespace

// The low byte is red and is written first, so 0xFF0000 becomes "$0000FF", blue.
std::string ColorText(TColor Color) {
  if (IsSystemColor(Color)) return std::to_string(Color);
  // Room for the dollar sign, six digits and the terminating null; the masks below hold each part
  // to two digits.
  char Text[8];
  std::snprintf(Text, sizeof Text, "$%02X%02X%02X", Color & 0xFF, (Color >> 8) & 0xFF,
                (Color >> 16) & 0xFF);
  return Text;
}

void DumpLayout(const TCell& Cell, std::ostream& Out, const TSectionExtras& Extras) {
  DumpCell(Cell, Out, Extras, "");
}

void LayOutAndDump(TSectionList& Doc, TCanvas& Canvas, int Width, std::ostream& Out) {
  int MaxWidth = 0;
  int32_t Pos = 0;
  // The returned height is dropped, as this format has no line for it.
  Doc.Layout(Canvas, 0, Width, MaxWidth, Pos);
  DumpLayout(Doc, Out);
}

}  // namespace vellora
