// The bookmark manager: deleting, moving, adding and editing entries, Goto, and Done, which
// alone writes the file.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "app/Bmedit/Bmedit.h"
#include "app/Bmmgr/Bmmgr.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/ReadFile.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

// Drives the manager's own buttons and compares three places: its list widget, the window's
// Bookmarks that it was given, and the file on disk. The first two must change together, the file
// only on Done.
class BookmarkManagerTest : public WindowTest {
 protected:
  // The manager works on the window's Bookmarks, so it goes before the base class clears up.
  void TearDown() override {
    Manager.reset();
    WindowTest::TearDown();
  }
  // The window and its manager, as start-up makes them, over this bookmark file.
  TFM_BMMgr& Start(const std::string& File) {
    Write("prog/BOOKMARK.TXT", File);
    // The previous manager goes before Make builds the next window, for the same reason as in
    // TearDown. The file is already written by then, so the new window finds it.
    Manager.reset();
    Make();
    Manager = std::make_unique<TFM_BMMgr>(Window->Bookmarks);
    Window->BookmarkManager = Manager.get();
    return *Manager;
  }
  std::string Saved() const {
    return testing_support::ReadFile((Dir / "prog/BOOKMARK.TXT").string());
  }
  std::vector<std::string> Listed() const {
    std::vector<std::string> Result;
    for (int I = 0; I < Manager->List_BMS->count(); ++I) {
      Result.push_back(Manager->List_BMS->item(I)->text().toStdString());
    }
    return Result;
  }
  std::vector<std::string> Descriptions() const {
    std::vector<std::string> Result;
    for (const TBookmark& B : Window->Bookmarks.Items) Result.push_back(B.Description);
    return Result;
  }
  // Gives -1 also when a row is current but not selected, which Qt allows, so a lost highlight is
  // noticed.
  int Selected() const {
    const QListWidgetItem* Item = Manager->List_BMS->currentItem();
    return Item && Item->isSelected() ? Manager->List_BMS->currentRow() : -1;
  }
  // Runs Action on the next modal dialog once it is shown.
  static void OnNextDialog(std::function<void(QWidget&)> Action) {
    // The timer fires inside the dialog's own event loop. It must be set before the click that
    // opens the dialog, since that click returns only once the dialog has closed. With no modal
    // dialog up, Action is not run.
    QTimer::singleShot(0, [Action] {
      if (QWidget* Dialog = QApplication::activeModalWidget()) Action(*Dialog);
    });
  }
  std::unique_ptr<TFM_BMMgr> Manager;
};

// Three bookmarks, rows 0 to 2, with a line that is no bookmark after the first.
const std::string ABC = "/a A\r\nkept_line\r\n/b B\r\n/c C\r\n";

TEST_F(BookmarkManagerTest, DeleteAndMoveChangeTheListsButNotTheFile) {
  enum TCommand { Delete, Up, Down };
  // A delete selects the row that took the place of the deleted one, or the new last row (2
  // becomes 1). A move takes the selection along, and does nothing at the end of the list. Select
  // -1 means no choice, and then no button changes anything.
  struct {
    std::string File;
    int Select;
    TCommand Command;
    std::vector<std::string> After;
    int SelectedAfter;
  } const Cases[] = {
      {ABC, 2, Delete, {"A", "B"}, 1},        {ABC, 0, Delete, {"B", "C"}, 0},
      {ABC, -1, Delete, {"A", "B", "C"}, -1}, {"/a A\r\n", 0, Delete, {}, -1},
      {ABC, 0, Up, {"A", "B", "C"}, 0},       {ABC, 2, Up, {"A", "C", "B"}, 1},
      {ABC, 2, Down, {"A", "B", "C"}, 2},     {ABC, 0, Down, {"B", "A", "C"}, 1},
      {ABC, -1, Up, {"A", "B", "C"}, -1},     {ABC, -1, Down, {"A", "B", "C"}, -1},
  };
  for (const auto& Case : Cases) {
    TFM_BMMgr& M = Start(Case.File);
    if (Case.Select >= 0) M.List_BMS->setCurrentRow(Case.Select);
    (Case.Command == Delete ? static_cast<QAbstractButton*>(M.BT_Delete)
     : Case.Command == Up   ? static_cast<QAbstractButton*>(M.BT_Up)
                            : M.BT_Down)
        ->click();
    const auto Label = std::to_string(Case.Command) + " at " + std::to_string(Case.Select);
    EXPECT_EQ(Listed(), Case.After) << Label;
    EXPECT_EQ(Descriptions(), Case.After) << Label;
    EXPECT_EQ(Selected(), Case.SelectedAfter) << Label;
    EXPECT_EQ(Saved(), Case.File) << Label;
  }
}

