/*
 * Checks which elements a selector picks and what specificity it gets. The matching tests turn the
 * selector into a one-rule sheet that sets a red colour, style the fixed document with it and read
 * the ids of the red elements back from the style dump. A rule that was dropped and one that
 * matches nothing both come back as an empty string. The specificity test goes round the document:
 * it tokenizes the selector itself and hands the tokens to ParseSelectorList.
 */
#include "viewer/Htmlstyle/Selectors.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/viewer/Htmlstyle/StyleFixture.h"

namespace vellora {
namespace {

// Each element carries an id, because Matching reports elements by id. The variations tell
// selectors apart: a1 has an HREF and a2 does not, so one of them is a link, and s1 is a child of
// p3 while s2 sits one level deeper, so "p > span" and "p span" differ.
constexpr const char* Document = R"(
<html id=html><body id=body class="page">
  <div id=nav class="menu side">
    <ul id=ul>
      <li id=li1 class=item><a id=a1 href="x.htm">one</a></li>
      <li id=li2 class="item on"><a id=a2 name=n>two</a></li>
      <li id=li3 lang=en-US title="a b c" data-x="pre-mid-suf"></li>
      <li id=li4 class=item></li>
    </ul>
  </div>
  <h1 id=h1></h1>
  <p id=p1 class=first></p>
  <p id=p2></p>
  <p id=p3><span id=s1></span><em id=em1><span id=s2></span></em></p>
  <img id=img1 src=a.png>
</body></html>)";

// The ids of the elements the selector gives a colour, in document order.
std::string Matching(const std::string& Selector) {
  std::istringstream Lines(StyleDump(Selector + " { color: red }", Document));
  std::string Out;
  for (std::string Line; std::getline(Lines, Line);) {
    // Elements that merely inherit the red are not counted: their line does not show it, so "li"
    // gives the four items without the links inside them.
    if (Line.find("color=#ff0000") == std::string::npos) continue;
    // The first '#' is the one in the label "li#li1: ...". Without an id it would be the colour's
    // '#', which lies after the colon.
    const size_t Hash = Line.find('#'), Colon = Line.find(':');
    Out += (Out.empty() ? "" : " ") + Line.substr(Hash + 1, Colon - Hash - 1);
  }
  return Out;
}

TEST(Selectors, SimpleSelectorsMatch) {
  const struct {
    const char* Selector;
    const char* Expected;
  } Cases[] = {
      {"li", "li1 li2 li3 li4"},
      {"LI", "li1 li2 li3 li4"},
      {"#nav", "nav"},
      {".item", "li1 li2 li4"},
      {"li.item.on", "li2"},
      {"*.menu", "nav"},
      {"*|h1, |img", "h1 img1"},
      {"[lang]", "li3"},
      {"[class=item]", "li1 li4"},
      {"[class~=on]", "li2"},
      {"[lang|=en]", "li3"},
      {"[lang|=en-US]", "li3"},
      {"[lang|=e]", ""},
      {"[data-x^=pre]", "li3"},
      {"[data-x$=suf]", "li3"},
      {"[data-x*=mid]", "li3"},
      {"[data-x*='']", ""},
      {"[title~='a b']", ""},
      {"[TITLE~=b]", "li3"},
      {"[lang=EN-us i]", "li3"},
      {"[lang=EN-us]", ""},
      {"[href]", "a1"},
      {"a:link", "a1"},
      {"a:visited, li:hover, li:last-child, p::before, p:after", ""},
      {":root", "html"},
      {"li:first-child", "li1"},
      {"p:first-of-type, span:first-of-type", "p1 s1 s2"},
      {"li:nth-child(2n+1)", "li1 li3"},
      {"li:nth-child(even)", "li2 li4"},
      {"li:nth-child(-n+2)", "li1 li2"},
      {"li:nth-child( 3 )", "li3"},
      {"li:nth-child(n+3)", "li3 li4"},
      {"li:not(.item)", "li3"},
      {"ul > :not(li)", ""},
      {"p:not(#p1):not(#p3)", "p2"},
  };
  for (const auto& C : Cases) EXPECT_EQ(Matching(C.Selector), C.Expected) << C.Selector;
}

TEST(Selectors, CombinatorsMatch) {
  const struct {
    const char* Selector;
    const char* Expected;
  } Cases[] = {
      {"div a", "a1 a2"},
      {"body a", "a1 a2"},
      {"ul > a", ""},
      {"li > a", "a1 a2"},
      {"h1 + p", "p1"},
      {"h1 ~ p", "p1 p2 p3"},
      {"h1 + p + p", "p2"},
      {"li + li + li", "li3 li4"},
      {"li.item ~ li:not(.item)", "li3"},
      {"div li + li a", "a2"},
      {"p span", "s1 s2"},
      {"p > span", "s1"},
      {"p > em span", "s2"},
      {"body > p ~ img", "img1"},
      {".page p > span", "s1"},
      {"html body div ul li a", "a1 a2"},
      {"div > ul > li > a", "a1 a2"},
      {"p span, h1", "h1 s1 s2"},
  };
  for (const auto& C : Cases) EXPECT_EQ(Matching(C.Selector), C.Expected) << C.Selector;
}

TEST(Selectors, AnInvalidSelectorDropsTheWholeRule) {
  // Several of these lists also hold a good selector. "li:unknown, p" would give p1 p2 p3 if just
  // the bad part were dropped.
  for (const char* Selector :
       {"li, ", "li,,p", "> li", "li >", "li > > a", "li:unknown, p", "p::", "li:nth-child(x)",
        "li:not(p a)", "li:not(:not(p))", "#1x", "li..a", "[=x]", "[a=]", "[a b]", "li:is(p)",
        "p:nth-child(2n+)", "a[href=x y]"})
    EXPECT_EQ(Matching(Selector), "") << Selector;
}

// Ids count from bit 20, classes, attributes and pseudo-classes from bit 10, types from bit 0.
// "#nav .item a" is 1048576 + 1024 + 1 = 1049601. A :not() adds what its argument counts and
// nothing for itself.
TEST(Selectors, SpecificityCountsIdsClassesAndTypes) {
  const struct {
    const char* Selector;
    uint32_t Expected;
  } Cases[] = {
      {"*", 0},
      {"li", 1},
      {"ul li", 2},
      {"li.item", 1 << 10 | 1},
      {"[lang]:first-child", 2 << 10},
      {"#nav .item a", 1 << 20 | 1 << 10 | 1},
      {"li:not(#x)", 1 << 20 | 1},
  };
  for (const auto& C : Cases) {
    TCssTokenizer Tokenizer(C.Selector);
    std::vector<TCssToken> Tokens;
    for (TCssToken T = Tokenizer.Next(); !T.Is(TCssTokenType::EndOfFile); T = Tokenizer.Next())
      Tokens.push_back(T);
    const auto List = ParseSelectorList(Tokens);
    ASSERT_TRUE(List && List->size() == 1) << C.Selector;
    EXPECT_EQ((*List)[0].Specificity, C.Expected) << C.Selector;
  }
}

}  // namespace
}  // namespace vellora
