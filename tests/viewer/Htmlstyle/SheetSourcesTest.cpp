/*
 * Runs the sheet cache, the import walk and the URL resolver, the first two against real files in
 * a temporary directory made for each test. Styled shows the usual path: the cache loads a sheet,
 * AddSheetAndImports puts it and its imports into a style set, and the computed style of a single
 * P tells which declarations won. The tests about loading ask the cache directly and compare the
 * sheets it returns.
 */
#include "viewer/Htmlstyle/SheetSources.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TempDir.h"
#include "tests/viewer/Htmlstyle/StyleFixture.h"

namespace vellora {
namespace {

class SheetSources : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir = testing_support::MakeTempDir("vellora-sheets").string();
    // A fatal failure here keeps the test body from running, so no file is written to a path built
    // on an empty Dir.
    ASSERT_FALSE(Dir.empty());
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }

  std::string Write(const std::string& Name, const std::string& Text) {
    const std::string Path = Dir + "/" + Name;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before a Load can read it.
    std::ofstream(Path, std::ios::binary) << Text;
    return Path;
  }

  // The styles of a <p> under the sheet in file Name and what it imports.
  std::string Styled(const std::string& Name, TMedium Medium = TMedium::Screen) {
    TStyleSet Set({Medium, 800, 16});
    const std::string Path = Dir + "/" + Name;
    AddSheetAndImports(Set, Cache.Load(Path), {}, Path, Dir, Cache);
    return StyleDump(Set, "<p>");
  }

  std::string Dir;
  TSheetCache Cache;
};

TEST_F(SheetSources, ASheetIsParsedOnceWhileItsFileStaysTheSame) {
  const std::string Path = Write("a.css", "p { color: red }");
  const auto First = Cache.Load(Path);
  ASSERT_NE(First, nullptr);
  EXPECT_EQ(Cache.Load(Path), First);
  // The same file under another spelling of its path. The rule count is checked, not whether the
  // cached object is shared.
  EXPECT_EQ(Cache.Load(Dir + "/../" + std::filesystem::path(Dir).filename().string() + "/a.css")
                ->Rules.size(),
            1u);

  // The text grows from 16 to 36 bytes, so the file differs in size even if both writes get the
  // same time stamp.
  Write("a.css", "p { color: blue } p { color: green }");
  const auto Second = Cache.Load(Path);
  ASSERT_NE(Second, nullptr);
  EXPECT_NE(Second, First);
  EXPECT_EQ(Second->Rules.size(), 2u);
  EXPECT_EQ(First->Rules.size(), 1u);  // a document styled with the old one keeps it
}

TEST_F(SheetSources, WhatIsNoRegularFileIsRefused) {
  // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero has no end, so
  // a loader that just opened and read these would hang. The large file is a regular one, refused
  // for being one byte over MaxSheetBytes; ftruncate gives it that size without writing data.
  ASSERT_EQ(mkfifo((Dir + "/fifo.css").c_str(), 0600), 0);
  const std::string Large = Dir + "/large.css";
  const int Fd = open(Large.c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(Fd, 0);
  ASSERT_EQ(ftruncate(Fd, static_cast<off_t>(MaxSheetBytes) + 1), 0);
  close(Fd);
  for (const std::string& Path :
       {Dir + "/fifo.css", std::string("/dev/zero"), Dir, Dir + "/missing.css", Large})
    EXPECT_EQ(Cache.Load(Path), nullptr) << Path;
}

TEST_F(SheetSources, ImportsComeBeforeTheSheetInTheirOrderAndMedia) {
  Write("a.css",
        "@import 'b.css' print; @import url(sub/c.css); @import url(http://x/y.css);"
        "p { color: red }");
  Write("b.css", "p { color: blue; text-align: center }");
  std::filesystem::create_directory(Dir + "/sub");
  Write("sub/c.css",
        "@import '../a.css'; @import 'c.css'; @import 'd.css';"
        "p { color: green; font-weight: bold }");
  Write("sub/d.css", "p { font-style: italic }");
  // Later sheets win: d gives italic, c bold and green, and a, added last, turns the colour red.
  // The imports of a.css and c.css inside c.css are cycles that must end. The centring from b.css
  // shows in print alone.
  EXPECT_EQ(Styled("a.css"), "p: color=#ff0000 font-weight=700 font-style=italic\n");
  EXPECT_EQ(Styled("a.css", TMedium::Print),
            "p: color=#ff0000 font-weight=700 font-style=italic text-align=center\n");
}

TEST_F(SheetSources, ImportChainsAreBounded) {
  // Sheet dI imports d(I+1) and styles "p.c.c..." with I classes, so the deepest sheet read
  // wins: d0 and the MaxImportDepth - 1 below it, d7.
  for (int I = 0; I < 12; ++I) {
    // An imported sheet comes before its importer, so with equal selectors d0 would win. Repeating
    // ".c" matches the same element with a higher specificity, which lets d7 with its 8px win
    // instead.
    std::string Selector = "p";
    for (int C = 0; C < I; ++C) Selector += ".c";
    Write("d" + std::to_string(I) + ".css", "@import 'd" + std::to_string(I + 1) + ".css'; " +
                                                Selector +
                                                " { font-size: " + std::to_string(I + 1) + "px }");
  }
  TStyleSet Set({TMedium::Screen, 800, 16});
  AddSheetAndImports(Set, Cache.Load(Dir + "/d0.css"), {}, Dir + "/d0.css", Dir, Cache);
  EXPECT_EQ(StyleDump(Set, "<p class=c>"), "p: font-size=8px\n");

  std::string Wide;
  // The sheet imports itself 100 times. A limit on depth alone would still let the work grow a
  // hundredfold with each level.
  for (int I = 0; I < 100; ++I) Wide += "@import 'w.css';";
  Write("w.css", Wide + "p { color: red }");
  EXPECT_EQ(Styled("w.css"), "p: color=#ff0000\n");
}

TEST(ResolveLocalSheet, LocalNamesOnly) {
  const struct {
    const char* Url;
    const char* Expected;
  } Cases[] = {
      {"a.css", "/doc/a.css"},
      {"sub/a.css?v=3#x", "/doc/sub/a.css"},
      {"/abs/a.css", "/abs/a.css"},
      {"file:///abs/a.css", "/abs/a.css"},
      {"file:a.css", "/doc/a.css"},
      {"my%20sheet.css", "/doc/my sheet.css"},
      {"bad%00.css", ""},
      {"http://host/a.css", ""},
      {"https://host/a.css", ""},
      {"//host/a.css", ""},
      {"file://host/a.css", ""},
      {"data:text/css,p{}", ""},
      {"", ""},
  };
  // An empty result means refused. Query and fragment are cut off before the path is joined to the
  // base, %20 is decoded, and a leading "//" names a host, unlike the single slash of an absolute
  // path.
  for (const auto& C : Cases) EXPECT_EQ(ResolveLocalSheet(C.Url, "/doc"), C.Expected) << C.Url;
}

}  // namespace
}  // namespace vellora
