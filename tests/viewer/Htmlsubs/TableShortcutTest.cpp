// Table layout with its shortcuts (column bounds kept for the pass, measuring layouts moved
// into place) must leave every layout and paint result exactly as doing all the work does:
// each table document is laid out and painted both ways and its whole state compared.

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "platform/FixedMetricsCanvas.h"
#include "platform/StringList.h"
#include "tests/support/ReadFile.h"
#include "tools/htmlinspect/DocumentDump.h"
#include "viewer/Htmlparse/Builder.h"
#include "viewer/Htmlsubs/LayoutPass.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"
#include "viewer/Htmlsubs/Table.h"

namespace vellora {
namespace {

void DumpState(const TCell& Cell, std::ostream& Out);

void DumpState(const IndentManager& Indents, std::ostream& Out) {
  for (const auto* Recs : {&Indents.LeftRecs, &Indents.RightRecs}) {
    Out << " |";
    for (const IndentRec& R : *Recs)
      Out << ' ' << R.X << ',' << R.Top << ',' << R.Bottom << ',' << R.Level;
  }
  // The index answers for the records; asking at every Y the records name shows it agrees.
  for (const IndentRec& R : Indents.LeftRecs) Out << ' ' << Indents.LeftAt(R.Top);
  Out << " float=" << Indents.FloatBottom() << " level=" << Indents.LevelFloatBottom() << '\n';
}

// Every layout result, and the places the paint left for hit testing.
void DumpState(const TSectionBase& S, std::ostream& Out) {
  Out << "section top=" << S.TopY << " pos=" << S.FirstPos << " len=" << S.TextLen
      << " height=" << S.BlockHeight << " paint=" << S.PaintHeight << '\n';
  if (const auto* Text = dynamic_cast<const TSection*>(&S)) {
    Out << " left=" << Text->FirstLeft << '\n';
    for (const LineRec& L : Text->Lines)
      Out << " line " << L.Start << ' ' << L.Count << ' ' << L.SpaceAbove << ' ' << L.TextHeight
          << ' ' << L.Descent << ' ' << L.SpaceBelow << ' ' << L.Extent << ' ' << L.X << ' '
          << L.DrawX << ' ' << L.DrawTop << '\n';
    for (const auto& Image : Text->Images()) Out << " image x=" << Image->FloatX << '\n';
  }
  if (const auto* T = dynamic_cast<const ThtmlTable*>(&S)) {
    Out << "table drawn=" << T->DrawnX << ',' << T->DrawnY << " caption=" << T->CaptionHeight
        << " body=" << T->BodyHeight << " percents";
    for (int P : T->ColumnPercents) Out << ' ' << P;
    Out << '\n';
    DumpState(*T->Caption->Cell, Out);
    for (const auto& Row : T->Rows)
      for (const auto& C : *Row)
        if (C.Cell) DumpState(*C.Cell, Out);
  }
}

void DumpState(const TCell& Cell, std::ostream& Out) {
  Out << "cell top=" << Cell.TopY << " pos=" << Cell.FirstPos << " count=" << Cell.PosCount;
  DumpState(Cell.Indents() ? *Cell.Indents() : IndentManager(), Out);
  for (const auto& Section : Cell) DumpState(*Section, Out);
}

class TableShortcuts : public testing::TestWithParam<const char*> {
 protected:
  TableShortcuts() { SetScreenCanvas(&Screen); }
  ~TableShortcuts() override {
    SetLayoutShortcuts(true);
    SetScreenCanvas(nullptr);
  }

  // The document laid out 600 wide and painted whole, dumped.
  std::string LaidOut(const std::string& Html, bool Shortcuts) {
    SetLayoutShortcuts(Shortcuts);
    TSectionList Doc;
    TStringList Names;
    SetViewerDefaults(Doc);
    ParseHtmlBuffer(Doc, Names, Html.data(), Html.size());
    std::ostringstream Out;
    LayOutAndDumpDocument(Doc, Screen, 600, Out);
    DumpState(Doc, Out);  // painting rewrites some, so before and after it
    Doc.Paint(Screen, {0, 0, 600, 40000}, 600, 0, 0);
    DumpState(Doc, Out);
    return Out.str();
  }

  void ExpectSameBothWays(const std::string& Html) {
    const std::string Fast = LaidOut(Html, true);
    EXPECT_EQ(Fast, LaidOut(Html, false));
    EXPECT_NE(Fast.find("ThtmlTable"), std::string::npos);
  }

  FixedMetricsCanvas Screen;
};

using testing_support::ReadFile;

TEST_P(TableShortcuts, LeaveTheResultsOfDoingAllTheWork) {
  const std::string Html = ReadFile(GetParam());
  ASSERT_FALSE(Html.empty()) << GetParam();
  ExpectSameBothWays(Html);
}

INSTANTIATE_TEST_SUITE_P(Documents, TableShortcuts,
                         testing::Values(VELLORA_FIXTURES "/tables/widths.htm",
                                         VELLORA_FIXTURES "/tables/spans.htm",
                                         VELLORA_FIXTURES "/builder/table-caption-nesting.htm",
                                         VELLORA_FIXTURES "/builder/table-spans.htm",
                                         VELLORA_FIXTURES "/builder/nested-structures.htm",
                                         VELLORA_RESOURCES "/samples/tables.htm"));

std::string Repeat(const std::string& S, int N) {
  std::string R;
  for (int I = 0; I < N; ++I) R += S;
  return R;
}

// Deep nesting with what moves with a cell: floats and the clearing below them, list levels
// left open, captions above and below, row spans with middle and bottom alignment,
// percentages, empty cells and preformatted text.
TEST_F(TableShortcuts, LeaveTheResultsOfDoingAllTheWorkInDeepNesting) {
  const std::string Level =
      "<TABLE BORDER=1 WIDTH=95% CELLPADDING=3><CAPTION ALIGN=bottom>below</CAPTION>"
      "<TR><TD VALIGN=middle ROWSPAN=2 WIDTH=60%>text <IMG ALIGN=left WIDTH=20 HEIGHT=30>"
      "<UL><LI>item<LI><IMG ALIGN=right WIDTH=10 HEIGHT=50>open";
  const std::string Close =
      "<BR CLEAR=all><PRE>pre</PRE><TD></TD><TD VALIGN=bottom>side<TR><TD>low<TD COLSPAN=2>"
      "<TABLE><CAPTION>above</CAPTION><TD>x</TABLE></TABLE>after";
  ExpectSameBothWays(Repeat(Level, 9) + "deepest" + Repeat(Close, 9));
  ExpectSameBothWays(Repeat("<TABLE><TD>line<BR>", 12) + "x" + Repeat("</TABLE>", 12));
}

}  // namespace
}  // namespace vellora
