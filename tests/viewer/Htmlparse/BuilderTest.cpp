// The document builder, judged by the document it builds: each fixture under
// fixtures/builder/ is built, laid out 600 wide on the fixed-metrics canvas with the viewer's
// defaults and dumped; the dump must equal the fixture's .dump file. What a dump does not show
// (the text itself, anchors, the background, errors) is checked directly.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/FixedMetricsCanvas.h"
#include "platform/MulDiv.h"
#include "platform/StringList.h"
#include "tests/support/ReadFile.h"
#include "tools/htmlinspect/DocumentDump.h"
#include "viewer/Htmlparse/Builder.h"
#include "viewer/Htmlsubs/Fonts.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

const std::string Fixtures = std::string(VELLORA_FIXTURES) + "/builder/";

using testing_support::ReadFile;

class BuilderTest : public testing::Test {
 protected:
  BuilderTest() {
    SetScreenCanvas(&Screen);
    SetViewerDefaults(Doc);
  }
  ~BuilderTest() override { SetScreenCanvas(nullptr); }

  void BuildFile(const std::string& Name) { ParseHtmlFile(Doc, Names, Fixtures + Name); }
  void BuildText(const std::string& Html) { ParseHtmlBuffer(Doc, Names, Html.data(), Html.size()); }
  std::string Dump() {
    std::ostringstream Out;
    LayOutAndDumpDocument(Doc, Screen, 600, Out);
    return Out.str();
  }
  // The text of each text section, "|" for a block section.
  std::vector<std::string> Texts() const {
    std::vector<std::string> T;
    for (const auto& S : Doc) {
      const auto* Text = dynamic_cast<const TSection*>(S.get());
      T.push_back(Text ? std::string(Text->Text.Narrow(), static_cast<size_t>(Text->TextLen))
                       : "|");
    }
    return T;
  }
  const TSection& Section(int I) const { return dynamic_cast<const TSection&>(*Doc[I]); }

  FixedMetricsCanvas Screen;
  TSectionList Doc;
  TStringList Names;
};

using Strings = std::vector<std::string>;

class BuilderDump : public BuilderTest, public testing::WithParamInterface<const char*> {};

