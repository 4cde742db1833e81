// The elements of later HTML that the design's tables lack, as the builder makes them: blocks
// that end the line, DIV's alignment, the inline elements, quotations, and the content that
// shows (NOSCRIPT) or never does (SCRIPT, STYLE, TEMPLATE).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewer/Htmlparse/DocumentFixture.h"
#include "viewer/Htmlsubs/Section.h"

namespace vellora {
namespace {

using Strings = std::vector<std::string>;
using testing_support::Repeat;

class LaterHtmlTest : public testing_support::DocumentTest {
 protected:
  // Each text section with content as its alignment (L, C, R) and text; "|" for a block section.
  Strings Lines() const {
    return SectionLines([](const TSection& S) { return std::string(1, " LCR"[S.Align]); });
  }
  // The style letters of the font at each character of the first text: "-" for none, else
  // B, I, U, S as FixedMetricsCanvas names them.
  std::string Styles() const {
    for (const auto& S : Doc) {
      const auto* Text = dynamic_cast<const TSection*>(S.get());
      if (!Text || Text->TextLen == 0) continue;
      std::string R;
      for (int P = 0; P < Text->TextLen; ++P) {
        const TFontStyles Style = Text->FontMarks.FontAt(P)->Style();
        R += Style & fsStrikeOut ? 'S' : Style & fsUnderline ? 'U' : Style ? '?' : '-';
      }
      return R;
    }
    return {};
  }
};

TEST_F(LaterHtmlTest, BlocksEndTheLineWithoutEmptyLinesOrSpace) {
  const struct {
    std::string Html;
    Strings Lines;
  } Cases[] = {
      {"<DIV>one</DIV><DIV>two</DIV>", {"L one", "L two"}},
      {"<SECTION><HEADER>h</HEADER><ARTICLE>a</ARTICLE><FOOTER>f</FOOTER></SECTION>",
       {"L h", "L a", "L f"}},
      {"a<NAV>n</NAV><MAIN>m</MAIN><ASIDE>s</ASIDE><FIGURE>f<FIGCAPTION>c</FIGCAPTION></FIGURE>"
       "<DETAILS><SUMMARY>y</SUMMARY>d</DETAILS><HGROUP>g</HGROUP>b",
       {"L a", "L n", "L m", "L s", "L f", "L c", "L y", "L d", "L g", "L b"}},
      // Like BR, the next line keeps the alignment of the one before.
      {"<P ALIGN=right>a<DIV>b</DIV>", {"|", "R a", "R b"}},
      // DIV's ALIGN holds to its end, nested DIVs undo theirs one by one, and a stray end undoes
      // nothing.
      {"<DIV ALIGN=center>c<DIV ALIGN=right>r<DIV>r2</DIV></DIV>c2</DIV>l</DIV>x",
       {"C c", "R r", "R r2", "C c2", "L l", "L x"}},
      {"<CENTER><DIV ALIGN=left>l</DIV>c</CENTER>", {"L l", "C c"}},
      {"<DIV ALIGN=bogus>a</DIV>", {"L a"}},
      // Within a list, lines stay at the list's level.
      {"<UL><LI>a<DIV>b</DIV>c</UL>", {"L a", "L b", "L c"}},
  };
  for (const auto& C : Cases) {
    BuildText(C.Html);
    EXPECT_EQ(Lines(), C.Lines) << C.Html;
  }
}

// Nesting in the input is unbounded; the alignments kept are not, and the outermost DIVs still
// undo theirs.
TEST_F(LaterHtmlTest, DeepDivNestingStaysBounded) {
  constexpr int Depth = 100000;
  BuildText("<DIV ALIGN=right>" + Repeat("<DIV ALIGN=center>", Depth) + "c" +
            Repeat("</DIV>", Depth) + "r</DIV>l");
  EXPECT_EQ(Lines(), (Strings{"C c", "R r", "L l"}));
}

TEST_F(LaterHtmlTest, InlineElementsKeepTheirTextAndTheirStyles) {
  const struct {
    std::string Html;
    std::string Text;
    std::string Styles;
  } Cases[] = {
      {"<SPAN>a</SPAN><ABBR>b</ABBR><ACRONYM>c</ACRONYM><DFN>d</DFN><TIME>e</TIME><DATA>f</DATA>"
       "<BDI>g</BDI><NOBR>h</NOBR><MARK>i</MARK>",
       "L abcdefghi", "---------"},
      {"a<S>b</S><STRIKE>c</STRIKE><DEL>d</DEL><INS>e</INS>f", "L abcdef", "-SSSU-"},
      // Inside PRE too.
      {"<PRE>a<DEL>b</DEL><INS>c</INS></PRE>", "L abc", "-SU"},
  };
  for (const auto& C : Cases) {
    BuildText(C.Html);
    EXPECT_EQ(Lines(), Strings{C.Text}) << C.Html;
    EXPECT_EQ(Styles(), C.Styles) << C.Html;
  }
}

TEST_F(LaterHtmlTest, QuotationsStandInQuotationMarks) {
  const struct {
    const char* Html;
    const char* Text;
  } Cases[] = {
      {"say <Q>hi</Q>.", "L say \x93hi\x94."},
      {"<Q>a <Q>b</Q> c</Q>",
       "L \x93"
       "a \x93"
       "b\x94 c\x94"},
      // An end without a start closes nothing.
      {"a</Q>b", "L ab"},
  };
  for (const auto& C : Cases) {
    BuildText(C.Html);
    EXPECT_EQ(Lines(), Strings{C.Text}) << C.Html;
  }
}

TEST_F(LaterHtmlTest, ScriptStyleAndTemplateNeverShowNoscriptDoes) {
  const struct {
    const char* Html;
    Strings Lines;
  } Cases[] = {
      {"a<SCRIPT>if (x < y) w('</P>');</SCRIPT>b<NOSCRIPT>n</NOSCRIPT>", {"L abn"}},
      // The end tag in any case; an end tag named like it but for another element is content;
      // a "<!--" in a script opens no comment.
      {"a<script type=x><!-- w('</scr' + 'ipt>')</SCRIPT >b", {"L ab"}},
      {"<STYLE>p { color: red }</STYLE><TEMPLATE><P>t</P></TEMPLATE>c", {"L c"}},
      // In a table between cells (where text would stand ahead of the table), and inside PRE.
      {"<TABLE><SCRIPT>x</SCRIPT><TR><TD>a</TABLE>", {"|"}},
      {"<PRE>a<SCRIPT>x\ny</SCRIPT>b</PRE>", {"L ab"}},
      // Content that runs to the end of the input is passed over to it.
      {"a<SCRIPT>x<!-- y", {"L a"}},
  };
  for (const auto& C : Cases) {
    BuildText(C.Html);
    EXPECT_EQ(Lines(), C.Lines) << C.Html;
  }
}

}  // namespace
}  // namespace vellora
