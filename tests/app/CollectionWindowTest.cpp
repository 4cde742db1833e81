// The collection in the window: the Search menu's two items and the access right that
// withholds them, the directories the collection holds, the collection dialog indexing in its
// worker thread (and leaving an index another run holds alone), and the search dialog whose
// chosen file opens with its match selected.
#include <sqlite3.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <functional>

#include "app/Bmmgr/BookmarkFile.h"
#include "app/Collection/CollectionDb.h"
#include "app/Collection/CollectionDialog.h"
#include "app/Collection/CollectionDirs.h"
#include "app/Collection/CollectionIndexer.h"
#include "app/Collection/HitLabel.h"
#include "app/Collection/SearchDialog.h"
#include "app/Collection/SearchWorker.h"
#include "platform/ProfileFile.h"
#include "tests/app/ModalDialog.h"
#include "tests/app/WindowFixture.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

namespace fs = std::filesystem;

// Drives the collection from the window's Search menu down to the index file, over small pages
// written below the test directory. The dialog tests open a modal dialog through its menu item and
// work it from a callback, waiting for its worker before they look at the results. Indexing comes
// before searching: the search tests fill the database themselves through IndexCollection, and the
// window and dialogs find it at the path CollectionDbFile gives. Some checks skip the dialogs and
// call PageDirectories, TSearchWorker or ElideMarked directly.
class CollectionWindowTest : public WindowTest {
 protected:
  // Creates the parent directories first, because a name may hold a subdirectory, as in
  // "sub/b.htm". The returned path can be compared with the viewer's current file name.
  std::string Docs(const std::string& Name, const std::string& Text) {
    fs::create_directories((Dir / "docs" / Name).parent_path());
    return Write("docs/" + Name, Text);
  }
  // Reads in binary so that line ends arrive as stored. A missing file gives an empty string.
  std::string Settings() const {
    std::ifstream In(Dir / "prog/VELLORA.INI", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
  }
};

TEST_F(CollectionWindowTest, TheAccessFileWithholdsTheCollectionUnlessItGrantsSearch) {
  // Having no access file grants the search, but a file that is there must grant it, through
  // AP_SEARCH or ALL_Enabled. The HTML_OPEN case shows that another right does not carry over.
  const struct {
    const char* Access;  // none: no access file
    bool Shown;
  } Cases[] = {{nullptr, true},
               {"[Advance]\nHTML_OPEN=1\n", false},
               {"[Advance]\nAP_SEARCH=1\n", true},
               {"[Advance]\nALL_Enabled=1\n", true}};
  for (const auto& Case : Cases) {
    // The case without a file needs the file gone, and remove does not fail when there is none.
    // The file has to be in place before Make, since the new window's menu is judged by it.
    fs::remove(Dir / "prog/VLACCESS.INI");
    if (Case.Access) Write("prog/VLACCESS.INI", Case.Access);
    Make();
    EXPECT_EQ(Window->MNU_SearchCollection->isVisible(), Case.Shown) << Case.Access;
    EXPECT_EQ(Window->MNU_Collection->isVisible(), Case.Shown) << Case.Access;
    EXPECT_EQ(Window->MNU_SearchCollection->shortcut(), QKeySequence("Ctrl+Shift+F"));
  }
}

TEST_F(CollectionWindowTest, TheCollectionHoldsTheDirectoriesOfPagesButtonsAndBookmarks) {
  Docs("home/index.htm", "x");
  Docs("manual/a.htm", "x");
  Docs("notes/n.htm", "x");
  Write("prog/START.HTM", "x");
  TProgramState& State = Program();
  State.HomePage = (Dir / "docs/home/index.htm").string();
  // START.HTM is marked local, so it resolves against the program's directory and yields prog.
  // "/top.htm" in the root, docs/gone, which was never created, and the two empty names yield no
  // entry.
  State.ButtonFile = {"START.HTM", (Dir / "docs/manual/a.htm").string(),
                      "/top.htm",  (Dir / "docs/gone/x.htm").string(),
                      "",          ""};
  State.ButtonLocal = {true, false, false, false, false, false};
  TBookmarkList Bookmarks;
  // The "#part" must not hinder finding docs/notes. The second bookmark repeats docs/manual, which
  // the buttons already gave, and the relative name has no directory to offer.
  Bookmarks.Items = {{(Dir / "docs/notes/n.htm#part").string(), "Notes"},
                     {(Dir / "docs/manual/b.htm").string(), "Again"},
                     {"relative.htm", "Relative"}};
  // The order counts as well: home page first, then buttons, then bookmarks, with a repeated
  // directory staying at its first place.
  EXPECT_EQ(
      PageDirectories(State, Bookmarks),
      (std::vector<std::string>{(Dir / "docs/home").string(), (Dir / "prog").string(),
                                (Dir / "docs/manual").string(), (Dir / "docs/notes").string()}));
}

TEST_F(CollectionWindowTest, TheDialogAddsDirectoriesAndIndexesThemInItsWorker) {
  Docs("a.htm", "<TITLE>Alpha</TITLE><P>apple");
  Docs("sub/b.htm", "<TITLE>Beta</TITLE><P>banana");
  Make();
  // Queued ahead of time, because the click on BT_Add asks for a directory and takes this answer.
  Script.QueueFileName((Dir / "docs").string());
  RunModal<TFM_Collection>([&] { Window->MNU_Collection->trigger(); },
                           [&](TFM_Collection& Dialog) {
                             EXPECT_EQ(Dialog.LB_Summary->text(), "0 files in the index.");
                             Dialog.BT_Add->click();
                             ASSERT_EQ(Dialog.LB_AddedDirs->count(), 1);
                             Dialog.BT_Index->click();
                             // The buttons are checked before the wait below processes events, so
                             // this sees the dialog while its run is still on.
                             EXPECT_FALSE(Dialog.BT_Index->isEnabled());
                             EXPECT_TRUE(Dialog.BT_Cancel->isEnabled());
                             // qWaitFor keeps the event loop turning while it polls, so what the
                             // worker sends to the dialog can arrive. A plain blocking wait would
                             // hold it up.
                             EXPECT_TRUE(QTest::qWaitFor([&] { return !Dialog.Worker.Running(); }));
                             // The count of 2 takes in sub/b.htm, so a directory is indexed with
                             // those below it.
                             EXPECT_EQ(Dialog.LB_Summary->text().toStdString(),
                                       "2 files: 2 read, 0 unchanged, 0 removed, 0 skipped.");
                             EXPECT_EQ(Dialog.PB_Index->value(), Dialog.PB_Index->maximum());
                             EXPECT_TRUE(Dialog.BT_Index->isEnabled());
                             Dialog.close();
                           });
  EXPECT_NE(Settings().find("[Collection]\nDir0=" + (Dir / "docs").string()), std::string::npos)
      << Settings();
  // A fresh connection reads the count, which shows that the run's result reached the file.
  EXPECT_EQ(TCollectionDb(CollectionDbFile()).FileCount(), 2);

  RunModal<TFM_Collection>([&] { Window->MNU_Collection->trigger(); },
                           [&](TFM_Collection& Dialog) {
                             EXPECT_EQ(Dialog.LB_Summary->text(), "2 files in the index.");
                             // Remove works on the selected row, so one is chosen first.
                             Dialog.LB_AddedDirs->setCurrentRow(0);
                             Dialog.BT_Remove->click();
                             EXPECT_EQ(Dialog.LB_AddedDirs->count(), 0);
                             Dialog.close();
                           });
  EXPECT_EQ(AddedDirectories(), std::vector<std::string>{});

  // With the directory gone from the collection a run would take its files out; while another
  // run holds the index, this one fails instead, and the files stay.
  sqlite3* Other = nullptr;
  sqlite3_open(CollectionDbFile().c_str(), &Other);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing anything. The dialog's run
  // then finds another writer in its way.
  ASSERT_EQ(sqlite3_exec(Other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  RunModal<TFM_Collection>(
      [&] { Window->MNU_Collection->trigger(); },
      [&](TFM_Collection& Dialog) {
        Dialog.BT_Index->click();
        // The limit is well above qWaitFor's default of five seconds, leaving room for a run that
        // waits for the lock before it gives up.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Dialog.Worker.Running(); }, 20000));
        EXPECT_TRUE(
            Dialog.LB_Summary->text().startsWith("The collection is being indexed by another run"))
            << Dialog.LB_Summary->text().toStdString();
        EXPECT_EQ(Dialog.PB_Index->value(), 0);
        Dialog.close();
      });
  // Closing the connection rolls back its open transaction and so frees the lock.
  sqlite3_close(Other);
  EXPECT_EQ(TCollectionDb(CollectionDbFile()).FileCount(), 2);
}

// A new search cancels the one going, so only the last is answered; a cancelled one never is.
TEST_F(CollectionWindowTest, TheSearchWorkerAnswersOnlyTheLastQuery) {
  Docs("a.htm", "<TITLE>Alpha</TITLE><P>apple");
  Docs("b.htm", "<TITLE>Beta</TITLE><P>banana");
  const std::string DbFile = (Dir / "COLLECTION.DB").string();
  {
    // The inner block closes this connection before the worker gets the same file.
    TCollectionDb Db(DbFile);
    IndexCollection(Db, {{(Dir / "docs").string()}, true, {}, nullptr});
  }
  TSearchWorker Worker(DbFile);
  std::vector<std::string> Answers;
  // Notes the query with its number of hits, such as "alpha 1", so the final comparison shows both
  // which searches were answered and in what order.
  Worker.OnFinished = [&](const TSearchOutcome& Outcome) {
    Answers.push_back(Outcome.Query + " " + std::to_string(Outcome.Result.Hits.size()));
  };
  Worker.Start("apple");
  // Started with no events processed in between, so this replaces "apple". It has one hit, since
  // "banana" is in b.htm and "nothing" in neither page.
  Worker.Start("banana OR nothing");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Worker.Busy(); }));
  Worker.Start("apple");
  Worker.Cancel();
  // Busy must be false straight after Cancel, without a turn of the event loop.
  EXPECT_FALSE(Worker.Busy());
  // A search after a cancel must work as usual. "alpha" stands only in a title, so titles are
  // searched too.
  Worker.Start("alpha");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Worker.Busy(); }));
  EXPECT_EQ(Answers, (std::vector<std::string>{"banana OR nothing 1", "alpha 1"}));
}