TEST_P(BuilderDump, MatchesTheExpectedDump) {
  const std::string Name = GetParam();
  BuildFile(Name + ".htm");
  EXPECT_EQ(Dump(), ReadFile(Fixtures + Name + ".dump"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BuilderDump,
                         testing::Values("paragraph-first", "text-before-body", "paragraph-run",
                                         "paragraph-end-align", "center", "bold", "line-breaks",
                                         "font-sizes", "font-size-out-of-range", "heading-big",
                                         "heading", "nested-tt", "styles", "anchors",
                                         "unclosed-comment", "nested-structures", "forms",
                                         "later-blocks"),
                         [](const auto& Info) {
                           std::string N = Info.param;
                           for (char& C : N)
                             if (C == '-') C = '_';
                           return N;
                         });

TEST_F(BuilderTest, TextGoesWhereTheMarksPutIt) {
  const struct {
    const char* Fixture;
    Strings Texts;
  } Cases[] = {
      {"paragraph-first.htm", {"", "|", "text "}},
      {"text-before-body.htm", {"kept", "|", "onignored "}},
      {"line-breaks.htm", {"line", " ", "next "}},
      {"heading-big.htm", {"", "|", "xy "}},
      {"heading.htm", {"before", "|", "Title", "|", "after "}},
      {"styles.htm", {"iusnptq", "addr", "after "}},
      {"unclosed-comment.htm", {"shown bold tail"}},
      // A table is one block section of the flow; a control takes one position, its
      // contents none.
      {"nested-structures.htm", {"a", "x", "y", "b", "p", "q", "c", "|", "d\2e\2f", "g", "h "}},
  };
  for (const auto& C : Cases) {
    Doc.Clear();
    BuildFile(C.Fixture);
    EXPECT_EQ(Texts(), C.Texts) << C.Fixture;
  }
}

TEST_F(BuilderTest, BodyColoursArePaletteRelativeAndALaterBodyIsIgnored) {
  BuildFile("text-before-body.htm");
  EXPECT_EQ(Doc.Background, RGB(255, 0, 0) | PaletteRelative);
  EXPECT_EQ(Doc.FontColor, RGB(0, 128, 0) | PaletteRelative);
  EXPECT_EQ(Doc.LinkColor, RGB(255, 255, 0) | PaletteRelative);
}

TEST_F(BuilderTest, BodyBackgroundNamesTheImage) {
  BuildText("<BODY BACKGROUND=paper.gif BGCOLOR=nonsense>x");
  EXPECT_EQ(Doc.BackgroundName, "paper.gif");
  EXPECT_EQ(Doc.Background, clBtnFace);  // a colour that does not parse changes nothing
}

TEST_F(BuilderTest, AnchorsAreNamedUpperCasedWithTheirSection) {
  BuildFile("anchors.htm");
  ASSERT_EQ(Names.Count(), 1);
  EXPECT_EQ(Names.Strings(0), "TOP");
  // After the rule no section was open: the anchor made one, which holds the text after it.
  EXPECT_EQ(Names.Objects(0), Doc[2]);
  EXPECT_EQ(Texts(), (Strings{"", "|", "Top nebig linkafter "}));
}

// Today's manuals put their IDs on the element around a heading: the anchor goes to the section
// that takes the next content. Among equal names an ID counts as an A NAME does.
TEST_F(BuilderTest, AnIdOnAnyTagNamesAnAnchorAtTheContentAfterIt) {
  BuildText(
      "<P>before<A NAME=p2>x</A><DIV ID=intro><H2 CLASS=c>Intro</H2></DIV><P ID=\"p2\">"
      "para <B ID=>x</B>");
  ASSERT_EQ(Names.Count(), 3);  // the empty ID names nothing
  const auto SectionOf = [&](const std::string& Name) {
    int Index = -1;
    return Names.Find(Name, Index) ? Names.Objects(Index) : nullptr;
  };
  const auto IndexOf = [&](const std::string& Text) {
    const std::vector<std::string> T = Texts();
    return std::find(T.begin(), T.end(), Text) - T.begin();
  };
  EXPECT_EQ(SectionOf("INTRO"), Doc[IndexOf("Intro")]);
  EXPECT_EQ(SectionOf("P2"), Doc[IndexOf("para x")]);
}

TEST_F(BuilderTest, TitleAndBaseAreThoseOfTheLastDocument) {
  BuildFile("heading.htm");
  EXPECT_EQ(ParsedTitle(), "My & page");
  EXPECT_EQ(ParsedBase(), "docs/");
  Doc.Clear();
  BuildText("<TITLE>" + std::string(300, 't') + "</TITLE>");
  EXPECT_EQ(ParsedTitle(), std::string(255, 't'));
  EXPECT_EQ(ParsedBase(), "");
}

TEST_F(BuilderTest, AnOpenCommentEndsAFileQuietlyButNotABuffer) {
  EXPECT_NO_THROW(BuildFile("unclosed-comment.htm"));
  Doc.Clear();
  EXPECT_THROW(BuildText("shown<BR><!-- never closed"), EParseError);
  // The document read up to the comment is there all the same.
  EXPECT_EQ(Texts(), Strings{"shown"});
}

TEST_F(BuilderTest, AMissingFileRaisesAfterClosingTheDocument) {
  EXPECT_THROW(BuildFile("no-such-file.htm"), EInOutError);
  EXPECT_EQ(Texts(), Strings{""});
}

TEST_F(BuilderTest, ParagraphAlignmentTakesOnlyKnownValuesOfP) {
  const struct {
    const char* Html;
    uint8_t Align;
  } Cases[] = {
      {"<P ALIGN=Center>x", alCenter},
      {"<P ALIGN=RIGHT>x", alRight},
      {"<CENTER><P ALIGN=justify>x", alCenter},  // an unknown value leaves the justification
      {"<CENTER><P ALIGN=left>x", alLeft},
      {"<P ALIGN=right></P>x", alRight},  // the run of marks keeps the first one's
      {"<P ALIGN=right>a</P>x", alLeft},  // an end tag reads no ALIGN
  };
  for (const auto& C : Cases) {
    Doc.Clear();
    BuildText(C.Html);
    EXPECT_EQ(Section(Doc.Count() - 1).Align, C.Align) << C.Html;
  }
}

// Numbers at the ends of what an attribute holds give no size and no item number beyond the
// designed ones; none of them may overflow on the way.
TEST_F(BuilderTest, ExtremeNumbersInAttributes) {
  const std::string Huge(200, '9');  // fails its conversion: 0
  const struct {
    std::string Html;
    int RelSize;  // of the text at the end
  } Sizes[] = {
      {"<BASEFONT SIZE=7><FONT SIZE=+2147483647>x", 36},
      {"<BASEFONT SIZE=1><FONT SIZE=-2147483648>x", 8},
      {"<FONT SIZE=2147483647>x", 12},
      {"<FONT SIZE=-2147483648>x", 12},
      {"<FONT SIZE=+2147483648>x", 12},  // +0 relative to 3
      {"<BASEFONT SIZE=6><FONT SIZE=+" + Huge + ">x", 24},
      {"<BASEFONT SIZE=5><FONT SIZE=-0>x", 18},
      {"<BASEFONT SIZE=+2147483647><FONT SIZE=-1>x", 10},  // the base font size stays 3
  };
  for (const auto& C : Sizes) {
    Doc.Clear();
    BuildText(C.Html);
    EXPECT_EQ(Section(0).FontMarks.Last()->Font()->RelSize, C.RelSize) << C.Html;
  }
  const struct {
    std::string Start;
    int First, Second;
  } Lists[] = {
      {"2147483647", 2147483647, 2147483647},  // the count stops at the largest number
      {"-2147483648", 1, 2},
      {Huge, 0, 1},
      {"+2147483646", 2147483646, 2147483647},
  };
  for (const auto& C : Lists) {
    Doc.Clear();
    BuildText("<OL START=" + C.Start + "><LI>a<LI>b</OL>");
    ASSERT_EQ(Doc.Count(), 3) << C.Start;
    EXPECT_EQ(Section(1).ItemNumber, C.First) << C.Start;
    EXPECT_EQ(Section(2).ItemNumber, C.Second) << C.Start;
  }
  // Laying out and painting the largest item number stays within its seven characters.
  EXPECT_NO_THROW(Dump());
}

TEST_F(BuilderTest, LineBreakCarriesAlignmentAndTakesClear) {
  BuildText("<P ALIGN=right>a<BR CLEAR=left>b<BR CLEAR=all>c");
  EXPECT_EQ(Section(3).Align, alRight);
  EXPECT_EQ(Section(3).ClearMode, cmLeft);
  EXPECT_EQ(Section(4).ClearMode, cmBoth);
}

TEST_F(BuilderTest, FontFaceAndColourFromFont) {
  BuildText("<FONT FACE=Arial COLOR=#00FF00>a<FONT COLOR=bogus FACE=\"\">b</FONT>c</FONT>d");
  const TFontList& Marks = Section(0).FontMarks;
  ASSERT_EQ(Marks.Count(), 3);
  EXPECT_EQ(Marks[0]->Font()->Name(), "Arial");
  EXPECT_EQ(Marks[0]->Font()->Color() & 0xFFFFFF, RGB(0, 255, 0));
  EXPECT_EQ(Marks[0]->Font()->RelSize, 12);  // no SIZE: the size stays
  // FONT with nothing usable pushed nothing, so its end tag popped Arial: b is still Arial.
  EXPECT_EQ(Marks[1]->Pos, 2);
  EXPECT_EQ(Marks[1]->Font()->Name(), "Times New Roman");
  EXPECT_EQ(Marks[2]->Font()->Name(), "Times New Roman");
}

// Marks share pooled fonts; a refresh must still give each mark what its own font would get:
// the face and size of its Fixed and RelSize, the colour of linked or other text, its style.
TEST_F(BuilderTest, RefreshGivesEveryMarkItsOwnFontWhateverItShared) {
  BuildText(
      "<A HREF=a.htm>link <B>bold</B></A> plain <U><FONT COLOR=#0000FF>like a link</FONT>"
      "</U> <FONT FACE=Arial SIZE=5>arial</FONT> <TT>tt</TT> x<SUB>sub</SUB>"
      "<H2>head</H2><PRE>pre <A HREF=b.htm>pre link</A></PRE>"
      "<UL><LI><A HREF=c.htm>item</A> after</UL>");
  struct TWanted {
    const TSection* Section;
    int Mark;  // -1: the section's StartFont
    int RelSize;
    bool Fixed, Linked;
    TFontStyles Style;
  };
  std::vector<TWanted> Wanted;
  const TFontObj* LinkMark = nullptr;
  const TFontObj* LinkLikeMark = nullptr;
  for (const auto& Base : Doc) {
    const auto* S = dynamic_cast<const TSection*>(Base.get());
    if (!S) continue;
    Wanted.push_back(
        {S, -1, S->StartFont->RelSize, S->StartFont->Fixed, false, S->StartFont->Style()});
    for (int I = 0; I < S->FontMarks.Count(); ++I) {
      const TFontObj& M = *S->FontMarks[I];
      Wanted.push_back({S, I, M.Font()->RelSize, M.Font()->Fixed, M.Link != 0, M.Font()->Style()});
      const std::string_view Text =
          std::string_view(S->Text.Narrow(), static_cast<size_t>(S->TextLen)).substr(M.Pos, 4);
      if (Text == "link") LinkMark = &M;
      if (Text == "like") LinkLikeMark = &M;
    }
  }
  ASSERT_TRUE(LinkMark && LinkLikeMark);
  EXPECT_EQ(LinkMark->Font(), LinkLikeMark->Font());  // alike until the colours change

  Doc.SetFonts("Arial", "Lucida Console", 15, RGB(1, 2, 3), RGB(0, 200, 0), clBtnFace);
  for (const TWanted& W : Wanted) {
    const TMyFont& F = W.Mark < 0 ? *W.Section->StartFont : *W.Section->FontMarks[W.Mark]->Font();
    SCOPED_TRACE("mark " + std::to_string(W.Mark) + " of \"" +
                 std::string(W.Section->Text.Narrow(), static_cast<size_t>(W.Section->TextLen)) +
                 "\"");
    EXPECT_EQ(F.Name(), W.Fixed ? "Lucida Console" : "Arial");
    EXPECT_EQ(F.Size(), MulDiv(15, W.RelSize, 12));
    EXPECT_EQ(F.Color(), (W.Linked ? RGB(0, 200, 0) : RGB(1, 2, 3)) | PaletteRelative);
    EXPECT_EQ(F.Style(), W.Style);
    EXPECT_EQ(F.RelSize, W.RelSize);
    if (W.Mark >= 0) {
      const TFontObj& M = *W.Section->FontMarks[W.Mark];
      EXPECT_EQ(M.LineHeight(), TMeasuredFont(F).LineHeight);
      EXPECT_EQ(M.Descent(), TMeasuredFont(F).Descent);
    }
  }
  // Settings changed and changed back give back the same document.
  SetViewerDefaults(Doc);
  const std::string Refreshed = Dump();
  Doc.SetFonts("Arial", "Lucida Console", 15, RGB(1, 2, 3), RGB(0, 200, 0), clBtnFace);
  SetViewerDefaults(Doc);
  EXPECT_EQ(Dump(), Refreshed);
}

TEST_F(BuilderTest, SizeStepsStopAtTheEndsOfTheTable) {
  const struct {
    const char* Html;
    int RelSize;
  } Cases[] = {
      {"<BIG>x", 14},
      {"<SMALL>x", 10},
      {"<FONT SIZE=7><BIG>x", 36},
      {"<FONT SIZE=7><BIG></BIG>x", 12},  // BIG pushed nothing, so its end popped SIZE=7
      {"<FONT SIZE=1><SMALL>x", 8},
      {"<FONT SIZE=6><BIG><BIG>x", 36},
      {"<FONT SIZE=+>x", 12},  // a lone sign is no size
      {"<BASEFONT SIZE=6><FONT SIZE=+1>x", 36},
      {"<BASEFONT SIZE=6></FONT><FONT SIZE=-5>x", 8},  // BASEFONT's font: no end tag pops it
  };
  for (const auto& C : Cases) {
    Doc.Clear();
    BuildText(C.Html);
    const TFontList& Marks = Section(0).FontMarks;
    EXPECT_EQ(Marks.Last()->Font()->RelSize, C.RelSize) << C.Html;
  }
}

TEST_F(BuilderTest, HeadingsNeedRoomOnTheFontStack) {
  // 24 fonts pushed leave room for none: the heading starts no space and no section; its end
  // tag, finding fonts to pop, still ends the line.
  std::string Html;
  for (int I = 0; I < 24; ++I) Html += "<TT>";
  BuildText(Html + "a<H1>b</H1>c");
  EXPECT_EQ(Texts(), (Strings{"ab", "|", "c"}));
}

TEST_F(BuilderTest, HeadingWithoutDigitIsOrdinaryText) {
  BuildText("<H>x</H>y");
  EXPECT_EQ(Texts(), (Strings{"", "|", "x", "|", "y"}));
  EXPECT_EQ(Section(2).FontMarks.Get(0)->Font()->RelSize, 12);
  EXPECT_EQ(Section(2).FontMarks.Get(0)->Font()->Style(), 0);
}

}  // namespace
}  // namespace vellora
