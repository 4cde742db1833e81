// The Bookmark menu: its items from the bookmark file, adding the shown page, following a
// bookmark, and a bookmark file that cannot be written.
#include <QAction>
#include <QMenu>

#include "tests/app/WindowFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ReadFile.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

// Compares the visible captions of the Bookmark menu with the file behind them, and follows
// entries by triggering their actions.
class BookmarkMenuTest : public WindowTest {
 protected:
  std::string Bookmarks(const std::string& Text) { return Write("prog/BOOKMARK.TXT", Text); }
  std::string Saved() const {
    return testing_support::ReadFile((Dir / "prog/BOOKMARK.TXT").string());
  }
  // Makes the window and lets it activate, which lists the bookmarks.
  TFM_Vellora& Start() {
    Make();
    ShowActive();
    QApplication::processEvents();
    return *Window;
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> Result;
    for (const QAction* Item : Window->MNU_BookMark->actions()) {
      // Hidden entries are left out here but still count in the indexes that Item() takes.
      if (Item->isVisible()) Result.push_back(Item->text().toStdString());
    }
    return Result;
  }
  // The two commands are 0 and 1 and the separator is 2, so the first bookmark is 3.
  QAction* Item(int Index) const { return Window->MNU_BookMark->actions().at(Index); }
  std::string Shown() const { return Window->Viewer->CurrentFileName(); }
};

const std::vector<std::string> Commands = {"&Add Bookmark", "&Bookmark Manager"};

// The empty text is the separator's; without bookmarks the menu shows no separator, and plain
// Commands is expected.
std::vector<std::string> With(std::vector<std::string> Items) {
  Items.insert(Items.begin(), {"&Add Bookmark", "&Bookmark Manager", ""});
  return Items;
}

// An ampersand is doubled, since Qt would take a single one as a shortcut mark. A line of one
// blank lists as an empty caption, and of twelve bookmarks the first ten are shown.
TEST_F(BookmarkMenuTest, TheMenuListsTheFirstTenBookmarksAfterItsCommands) {
  struct {
    std::string File;
    std::vector<std::string> Menu;
  } const Cases[] = {
      {"", Commands},
      {"Garbage\x01\xFF \r\n\r\nNoBlank\r\n", Commands},
      {"C:\\DOCS\\A.HTM Annual report\r\n", With({"Annual report"})},
      {"/a.htm Tom & Jerry\n \r\n", With({"Tom && Jerry", ""})},
      {"/1 1\r\n/2 2\r\n/3 3\r\n/4 4\r\n/5 5\r\n/6 6\r\n/7 7\r\n/8 8\r\n/9 9\r\n/10 10\r\n"
       "/11 11\r\n/12 12\r\n",
       With({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})},
  };
  for (const auto& Case : Cases) {
    Bookmarks(Case.File);
    Start();
    EXPECT_EQ(Captions(), Case.Menu) << Case.File;
    // Rebuilding must replace the items, not add them a second time.
    Window->GenerateBMList();
    EXPECT_EQ(Captions(), Case.Menu) << "rebuilt: " << Case.File;
  }
  std::filesystem::remove(Dir / "prog/BOOKMARK.TXT");
  Start();
  EXPECT_EQ(Captions(), Commands);
}

