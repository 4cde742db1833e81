/*
 * Applies small style sheets to small pieces of markup and compares the resulting style, written
 * out as text, with what the cascade should give. The larger tables ask StyleOf for one element by
 * its label, while cases about several elements at once read StyleDump, which gives a line for
 * each element. Two tests leave the text form aside: they fill a TStyleSet with a parsed sheet,
 * build a TStyleStack on it and look at the computed style that opening an element returns. The
 * text shows only properties that a declaration on the element sets, so an inherited value does
 * not appear in it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tests/viewer/Htmlstyle/StyleFixture.h"
#include "viewer/Htmlstyle/StyleStack.h"

namespace vellora {
namespace {

// One case: a sheet, the markup, the element asked about (its tag, then "#id" if it has one) and
// its style as text. The properties come in a fixed order, not the sheet's: font-weight declared
// before color still reads "color=#ff0000 font-weight=700". A lone "-" means that no declaration
// took effect.
struct TCase {
  const char* Sheet;
  const char* Markup;
  const char* Label;
  const char* Expected;
};

// Sheet and markup go into the message because a table's cases all fail at this one call, and the
// two styles alone would not tell which case it was.
void Check(const TCase& C) {
  EXPECT_EQ(StyleOf(C.Sheet, C.Markup, C.Label), C.Expected) << C.Sheet << "\n" << C.Markup;
}

// Importance is weighed first, then the style attribute against the sheet, then specificity, then
// order. So a green style attribute beats "#x { color: red }" but loses to "p { color: red
// !important }", and wins again once it is important itself.
TEST(Cascade, SpecificityThenSourceOrderThenImportance) {
  // A bad value drops its own declaration only: after "color: red; color: nonsense" red stands.
  // Selectors in a list count separately: in "a, #y { color: red } a { color: blue }" the element
  // a#y matches through #y, whose id outweighs the later a rule.
  const TCase Cases[] = {
      {"p { color: red } p { color: blue }", "<p>", "p", "color=#0000ff"},
      {"#x { color: red } p { color: blue }", "<p id=x>", "p#x", "color=#ff0000"},
      {".a { color: red } p { color: blue }", "<p class=a>", "p", "color=#ff0000"},
      {"p.a { color: red } .a { color: blue }", "<p class=a>", "p", "color=#ff0000"},
      {"p { color: red !important } #x { color: blue }", "<p id=x>", "p#x", "color=#ff0000"},
      {"p { color: red !important } p { color: blue ! IMPORTANT }", "<p>", "p", "color=#0000ff"},
      {"p { color: red; color: blue }", "<p>", "p", "color=#0000ff"},
      {"p { color: red; color: nonsense }", "<p>", "p", "color=#ff0000"},
      {"#x { color: red }", "<p id=x style='color: green'>", "p#x", "color=#008000"},
      {"p { color: red !important }", "<p style='color: green'>", "p", "color=#ff0000"},
      {"p { color: red !important }", "<p style='color: green !important'>", "p", "color=#008000"},
      {"", "<p style='font-weight: bold; bogus: 1; text-align: center'>", "p",
       "font-weight=700 text-align=center"},
      {"a, #y { color: red } a { color: blue }", "<a id=y>", "a#y", "color=#ff0000"},
      // Rules that are their tag or class alone, among others of that key.
      {"p { color: red } div p { color: blue } p { color: green }", "<div><p>", "p",
       "color=#0000ff"},
      {"p { color: red } p.a { color: blue } p { color: green }", "<p class=a>", "p",
       "color=#0000ff"},
      {"p { color: red !important; color: blue } p { color: green }", "<p>", "p",
       "color=#ff0000"},
      {"p { font-weight: bold } * { color: blue } p { color: red }", "<p>", "p",
       "color=#ff0000 font-weight=700"},
      {".a { color: red } * { color: blue }", "<p class=a>", "p", "color=#ff0000"},
  };
  for (const TCase& C : Cases) Check(C);
}

// The p between div and span sets nothing and prints "-", yet it hands the div's 20px on: the
// span's 2em becomes 40px. Its margin of 1em is then 40px and not 20px, because an em outside
// font-size means the element's own font size.
TEST(Cascade, InheritedPropertiesFlowDownAndTheOthersDoNot) {
  // Only what a declaration on the element sets is marked; the computed values show through
  // what the marked ones resolve against.
  EXPECT_EQ(StyleDump("div { color: red; background-color: yellow; font-size: 20px; "
                      "margin-left: 10px } span { font-size: 2em; margin-left: 1em }",
                      "<div><p><span></span></p></div>"),
            "div: color=#ff0000 background-color=#ffff00 font-size=20px margin-left=10px\n"
            "p: -\n"
            "span: font-size=40px margin-left=40px\n");
  // The unset keyword inherits for color, which is an inherited property, but gives the initial
  // value for display, hence inline under a hidden div. Relative sizes start from the parent
  // (larger: 16 * 1.2 = 19.2px), while x-large is 24px even under a 30px parent. With "font-size:
  // 12pt; margin-left: 2em" the points become 16px first, so the margin is 32px. A margin in
  // percent stays a percentage, and 10vw gives 80px, a tenth of a width of 800.
  const TCase Cases[] = {
      {"div { border: 2px solid } p { border-width: inherit }", "<div><p>", "p",
       "border-width=2px"},
      {"div { color: red } p { color: inherit }", "<div><p>", "p", "color=#ff0000"},
      {"div { color: red } p { color: initial }", "<div><p>", "p", "color=#000000"},
      {"div { color: red } p { color: unset }", "<div><p>", "p", "color=#ff0000"},
      {"div { display: none } p { display: unset }", "<div><p>", "p", "display=inline"},
      {"div { color: red } p { background-color: currentColor }", "<div><p>", "p",
       "background-color=#ff0000"},
      {"div { font-weight: 700 } p { font-weight: bolder }", "<div><p>", "p", "font-weight=900"},
      {"div { font-weight: 700 } p { font-weight: lighter }", "<div><p>", "p", "font-weight=400"},
      {"p { font-size: 50% }", "<div style='font-size: 30px'><p>", "p", "font-size=15px"},
      {"p { font-size: larger }", "<p>", "p", "font-size=19.2px"},
      {"p { font-size: x-large }", "<div style='font-size: 30px'><p>", "p", "font-size=24px"},
      {"html { font-size: 10px } p { font-size: 2rem }", "<html><body><p>", "p", "font-size=20px"},
      {"p { font-size: 12pt; margin-left: 2em }", "<p>", "p", "font-size=16px margin-left=32px"},
      {"p { margin-left: 50% }", "<p>", "p", "margin-left=50%"},
      {"p { margin: 0 auto }", "<p>", "p", "margin-left=auto"},
      {"p { width: 10vw }", "<p>", "p", "width=80px"},
  };
  for (const TCase& C : Cases) Check(C);
}

// A shorthand is taken whole or not at all: "padding: 1px -2px" sets nothing although its first
// value is good, and "font: bold" fails for want of a size and family. One that is taken also
// resets what it leaves out, so "font: 1.5em Georgia, serif" yields weight 400 and style normal.
TEST(Cascade, PropertiesAndTheirValues) {
  // Values outside the supported set are still recorded: flex and table-cell read "other", and
  // lower-greek reads decimal. That differs from an invalid value such as "display: bogus", which
  // leaves "-". A table has one border for four sides, and the widest counts: "0 0 2px thin" gives
  // 2px. Three padding values leave the left side equal to the second, here 2px.
  const TCase Cases[] = {
      {"p { display: none }", "<p>", "p", "display=none"},
      {"p { display: list-item }", "<p>", "p", "display=list-item"},
      {"p { display: none } p { display: flex }", "<p>", "p", "display=other"},
      {"p { display: table-cell }", "<p>", "p", "display=other"},
      {"p { display: bogus }", "<p>", "p", "-"},
      {"p { visibility: collapse }", "<p>", "p", "visibility=hidden"},
      {"p { font-family: \"Open Sans\", Helvetica Neue, SANS-SERIF }", "<p>", "p",
       "font-family=Open Sans,Helvetica Neue,sans-serif"},
      {"p { font-family: 'a' b }", "<p>", "p", "-"},
      {"p { font-family: a,, b }", "<p>", "p", "-"},
      {"p { font: italic bold 12px/1.5 monospace }", "<p>", "p",
       "font-family=monospace font-size=12px font-weight=700 font-style=italic"},
      {"p { font: 1.5em Georgia, serif }", "<p>", "p",
       "font-family=Georgia,serif font-size=24px font-weight=400 font-style=normal"},
      {"p { font: bold }", "<p>", "p", "-"},
      {"p { font-style: oblique 10deg }", "<p>", "p", "font-style=italic"},
      {"p { font-weight: 550 }", "<p>", "p", "font-weight=550"},
      {"p { font-weight: 0 }", "<p>", "p", "-"},
      {"p { text-decoration: underline line-through }", "<p>", "p",
       "text-decoration=underline+line-through"},
      {"a { text-decoration: none }", "<a href=x>", "a", "text-decoration=none"},
      {"p { text-decoration: underline dotted red }", "<p>", "p", "text-decoration=underline"},
      {"p { text-align: end }", "<p>", "p", "text-align=right"},
      {"p { white-space: pre-wrap }", "<p>", "p", "white-space=pre-wrap"},
      {"p { padding: 1px 2px 3px 4px }", "<p>", "p", "padding-left=4px"},
      {"p { padding: 1px 2px 3px }", "<p>", "p", "padding-left=2px"},
      {"p { padding: 1px -2px }", "<p>", "p", "-"},
      {"p { padding-left: 2em; margin-left: -1cm }", "<p>", "p",
       "margin-left=-37.8px padding-left=32px"},
      {"ul { list-style: square inside }", "<ul>", "ul", "list-style-type=square"},
      {"ul { list-style: none }", "<ul>", "ul", "list-style-type=none"},
      {"ul { list-style: url(a.png) }", "<ul>", "ul", "list-style-type=disc"},
      {"ol { list-style-type: lower-greek }", "<ol>", "ol", "list-style-type=decimal"},
      {"ol { list-style-type: upper-roman }", "<ol>", "ol", "list-style-type=upper-roman"},
      {"td { vertical-align: middle }", "<td>", "td", "vertical-align=middle"},
      {"td { vertical-align: 3px }", "<td>", "td", "vertical-align=other"},
      {"table { width: 80% }", "<table>", "table", "width=80%"},
      {"table { width: -3px }", "<table>", "table", "-"},
      {"table { border: 1px solid #ccc }", "<table>", "table",
       "border-width=1px border-style=drawn"},
      {"table { border: 0 }", "<table>", "table", "border-width=0px border-style=none"},
      {"table { border-width: 0 0 2px thin }", "<table>", "table", "border-width=2px"},
      {"table { border-style: none dashed }", "<table>", "table", "border-style=drawn"},
      {"img { float: right }", "<img>", "img", "float=right"},
      {"p { background: url(x.png) #eee no-repeat }", "<p>", "p", "background-color=#eeeeee"},
      {"p { background: url(x.png) }", "<p>", "p", "background-color=transparent"},
      {"p { background: red blue }", "<p>", "p", "-"},
      {"p { margin-right: 4px; border-collapse: collapse; line-height: 2 }", "<p>", "p", "-"},
  };
  for (const TCase& C : Cases) Check(C);
}

// Alpha is accepted and dropped, so #F0a8 reads as F, 0, a and gives #ff00aa. Numbers out of range
// are clamped: rgb(300, -1, 0) is #ff0000. Halves round up: 50% of 255 is 127.5, stored as 128, or
// 80 in hex. Hues wrap round the circle, so -120 is 240 degrees, blue. Mixing percentages with
// numbers, or commas with spaces, makes the colour invalid.
TEST(Cascade, ColourForms) {
  // An empty Expected marks a value that must be refused.
  const struct {
    const char* Value;
    const char* Expected;
  } Cases[] = {
      {"#f00", "#ff0000"},
      {"#F0a8", "#ff00aa"},
      {"#102030", "#102030"},
      {"#10203040", "#102030"},
      {"#12345", ""},
      {"#ggg", ""},
      {"rgb(255, 128, 0)", "#ff8000"},
      {"rgb(300, -1, 0)", "#ff0000"},
      {"RGB(100%, 50%, 0%)", "#ff8000"},
      {"rgb(100%, 50, 0)", ""},
      {"rgb(1 2 3)", "#010203"},
      {"rgb(1 2 3 / 50%)", "#010203"},
      {"rgba(0, 0, 255, 0.5)", "#0000ff"},
      {"rgb(1, 2)", ""},
      {"rgb(1 2, 3)", ""},
      {"hsl(120, 100%, 50%)", "#00ff00"},
      {"hsl(0 100% 50%)", "#ff0000"},
      {"hsla(240, 100%, 25%, .3)", "#000080"},
      {"hsl(0.5turn, 100%, 50%)", "#00ffff"},
      {"hsl(-120, 100%, 50%)", "#0000ff"},
      {"hsl(120, 100, 50)", ""},
      {"Navy", "#000080"},
      {"rebeccapurple", "#663399"},
      {"lightgoldenrodyellow", "#fafad2"},
      {"bluish", ""},
  };
  for (const auto& C : Cases) {
    const std::string Sheet = std::string("p { color: ") + C.Value + " }";
    // When the colour is refused the sheet's only declaration is gone, so the whole style reads
    // "-" and not "color=".
    const std::string Expected = *C.Expected ? std::string("color=") + C.Expected : "-";
    EXPECT_EQ(StyleOf(Sheet, "<p>", "p"), Expected) << C.Value;
  }
}

// A sibling like the one before it (same tag and attributes) takes over its style unless a
// rule that may apply looks at places among siblings; these runs of like siblings show both.
TEST(Cascade, LikeSiblingsShareOnlyWhatNoRuleTellsApart) {
  // All three items have the same tag and attributes, so only their places can tell them apart,
  // and each after the first is a candidate for taking over the style before it.
  const char* Three = "<ul><li class=a></li><li class=a></li><li class=a></li></ul>";
  // A dash is an item no rule colours. For ".a + .a + .a" the first item has no sibling before it
  // and the second only one, so just the third is red; taking over the second's style would lose
  // that.
  const struct {
    const char* Sheet;
    const char* Expected;  // the three items' colours
  } Cases[] = {
      {"li { color: red }", "red red red"},
      {"li { color: red } li:first-child { color: blue }", "blue red red"},
      {"li + li { color: red }", "- red red"},
      {"li ~ li { color: red }", "- red red"},
      {".a + .a + .a { color: red }", "- - red"},
      {".a:nth-child(odd) { color: red }", "red - red"},
      {":first-child { color: blue }", "blue - -"},
      {"li:not(:first-child) { color: red }", "- red red"},
      {"ul > .a:first-of-type { color: blue }", "blue - -"},
  };
  for (const auto& C : Cases) {
    std::string Colours;
    std::istringstream Lines(StyleDump(C.Sheet, Three));
    for (std::string Line; std::getline(Lines, Line);) {
      // The list's own line is skipped, since rules such as :first-child are not limited to items.
      if (!Line.starts_with("li")) continue;
      // The style follows "li: ", four characters.
      const std::string Style = Line.substr(4);
      Colours += Colours.empty() ? "" : " ";
      // Any other style, "-" included, passes through unchanged, so an unexpected one shows up in
      // the failure.
      Colours += Style == "color=#ff0000" ? "red" : Style == "color=#0000ff" ? "blue" : Style;
    }
    EXPECT_EQ(Colours, C.Expected) << C.Sheet;
  }
}

// Rules are looked up by the features the open elements have while these are few, and walked
// when they are many: a rule needing the outermost of many ancestors' classes still applies,
// and so it does again once those ancestors close.
TEST(Cascade, RulesReachAncestorsHoweverManyTheirFeatures) {
  // Forty nested divs, c0 outermost to c39 innermost, hold the first paragraph.
  std::string Markup;
  for (int I = 0; I < 40; ++I) Markup += "<div class=c" + std::to_string(I) + ">";
  Markup += "<p id=in></p>";
  // Stops before 0, closing c39 to c1 and leaving c0 open. The second paragraph thus has c0 as its
  // only classed ancestor, and rules that need c20 or c39 must stop applying to it.
  for (int I = 39; I > 0; --I) Markup += "</div>";
  Markup += "<p id=out></p>";
  // In the last case both classes are among the first paragraph's ancestors, but c3 lies outside
  // c7, so the order of nesting has to be checked as well as the presence of the classes.
  const struct {
    const char* Sheet;
    const char* In;
    const char* Out;
  } Cases[] = {
      {".c0 p { color: red }", "color=#ff0000", "color=#ff0000"},
      {"div.c39 > p { color: red }", "color=#ff0000", "-"},
      {".c0 .c20 p { color: red }", "color=#ff0000", "-"},
      {".c7 .c3 p { color: red }", "-", "-"},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(StyleOf(C.Sheet, Markup, "p#in"), C.In) << C.Sheet;
    EXPECT_EQ(StyleOf(C.Sheet, Markup, "p#out"), C.Out) << C.Sheet;
  }
}

// FrameWidth combines width and style: 2px with no style is 0, as the initial style is none, and a
// style with no width gets the medium 3. A later "hidden" turns a 2px solid border off without
// touching its width.
TEST(Cascade, ATablesFrameNeedsABorderStyle) {
  const struct {
    const char* Sheet;
    double Frame;
  } Cases[] = {
      {"table { border: 2px solid }", 2},
      {"table { border: thick double red }", 5},
      {"table { border-width: 2px }", 0},
      {"table { border-style: solid }", 3},
      {"table { border: 2px solid } table { border-style: hidden }", 0},
      {"", 0},
  };
  for (const auto& C : Cases) {
    // Set and stack are made anew for each case, so that no sheet carries over into the next.
    TStyleSet Styles({});
    Styles.AddSheet(std::make_shared<const TStyleSheet>(ParseStyleSheet(C.Sheet)));
    TStyleStack Stack(Styles);
    EXPECT_EQ(Stack.Open("table", {}).FrameWidth(), C.Frame) << C.Sheet;
  }
}

// Open returns a reference, and callers may hold it while descendants open. A thousand nested
// spans would make storage that moves its elements as it grows reallocate many times, leaving
// Outer dangling.
TEST(Cascade, AnOpenElementsStyleStaysWhereItIs) {
  TStyleSet Styles({});
  Styles.AddSheet(std::make_shared<const TStyleSheet>(ParseStyleSheet("p { color: red }")));
  TStyleStack Stack(Styles);
  const TComputedStyle& Outer = Stack.Open("p", {});
  for (int I = 0; I < 1000; ++I) Stack.Open("span", {});
  EXPECT_EQ(Outer.Color, RGB(255, 0, 0));
  // The colour must also still be marked as declared on the p itself, which the value alone does
  // not show.
  EXPECT_TRUE(Outer.IsSpecified(TCssProperty::Color));
}

}  // namespace
}  // namespace vellora