TEST_F(CollectionWindowTest, OpeningAResultShowsItsFileWithTheMatchSelected) {
  const std::string Target =
      Docs("b.htm", "<TITLE>Beta</TITLE><P>Some words first.<P>Then the Walrus spoke.");
  Docs("a.htm", "<TITLE>Alpha</TITLE><P>nothing here");
  Make();
  {
    TCollectionDb Db(CollectionDbFile());
    IndexCollection(Db, {{(Dir / "docs").string()}, true, {}, nullptr});
  }
  RunModal<TFM_Search>(
      [&] { Window->MNU_SearchCollection->trigger(); },
      [&](TFM_Search& Dialog) {
        // The quote is left open on purpose: a malformed query must end in a status message and an
        // empty list.
        Dialog.ED_Query->setText("\"the wal");
        Dialog.BT_Search->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Dialog.Worker.Busy(); }));
        EXPECT_TRUE(Dialog.LB_Status->text().startsWith("The search is not understood"))
            << Dialog.LB_Status->text().toStdString();
        EXPECT_EQ(Dialog.LB_Results->count(), 0);
        // The star makes this a prefix search, which finds "Walrus" whatever its case.
        Dialog.ED_Query->setText("wal*");
        Dialog.BT_Search->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Dialog.Worker.Busy(); }));
        ASSERT_EQ(Dialog.LB_Results->count(), 1);
        EXPECT_TRUE(Dialog.LB_Status->text().startsWith("1 file found in"));
        // Opening also has to end the dialog, as nothing else in this callback closes it.
        Dialog.BT_Open->click();
      });
  EXPECT_EQ(Window->Viewer->CurrentFileName(), Target);
  const TSectionList& Doc = Window->Viewer->Document();
  // The selection covers the whole matched word, not just the three letters typed.
  EXPECT_EQ(Doc.SelEnd - Doc.SelStart, 6);            // "Walrus"
  EXPECT_EQ(Window->Viewer->CaretPos(), Doc.SelEnd);  // a Find goes on from there
}

