// Lists, block quotes and preformatted text as the builder makes them: fixtures under
// fixtures/builder/ (list-*, pre-*) against their document dumps, what a dump does not show
// (item numbers, the level of deep nestings) directly, and painting of the markers.

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FixedMetricsCanvas.h"
#include "platform/StringList.h"
#include "tests/support/FixtureDump.h"
#include "tests/support/ReadFile.h"
#include "tests/viewer/Htmlparse/DocumentFixture.h"
#include "tools/htmlinspect/DocumentDump.h"
#include "viewer/Htmlparse/Builder.h"
#include "viewer/Htmlparse/DocumentBuilder.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

const std::string Fixtures = std::string(VELLORA_FIXTURES) + "/builder/";
constexpr int MaxLevel = TDocumentBuilder::MaxListLevel;

using testing_support::FixtureDump;
using testing_support::ReadFile;
using testing_support::Repeat;

class ListsTest : public testing_support::DocumentTest {
 protected:
  // Each text section with content as kind letter, list level and text ("U1 a"): U, O a
  // section with a bullet or number, P other preformatted text, D other definition items, T
  // other text; "|" for a block section.
  std::vector<std::string> Shape() const {
    return SectionLines([](const TSection& S) {
      const char Kind =
          !S.HasMarker() && dynamic_cast<const TPreFormated*>(&S) ? 'P' : " OUD"[S.ListKind];
      return (Kind == ' ' ? std::string("T") : std::string(1, Kind)) + std::to_string(S.ListLevel);
    });
  }
  std::vector<int> ItemNumbers() const {
    std::vector<int> R;
    for (const auto& S : Doc)
      if (const auto* Item = dynamic_cast<const TOListItem*>(S.get()))
        R.push_back(Item->ItemNumber);
    return R;
  }
  const TSection& LastText() const {
    for (int I = Doc.Count() - 1;; --I)
      if (const auto* S = dynamic_cast<const TSection*>(Doc[I]); S && S->TextLen > 0) return *S;
  }
};

using Strings = std::vector<std::string>;

class ListsDump : public ListsTest, public testing::WithParamInterface<const char*> {};

