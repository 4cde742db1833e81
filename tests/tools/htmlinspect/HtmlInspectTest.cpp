// htmlinspect as people and scripts run it: output format and exit status.

#include <gtest/gtest.h>

#include <string>

#include "tests/tools/htmlinspect/RunInspect.h"

namespace {

using vellora::testing_support::Inspect;
using vellora::testing_support::Outcome;

const std::string Fixtures = std::string(VELLORA_FIXTURES) + "/tokens/";

TEST(HtmlInspectTokens, PrintsTheTokenStream) {
  const Outcome R = Inspect("tokens " + Fixtures + "heading.htm");
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(R.Out, "H level=2\n  ALIGN number=0 text=\"center\"\nText \"x\"\n/H level=2\nEndOfInput\n");
}

// Without --pre the two blanks print as one, even between the PRE tags: the tag alone does not
// switch the mode, the option does.
TEST(HtmlInspectTokens, PreKeepsBlanks) {
  EXPECT_EQ(Inspect("tokens " + Fixtures + "pre.htm").Out, "PRE\nText \"a b\"\n/PRE\nEndOfInput\n");
  EXPECT_EQ(Inspect("tokens --pre " + Fixtures + "pre.htm").Out,
            "PRE\nText \"a  b\"\n/PRE\nEndOfInput\n");
}

// Text read before the error is still printed, and the error line takes the place of EndOfInput.
TEST(HtmlInspectTokens, ParseErrorIsTheLastLineAndStatusOne) {
  const Outcome R = Inspect("tokens " + Fixtures + "open-comment.htm");
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Out, "Text \"a\"\nEParseError: Open Comment at End of HTML File\n");
}

// A UTF-8 page shows its text in the engine's Windows-1252: a byte a character.
TEST(HtmlInspectTokens, Utf8ArrivesAsUnicode) {
  const std::string Page = std::string(VELLORA_FIXTURES) + "/charsets/utf8.htm";
  EXPECT_EQ(
      Inspect("tokens " + Page).Out,
      "P\nText \"caf\\xe9 \\x93na\\xefve\\x94 \\x97 10 \\x80\\x85 \\u{2192}\"\n/P\nEndOfInput\n");
  // The 22 counts characters, not UTF-8 bytes: 4 for the first word, 7 for the quoted one with its
  // quotes, 1 dash, 2 digits, 2 for \x80\x85, 1 arrow and 5 blanks.
  EXPECT_NE(Inspect("layout " + Page).Out.find(" pos=0 len=22 "), std::string::npos);
}

// Status 2 means the command could not run at all, unlike the 1 of a parse error.
TEST(HtmlInspectTokens, MissingFileAndBadUsageGiveStatusTwo) {
  EXPECT_EQ(Inspect("tokens " + Fixtures + "no-such-file.htm").Status, 2);
  EXPECT_EQ(Inspect("tokens").Status, 2);
  EXPECT_EQ(Inspect("frobnicate x").Status, 2);
}

}  // namespace
