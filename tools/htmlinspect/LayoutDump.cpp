#include "tools/htmlinspect/LayoutDump.h"

#include <ostream>

#include "viewer/Htmlsubs/BlockSections.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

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
  return "TSectionBase";
}

}  // namespace

void DumpLayout(const TCell& Cell, std::ostream& Out) {
  int Top = Cell.TopY;
  for (int I = 0; I < Cell.Count(); ++I) {
    const TSectionBase& Section = *Cell[I];
    Out << "section " << I << ' ' << ClassName(Section) << " top=" << Top
        << " height=" << Section.BlockHeight << " paint=" << Section.PaintHeight
        << " pos=" << Section.FirstPos << " len=" << Section.TextLen;
    Top += Section.BlockHeight;
    const auto* Text = dynamic_cast<const TSection*>(&Section);
    if (!Text) {
      Out << '\n';
      continue;
    }
    Out << " level=" << int{Text->ListLevel} << " align=" << int{Text->Align}
        << " clear=" << int{Text->ClearMode} << '\n';
    for (const LineRec& L : Text->Lines)
      Out << "  line start=" << L.Start << " count=" << L.Count << " x=" << L.X
          << " above=" << L.SpaceAbove << " text=" << L.TextHeight << " descent=" << L.Descent
          << " below=" << L.SpaceBelow << " extent=" << L.Extent << '\n';
  }
}

void LayOutAndDump(TSectionList& Doc, TCanvas& Canvas, int Width, std::ostream& Out) {
  int MaxWidth = 0;
  int32_t Pos = 0;
  Doc.Layout(Canvas, 0, Width, MaxWidth, Pos);
  DumpLayout(Doc, Out);
}

}  // namespace vellora