TEST_F(BookmarkMenuTest, AddBookmarkAddsTheShownPageToTheFileAndTheMenu) {
  std::filesystem::create_directory(Dir / "my docs");
  const std::string Page = Write("my docs/a page.htm", "<TITLE>A title</TITLE><P>Text");
  // The last line has no line end, so the save has to finish it before the new bookmark; otherwise
  // the two would run together.
  Bookmarks("/other.htm Other\r\nkept_garbage");
  TFM_Vellora& W = Start();
  W.OpenLocation(Page);
  W.AddBookmark1->trigger();
  EXPECT_EQ(Captions(), With({"Other", "A title"}));
  std::string Location = Page;
  // Replaces each blank of the path, also one in the temporary directory's name. The loop ends
  // because %20 holds no blank.
  for (size_t At; (At = Location.find(' ')) != std::string::npos;) Location.replace(At, 1, "%20");
  EXPECT_EQ(Saved(), "/other.htm Other\r\nkept_garbage\r\n" + Location + " A title\r\n");

  // After a restart the bookmark shows the file whose path holds blanks.
  Start().OpenLocation(Write("other.htm", "<P>Other"));
  EXPECT_EQ(Captions(), With({"Other", "A title"}));
  // Item 4 is the second bookmark, "A title"; Other is item 3.
  Item(4)->trigger();
  EXPECT_EQ(Shown(), Page);
  EXPECT_TRUE(Script.Calls().empty());

  // Eleven bookmarks listed past ten until the menu is next rebuilt.
  Bookmarks("/1 1\r\n/2 2\r\n/3 3\r\n/4 4\r\n/5 5\r\n/6 6\r\n/7 7\r\n/8 8\r\n/9 9\r\n/10 10\r\n");
  Start().OpenLocation(Page);
  Window->AddBookmark1->trigger();
  // Two commands, the separator and 11 bookmarks make 14; the rebuild cuts the bookmarks to ten,
  // which makes 13.
  EXPECT_EQ(Captions().size(), 14u);
  EXPECT_EQ(Captions().back(), "A title");
  Window->GenerateBMList();
  EXPECT_EQ(Captions().size(), 13u);
}

// With no page shown, location and description are both empty, and only the blank between them is
// left. Following such an entry shows neither a page nor a message.
TEST_F(BookmarkMenuTest, ABookmarkWithNoDocumentIsALineOfOneBlankThatOpensNothing) {
  std::filesystem::remove(Dir / "prog/BOOKMARK.TXT");
  TFM_Vellora& W = Start();
  W.AddBookmark1->trigger();
  EXPECT_EQ(Saved(), " \r\n");
  EXPECT_EQ(Captions(), With({""}));
  Item(3)->trigger();
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(Script.Calls().empty());
}

TEST_F(BookmarkMenuTest, ABookmarkToAFileThatHasGoneSaysSo) {
  const std::string Gone = (Dir / "gone.htm").string();
  Bookmarks(Gone + " Gone\r\n");
  Start();
  Item(3)->trigger();
  ASSERT_EQ(Script.Calls().size(), 1u);
  // The message gives the file's name without its directory.
  EXPECT_EQ(Script.Calls()[0].Text, "Can't locate file: gone.htm");
}

TEST_F(BookmarkMenuTest, ABookmarkThatCannotBeSavedLeavesFileAndMenuAsTheyWere) {
  // 9 + 100 + 2 = 111 bytes, well above the limit of 32 set below, so a file rewritten with this
  // line in it cannot be completed.
  const std::string Old = "/old.htm " + std::string(100, 'o') + "\r\n";
  const std::string File = Bookmarks(Old);
  TFM_Vellora& W = Start();
  W.OpenLocation(Write("a.htm", "<TITLE>A</TITLE>"));
  {
    // The limit lives in this block alone, around the save and nothing else.
    const testing_support::TFileSizeLimit Limit(32);
    W.AddBookmark1->trigger();
  }
  ASSERT_EQ(Script.Calls().size(), 1u);
  EXPECT_EQ(Script.Calls()[0].Text, "Unable to write to " + File);
  EXPECT_EQ(Saved(), Old);
  EXPECT_EQ(Captions(), With({std::string(100, 'o')}));
  // The bookmark file is the one entry in the directory, so the failed save left no partial file
  // beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir / "prog"), {}), 1);

  // One that is there but cannot be read is not replaced either.
  std::filesystem::remove(File);
  // A directory in place of the file makes reading fail, whatever the user's rights.
  std::filesystem::create_directory(File);
  Script.ClearCalls();
  Start().AddBookmark1->trigger();
  ASSERT_EQ(Script.Calls().size(), 1u);
  EXPECT_EQ(Script.Calls()[0].Text, "Unable to write to " + File);
  EXPECT_TRUE(std::filesystem::is_directory(File));
}

}  // namespace
}  // namespace vellora
