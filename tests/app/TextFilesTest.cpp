// The plain text of the export, line by line.
#include "app/Simplefm/TextFiles.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

TEST(TextFilesTest, PlainTextDropsMarkupAndKeepsEveryLineWhole) {
  const std::string Long(10000, 'x');
  struct TCase {
    std::string Html, Text;
  };
  const TCase Cases[] = {
      {"<b>Hello</b> world", "Hello world\r\n"},
      // A tag across a line end takes the end of one line and the start of the next.
      {"one <A\nHREF=\"x.htm\">two", "one \r\ntwo\r\n"},
      {"a > b", "a  b\r\n"},
      {"", ""},
      {Long, Long + "\r\n"},
      {"<P>" + Long + "<BR>" + Long, Long + Long + "\r\n"},
      // Every kind of line end; a break at the end starts no further line, blank lines stay.
      {"a\r\nb\rc\nd\r\n", "a\r\nb\r\nc\r\nd\r\n"},
      {"<HTML>\n\n<BODY>\n", "\r\n\r\n\r\n"},
      {"\r\r\n", "\r\n\r\n"},
      // Entities stay as written; an unclosed tag runs to the end.
      {"&amp; &lt;tag&gt; <B", "&amp; &lt;tag&gt; \r\n"},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Html.substr(0, 40));
    EXPECT_EQ(PlainText(C.Html), C.Text);
  }
}

TEST(TextFilesTest, StripTagsCarriesTheStateInsideATag) {
  bool InTag = true;
  EXPECT_EQ(StripTags("still in> out <in", InTag), " out ");
  EXPECT_TRUE(InTag);
  EXPECT_EQ(StripTags("", InTag), "");
  EXPECT_TRUE(InTag);
  EXPECT_EQ(StripTags(">", InTag), "");
  EXPECT_FALSE(InTag);
}

}  // namespace
}  // namespace vellora