// Each line of a result ends in "…" where it would run past the list's right edge.
TEST_F(CollectionWindowTest, ResultLinesTooLongForTheListAreShortenedWithAnEllipsis) {
  std::string Long;
  // Gives "Walrus extraordinarily0 extraordinarily1" and so on up to 15, far more than one line of
  // the list can hold.
  for (int I = 0; I < 16; ++I) Long += " extraordinarily" + std::to_string(I);
  Docs("long.htm", "<TITLE>Long</TITLE><P>Walrus" + Long);
  Make();
  {
    TCollectionDb Db(CollectionDbFile());
    IndexCollection(Db, {{(Dir / "docs").string()}, true, {}, nullptr});
  }
  // A failed ASSERT returns from the function it stands in. Kept in a lambda of its own, it leaves
  // Check alone, and the caller still reaches Dialog.reject().
  const auto Check = [&](TFM_Search& Dialog) {
    Dialog.ED_Query->setText("walrus");
    Dialog.BT_Search->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Dialog.Worker.Busy(); }));
    ASSERT_EQ(Dialog.LB_Results->count(), 1);
    // Lets pending layout events run, so that the widths compared below are the final ones.
    QApplication::processEvents();
    const auto* Hit =
        qobject_cast<QLabel*>(Dialog.LB_Results->itemWidget(Dialog.LB_Results->item(0)));
    ASSERT_NE(Hit, nullptr);
    EXPECT_LE(Hit->width(), Dialog.LB_Results->viewport()->width());
    QTextDocument Shown;
    // The label holds HTML. Passing it through a document leaves the lines as a reader sees them,
    // without tags or entities.
    Shown.setHtml(Hit->text());
    const QStringList Lines = Shown.toPlainText().split('\n');
    ASSERT_EQ(Lines.size(), 3) << Shown.toPlainText().toStdString();
    EXPECT_EQ(Lines[0], "Long");
    EXPECT_TRUE(Lines[2].startsWith("Walrus extraordinarily0")) << Lines[2].toStdString();
    EXPECT_TRUE(Lines[2].endsWith(QChar(0x2026))) << Lines[2].toStdString();
    EXPECT_TRUE(Hit->text().contains("<b>Walrus</b>"));
    // Only the match is bold, but measuring the whole line in bold gives a stricter bound, as bold
    // text is as a rule the wider.
    QFont Bold = Hit->font();
    Bold.setBold(true);
    EXPECT_LE(QFontMetrics(Bold).horizontalAdvance(Lines[2]), Hit->contentsRect().width());
  };
  RunModal<TFM_Search>([&] { Window->MNU_SearchCollection->trigger(); },
                       [&](TFM_Search& Dialog) {
                         Check(Dialog);
                         Dialog.reject();
                       });
}

