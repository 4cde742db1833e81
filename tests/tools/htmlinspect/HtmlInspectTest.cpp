// htmlinspect as people and scripts run it: output format and exit status.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Outcome {
  std::string Out;
  int Status;
};

Outcome Inspect(const std::string& Args) {
  const std::string Command = std::string(HTMLINSPECT) + " " + Args + " 2>/dev/null";
  FILE* Pipe = ::popen(Command.c_str(), "r");
  Outcome R{"", -1};
  std::array<char, 4096> Buffer;
  size_t N;
  while ((N = std::fread(Buffer.data(), 1, Buffer.size(), Pipe)) > 0) R.Out.append(Buffer.data(), N);
  const int Raw = ::pclose(Pipe);
  R.Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
  return R;
}

const std::string Fixtures = std::string(VELLORA_FIXTURES) + "/tokens/";

TEST(HtmlInspectTokens, PrintsTheTokenStream) {
  const Outcome R = Inspect("tokens " + Fixtures + "heading.htm");
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(R.Out, "H level=2\n  ALIGN number=0 text=\"center\"\nText \"x\"\n/H level=2\nEndOfInput\n");
}

TEST(HtmlInspectTokens, PreKeepsBlanks) {
  EXPECT_EQ(Inspect("tokens " + Fixtures + "pre.htm").Out, "PRE\nText \"a b\"\n/PRE\nEndOfInput\n");
  EXPECT_EQ(Inspect("tokens --pre " + Fixtures + "pre.htm").Out,
            "PRE\nText \"a  b\"\n/PRE\nEndOfInput\n");
}

TEST(HtmlInspectTokens, ParseErrorIsTheLastLineAndStatusOne) {
  const Outcome R = Inspect("tokens " + Fixtures + "open-comment.htm");
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Out, "Text \"a\"\nEParseError: Open Comment at End of HTML File\n");
}

TEST(HtmlInspectTokens, MissingFileAndBadUsageGiveStatusTwo) {
  EXPECT_EQ(Inspect("tokens " + Fixtures + "no-such-file.htm").Status, 2);
  EXPECT_EQ(Inspect("tokens").Status, 2);
  EXPECT_EQ(Inspect("frobnicate x").Status, 2);
}

}  // namespace
