// Style sheets through the builder: what they hide, what the cascade decides for an element, the
// medium and width they are applied for, where sheets come from, and the mapping onto the
// document (a dump under tests/fixtures/builder).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/FixtureDump.h"
#include "tests/support/ReadFile.h"
#include "tests/viewer/Htmlparse/DocumentFixture.h"
#include "viewer/Htmlparse/DocumentStyles.h"
#include "viewer/Htmlsubs/Section.h"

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
      R.append(Text->Text.data(), static_cast<size_t>(Text->TextLen));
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
