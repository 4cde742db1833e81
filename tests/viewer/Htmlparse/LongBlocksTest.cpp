// Blocks longer than a section holds: the builder goes on in continuations of the full section,
// so no text is lost, and positions, search and copy read the sections as one run of text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/FixedMetricsCanvas.h"
#include "platform/StringList.h"
#include "platform/TextBreaks.h"
#include "platform/Unicode.h"
#include "tools/htmlinspect/DocumentDump.h"
#include "viewer/Htmlparse/Builder.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

// Seven-character words, "w00000 " on: every one of them unique.
std::string Words(int Count) {
  std::string S;
  for (int I = 0; I < Count; ++I) {
    const std::string N = std::to_string(I);
    S += "w" + std::string(5 - N.size(), '0') + N + " ";
  }
  return S;
}

class LongBlocks : public testing::Test {
 protected:
  LongBlocks() {
    SetScreenCanvas(&Screen);
    SetViewerDefaults(Doc);
  }
  ~LongBlocks() override { SetScreenCanvas(nullptr); }

  void Build(const std::string& Html) { ParseHtmlBuffer(Doc, Names, Html.data(), Html.size()); }
  int LayOut() {
    int MaxWidth = 0;
    Pos = 0;
    return Doc.Layout(Screen, 0, 600, MaxWidth, Pos);
  }
  const TSection* Text(int I) const { return dynamic_cast<const TSection*>(Doc[I]); }
  // The text of each text section, a continuation's added to the section it continues; "|"
  // for a block section.
  std::vector<std::string> Runs() const {
    std::vector<std::string> R;
    for (int I = 0; I < Doc.Count(); ++I) {
      const TSection* S = Text(I);
      const std::string T =
          S ? std::string(S->Text.Narrow(), static_cast<size_t>(S->TextLen)) : "|";
      if (S && S->Continues != ctNone)
        R.back() += T;
      else
        R.push_back(T);
    }
    return R;
  }
  // The indexes of the continuations.
  std::vector<int> Continuations() const {
    std::vector<int> C;
    for (int I = 0; I < Doc.Count(); ++I)
      if (Text(I) && Text(I)->Continues != ctNone) C.push_back(I);
    return C;
  }
  std::string Copied(int32_t From, int32_t To) {
    Doc.SelStart = From;
    Doc.SelEnd = To;
    Doc.CopyToClipboard();
    return Clipboard().Text();
  }

  FixedMetricsCanvas Screen;
  TSectionList Doc;
  TStringList Names;
  int32_t Pos = 0;
};

using Strings = std::vector<std::string>;

TEST_F(LongBlocks, NoTextIsLostWhateverTheBlock) {
  const std::string Paragraph = Words(14300) + "LAST";  // 100 104 characters
  const std::string Word(45000, 'x');                   // no space to end a section at
  const std::string Line(50000, 'p');
  const struct {
    std::string Html;
    Strings Runs;
  } Cases[] = {
      {"<P>" + Paragraph, {"", "|", Paragraph}},
      {Word + " y", {Word + " y"}},
      {"<UL><LI>" + Paragraph + "</UL>", {"", Paragraph}},
      {"<PRE>" + Line + "\nnext</PRE>", {"", Line, "next"}},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Html.substr(0, 20));
    Doc.Clear();
    Build(C.Html);
    EXPECT_EQ(Runs(), C.Runs);
    ASSERT_GE(Continuations().size(), 2u);
    LayOut();
    for (int I : Continuations()) {
      const TSection& Full = *Text(I - 1);
      const TSection& Next = *Text(I);
      EXPECT_GT(Full.TextLen, MaxSectionText);
      EXPECT_LE(Full.TextLen, MaxSectionTextWithWordEnd);
      // The same kind of text in the same place and font; no second list marker.
      EXPECT_EQ(typeid(Next) == typeid(TPreFormated), typeid(Full) == typeid(TPreFormated));
      EXPECT_EQ(Next.ListKind, lkNone);
      EXPECT_EQ(Next.ListLevel, Full.ListLevel);
      EXPECT_EQ(Next.Align, Full.Align);
      EXPECT_EQ(Next.FontMarks[0]->Font(), Full.FontMarks.Last()->Font());
      // Copied across the boundary, the continuation's first line goes on in the full
      // section's last, without a line end or the indent of a line copied from its start.
      const std::string Seam = {Full.Text.Narrow()[static_cast<size_t>(Full.TextLen) - 1],
                                Next.Text.Narrow()[0]};
      EXPECT_EQ(Copied(Next.FirstPos - 1, Next.FirstPos + 1), Seam + "\r\n");
    }
  }
}