TEST(ElideMarked, ShortensAsThePlainTextWouldBeAndKeepsTheMarksInPairs) {
  const QFontMetrics Metrics{QFont()};
  const QString On(SnippetMarkOn), Off(SnippetMarkOff);
  const QString Text = "a " + On + "match" + Off + " in a longer line of words";
  const QString Plain = QString(Text).remove(On).remove(Off);
  EXPECT_EQ(ElideMarked(Text, Metrics, 10000), Text);
  // Each width fits the given beginning plus the ellipsis. The first two cut inside "match", the
  // last two after it.
  for (const QString Upto : {"a m", "a matc", "a match i", "a match in a"}) {
    SCOPED_TRACE(Upto.toStdString());
    const int Width = Metrics.horizontalAdvance(Upto + QChar(0x2026));
    const QString Elided = ElideMarked(Text, Metrics, Width);
    // The marks must take no width: once they are removed, the result equals Qt's own elision of
    // the plain text.
    EXPECT_EQ(QString(Elided).remove(On).remove(Off),
              Metrics.elidedText(Plain, Qt::ElideRight, Width));
    EXPECT_EQ(Elided.count(On), 1);
    // With a cut inside the match, as at "a matc", the closing mark lies in the dropped part and
    // must still be in the result.
    EXPECT_EQ(Elided.count(Off), 1);
    EXPECT_LT(Elided.indexOf(On), Elided.indexOf(Off));
  }
}

}  // namespace
}  // namespace vellora
