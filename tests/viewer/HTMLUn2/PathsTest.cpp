#include <gtest/gtest.h>

#include <string>

#include "viewer/HTMLUn2/Paths.h"

namespace vellora {
namespace {

TEST(LinkToDosPath, Table) {
  struct Case {
    const char* Name;
    const char* Expected;
  };
  const Case Cases[] = {
      {"file:///C|/Docs/Index.HTML", "c:\\docs\\index.htm"},
      {"file://C|/Docs/a.htm", "c:\\docs\\a.htm"},
      {"sub/page.html", "sub\\page.htm"},
      {"Page.Html", "Page.Htm"},
      {"a.html.html", "a.htm.html"},
      {"A.HTML", "A.HTM"},
      // Without a slash nothing else changes: case, backslashes, prefix and bars stay.
      {"FILE:C|\\Docs\\Readme.TXT", "FILE:C|\\Docs\\Readme.TXT"},
      // Another scheme is kept, lower-cased, and so names no file.
      {"HTTP://Host/Index.html", "http:\\\\host\\index.htm"},
      // Only the first file:/// goes.
      {"file:///a/file:///b", "a\\file:\\\\\\b"},
      // Windows-1252 capitals are lowered along with the name.
      {"\xC4RGER/\xC9T\xC9.gif", "\xE4rger\\\xE9t\xE9.gif"},
      {"", ""},
  };
  for (const Case& C : Cases) EXPECT_EQ(LinkToDosPath(C.Name), C.Expected) << C.Name;
}

TEST(DecodePercent, Table) {
  struct Case {
    const char* Name;
    std::string Expected;
  } Cases[] = {
      {"read%20me.txt", "read me.txt"},
      {"%C3%A9t%c3%a9.htm", "\xC3\xA9t\xC3\xA9.htm"},
      {"100%25.htm", "100%.htm"},
      {"50%.htm", "50%.htm"},
      {"a%2", "a%2"},
      {"%zz%2G", "%zz%2G"},
      {"nul%00.htm", "nul%00.htm"},
      {"", ""},
  };
  for (const Case& C : Cases) EXPECT_EQ(DecodePercent(C.Name), C.Expected) << C.Name;
}

TEST(LinkToDosPath, ResultIsCutTo255) {
  const std::string Long = "dir/" + std::string(300, 'X') + ".html";
  const std::string Result = LinkToDosPath(Long);
  EXPECT_EQ(Result, "dir\\" + std::string(251, 'x'));
}

}  // namespace
}  // namespace vellora
