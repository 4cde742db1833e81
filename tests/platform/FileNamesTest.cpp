/*
 * Checks how DOS and Unix style names are split into parts, made absolute, and matched to real
 * files whose letter case may differ. The splitting test works on strings alone. The others share
 * a fixture that builds a small mixed-case tree and makes its root the current directory, so
 * relative names lead into it and expected results are built from the same root.
 */
#include "platform/FileNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempDir.h"

namespace vellora {
namespace {

namespace fs = std::filesystem;

// The path runs through the last backslash, slash or colon, and the extension starts at the last
// dot after it. So "docs\sub/a.tar.gz" gives ".gz", while the dot in "dir.x\readme" belongs to the
// directory and gives none.
TEST(FileNamesTest, PartsTakeEverySeparator) {
  struct Case {
    const char* Name;
    const char* Path;
    const char* File;
    const char* Ext;
  };
  const Case Cases[] = {
      {"C:\\DOCS\\INDEX.HTM", "C:\\DOCS\\", "INDEX.HTM", ".HTM"},
      {"C:INDEX.HTM", "C:", "INDEX.HTM", ".HTM"},
      {"/home/user/page.html", "/home/user/", "page.html", ".html"},
      {"docs\\sub/a.tar.gz", "docs\\sub/", "a.tar.gz", ".gz"},
      {"dir.x\\readme", "dir.x\\", "readme", ""},
      {"plain", "", "plain", ""},
      {"C:\\DOCS\\", "C:\\DOCS\\", "", ""},
      {"", "", "", ""},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(ExtractFilePath(C.Name), C.Path) << C.Name;
    EXPECT_EQ(ExtractFileName(C.Name), C.File) << C.Name;
    EXPECT_EQ(ExtractFileExt(C.Name), C.Ext) << C.Name;
  }
}

// The file tree and the current directory of one test; the directory is restored after.
class FileNamesHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Saved = fs::current_path();
    Root = testing_support::MakeTempDir("vellora-names");
    fs::create_directories(Root / "Docs" / "Sub");
    Touch(Root / "Docs" / "Index.htm");
    Touch(Root / "Docs" / "Sub" / "Page.html");
    Touch(Root / "Docs" / "Sub" / "notes.TXT");
    fs::current_path(Root);
  }
  void TearDown() override {
    // Leave the tree before deleting it, or the process would be left in a removed directory.
    fs::current_path(Saved);
    fs::remove_all(Root);
  }
  // The temporary stream closes at the end of the statement, so the file is complete on return.
  static void Touch(const fs::path& P) { std::ofstream(P) << "x"; }
  std::string Host(const std::string& Relative) const { return (Root / Relative).string(); }

  fs::path Saved;
  fs::path Root;
};

TEST_F(FileNamesHostTest, ExpandIsTextualAndAbsolute) {
  EXPECT_EQ(ExpandFileName("C:\\a\\..\\b\\.\\C.HTM"), "/b/C.HTM");
  EXPECT_EQ(ExpandFileName("\\x\\\\y\\"), "/x/y/");
  EXPECT_EQ(ExpandFileName("C:"), "/");
  // Parent steps beyond the root are dropped. Ten of them suffice only while the temporary
  // directory is at most ten levels deep.
  EXPECT_EQ(ExpandFileName("..\\..\\..\\..\\..\\..\\..\\..\\..\\.."), "/");
  EXPECT_EQ(ExpandFileName("docs\\NoSuch.htm"), Host("docs/NoSuch.htm"));
  EXPECT_EQ(ExpandFileName(""), Root.string());
}

TEST_F(FileNamesHostTest, ResolveMatchesExactThenIgnoringCase) {
  const std::string Index = Host("Docs/Index.htm");
  EXPECT_EQ(ResolveFileName(Index), Index);
  EXPECT_EQ(ResolveFileName("DOCS\\INDEX.HTM"), Index);
  EXPECT_EQ(ResolveFileName("docs/sub/../index.htm"), Index);
  // A drive stands for the root, so a whole DOS path reaches the same file.
  EXPECT_EQ(ResolveFileName("C:" + ExpandFileName("docs\\index.htm")), Index);
  EXPECT_EQ(ResolveFileName("DOCS\\SUB\\NOTES.txt"), Host("Docs/Sub/notes.TXT"));
  EXPECT_EQ(ResolveFileName("docs\\sub\\"), Host("Docs/Sub/"));
}

TEST_F(FileNamesHostTest, HtmFindsHtmlOnlyWhenMissing) {
  EXPECT_EQ(ResolveFileName("docs\\sub\\PAGE.HTM"), Host("Docs/Sub/Page.html"));
  // Now a name differing only in case exists with the asked extension, and it wins over Page.html.
  Touch(Root / "Docs" / "Sub" / "page.htm");
  EXPECT_EQ(ResolveFileName("docs\\sub\\PAGE.HTM"), Host("Docs/Sub/page.htm"));
  // Only the last component, and only for ".htm".
  EXPECT_EQ(ResolveFileName("docs\\sub\\notes.ht"), "");
  EXPECT_EQ(ResolveFileName("docs.htm\\index.htm"), "");
}

TEST_F(FileNamesHostTest, MissingNamesAndDirectories) {
  EXPECT_EQ(ResolveFileName("docs\\nothere.htm"), "");
  EXPECT_EQ(ResolveFileName("nodir\\index.htm"), "");
  EXPECT_EQ(ResolveFileName("docs\\index.htm\\more"), "");
  EXPECT_TRUE(FileExists("docs\\index.htm"));
  // A directory resolves to a name but does not count as a file.
  EXPECT_FALSE(FileExists("docs\\sub"));
  EXPECT_FALSE(FileExists("docs\\nothere.htm"));
  EXPECT_FALSE(FileExists(""));
}

TEST_F(FileNamesHostTest, CaseTiesGoToTheFirstInByteOrder) {
  Touch(Root / "Docs" / "TWIN.htm");
  Touch(Root / "Docs" / "twin.htm");
  // Neither spelling matches exactly, so byte order decides: 'T' (0x54) comes before 't' (0x74).
  EXPECT_EQ(ResolveFileName("docs\\Twin.HTM"), Host("Docs/TWIN.htm"));
  EXPECT_EQ(ResolveFileName("docs\\twin.htm"), Host("Docs/twin.htm"));
}

}  // namespace
}  // namespace vellora
