/*
 * Checks which media queries hold for a given medium and width, first on query lists alone and
 * then on @media blocks inside a sheet. A list is parsed once and can be matched against any
 * number of contexts; whether it depends on the width is asked of the list itself, without a
 * context. In a sheet, the blocks whose queries hold add their rules to the ordinary cascade, so
 * the tests read the outcome from the style of a paragraph.
 */
#include "viewer/Htmlstyle/MediaQueries.h"

#include <gtest/gtest.h>

#include "tests/viewer/Htmlstyle/StyleFixture.h"

namespace vellora {
namespace {

// An em counts 16 pixels here, so 40em is 640: the screen of 400 is within it, while the screen of
// 800 and the print width of 700 are not.
TEST(MediaQueries, TypesAndWidthsAgainstTheMediumAndWidth) {
  const TMediaContext Screen800{TMedium::Screen, 800, 16};
  const TMediaContext Screen400{TMedium::Screen, 400, 16};
  const TMediaContext Print{TMedium::Print, 700, 16};
  // A feature that is not known differs from one that is false. Negating "(prefers-color-scheme:
  // dark)" gives true, but negating "(orientation: landscape)" still matches nothing. Parts
  // between commas are judged separately, so the same unknown feature before ", print" leaves
  // print working. A width without a unit is malformed: it matches nowhere and does not count as
  // depending on the width.
  const struct {
    const char* Query;
    bool OnScreen800, OnScreen400, InPrint, DependsOnWidth;
  } Cases[] = {
      {"", true, true, true, false},
      {"all", true, true, true, false},
      {"screen", true, true, false, false},
      {"PRINT", false, false, true, false},
      {"screen, print", true, true, true, false},
      {"tv", false, false, false, false},
      {"tv, print", false, false, true, false},
      {"not print", true, true, false, false},
      {"only screen", true, true, false, false},
      {"(min-width: 600px)", true, false, true, true},
      {"(max-width: 40em)", false, true, false, true},
      {"screen and (max-width: 500px)", false, true, false, true},
      {"screen and (min-width: 30em) and (max-width: 60em)", true, false, false, true},
      {"not screen and (min-width: 600px)", false, true, true, true},
      {"(width: 800px)", true, false, false, true},
      {"only screen and (max-device-width: 480px)", false, true, false, true},
      {"(prefers-color-scheme: light)", true, true, true, false},
      {"(prefers-color-scheme: dark)", false, false, false, false},
      {"not all and (prefers-color-scheme: dark)", true, true, true, false},
      {"(orientation: landscape)", false, false, false, false},
      {"not all and (orientation: landscape)", false, false, false, false},
      {"(orientation: landscape), print", false, false, true, false},
      {"screen and", false, false, false, false},
      {"(min-width: 600)", false, false, false, false},
      {"not (min-width: 1px)", false, false, false, false},
      {"(color)", true, true, true, false},
  };
  for (const auto& C : Cases) {
    const TMediaList List = TMediaList::Parse(std::string_view(C.Query));
    EXPECT_EQ(List.Matches(Screen800), C.OnScreen800) << C.Query;
    EXPECT_EQ(List.Matches(Screen400), C.OnScreen400) << C.Query;
    EXPECT_EQ(List.Matches(Print), C.InPrint) << C.Query;
    EXPECT_EQ(List.DependsOnWidth(), C.DependsOnWidth) << C.Query;
  }
}

TEST(MediaQueries, MediaBlocksInASheetApplyByTheirQueries) {
  // The rules for color have equal specificity, so the last one that applies wins. At 200 on
  // screen red, blue and green all apply and green is left; at 500 the inner block fails and blue
  // is left. In print at 200 the width would fit, but the medium rules out the screen block and,
  // with it, the one nested inside. The closing font-weight rule shows that parsing goes on
  // properly after the two malformed queries.
  const char* Sheet =
      "p { color: red }"
      "@media print { p { color: black } }"
      "@media screen and (max-width: 600px) { p { color: blue }"
      "  @media (max-width: 300px) { p { color: green } } }"
      "@media (nonsense) { p { color: white } } @media screen 3 { p { color: white } }"
      "p { font-weight: bold }";
  const struct {
    TMediaContext Context;
    const char* Expected;
  } Cases[] = {
      {{TMedium::Screen, 800, 16}, "color=#ff0000 font-weight=700"},
      {{TMedium::Screen, 500, 16}, "color=#0000ff font-weight=700"},
      {{TMedium::Screen, 200, 16}, "color=#008000 font-weight=700"},
      {{TMedium::Print, 200, 16}, "color=#000000 font-weight=700"},
  };
  for (const auto& C : Cases) EXPECT_EQ(StyleOf(Sheet, "<p>", "p", C.Context), C.Expected);
  // One block that tests the width is enough to make the whole sheet depend on it.
  EXPECT_TRUE(ParseStyleSheet(Sheet).DependsOnWidth());
  EXPECT_FALSE(ParseStyleSheet("@media print { p { color: red } }").DependsOnWidth());
}

}  // namespace
}  // namespace vellora
