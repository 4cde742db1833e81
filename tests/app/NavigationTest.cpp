// Moving between documents in the main window: the location edit, the open dialog, links and
// helper programs, Prev, Next and the History menu, Refresh, and the commands that follow the
// viewer's work.
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QToolButton>
#include <QUrl>
#include <chrono>
#include <thread>

#include "tests/app/WindowFixture.h"
#include "viewer/Htmlview/HTMLViewer.h"
#include "viewer/Htmlview/PaintPanel.h"

namespace vellora {
namespace {

// The window starts shown and active but without a document, so each test opens its own pages.
// ClickFirstLink goes through mouse events and the viewer; Click calls the window's link handler
// directly and so shows only what the window decides.
class NavigationTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Make();
    ShowActive();
  }
  // Gives the full name of the written file, the form CurrentFileName() is compared with. The
  // title is what the caption must show after "Vellora - ".
  std::string Page(const std::string& Name, const std::string& Title,
                   const std::string& Body = "<P>Text") {
    return Write(Name, "<TITLE>" + Title + "</TITLE>" + Body);
  }
  std::string Location() const { return Window->ED_Location->text().toStdString(); }
  std::string Caption() const { return Window->windowTitle().toStdString(); }
  // Clicks the first link of the shown document, found by moving the mouse down its left part.
  void ClickFirstLink() const {
    QWidget& Panel = Window->Viewer->PaintPanel();
    // Rendering the panel here means the search for the link does not depend on a paint that is
    // still pending.
    Panel.grab();
    // Only the points with x = 20 and y from 0 to 79 are tried, so a test page must have its link
    // start at the left edge and near the top, as a link in the first paragraph does.
    for (int Y = 0; Y < 80; ++Y) {
      const QPoint At(20, Y);
      Send(QEvent::MouseMove, At, Qt::NoButton, Qt::NoButton);
      if (Window->Viewer->HotSpotUnderMouse().empty()) continue;
      Send(QEvent::MouseButtonPress, At, Qt::LeftButton, Qt::LeftButton);
      // Qt gives the buttons still held after the event, so the left button is in Held for the
      // press and no longer for the release.
      Send(QEvent::MouseButtonRelease, At, Qt::LeftButton, Qt::NoButton);
      return;
    }
    // This records a failure but does not stop the test; the caller's own checks still run.
    ADD_FAILURE() << "no link found";
  }
  void Send(QEvent::Type Type, QPoint At, Qt::MouseButton Button, Qt::MouseButtons Held) const {
    QWidget& Panel = Window->Viewer->PaintPanel();
    QMouseEvent Event(Type, QPointF(At), Panel.mapToGlobal(QPointF(At)), Button, Held,
                      Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the link under the mouse can be read
    // right after a move, and an event on the stack is enough.
    QApplication::sendEvent(&Panel, &Event);
  }
  // Gives what the handler leaves in Handled: true when the window has dealt with the link, false
  // when the viewer is to follow it. Handled starts as true, so false proves that the handler set
  // it. No document is loaded by the viewer here, since the viewer did not raise the click.
  bool Click(const std::string& SRC) {
    bool Handled = true;
    Window->ViewerHotSpotClick(*Window->Viewer, SRC, Handled);
    return Handled;
  }
};

TEST_F(NavigationTest, EnterInTheLocationShowsItAndAnEmptyLocationDoesNothing) {
  QTest::keyClick(Window->ED_Location, Qt::Key_Return);
  EXPECT_EQ(Caption(), "Vellora");
  EXPECT_TRUE(Window->Viewer->CurrentFileName().empty());

  const std::string File = Page("first.htm", "First Page");
  Window->ED_Location->setFocus();
  QTest::keyClicks(Window->ED_Location, QString::fromStdString(File));
  EXPECT_TRUE(Window->Viewer->CurrentFileName().empty()) << "typing alone loads nothing";
  QTest::keyClick(Window->ED_Location, Qt::Key_Return);
  EXPECT_EQ(Window->Viewer->CurrentFileName(), File);
  EXPECT_EQ(Caption(), "Vellora - First Page");
  EXPECT_EQ(Location(), File);
  // Focus must leave the edit once the document is shown; it may land on the viewer itself or on a
  // widget inside it.
  EXPECT_TRUE(Window->Viewer->hasFocus() ||
              Window->Viewer->isAncestorOf(QApplication::focusWidget()));

  // A location that is not there is reported and changes nothing.
  Window->ED_Location->setFocus();
  Window->ED_Location->setText(QString::fromStdString((Dir / "gone.htm").string()));
  QTest::keyClick(Window->ED_Location, Qt::Key_Return);
  // ASSERT rather than EXPECT, because the next line reads the first call and must not run on an
  // empty list.
  ASSERT_EQ(Script.Calls().size(), 1u);
  // The message has only the file name, though the full path was entered.
  EXPECT_EQ(Script.Calls()[0].Text, "Can't locate file: gone.htm");
  EXPECT_EQ(Caption(), "Vellora - First Page");
  EXPECT_EQ(Window->Viewer->CurrentFileName(), File);
}

TEST_F(NavigationTest, LinksToTheNetworkDoNothingAndHtmlLinksSetTheLocation) {
  Window->OpenLocation(Page("start.htm", "Start"));
  Page("Next.HTM", "Next");
  std::filesystem::create_directories(Dir / "sub");
  // The linked HTML files must exist, because a link to a missing one is handled by the window and
  // reported. The file is page.htm while the link below says sub\page.html: both the backslash and
  // the longer ending must still lead to it.
  Page("sub/page.htm", "Sub");
  struct TCase {
    const char* SRC;
    bool Handled;
    const char* Location;  // nullptr: left as it was
  };
  // The beginning "http" in any case is enough to count as the network, hence httpdocs.htm. The
  // location changes only when the link ends in .htm or .html: next.htm#a ends in an anchor, and
  // dir.htm\readme has .htm only in its directory part.
  for (const TCase C :
       {TCase{"http://example.com/next.htm", true, nullptr},
        TCase{"HTTP://EXAMPLE.COM/NEXT.HTM", true, nullptr}, TCase{"httpdocs.htm", true, nullptr},
        TCase{"Next.HTM", false, "Next.HTM"}, TCase{"sub\\page.html", false, "sub\\page.html"},
        TCase{"next.htm#a", false, nullptr}, TCase{"#top", false, nullptr},
        TCase{"notes.txt", false, nullptr}, TCase{"dir.htm\\readme", false, nullptr}}) {
    SCOPED_TRACE(C.SRC);
    // Set anew for each link, so that a location left alone can be told from one set by the link
    // before.
    Window->ED_Location->setText("before");
    EXPECT_EQ(Click(C.SRC), C.Handled);
    EXPECT_EQ(Location(), C.Location ? C.Location : "before");
  }
}

TEST_F(NavigationTest, FollowingALinkLoadsItsFileAndAnAnchorLinkLeavesTheLocation) {
  const std::string Next = Page("Next.HTM", "Next Page");
  const std::string Start =
      Page("start.htm", "Start", "<P><A HREF=\"Next.HTM\">to the next page</A>");
  // The link is spelled next.htm but the file is Next.HTM, so following it also shows that names
  // are matched without regard to case.
  Write("back.htm", "<TITLE>Back</TITLE><P><A HREF=\"next.htm#a\">to the anchor over there</A>");
  Window->OpenLocation(Start);
  ClickFirstLink();
  EXPECT_EQ(Window->Viewer->CurrentFileName(), Next);
  // The location shows the link as the page spells it, not the full name of the loaded file.
  EXPECT_EQ(Location(), "Next.HTM");
  EXPECT_EQ(Caption(), "Vellora - Next Page");

  Window->OpenLocation((Dir / "back.htm").string());
  ClickFirstLink();
  EXPECT_EQ(Window->Viewer->CurrentFileName(), Next);
  EXPECT_EQ(Location(), (Dir / "back.htm").string());
}

// The viewer stays quiet about a dead link: the location and the status panel tell the truth.
TEST_F(NavigationTest, ALinkToAMissingDocumentKeepsTheLocationAndSaysSoInTheStatusPanel) {
  const std::string Start = Page("start.htm", "Start", "<P><A HREF=\"Gone.html#x\">nowhere</A>");
  Window->OpenLocation(Start);
  ClickFirstLink();
  EXPECT_EQ(Window->Viewer->CurrentFileName(), Start);
  EXPECT_EQ(Location(), Start);
  // The link was Gone.html#x: the message drops the anchor and shows the ending as .htm. The panel
  // puts a blank before its text.
  EXPECT_EQ(Window->PA_URL->text().toStdString(), " Can't locate file: Gone.htm");
  EXPECT_TRUE(Script.Calls().empty());

  Window->ED_Location->setText("start.htm");
  for (const char* SRC : {"missing.htm", "sub/missing.HTML"}) {
    SCOPED_TRACE(SRC);
    EXPECT_TRUE(Click(SRC));
    EXPECT_EQ(Location(), "start.htm");
  }
  // Looked at once, after both clicks: whichever wrote last, the text has neither the directory
  // sub nor the ending .HTML.
  EXPECT_EQ(Window->PA_URL->text().toStdString(), " Can't locate file: missing.htm");
  EXPECT_FALSE(Click("missing.txt")) << "other files stay the viewer's";
  EXPECT_TRUE(Script.Calls().empty());
}

TEST_F(NavigationTest, AHelperProgramGetsTheFullNameOfTheLinkedFile) {
  const std::string Record = (Dir / "args").string();
  const std::string Helper = Recorder("helper with blanks.sh", Record);
  // One entry for each outcome: txt starts a program whose own name has blanks, htm is empty, doc
  // names a program that is not found, pdf names a file that is no program, and log gives a full
  // path where nothing is. The file is written after the window was made, so it must be read when
  // a link is clicked.
  Write("prog/VELLORA.INI", "[Helpers]\ntxt=" + Helper + "\nhtm=\ndoc=nosuchprogram\n" +
                                "pdf=" + Write("plain", "not a program") + "\n" +
                                "log=/opt/missing/notepad\n");
  Window->OpenLocation(Page("start.htm", "Start"));
  // Blanks, both kinds of quotes and $(name) would be changed or split by a shell, so the name
  // arrives whole only if it is passed on as a single argument. The ending TXT must also match the
  // entry txt.
  const std::string Odd = "it's a \"quoted\" $(name) notes.TXT";
  Write(Odd, "some notes");

  EXPECT_TRUE(Click(Odd));
  // The record starts with the argument count, so "1" followed by the path proves that the blanks
  // did not split the name.
  EXPECT_EQ(Recorded(Record), (std::vector<std::string>{"1", (Dir / Odd).string()}));
  EXPECT_TRUE(Script.Calls().empty());
  EXPECT_EQ(Window->Viewer->CurrentFileName(), (Dir / "start.htm").string());
  // The helper gets the file a URL escape spells.
  Write("read me.txt", "escaped");
  // Recorded() returns as soon as the record file exists, so an old one left here would be read in
  // place of the new one.
  std::filesystem::remove(Record);
  EXPECT_TRUE(Click("read%20me.txt"));
  EXPECT_EQ(Recorded(Record), (std::vector<std::string>{"1", (Dir / "read me.txt").string()}));

  Page("other.htm", "Other");
  EXPECT_FALSE(Click("other.htm")) << "an empty entry leaves the link to the viewer";
  EXPECT_TRUE(Click("letter.doc"));
  EXPECT_TRUE(Click("paper.pdf"));
  // A path to a missing program is not replaced by the desktop's handler.
  EXPECT_TRUE(Click("server.log"));
  std::vector<std::string> Messages;
  for (const TDialogCall& Call : Script.Calls()) Messages.push_back(Call.Text);
  // One message for each of doc, pdf and log, in the order of the clicks. The started helper and
  // the empty htm entry add none.
  EXPECT_EQ(Messages,
            (std::vector<std::string>{"nosuchprogram not found", "Cannot execute, system error",
                                      "/opt/missing/notepad not found"}));

  // A helper for htm takes the HTML links too, and they still show in the location.
  std::filesystem::remove(Record);
  // The key is now in capitals while the link ends in .htm. The same window is used on, so the
  // changed file must take effect without a new Make().
  Write("prog/VELLORA.INI", "[Helpers]\nHTM=" + Helper + "\n");
  Page("Next.htm", "Next");
  EXPECT_TRUE(Click("Next.htm"));
  EXPECT_EQ(Location(), "Next.htm");
  EXPECT_EQ(Recorded(Record), (std::vector<std::string>{"1", (Dir / "Next.htm").string()}));

  // Without a settings file there are no helpers.
  std::filesystem::remove(Dir / "prog" / "VELLORA.INI");
  EXPECT_EQ(Window->GetHelperApp(".htm"), "");
  EXPECT_FALSE(Click("notes.txt"));
}

TEST_F(NavigationTest, PrevAndNextFollowTheWalkThroughTheHistory) {
  const std::string A = Page("a.htm", "A"), B = Page("b.htm", "B");
  TFM_Vellora& W = *Window;
  W.OpenLocation(A);
  // With a single entry there is nothing older or newer, so both buttons are off.
  EXPECT_FALSE(W.BT_Prev->isEnabled());
  EXPECT_FALSE(W.BT_Next->isEnabled());
  W.OpenLocation(B);
  EXPECT_TRUE(W.BT_Prev->isEnabled());
  EXPECT_FALSE(W.BT_Next->isEnabled());

  QTest::mouseClick(W.BT_Prev, Qt::LeftButton);
  EXPECT_EQ(W.Viewer->CurrentFileName(), A);
  // Going back puts the entry's full file name into the location, along with its caption.
  EXPECT_EQ(Location(), A);
  EXPECT_EQ(Caption(), "Vellora - A");
  EXPECT_FALSE(W.BT_Prev->isEnabled());
  EXPECT_TRUE(W.BT_Next->isEnabled());

  QTest::mouseClick(W.BT_Next, Qt::LeftButton);
  EXPECT_EQ(W.Viewer->CurrentFileName(), B);
  EXPECT_EQ(Location(), B);
  EXPECT_TRUE(W.BT_Prev->isEnabled());
  EXPECT_FALSE(W.BT_Next->isEnabled());
}

// Today's keys beside the designed ones, from the viewer and from the location edit alike.
TEST_F(NavigationTest, DesktopKeysMoveRefreshAndFind) {
  const std::string A = Page("a.htm", "A"), B = Page("b.htm", "B");
  TFM_Vellora& W = *Window;
  W.OpenLocation(A);
  W.OpenLocation(B);
  QTest::keyClick(W.Viewer, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(W.Viewer->CurrentFileName(), A);
  QTest::keyClick(W.Viewer, Qt::Key_Left, Qt::AltModifier);  // no older entry: nothing
  EXPECT_EQ(W.Viewer->CurrentFileName(), A);
  W.ED_Location->setFocus();
  QTest::keyClick(W.ED_Location, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(W.Viewer->CurrentFileName(), B);
  EXPECT_EQ(Location(), B);

  // The spies count how often the actions fire, whichever key fired them: F5 gives the one
  // refresh, Ctrl+F from the edit and F2 from the viewer the two finds.
  QSignalSpy Refreshed(W.Refresh1, &QAction::triggered);
  QSignalSpy Found(W.MNU_FindF2, &QAction::triggered);
  QTest::keyClick(W.Viewer, Qt::Key_F5);
  QTest::keyClick(W.ED_Location, Qt::Key_F, Qt::ControlModifier);
  QTest::keyClick(W.Viewer, Qt::Key_F2);
  EXPECT_EQ(Refreshed.count(), 1);
  EXPECT_EQ(Found.count(), 2);
  // QAction::shortcut() gives the first of an action's keys, the one its menu shows, so F5 must
  // come after Ctrl+R in the list.
  EXPECT_EQ(W.Refresh1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R))
      << "the menu shows the design's";
}

// What a file manager or another program gives: a file:// URL, percent-encoded, with an anchor.
// "localhost" is this host, as no host is.
TEST_F(NavigationTest, TheLocationAcceptsFileUrls) {
  const std::string File = Page("a page.htm", "Spaced", "<P>Top<P><A NAME=end>End</A>");
  for (const char* Prefix : {"file://", "file://localhost", "FILE://LocalHost"}) {
    SCOPED_TRACE(Prefix);
    // Without this the file from the round before would still be shown, and the check of
    // CurrentFileName() would pass even if this prefix loaded nothing.
    Window->Viewer->ClearDocument();
    Window->ED_Location->setFocus();
    Window->ED_Location->setText(Prefix + QString::fromStdString(File).replace(" ", "%20") +
                                 "#end");
    QTest::keyClick(Window->ED_Location, Qt::Key_Return);
    EXPECT_EQ(Window->Viewer->CurrentFileName(), File);
    EXPECT_EQ(Location(), File + "#end");
    EXPECT_EQ(Caption(), "Vellora - Spaced");
  }
  EXPECT_TRUE(Script.Calls().empty());
}

// A file dropped from the desktop opens as its name typed into the location would; what is no
// file of this host is refused while it is dragged.
TEST_F(NavigationTest, ADroppedFileOpens) {
  const std::string File = Page("dropped.htm", "Dropped");
  // Gives whether the window accepted the drag. The drop is sent only then, as Qt delivers no drop
  // to a widget that refused the drag.
  const auto Drop = [&](const QList<QUrl>& Urls) {
    QMimeData Data;
    Data.setUrls(Urls);
    const QPoint At = Window->rect().center();
    QDragEnterEvent Enter(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Window.get(), &Enter);
    QDropEvent Dropped(QPointF(At), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    if (Enter.isAccepted()) QApplication::sendEvent(Window.get(), &Dropped);
    return Enter.isAccepted();
  };
  EXPECT_FALSE(Drop({QUrl("http://example.org/page.htm")}));
  EXPECT_TRUE(Window->Viewer->CurrentFileName().empty());
  // With several files dropped, the first is opened; the second names another file and must not
  // get in its way.
  EXPECT_TRUE(Drop({QUrl::fromLocalFile(QString::fromStdString(File)), QUrl("file:///other")}));
  EXPECT_EQ(Window->Viewer->CurrentFileName(), File);
  EXPECT_EQ(Location(), File);
  EXPECT_EQ(Caption(), "Vellora - Dropped");
  Window->Viewer->ClearDocument();
  EXPECT_TRUE(Drop({QUrl(QString::fromStdString("file://localhost" + File))}));
  EXPECT_EQ(Window->Viewer->CurrentFileName(), File);
}

TEST_F(NavigationTest, TheHistoryMenuListsTheTenNewestWithTheShownOneChecked) {
  TFM_Vellora& W = *Window;
  EXPECT_TRUE(Shown(W.HistoryMenuItem)) << "as designed, before any document";
  std::vector<std::string> Files;
  // Eleven documents for ten menu items, so the oldest, page0.htm, must fall off the list. The
  // last name has an ampersand for the check of the menu text.
  for (int I = 0; I < 11; ++I) {
    Files.push_back(Page("page" + std::to_string(I) + (I == 10 ? "&more.htm" : ".htm"),
                         "Page " + std::to_string(I)));
    W.OpenLocation(Files.back());
  }
  EXPECT_TRUE(Shown(W.HistoryMenuItem));
  for (int I = 0; I < 10; ++I) {
    SCOPED_TRACE(I);
    // The newest comes first: item 0 is Files[10] and item 9 is Files[1].
    QString Caption = QString::fromStdString("Vellora - " + Files[10 - I]);
    // Qt takes a single & in a menu text as the mark of an access key, so a real one must be
    // doubled.
    EXPECT_EQ(W.HistoryItems[I]->text(), Caption.replace("&", "&&"));
    EXPECT_TRUE(W.HistoryItems[I]->isVisible());
    EXPECT_EQ(W.HistoryItems[I]->isChecked(), I == 0);
  }

  // Item 3 is Files[7], as 10 - 3 = 7. Going there moves the cursor and leaves the order of the
  // list alone.
  W.HistoryItems[3]->trigger();
  EXPECT_EQ(W.Viewer->HistoryCursor(), 3);
  EXPECT_EQ(Location(), Files[7]);
  EXPECT_EQ(Caption(), "Vellora - Page 7");
  // Triggering a checkable action can flip its mark, so choosing the shown entry a second time
  // must still leave it checked.
  W.HistoryItems[3]->trigger();
  for (int I = 0; I < 10; ++I) EXPECT_EQ(W.HistoryItems[I]->isChecked(), I == 3) << I;

  // A file that has gone is reported; the marks stay with the entry shown.
  std::filesystem::remove(Files[5]);
  // Item 5 is Files[5], the file just removed.
  W.HistoryItems[5]->trigger();
  ASSERT_EQ(Script.Calls().size(), 1u);
  EXPECT_EQ(W.Viewer->HistoryCursor(), 3);
  for (int I = 0; I < 10; ++I) EXPECT_EQ(W.HistoryItems[I]->isChecked(), I == 3) << I;

  // Without the menu bar a change of the history leaves the menu hidden.
  W.MNU_MenuBar->trigger();
  W.OpenLocation(Files[0]);
  EXPECT_FALSE(Shown(W.HistoryMenuItem));
}

TEST_F(NavigationTest, RefreshReadsTheFileAgainAtTheSamePlace) {
  std::string Body;
  // Enough paragraphs to make the page taller than the window, so that there is a place to scroll
  // to.
  for (int I = 0; I < 200; ++I) Body += "<P>Paragraph " + std::to_string(I) + "\n";
  const std::string File = Page("long.htm", "Long", Body);
  TFM_Vellora& W = *Window;
  W.OpenLocation(File);
  W.Viewer->SetViewPosition(40 * 65536);
  // Read back rather than assumed, since the viewer may settle on another value than the one asked
  // for. At 0 the comparison after the refresh would prove nothing, hence the ASSERT.
  const int32_t Position = W.Viewer->ViewPosition();
  ASSERT_GT(Position, 0);
  W.ED_Location->setText("typed");
  // The new paragraph pushes the text down, yet the position must stay the same number: Refresh
  // keeps the place in the document, not the line that stood there.
  Write("long.htm", "<TITLE>Long</TITLE><P>New first line\n" + Body);
  QTest::mouseClick(W.Reload, Qt::LeftButton);
  EXPECT_EQ(W.Viewer->ViewPosition(), Position);
  EXPECT_EQ(Location(), "typed") << "Refresh leaves the location";
  EXPECT_TRUE(W.Reload->isEnabled());
  EXPECT_TRUE(Script.Calls().empty());

  // A file that has gone is reported, and Refresh is there to try again.
  std::filesystem::remove(File);
  W.Refresh1->trigger();
  ASSERT_EQ(Script.Calls().size(), 1u);
  EXPECT_EQ(Script.Calls()[0].Text, "Can't locate file: long.htm");
  EXPECT_TRUE(W.Reload->isEnabled());
}

TEST_F(NavigationTest, WhileTheViewerWorksNavigationAndSearchAreOff) {
  TFM_Vellora& W = *Window;
  std::vector<std::pair<std::string, bool>> During;
  // A copy of the window's own handler, since the member is replaced next. The replacement calls
  // it first, so the states are read after the window has reacted.
  const auto Handler = W.Viewer->OnProcessing;
  W.Viewer->OnProcessing = [&](THTMLViewer& Sender, bool On) {
    Handler(Sender, On);
    if (!On) return;
    for (const auto& [Name, Enabled] : {std::pair{"BT_Next", W.BT_Next->isEnabled()},
                                        {"BT_Prev", W.BT_Prev->isEnabled()},
                                        {"Reload", W.Reload->isEnabled()},
                                        {"BT_Open", W.BT_Open->isEnabled()},
                                        {"MNU_Find", W.MNU_Find->isEnabled()},
                                        {"MNU_FindF2", W.MNU_FindF2->isEnabled()},
                                        {"Copy1", W.Copy1->isEnabled()},
                                        {"SelectAll1", W.SelectAll1->isEnabled()},
                                        {"MNU_Print", W.MNU_Print->isEnabled()}}) {
      // Only commands that are still enabled are kept, so an empty list is the good result and the
      // first entry names a culprit.
      if (Enabled) During.emplace_back(Name, Enabled);
    }
  };
  const std::string A = Page("a.htm", "A");
  W.OpenLocation(A);
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(During.empty()) << During.front().first << " stays enabled";
  EXPECT_TRUE(W.Reload->isEnabled());
  EXPECT_TRUE(W.BT_Open->isEnabled());
  for (QAction* Search : {W.MNU_FindF2, W.Copy1, W.SelectAll1}) EXPECT_TRUE(Search->isEnabled());
  EXPECT_TRUE(W.MNU_Find->isEnabled());
  EXPECT_FALSE(W.MNU_Print->isEnabled()) << "Print is withheld without an access file";

  // Text without a file: nothing to refresh or search.
  const std::string Html = "<P>Only text";
  W.Viewer->LoadDocumentText(Html.data(), static_cast<int32_t>(Html.size()));
  EXPECT_FALSE(W.Reload->isEnabled());
  EXPECT_FALSE(W.MNU_Find->isEnabled());
  EXPECT_FALSE(W.Copy1->isEnabled());
  EXPECT_TRUE(W.BT_Open->isEnabled());

  // Print granted: on once a file is shown.
  Write("prog/VLACCESS.INI", "[Advance]\nALL_Enabled=1\n");
  // The window must be made again for the new access file to count. From here on the code goes
  // through Window, not through W, which was bound before this call.
  Make();
  // The right to print alone is not enough: the command stays off until a file is shown.
  EXPECT_FALSE(Window->MNU_Print->isEnabled());
  Window->OpenLocation(A);
  EXPECT_TRUE(Window->MNU_Print->isEnabled());
}

TEST_F(NavigationTest, TheStatusPanelShowsTheLinkUnderTheMouse) {
  Window->ViewerHotSpotCovered(*Window->Viewer, "next.htm#a");
  EXPECT_EQ(Window->PA_URL->text().toStdString(), " next.htm#a");
  Window->ViewerHotSpotCovered(*Window->Viewer, "");
  // Leaving a link is reported as an empty one, which leaves just the leading blank in the panel.
  EXPECT_EQ(Window->PA_URL->text().toStdString(), " ");
}

TEST_F(NavigationTest, OpenFileStartsInTheProgramsDirectoryThenInTheShownFilesOne) {
  Write("prog/VLACCESS.INI", "[Advance]\nHTML_OPEN=1\n");
  // Made after the access file is written, and W is bound to this window rather than to the one
  // from SetUp.
  TFM_Vellora& W = Make();
  std::filesystem::create_directories(Dir / "docs");
  const std::string Chosen = Write("docs/chosen.htm", "<TITLE>Chosen</TITLE><P>Text");
  // The answer must be queued before the command is triggered, because the scripted dialog gives
  // it while the trigger is still running.
  Script.QueueFileName(Chosen);
  W.MNU_Open->trigger();
  ASSERT_EQ(Script.Calls().size(), 1u);
  EXPECT_EQ(Script.Calls()[0].Kind, "OpenDialog");
  // The filter as the main window test gives it.
  EXPECT_EQ(Script.Calls()[0].File, (TFileDialogSetup{W.OpenDialog.Filter, "htm", ProgramDir()}));
  EXPECT_EQ(W.Viewer->CurrentFileName(), Chosen);
  EXPECT_EQ(Caption(), "Vellora - Chosen");
  EXPECT_EQ(Location(), Chosen);

  Script.QueueFileName(std::nullopt);  // cancelled
  W.MNU_Open->trigger();
  ASSERT_EQ(Script.Calls().size(), 2u);
  // The shown file is docs/chosen.htm, so the dialog now starts in docs, given with a slash at its
  // end.
  EXPECT_EQ(Script.Calls()[1].File.InitialDir, (Dir / "docs").string() + "/");
  EXPECT_EQ(W.Viewer->CurrentFileName(), Chosen) << "cancel changes nothing";
}

}  // namespace
}  // namespace vellora