TEST_P(ListsDump, MatchesTheExpectedDump) {
  const std::string Name = GetParam();
  EXPECT_EQ(FixtureDump(Fixtures + Name + ".htm", Screen), ReadFile(Fixtures + Name + ".dump"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ListsDump,
                         testing::Values("list-ordered-start", "list-nested", "list-ends",
                                         "list-definition", "list-blockquote", "pre-lines",
                                         "pre-breaks", "pre-tags", "pre-long", "list-block-items"),
                         [](const auto& Info) {
                           std::string N = Info.param;
                           for (char& C : N)
                             if (C == '-') C = '_';
                           return N;
                         });

TEST_F(ListsTest, EachOrderedListCountsItsOwnItems) {
  const struct {
    const char* Html;
    std::vector<int> Numbers;
  } Cases[] = {
      {"<OL START=5><LI>a<LI>b</OL><OL START=0><LI>c</OL><OL START=-3><LI>d</OL>", {5, 6, 0, 1}},
      // The inner list counts from 1; the outer one goes on after it.
      {"<OL><LI>a<OL><LI>b<LI>c</OL><LI>d</OL>", {1, 1, 2, 2}},
      {"<OL START=3><LI>a<UL><LI>b<OL><LI>c</OL></UL><LI>d</OL>", {3, 1, 4}},
      // A list that a wrong end tag closed is over: the next OL counts afresh.
      {"<OL START=7><LI>a</UL><OL><LI>b</OL>", {7, 1}},
      {"<OL START=2147483647><LI>a<LI>b</OL>", {INT_MAX, INT_MAX}},
  };
  for (const auto& C : Cases) {
    BuildText(C.Html);
    EXPECT_EQ(ItemNumbers(), C.Numbers) << C.Html;
  }
}

TEST_F(ListsTest, SectionsTakeTheLevelOfTheirList) {
  const struct {
    const char* Html;
    Strings Shape;
  } Cases[] = {
      // LI makes a bullet in every list but OL.
      {"<DIR><LI>d</DIR><MENU><LI>m</MENU><DL><LI>l</DL>", {"U1 d", "U1 m", "U1 l"}},
      // After DT the lines stay a level out, after DD and LI they are back at the item's.
      {"<DL><DT>t<P>tp<DD>d<BR>db</DL>", {"D0 t", "|", "T0 tp", "D1 d", "T1 db"}},
      // PRE stands at the level of the lines around it.
      {"<UL><LI>i<PRE>p</PRE>after</UL>", {"U1 i", "P1 p", "T1 after"}},
      {"<DL><DT>t<PRE>pt</PRE><DD>d<PRE>pd</PRE></DL><BLOCKQUOTE><PRE>q</PRE></BLOCKQUOTE>",
       {"D0 t", "P0 pt", "D1 d", "P1 pd", "P1 q"}},
      // A list cut off by the end of the input keeps all it read.
      {"<UL><LI>a<OL><LI>b<BLOCKQUOTE>q", {"U1 a", "O2 b", "T3 q"}},
      {"<UL><LI>a<H2>h</H2>b</UL>", {"U1 a", "|", "T1 h", "|", "T1 b"}},
  };
  for (const auto& C : Cases) {
    BuildText(C.Html);
    EXPECT_EQ(Shape(), C.Shape) << C.Html;
  }
}

// An item that starts with a block shows its marker on the block's first line, with no space
// pushing that line down; a block after the item's own text is as it was.
TEST_F(ListsTest, AnItemOpeningWithABlockShowsItsMarkerOnTheBlocksFirstLine) {
  const struct {
    const char* Html;
    Strings Shape;
  } Cases[] = {
      {"<OL><LI><P>first<LI> <P ALIGN=center>second</OL>", {"O1 first", "O1 second"}},
      {"<UL><LI><H3>head</H3>text</UL>", {"U1 head", "|", "T1 text"}},
      {"<UL><LI><DIV><P>in a div</P></DIV></UL>", {"U1 in a div", "|"}},
      {"<UL><LI><P><H3>p then h</H3></UL>", {"U1 p then h", "|"}},
      {"<OL><LI><PRE>code\nmore</PRE></OL>", {"O1 code", "P1 more"}},
      // A first line left empty (the line end after the tag) passes the marker on.
      {"<OL><LI><PRE>\ncode</PRE></OL>", {"P1  ", "O1 code"}},
      // A list or a quotation keeps a line for it, as a table does.
      {"<UL><LI><UL><LI>x</UL></UL>", {"U1  ", "U2 x"}},
      {"<OL><LI><BLOCKQUOTE>q</BLOCKQUOTE></OL>", {"O1  ", "T2 q"}},
      {"<UL><LI>a<P>b<H3>c</H3></UL>", {"U1 a", "|", "T1 b", "|", "T1 c", "|"}},
      // Definitions have no marker: their blocks keep their space.
      {"<DL><DD><P>d</DL>", {"|", "T1 d"}},
  };
  for (const auto& C : Cases) {
    BuildText(C.Html);
    EXPECT_EQ(Shape(), C.Shape) << C.Html;
  }
}

// The marker is painted on the block's first line exactly as on an item's own text.
TEST_F(ListsTest, AMarkerMovedToABlockIsPaintedOnItsFirstLine) {
  const auto Markers = [this](const std::string& Html) {
    BuildText(Html);
    LayOut();
    Screen.ClearCalls();
    Doc.Paint(Screen, {0, 0, 600, 400}, 600, 0, 0);
    Strings R;
    for (const std::string& Call : Screen.Calls())
      if (Call.starts_with("Ellipse") || Call.find("\"1.\"") != std::string::npos)
        R.push_back(Call.substr(0, Call.find(" font=")));
    return R;
  };
  EXPECT_EQ(Markers("<OL><LI><P>first</OL>"), Markers("<OL><LI>first</OL>"));
  EXPECT_EQ(Markers("<UL><LI><DIV><P>first</DIV></UL>"), Markers("<UL><LI>first</UL>"));
  // On the PRE line, 14 high with descent 3: the number's baseline at 11, the dot at 7.
  EXPECT_EQ(Markers("<OL><LI><PRE>code</PRE></OL><UL><LI><PRE>code</PRE></UL>"),
            (Strings{"TextOut 14,11 \"1.\"", "Ellipse 25,19,30,24 pen=$00800000 brush=$00800000"}));
}

TEST_F(ListsTest, AnItemOpeningWithATableKeepsALineForItsMarker) {
  BuildText("<UL><LI><TABLE><TR><TD>t</TABLE></UL>");
  const auto& Item = dynamic_cast<const TUListItem&>(*Doc[1]);
  ASSERT_GT(Item.TextLen, 0);
  EXPECT_EQ(Item.Text.Narrow()[0], ' ');
}

TEST_F(ListsTest, DeeperListsKeepTheDeepestLevelsIndent) {
  BuildText(Repeat("<UL><LI>x", MaxLevel + 20) + "<DL><DT>t<DD>d</DL>");
  LayOut();
  const TSection& Definition = LastText();
  EXPECT_EQ(Definition.ListLevel, MaxLevel);
  EXPECT_EQ(Definition.Lines[0].X, MaxLevel * 35);
  const auto& Term = dynamic_cast<const TSection&>(*Doc[Doc.Count() - 2]);
  EXPECT_EQ(Term.ListLevel, MaxLevel - 1);
}

TEST_F(ListsTest, MarkersShowEachLevelsColourAndTheItemNumber) {
  BuildText(
      "<BODY BGCOLOR=white><UL><LI>a<UL><LI>b<UL><LI>c</UL></UL></UL>"
      "<OL START=12><LI>twelve</OL>");
  LayOut();
  Screen.ClearCalls();
  Doc.Paint(Screen, {0, 0, 600, 400}, 600, 0, 0);
  Strings Markers;
  for (const std::string& Call : Screen.Calls())
    if (Call.starts_with("Ellipse") || Call.find("\"12.\"") != std::string::npos)
      Markers.push_back(Call.substr(0, Call.find(" font=")));
  // Discs 8 pixels left of each level's indent, centred on the first line; the number ends 5
  // pixels left of the indent, on the baseline: 35 - 5 - 3 * 8 = 6.
  EXPECT_EQ(Markers, (Strings{"Ellipse 25,7,30,12 pen=$00800000 brush=$00800000",
                              "Ellipse 60,25,65,30 pen=$00000080 brush=$00000080",
                              "Ellipse 95,43,100,48 pen=$000000FF brush=$000000FF",
                              "TextOut 6,68 \"12.\""}));
}

// Documents nested 100000 deep load, lay out and paint; nothing is asked of them but that they
// finish with the sections they hold at the deepest level.
TEST_F(ListsTest, NestingOfAHundredThousandLevelsLoadsLaysOutAndPaints) {
  constexpr int Depth = 100000;
  const struct {
    std::string Html;
    int TextSections;
  } Cases[] = {
      {Repeat("<UL>", Depth) + "x" + Repeat("</UL>", Depth), 1},
      {Repeat("<UL><LI>x", Depth) + Repeat("</UL>", Depth) + "end", Depth + 1},
      {Repeat("<BLOCKQUOTE>x", Depth), Depth},
      {Repeat("<OL><LI>x", Depth) + "<OL START=5><LI>y", Depth + 1},
  };
  for (const auto& C : Cases) {
    BuildText(C.Html);
    const int Height = LayOut(600);
    int Sections = 0;
    for (const auto& S : Doc)
      if (const auto* T = dynamic_cast<const TSection*>(S.get()); T && T->TextLen > 0) ++Sections;
    EXPECT_EQ(Sections, C.TextSections);
    EXPECT_GT(Height, 0);
    Screen.ClearCalls();
    Doc.Paint(Screen, {0, 0, 600, 400}, 600, 0, 0);
    Doc.Paint(Screen, {0, Height - 400, 600, Height}, 600, 0, 0);
    EXPECT_FALSE(Screen.Calls().empty());
  }
  // The last case: the deepest list numbers its own item from its START.
  EXPECT_EQ(LastText().ListLevel, MaxLevel);
  EXPECT_EQ(ItemNumbers().back(), 5);
}

}  // namespace
}  // namespace vellora