// Makes several changes in one session, checks that the file still holds ABC, and only then
// presses Done.
TEST_F(BookmarkManagerTest, DoneWritesTheListsAndKeepsTheLinesThatAreNoBookmark) {
  TFM_BMMgr& M = Start(ABC);
  // A moves down twice and stays selected: A B C, then B A C, then B C A. Row 0 is then B, which
  // the edit turns into Bee.
  M.List_BMS->setCurrentRow(0);
  M.BT_Down->click();
  M.BT_Down->click();
  M.List_BMS->setCurrentRow(0);
  OnNextDialog([](QWidget& Dialog) {
    auto& Edit = static_cast<TFM_BookMark&>(Dialog);
    Edit.ED_BMDESC->setText("Bee");
    Edit.ED_BMDEST->setText("/my docs/b.htm");
    Edit.BT_OK->click();
  });
  M.BT_Edit->click();
  // A cancelled Add must leave no entry, so the list below has four rows and not five.
  OnNextDialog([](QWidget& Dialog) { static_cast<TFM_BookMark&>(Dialog).BT_Cancel->click(); });
  M.BT_Add->click();
  OnNextDialog([](QWidget& Dialog) {
    auto& Edit = static_cast<TFM_BookMark&>(Dialog);
    Edit.ED_BMDESC->setText("New");
    Edit.BT_OK->click();
  });
  M.BT_Add->click();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Bee", "C", "A", "New"}));
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(Saved(), ABC);

  M.BT_OK->click();
  // kept_line stays after the first bookmark although that is now another one. The entry New has
  // no location, so its line begins with the separating blank.
  EXPECT_EQ(Saved(), "/my%20docs/b.htm Bee\r\nkept_line\r\n/c C\r\n/a A\r\n New\r\n");
  EXPECT_TRUE(Script.Calls().empty());

  // After a restart the edited bookmark shows its file.
  Start(Saved());
  EXPECT_EQ(Window->Bookmarks.Items[0], (TBookmark{"/my docs/b.htm", "Bee"}));
}

TEST_F(BookmarkManagerTest, GotoOpensTheChosenBookmarkAndKeepsTheChangesForThisRunOnly) {
  const std::string Page = Write("b.htm", "<TITLE>B page</TITLE>");
  const std::string File = "/a A\r\n" + Page + " B\r\n/c C\r\n";
  Start(File);
  // Queued before the trigger below, which opens the manager. Deleting A moves the page's bookmark
  // up to row 0, where Go finds it.
  OnNextDialog([this](QWidget&) {
    Manager->List_BMS->setCurrentRow(0);
    Manager->BT_Delete->click();
    Manager->List_BMS->setCurrentRow(0);
    Manager->BT_Go->click();
  });
  Window->BookmarkManager1->trigger();
  EXPECT_EQ(Window->Viewer->CurrentFileName(), Page);
  std::vector<std::string> Menu;
  for (const QAction* Item : Window->MNU_BookMark->actions()) {
    Menu.push_back(Item->text().toStdString());
  }
  // The empty third text is the separator. A is gone from the menu, though the file still has it,
  // and a restart brings it back.
  EXPECT_EQ(Menu, (std::vector<std::string>{"&Add Bookmark", "&Bookmark Manager", "", "B", "C"}));
  EXPECT_EQ(Saved(), File);
  Start(Saved());
  EXPECT_EQ(Descriptions(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(BookmarkManagerTest, DoneOnAFileThatCouldNotBeReadLeavesItAsItWas) {
  // A directory of that name can be neither read nor written as a file, whatever rights the user
  // running the tests has. Start is not used here because it would write the file.
  std::filesystem::create_directory(Dir / "prog/BOOKMARK.TXT");
  Manager.reset();
  Make();
  Manager = std::make_unique<TFM_BMMgr>(Window->Bookmarks);
  Manager->BT_OK->click();
  ASSERT_EQ(Script.Calls().size(), 1u);
  EXPECT_EQ(Script.Calls()[0].Text, "Unable to write to " + Program().BookmarkFile);
  EXPECT_TRUE(std::filesystem::is_directory(Dir / "prog/BOOKMARK.TXT"));
}

}  // namespace
}  // namespace vellora