TEST_F(LongBlocks, AParagraphReadsAsOneRun) {
  const std::string Paragraph = Words(14300) + "LAST";
  const int32_t Length = static_cast<int32_t>(Paragraph.size());
  Build("<P>" + Paragraph);
  const int Height = LayOut();
  EXPECT_EQ(Pos, Length);
  // Ten words to a 600-pixel line, 18 pixels a line, after the paragraph space; each section
  // boundary may leave one short line, and adds no space.
  const int Lines = (Length + 69) / 70;
  const int Boundaries = static_cast<int>(Continuations().size());
  EXPECT_GE(Height, 14 + 18 * Lines);
  EXPECT_LE(Height, 14 + 18 * (Lines + Boundaries));
  for (int I : Continuations()) {
    SCOPED_TRACE("section " + std::to_string(I));
    const TSection& Next = *Text(I);
    // Positions go on without a gap; each continuation begins with a whole word.
    EXPECT_EQ(Next.FirstPos, Text(I - 1)->FirstPos + Text(I - 1)->TextLen);
    EXPECT_EQ(Next.Text.Narrow()[0], 'w');
    EXPECT_EQ(Paragraph[static_cast<size_t>(Next.FirstPos) - 1], ' ');
    // The text either side of the boundary is found and copied as it stands (from inside a
    // line: a selection from a line's start would begin with the line end before it).
    const int32_t Before = Next.FirstPos - 3;
    const std::string Seam = Paragraph.substr(static_cast<size_t>(Before), 9);
    EXPECT_EQ(Doc.FindText(0, Seam, true), Before);
    EXPECT_EQ(Doc.FindText(Before, Seam, false), Before);
    EXPECT_EQ(Doc.FindText(Before + 1, Seam, false), -1);
    EXPECT_EQ(Copied(Before, Before + 9), Seam + "\r\n");
    // Copied from the continuation's start on, its first line is a line of its own.
    EXPECT_EQ(Copied(Next.FirstPos, Next.FirstPos + 6), Seam.substr(3) + "\r\n");
  }
  EXPECT_EQ(Doc.FindText(0, "last", false), Length - 4);
  EXPECT_EQ(Copied(Length - 4, Length), "LAST\r\n");
}

TEST_F(LongBlocks, AWordAcrossTheBoundaryIsFound) {
  // Too long a word for the full section to finish: it straddles the two sections.
  const std::string Word = std::string(30000, 'x') + "yz";
  Build("a " + Word + " b");
  LayOut();
  ASSERT_EQ(Continuations(), std::vector<int>{1});
  const int32_t Boundary = Text(1)->FirstPos;
  EXPECT_EQ(Text(0)->TextLen, MaxSectionTextWithWordEnd);
  // Two characters before the boundary, three after it.
  EXPECT_EQ(Doc.FindText(Boundary - 2, "xxxxx", true), Boundary - 2);
  EXPECT_EQ(Doc.FindText(Boundary - 2, "XXXXX", false), Boundary - 2);
  EXPECT_EQ(Doc.FindText(0, "XYZ B", false), static_cast<int32_t>(Word.size()) - 1);
  EXPECT_EQ(Copied(Boundary - 2, Boundary + 3), "xxxxx\r\n");
}

