// The bookmark file's lines: what is listed, what is kept, and what a save gives back.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/Bmmgr/BookmarkFile.h"
#include "platform/WholeFile.h"

namespace vellora {
namespace {

// The first blank ends the path and everything after it is title, further blanks included; %20 in
// the path is read as a blank.
TEST(BookmarkFileTest, LinesSplitAtTheirFirstBlank) {
  struct {
    std::string Line;
    TBookmark Listed;
  } const Cases[] = {
      {"C:\\DOCS\\A.HTM Annual report", {"C:\\DOCS\\A.HTM", "Annual report"}},
      {"/docs/a.htm ", {"/docs/a.htm", ""}},
      {" ", {"", ""}},
      {" Title only", {"", "Title only"}},
      {"/my%20docs/a%20b.htm Two  blanks", {"/my docs/a b.htm", "Two  blanks"}},
      {"/a.htm\tTabbed", {"", ""}},  // no blank: kept, not listed
  };
  for (const auto& Case : Cases) {
    // The same line must read alike with either line ending and with none, as the last line of a
    // file may have.
    for (const char* End : {"\r\n", "\n", ""}) {
      const TBookmarkList List = ParseBookmarks(Case.Line + End);
      // A row without a blank is only checked for listing nothing; its second column is not used.
      if (Case.Line.find(' ') == std::string::npos) {
        EXPECT_TRUE(List.Items.empty()) << Case.Line;
        continue;
      }
      ASSERT_EQ(List.Items.size(), 1u) << Case.Line;
      EXPECT_EQ(List.Items[0], Case.Listed) << Case.Line;
      EXPECT_TRUE(List.Kept.empty()) << Case.Line;
    }
  }
}

TEST(BookmarkFileTest, ASaveWritesEveryBookmarkAndKeepsTheLinesItDidNotUnderstand) {
  const std::string Long = "/long.htm " + std::string(1 << 20, 'x');
  // The explicit length of 11, seven characters and four bytes, carries the NUL into the string.
  // The lone CR further on must not split the line.
  const std::string Binary = std::string("/b.htm \0\x01\x02\xFF", 11) + "garbage\rmore";
  const std::string File = "/a.htm First\r\n" + Long + "\r\n" + Binary + "\r\n" +
                           "NoBlankAtAll\r\n\r\n/c%20d.htm Second\r\n";
  TBookmarkList List = ParseBookmarks(File);
  ASSERT_EQ(List.Items.size(), 2u);
  EXPECT_EQ(List.Items[0], (TBookmark{"/a.htm", "First"}));
  EXPECT_EQ(List.Items[1], (TBookmark{"/c d.htm", "Second"}));
  // The four are the overlong line, the binary one, the one without a blank and the empty one.
  EXPECT_EQ(List.Kept.size(), 4u);
  EXPECT_EQ(FormatBookmarks(List), File);

  // Kept lines stay after the bookmarks they followed; past the last one, they go last.
  List.Items.push_back({"/new file.htm", "New\r\nline"});
  EXPECT_EQ(FormatBookmarks(List), File + "/new%20file.htm New  line\r\n");
  // Kept lines hold their place by the number of bookmarks before them: all four stood after one
  // bookmark, and with the first gone that one is now Second.
  List.Items.erase(List.Items.begin());
  EXPECT_EQ(FormatBookmarks(List), "/c%20d.htm Second\r\n" + Long + "\r\n" + Binary +
                                       "\r\nNoBlankAtAll\r\n\r\n/new%20file.htm New  line\r\n");
}

// The path and its blank take 7 characters, so 248 more reach 255, the longest line still listed.
// One more and the line is only kept, and a save gives it the line ending it lacked.
TEST(BookmarkFileTest, ALineOfMoreThan255CharactersIsKeptWhole) {
  const std::string Fits = "/a.htm " + std::string(248, 'x');
  ASSERT_EQ(Fits.size(), 255u);
  EXPECT_EQ(ParseBookmarks(Fits).Items.size(), 1u);
  const TBookmarkList Over = ParseBookmarks(Fits + "y");
  EXPECT_TRUE(Over.Items.empty());
  EXPECT_EQ(FormatBookmarks(Over), Fits + "y\r\n");
}

// Appending rewrites the older line as well: the single byte E9 comes back as the two bytes C3 A9,
// so the file never holds both encodings.
TEST(BookmarkFileTest, AnOldFileReadsTheSameAndANewLineMakesItUtf8) {
  const std::string Name = ::testing::TempDir() + "vellora-bookmarks.txt";
  ReplaceFile(Name, "/a.htm Caf\xE9\r\n");  // Windows-1252, as the old program wrote it
  TBookmarkList List;
  ReadBookmarkFile(Name, List);
  ASSERT_EQ(List.Items.size(), 1u);
  EXPECT_EQ(List.Items[0], (TBookmark{"/a.htm", "Caf\xC3\xA9"}));
  AppendBookmark(Name, {"/b.htm", "\xD0\x9C\xD0\xB8\xD1\x80"});  // Мир
  std::string Data;
  ASSERT_TRUE(ReadWholeFile(Name, Data));
  EXPECT_EQ(Data, "/a.htm Caf\xC3\xA9\r\n/b.htm \xD0\x9C\xD0\xB8\xD1\x80\r\n");
  std::remove(Name.c_str());
}

}  // namespace
}  // namespace vellora
