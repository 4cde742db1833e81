/*
 * Feeds the sheet parser broken, misplaced and oversized input and checks what is left standing.
 * Most checks go through StyleOf, so they see the parser and the matching together as the style of
 * one element; others count the parsed rules, imports or declarations directly. The last test
 * drives a TStyleStack by hand, since its document is too deep to write as markup.
 */
#include "viewer/Htmlstyle/StyleSheet.h"

#include <gtest/gtest.h>

#include "tests/viewer/Htmlstyle/StyleFixture.h"
#include "viewer/Htmlstyle/StyleStack.h"

namespace vellora {
namespace {

TEST(StyleSheet, ErrorsSkipToTheirEndAndTheRestOfTheSheetStands) {
  // Each sheet ends with a rule that must survive what comes before it.
  const struct {
    const char* Sheet;
    const char* Expected;
  } Cases[] = {
      {"p { bogus: 1; color: red }", "color=#ff0000"},
      {"p { color: red; bogus }", "color=#ff0000"},
      {"p { color: ; text-align: center }", "text-align=center"},
      {"p { color: red red; text-align: center }", "text-align=center"},
      {"p { 12: 3; text-align: center }", "text-align=center"},
      {"p { color: red; @media print { x: y } text-align: center }",
       "color=#ff0000 text-align=center"},
      {"p { color: red; @page; text-align: center }", "color=#ff0000 text-align=center"},
      {"p { color: {red}; text-align: center }", "text-align=center"},
      {"p { color: [ ; } ] ; text-align: center }", "text-align=center"},
      {"@unknown foo; p { color: red }", "color=#ff0000"},
      {"@font-face { font-family: x; src: url(x.woff) } p { color: red }", "color=#ff0000"},
      {"@supports (display: grid) { p { color: blue } } p { color: red }", "color=#ff0000"},
      {"@keyframes k { from { color: blue } to { color: green } } p { color: red }",
       "color=#ff0000"},
      {"@charset \"utf-8\"; @namespace x url(y); p { color: red }", "color=#ff0000"},
      {"p:unknown { color: blue } p { color: red }", "color=#ff0000"},
      {"p { color: blue } } p { color: red }", "color=#0000ff"},
      {"<!-- p { color: red } -->", "color=#ff0000"},
      {"p { color: 'blue\n; text-align: center } p { color: red }",
       "color=#ff0000 text-align=center"},
      {"p { color: url(x y); text-align: center }", "text-align=center"},
      {"@media screen { p { color: red } ", "color=#ff0000"},
      {"p { color: red", "color=#ff0000"},
      {"p { color: red !important; }", "color=#ff0000"},
      {"p { color: red ! important }", "color=#ff0000"},
      {"p { color: red !importantx; text-align: center }", "text-align=center"},
      {"p { COLOR: RED }", "color=#ff0000"},
      {"p, { color: blue } p { color: red }", "color=#ff0000"},
      {"@import url(x.css); p { color: red }", "color=#ff0000"},
      {"@media { p { color: red } }", "color=#ff0000"},
  };
  // A stray "}" at top level becomes part of the next selector, so "} p" is invalid and the blue
  // before it stays. Inside brackets neither ";" nor "}" ends a declaration. An unclosed string
  // ends at the line break, and the end of the sheet closes whatever is still open.
  for (const auto& C : Cases) EXPECT_EQ(StyleOf(C.Sheet, "<p>", "p"), C.Expected) << C.Sheet;
}

TEST(StyleSheet, ImportsAreReadBeforeAnyOtherRuleOnly) {
  const TStyleSheet Sheet = ParseStyleSheet(
      "@charset \"utf-8\"; @import url(a.css); @import 'b.css' print; @import url(\"c.css\") "
      "screen and (max-width: 10px); @import nothing; p { color: red } @import 'late.css';");
  // The @charset before them does not end the imports, "@import nothing" has no URL and is left
  // out, and the import after the P rule comes too late. The entries are indexed below, hence the
  // ASSERT.
  ASSERT_EQ(Sheet.Imports.size(), 3u);
  EXPECT_EQ(Sheet.Imports[0].Url, "a.css");
  EXPECT_EQ(Sheet.Imports[1].Url, "b.css");
  EXPECT_TRUE(Sheet.Imports[1].Media.Matches({TMedium::Print, 800, 16}));
  EXPECT_FALSE(Sheet.Imports[1].Media.Matches({TMedium::Screen, 800, 16}));
  EXPECT_EQ(Sheet.Imports[2].Url, "c.css");
  EXPECT_TRUE(Sheet.Imports[2].Media.DependsOnWidth());
  EXPECT_EQ(Sheet.Rules.size(), 1u);
}

TEST(StyleSheet, StyleAttributesHoldDeclarationsOnly) {
  EXPECT_EQ(ParseStyleAttribute("color: red; ; text-align:center").size(), 2u);
  // A rule is no declaration, so nothing is kept. An empty declaration between semicolons, as in
  // the line above, adds nothing to the count.
  EXPECT_EQ(ParseStyleAttribute("p { color: red }").size(), 0u);
  EXPECT_EQ(ParseStyleAttribute("color: red } text-align: center").size(), 1u);
  EXPECT_EQ(ParseStyleAttribute("").size(), 0u);
}

// Inputs built to be expensive: each is read in bounded time and memory, and what can still
// apply does.
TEST(StyleSheet, HostileSheetsStayBounded) {
  const std::string Tail = " p { color: red }";
  std::string Big;
  while (Big.size() < 10'000'000)
    Big +=
        "div.c > a:hover, #x { margin: 0 auto; color: #123; font: 12px serif; "
        "background: url(x.png) #fff; border: 1px solid red; padding: 1px 2px 3px 4px; "
        "text-decoration: underline; width: 50%; list-style: none }\n";
  // The red rule comes last, so it applies only if the 10 MB before it are read to the end without
  // using up a limit.
  EXPECT_EQ(StyleOf(Big + Tail, "<p>", "p"), "color=#ff0000");

  std::string Million;
  for (int I = 0; I < 1'000'000; ++I) Million += "a{b:c}";
  const TStyleSheet Many = ParseStyleSheet(Million + "p{color:red}");
  EXPECT_EQ(Many.Rules.size(), 1u);  // of unknown properties no rule keeps a declaration
  std::string Kept;
  for (int I = 0; I < 200'000; ++I) Kept += "a{color:red}";
  // These rules do keep a declaration, so they count, and the 200'000 are cut to MaxRules.
  EXPECT_EQ(ParseStyleSheet(Kept).Rules.size(), MaxRules);

  std::string Deep;
  for (int I = 0; I < 10'000; ++I) Deep += "div ";
  EXPECT_EQ(StyleOf(Deep + "p { color: blue }" + Tail, "<div><p>", "p"), "color=#ff0000");
  std::string DeepNot = "p";
  for (int I = 0; I < 10'000; ++I) DeepNot += ":not(";
  // The parentheses are never closed, so they swallow the rest of the sheet, the red rule
  // included. Nothing is left to apply.
  EXPECT_EQ(StyleOf(DeepNot + " { color: blue }" + Tail, "<p>", "p"), "-");

  std::string Nested(1'000'000, '(');
  EXPECT_EQ(StyleOf("p { color: red; x: " + Nested, "<p>", "p"), "color=#ff0000");
  std::string Media;
  for (int I = 0; I < 10'000; ++I) Media += "@media screen { ";
  Media += "p { color: blue }";
  for (int I = 0; I < 10'000; ++I) Media += " }";
  // The braces balance, so the red rule is back at top level. It would win over the blue one in
  // any case, being later.
  EXPECT_EQ(StyleOf(Media + Tail, "<p>", "p"), "color=#ff0000");
  // One of the 100'000 blocks is closed; the red rule lies inside those still open and is lost
  // with them. In the next check the closing braces join its selector and spoil it.
  EXPECT_EQ(StyleOf(std::string(100'000, '{') + "}" + Tail, "<p>", "p"), "-");
  EXPECT_EQ(StyleOf(std::string(100'000, '}') + Tail, "<p>", "p"), "-");
  // The unclosed string is kept whole: 12 characters of "font-family=" and the 1'000'000 of the
  // name.
  EXPECT_EQ(StyleOf("p { font-family: \"" + std::string(1'000'000, 'x'), "<p>", "p").size(),
            1'000'012u);
  // The escape lies beyond the last Unicode code point and 1e999 beyond the range of a double;
  // neither declaration shows in the result. The font size is finite but huge and is cut to
  // 1000000px.
  EXPECT_EQ(
      StyleOf("p { color: \\110000; margin-left: 1e999px; font-size: 1e308em }" + Tail, "<p>", "p"),
      "color=#ff0000 font-size=1000000px");
}

// Matching walks ancestors; below MaxMatchedDepth elements only inherit (and take their STYLE
// attributes), so a document nested 100 000 deep is styled in time that grows with its depth.
TEST(StyleSheet, DeepDocumentsAreMatchedToABoundedDepth) {
  TStyleSet Styles({});
  Styles.AddSheet(std::make_shared<const TStyleSheet>(
      ParseStyleSheet(".x > div div { color: red } div div { font-weight: bold }")));
  TStyleStack Stack(Styles);
  Stack.Open("div", {{"class", "x"}});
  const std::vector<std::pair<std::string, std::string>> None,
      Centred = {{"style", "text-align: center"}};
  std::vector<std::string> Seen;
  // The element with class x is at depth 1 and nothing is closed, so Depth is the number of open
  // elements. At depth 2 a DIV is bold but not yet red; at depth 3 both rules match.
  for (size_t Depth = 2; Depth <= 100'000; ++Depth) {
    const TComputedStyle& S = Stack.Open("div", Depth == 99'999 ? Centred : None);
    if (Depth == 3 || Depth == MaxMatchedDepth || Depth == MaxMatchedDepth + 1 || Depth == 99'999)
      Seen.push_back(DescribeStyle(S) + (S.Color == RGB(255, 0, 0) ? " (red)" : ""));
  }
  // One past MaxMatchedDepth the element has no declarations of its own, shown as "-", yet its
  // Color is still the inherited red. Near the bottom the STYLE attribute still counts.
  EXPECT_EQ(Seen, (std::vector<std::string>{"color=#ff0000 font-weight=700 (red)",
                                            "color=#ff0000 font-weight=700 (red)", "- (red)",
                                            "text-align=center (red)"}));
}

}  // namespace
}  // namespace vellora