TEST_F(LongBlocks, AContinuationAfterAWordKeepsItsLeadingSpace) {
  // The full section can take no more of its word, and the next run begins with a space.
  Build(std::string(MaxSectionTextWithWordEnd, 'x') + " b");
  ASSERT_EQ(Continuations(), std::vector<int>{1});
  EXPECT_EQ(Runs(), Strings{std::string(MaxSectionTextWithWordEnd, 'x') + " b"});
  // After a space, a run's leading space is dropped as it would be within one section.
  Doc.Clear();
  Build(std::string(20099, 'x') + " <B> b</B>");
  EXPECT_EQ(Runs(), Strings{std::string(20099, 'x') + " b"});
}

TEST_F(LongBlocks, ALinkAcrossTheBoundaryStaysOneLink) {
  Build("<A HREF=\"x.htm\">" + Words(4000) + "</A>after");
  ASSERT_EQ(Continuations(), std::vector<int>{1});
  const TSection& Full = *Text(0);
  const TSection& Next = *Text(1);
  const std::string* Link = Next.FontMarks.LinkOf(*Next.FontMarks[0]);
  ASSERT_NE(Link, nullptr);
  EXPECT_EQ(*Link, "x.htm");
  EXPECT_EQ(Next.FontMarks[0]->Link, Full.FontMarks.Last()->Link);
  EXPECT_EQ(Next.FontMarks[0]->Font(), Full.FontMarks.Last()->Font());  // underlined, link colour
  // The link ends where its end tag is, in the continuation.
  ASSERT_EQ(Next.FontMarks.Count(), 2);
  EXPECT_EQ(Next.FontMarks.LinkOf(*Next.FontMarks[1]), nullptr);
  EXPECT_EQ(std::string(Next.Text.Narrow() + Next.FontMarks[1]->Pos, 5), "after");
}

TEST_F(LongBlocks, AContinuationBeginsWithAWholeGraphemeCluster) {
  // A word too long for the full section, with a cluster near where its room ends: wherever
  // the cut falls, the cluster stays whole on one side of it.
  const struct {
    const char* Name;
    std::string Html;  // '\0' stands for a combining acute
  } Clusters[] = {
      {"acute", "e\u0301"},
      {"two marks", "e\u0301\u0323"},
      {"a character of two units", "\U00020000"},
      {"a flag", "\U0001F1EB\U0001F1F7"},
      {"a family of three", "\U0001F469\u200D\U0001F469\u200D\U0001F467"},
      {"Devanagari", "\u0915\u094D\u0937\u093F"},
      {"a mark after a tag", "e<B>\u0301"},  // the mark begins the run after the full text
      {"a letter and 1000 marks", "e" + std::string(1000, '\0')},
  };
  for (const auto& C : Clusters) {
    std::string Cluster = C.Html;
    for (size_t At; (At = Cluster.find('\0')) != std::string::npos;)
      Cluster.replace(At, 1, "\u0301");
    for (int Shift = 0; Shift < 6; ++Shift) {
      SCOPED_TRACE(std::string(C.Name) + " at " + std::to_string(Shift));
      Doc.Clear();
      const std::string Html =
          "a " + std::string(MaxSectionTextWithWordEnd - 3 - Shift, 'x') + Cluster + "yz b";
      Build(Html);
      std::u16string All;
      std::vector<int> Seams;
      for (int I = 0; I < Doc.Count(); ++I) {
        const TSection* S = Text(I);
        if (!S) continue;
        EXPECT_LE(S->TextLen, MaxSectionTextWithCluster);
        if (S->Continues != ctNone) Seams.push_back(static_cast<int>(All.size()));
        All += Utf8ToUtf16(S->Utf8Text(0, S->TextLen));
      }
      std::string Shown = Html;
      if (const size_t Tag = Shown.find("<B>"); Tag != std::string::npos) Shown.erase(Tag, 3);
      EXPECT_EQ(Utf16ToUtf8(All), Shown);
      ASSERT_EQ(Seams.size(), 1u);
      EXPECT_EQ(GraphemeStart(All.data(), static_cast<int>(All.size()), Seams[0]), Seams[0]);
    }
  }
}

}  // namespace
}  // namespace vellora
