// Style sheets through the builder: what they hide, what the cascade decides for an element, the
// medium and width they are applied for, where sheets come from, and the mapping onto the
// document (a dump under tests/fixtures/builder).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/FixtureDump.h"
#include "tests/support/ReadFile.h"
#include "tests/viewer/Htmlparse/DocumentFixture.h"
#include "viewer/Htmlparse/DocumentStyles.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/Table.h"

namespace vellora {
namespace {

using testing_support::ReadFile;
const std::string Fixtures = std::string(VELLORA_FIXTURES) + "/builder/";

class StylesTest : public testing_support::DocumentTest {
 protected:
  ~StylesTest() override {
    TraceStyles(nullptr);
    SetStyleMedium(TMedium::Screen, 800);
  }
  // The text of the sections that hold any, one after another, "/" between sections.
  std::string Shown() const {
    std::string R;
    for (const auto& S : Doc) {
      const auto* Text = dynamic_cast<const TSection*>(S.get());
      if (!Text || Text->TextLen == 0) continue;
      if (!R.empty()) R += '/';
      R.append(Text->Text.Narrow(), static_cast<size_t>(Text->TextLen));
    }
    return R;
  }
  // The styled elements as htmlinspect styles prints them.
  std::string Traced(const std::string& Html) {
    std::string Trace;
    TraceStyles(&Trace);
    BuildText(Html);
    TraceStyles(nullptr);
    return Trace;
  }
};

TEST_F(StylesTest, HiddenContentNeverShows) {
  const std::string Sheet =
      "<style>.h { display: none } .v { visibility: hidden } .f { position: fixed }"
      " a.headerlink { visibility: hidden }</style>";
  const struct {
    std::string Body, Shown;
  } Cases[] = {
      // As if it were not there: the text around it stays on one line.
      {"a<div class=h>b<table><tr><td>c</table><img src=x.png alt=d><input value=e>f</div>g", "ag"},
      {"a<span class=v>b<b>c</b></span>d", "ad"},
      {"<h1>Title<a class=headerlink href=#t>\xb6</a></h1>text", "Title/text"},
      {"<div class=f>menu</div>content", "content"},
      // A hidden list item ends where the next begins; a hidden paragraph where a block does.
      {"<ul><li>one<li class=h>two<li>three</ul>", "one/three"},
      {"<p class=h>gone<div>kept</div>", "kept"},
      // A hidden element's own tags go with it: its end does not close what encloses it.
      {"<b>a<i class=h>b</i>c</b>", "ac"},
      // An end tag nothing opened, and hidden content left open to the end.
      {"a</span>b<div class=h>c", "ab"},
      {"<img class=h src=x.png alt=pic>after", "after"},
  };
  for (const auto& C : Cases) {
    BuildText("<html><head>" + Sheet + "</head><body>" + C.Body + "</body></html>");
    EXPECT_EQ(Shown(), C.Shown) << C.Body;
  }
}

TEST_F(StylesTest, TheCascadeDecidesThroughTheBuilder) {
  const struct {
    std::string Html, Trace;
  } Cases[] = {
      // An ID over a class over a tag, whatever their order.
      {"<style>#i { color: red } .c { color: green } p { color: blue }</style><p id=i class=c>x",
       "p color=#ff0000\n"},
      // The later of equal rules; a STYLE attribute over them; !important over that.
      {"<style>.a { color: red } .a { color: blue }</style><p class=a>x", "p color=#0000ff\n"},
      {"<style>p { color: red }</style><p style='color: lime'>x", "p color=#00ff00\n"},
      {"<style>p { color: red !important }</style><p style='color: lime'>x", "p color=#ff0000\n"},
      // Combinators against the open elements and the earlier siblings.
      {"<style>div > p + p { font-weight: bold }</style><div><p>a<p>b</div>",
       " p font-weight=700\n"},
      {"<style>ul li a { color: red }</style><ul><li><a href=#x>x</a></ul>", "  a color=#ff0000\n"},
      // A sheet after content applies from where it stands.
      {"<p class=k>a<style>.k { color: red }</style><p class=k>b", "p color=#ff0000\n"},
      // What follows an element is not known when it opens.
      {"<style>li:last-child { color: red }</style><ul><li>a<li>b</ul>", ""},
  };
  for (const auto& C : Cases) EXPECT_EQ(Traced("<!DOCTYPE html>" + C.Html), C.Trace) << C.Html;
}

TEST_F(StylesTest, RulesHoldForTheMediumAndWidth) {
  const std::string Html =
      "<style>@media print { .p { display: none } } @media (max-width: 600px) { .n { color: red "
      "} } @media screen and (min-width: 40em) { .w { color: blue } }</style>"
      "<p class=p>print-hidden<p class='n w'>x";
  const struct {
    TMedium Medium;
    int Width;
    std::string Shown, Trace;
  } Cases[] = {
      {TMedium::Screen, 800, "print-hidden/x", "p color=#0000ff\n"},
      {TMedium::Screen, 500, "print-hidden/x", "p color=#ff0000\n"},
      {TMedium::Print, 700, "x", "p display=none\n"},
  };
  for (const auto& C : Cases) {
    SetStyleMedium(C.Medium, C.Width);
    EXPECT_EQ(Traced(Html), C.Trace) << C.Width;
    EXPECT_EQ(Shown(), C.Shown) << C.Width;
  }
  // The width the rules switch at calls for a new build; one that switches nothing does not.
  SetStyleMedium(TMedium::Screen, 800);
  BuildText(Html);
  const auto Styles = ParsedWidthDependentStyles();
  ASSERT_TRUE(Styles);
  EXPECT_TRUE(Styles->SameRulesFor({TMedium::Screen, 700}));
  EXPECT_FALSE(Styles->SameRulesFor({TMedium::Screen, 600}));
  EXPECT_FALSE(Styles->SameRulesFor({TMedium::Screen, 620}));  // below 40em
  BuildText("<style>p { color: red }</style><p>x");
  EXPECT_TRUE(ParsedStyled());
  EXPECT_FALSE(ParsedWidthDependentStyles());
}

TEST_F(StylesTest, DocumentsWithoutStylesAreNotStyled) {
  for (const std::string Html :
       {"<!DOCTYPE html><p>plain", "<p style='color: red'>old", "<p>a <span class=x>b</span>"}) {
    BuildText(Html);
    EXPECT_EQ(ParsedStyled(), Html.find("style") != std::string::npos) << Html;
  }
  // A design-era document names no sheet; one of today with an unknown class is styled by
  // nothing, and looks as it did.
  BuildText("<!DOCTYPE html><p>a <span class=x>b</span>");
  EXPECT_EQ(Shown(), "a b");
}

TEST_F(StylesTest, ListStyleTypeChoosesTheMarkers) {
  const struct {
    std::string Html;
    uint8_t Kind, Marker;
  } Cases[] = {
      {"<ul><li>x</ul>", lkUnordered, msDesigned},
      {"<ul style='list-style-type: square'><li>x</ul>", lkUnordered, msSquare},
      {"<ul style='list-style: circle'><li>x</ul>", lkUnordered, msCircle},
      {"<ol><li style='list-style-type: disc'>x</ol>", lkOrdered, msDisc},
      {"<ul style='list-style-type: decimal'><li>x</ul>", lkUnordered, msDecimal},
      {"<ol style='list-style-type: lower-alpha'><li>x</ol>", lkOrdered, msLowerAlpha},
      {"<ol style='list-style-type: upper-roman'><li>x</ol>", lkOrdered, msUpperRoman},
      // Inherited through an element between the list and its items.
      {"<div style='list-style-type: lower-roman'><ol><li>x</ol></div>", lkOrdered, msLowerRoman},
      {"<ol style='list-style-type: none'><li>x</ol>", lkNone, msDesigned},
  };
  for (const auto& C : Cases) {
    BuildText("<!DOCTYPE html>" + C.Html);
    const TSection* Item = nullptr;
    for (const auto& S : Doc)
      if (const auto* T = dynamic_cast<const TSection*>(S.get()); T && T->TextLen) Item = T;
    ASSERT_TRUE(Item) << C.Html;
    EXPECT_EQ(Item->ListKind, C.Kind) << C.Html;
    EXPECT_EQ(Item->MarkerStyle, C.Marker) << C.Html;
  }
  // Items of any list count, for a sheet that numbers them.
  BuildText("<!DOCTYPE html><ul style='list-style-type: upper-alpha'><li>a<li>b<li>c</ul>");
  std::vector<int> Numbers;
  for (const auto& S : Doc)
    if (const auto* T = dynamic_cast<const TSection*>(S.get()); T && T->HasMarker())
      Numbers.push_back(T->ItemNumber);
  EXPECT_EQ(Numbers, (std::vector<int>{1, 2, 3}));
}

TEST_F(StylesTest, LeftMarginAndPaddingIndentByListLevels) {
  const struct {
    std::string Html;
    std::string Levels;  // of each section with text
  } Cases[] = {
      {"<p>a<div style='margin-left: 70px'>b</div>c", "0 2 0"},
      {"<div style='padding-left: 20px; margin-left: 1em'>a<p>b</div>", "1 1"},
      {"<div style='margin-left: 10%'>a</div>", "2"},  // of the 800 pixels styled for
      // Nested indents add up; a list's and a quotation's own indent is what they replace.
      {"<div style='margin-left: 35px'><div style='padding-left: 35px'>a</div>b</div>", "2 1"},
      {"<ul style='padding-left: 0'><li>a</ul>", "0"},
      {"<ul style='margin-left: 35px'><li>a</ul>", "2"},
      {"<blockquote style='margin-left: 105px'>a</blockquote>", "3"},
      // Inline elements and auto margins indent nothing; a cell begins at its own left.
      {"a<span style='margin-left: 70px'>b</span>c", "0"},
      {"<div style='margin: 0 auto'>a</div>", "0"},
      {"<div style='margin-left: 70px'><table><tr><td>a</table>b</div>", "0 2"},
  };
  SetStyleMedium(TMedium::Screen, 800);
  for (const auto& C : Cases) {
    BuildText("<!DOCTYPE html>" + C.Html);
    std::string Levels;
    const std::function<void(const TCell&)> Collect = [&](const TCell& List) {
      for (const auto& S : List) {
        if (const auto* T = dynamic_cast<const TSection*>(S.get()); T && T->TextLen)
          Levels += (Levels.empty() ? "" : " ") + std::to_string(T->ListLevel);
        if (const auto* Table = dynamic_cast<const ThtmlTable*>(S.get()))
          for (int R = 0; R < Table->Rows.Count(); ++R)
            for (int I = 0; I < Table->Rows[R]->Count(); ++I)
              if (const TCell* Cell = (*Table->Rows[R])[I]->Cell.get()) Collect(*Cell);
      }
    };
    Collect(Doc);
    EXPECT_EQ(Levels, C.Levels) << C.Html;
  }
}

TEST_F(StylesTest, InlineListItemsShareALineWithoutMarkers) {
  const struct {
    std::string Html, Shown;
  } Cases[] = {
      {"<p>menu:<ul style='list-style: square'><li style='display: inline'>a</li> <li "
       "style='display: inline'>b</li></ul>after",
       "menu:a b/after"},
      // Only the inline ones (their text as written: nothing between a and b); a block item
      // after them has its line and marker.
      {"<style>.i { display: inline }</style><ol><li class=i>a<li class=i>b<li>c</ol>", "ab/c"},
  };
  for (const auto& C : Cases) {
    BuildText("<!DOCTYPE html>" + C.Html);
    EXPECT_EQ(Shown(), C.Shown) << C.Html;
    int Markers = 0;
    for (const auto& S : Doc)
      if (const auto* T = dynamic_cast<const TSection*>(S.get()); T && T->HasMarker()) ++Markers;
    EXPECT_EQ(Markers, C.Shown.find('c') != std::string::npos ? 1 : 0) << C.Html;
  }
}

TEST_F(StylesTest, WhiteSpaceIsKeptAndWrapsAsTheSheetSays) {
  // Each section with text, "/" between them, those of table cells in their place: "pre:" for
  // a preformatted line ("pre-wrap:" when it wraps), "tt:" when its text begins in the
  // fixed-pitch font, and text that may not wrap in brackets.
  std::string Shown;
  const std::function<void(const TCell&)> Describe = [&](const TCell& List) {
    for (const auto& S : List) {
      if (const auto* Table = dynamic_cast<const ThtmlTable*>(S.get()))
        for (int R = 0; R < Table->Rows.Count(); ++R)
          for (int I = 0; I < Table->Rows[R]->Count(); ++I)
            if (const TCell* Cell = (*Table->Rows[R])[I]->Cell.get()) Describe(*Cell);
      const auto* T = dynamic_cast<const TSection*>(S.get());
      if (!T || T->TextLen == 0) continue;
      if (!Shown.empty()) Shown += '/';
      if (dynamic_cast<const TPreFormated*>(T)) Shown += T->PreWraps ? "pre-wrap:" : "pre:";
      if (T->FontMarks[0]->Font()->Fixed) Shown += "tt:";
      bool NoWrap = false;
      for (int Q = 0; Q < T->TextLen; ++Q) {
        if (T->FontMarks.MarkAt(Q)->NoWrap != NoWrap) Shown += (NoWrap = !NoWrap) ? '[' : ']';
        Shown += T->Text.Narrow()[Q];
      }
      if (NoWrap) Shown += ']';
    }
  };
  const struct {
    std::string Html, Shown;
  } Cases[] = {
      {"<p>a <span style='white-space: nowrap'>b  c</span> d", "a [b c] d"},
      // Line ends end lines, every space stays, in the element's own font.
      {"<div style='white-space: pre'>  x   y\n\n z</div>after", "[  x   y]/[ ]/[ z]/after"},
      {"<div style='white-space: pre; font-family: monospace'>a  b</div>", "tt:[a  b]"},
      {"<p>a <code style='white-space: pre'>b  c\n d</code> e", "a [b  c]/tt:[ d] e"},
      {"<div style='white-space: pre-wrap'> x  y\nz</div>", " x  y/z"},
      {"<p style='white-space: pre-line'>  a   b  \n   c  d</p>", "a b/c d"},
      // Inherited, and undone inside.
      {"<div style='white-space: pre'><p>x  y<span style='white-space: normal'> u   v</span></div>",
       "[x  y] u v"},
      {"<div style='white-space: nowrap'>a b<div style='white-space: normal'>c d</div>e f</div>",
       "[a b]/c d/[e f]"},
      // PRE as designed, wrapping, or a block of collapsed text in the fixed-pitch font.
      {"<pre>a  b\nc</pre>", "pre:tt:[a  b]/pre:tt:[c]"},
      {"<pre style='white-space: pre-wrap'>a  b</pre>", "pre-wrap:tt:a  b"},
      {"<pre style='white-space: normal'>a   b\nc</pre>d", "tt:a b c/d"},
      {"<pre style='white-space: nowrap'>a   b\nc</pre>", "tt:[a b c]"},
      {"<pre>a <span style='white-space: normal'>b  \n  c</span>  d</pre>", "pre:tt:[a ]b c[  d]"},
      // Text after hidden content keeps its place.
      {"<pre>a<span style='display: none'>b</span>c\nd</pre>", "pre:tt:[ac]/pre:tt:[d]"},
      // Between a table's rows and cells white space means nothing.
      {"<table style='white-space: pre'>\n <tr>\n  <td>a  b</td>\n </tr>\n</table>", "[a  b]"},
  };
  for (const auto& C : Cases) {
    BuildText("<!DOCTYPE html>" + C.Html);
    Shown.clear();
    Describe(Doc);
    EXPECT_EQ(Shown, C.Shown) << C.Html;
  }
}

TEST_F(StylesTest, AStyleHoldsFromWhereItsElementBegins) {
  // Also where the builder reads on by itself: inside PRE, after a block shown inline.
  for (const std::string Html : {"<pre>a <span style='color: red'>red</span> b</pre>",
                                 "<p>a <div style='display: inline; color: red'>red</div> b"}) {
    BuildText("<!DOCTYPE html>" + Html);
    const TSection* T = nullptr;
    for (const auto& S : Doc)
      if (const auto* Text = dynamic_cast<const TSection*>(S.get()); Text && Text->TextLen)
        T = Text;
    ASSERT_TRUE(T) << Html;
    ASSERT_EQ(std::string(T->Text.Narrow(), static_cast<size_t>(T->TextLen)), "a red b") << Html;
    const TColor Red = RGB(255, 0, 0);
    EXPECT_NE(T->FontMarks.MarkAt(1)->Font()->Color(), Red) << Html;
    EXPECT_EQ(T->FontMarks.MarkAt(2)->Font()->Color(), Red) << Html;
    EXPECT_NE(T->FontMarks.MarkAt(5)->Font()->Color(), Red) << Html;
  }
}

TEST(StyledDump, TheMappingOntoTheDocument) {
  FixedMetricsCanvas Screen;
  SetScreenCanvas(&Screen);
  EXPECT_EQ(testing_support::FixtureDump(Fixtures + "styled-mapping.htm", Screen),
            ReadFile(Fixtures + "styled-mapping.dump"));
  std::string Trace;
  TraceStyles(&Trace);
  testing_support::FixtureDump(Fixtures + "styled-mapping.htm", Screen);
  TraceStyles(nullptr);
  EXPECT_EQ(Trace, ReadFile(Fixtures + "styled-mapping.styles"));
  SetScreenCanvas(nullptr);
}

}  // namespace
}  // namespace vellora
