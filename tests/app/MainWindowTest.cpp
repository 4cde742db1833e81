// The main window as it stands after start: its bars, menus, viewer and timer, the width of
// the location edit, menu shortcuts that reach the window wherever the focus is, and its
// application-wide hooks, which end with it.
#include <QAction>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "app/Simplefm/ApplicationHooks.h"
#include "app/Simplefm/Simplefm.h"
#include "tests/app/AppFixture.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

// Checks the main window as built, before a user changes anything: menus, tool buttons, bars,
// dialog settings and timer, then its reaction to resizing, shortcuts and closing. Make builds the
// window from the settings in Program(), so a test changes those first; ShowActive is needed where
// layout, focus or real key presses matter. Many tests hold the expected values in a table and
// compare it with the widgets row by row. The last test needs no window and tries the
// application-wide hooks by themselves.
class MainWindowTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Program().ConfigDir = ProgramDir();
  }
  void Make() { Window = std::make_unique<TFM_Vellora>(); }
  void ShowActive() {
    Window->show();
    Window->activateWindow();
    // Keys sent by a test need an active window. A failure here leaves just this helper: it is
    // recorded, but the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  }

  std::unique_ptr<TFM_Vellora> Window;
};

std::string Text(const QString& S) {
  return S.toStdString();
}

TEST_F(MainWindowTest, MenusHoldTheirItemsWithCaptionsShortcutsAndFirstStates) {
  Make();
  const TFM_Vellora& W = *Window;
  std::vector<std::string> Titles;
  for (const QAction* Menu : W.MainMenu->actions()) Titles.push_back(Text(Menu->text()));
  EXPECT_EQ(Titles, (std::vector<std::string>{"&File", "&Search", "&Bookmark", "&Options",
                                              "&History", "&About"}));

  struct TItem {
    QMenu* Menu;
    QAction* Item;
    const char* Caption;
    const char* Shortcut;
    bool Visible;
    bool Enabled;
    bool Checked;
  };
  // The rows follow the order within each menu, with hidden items and separators included, because
  // the loop below derives each item's position from them. A new menu item needs its row at the
  // right place.
  const TItem Items[] = {
      {W.MNU_File, W.MNU_Open, "&Open File", "F3", false, true, false},
      {W.MNU_File, W.MNU_SAVE, "&Save As", "", false, true, false},
      {W.MNU_File, W.Refresh1, "&Refresh File", "Ctrl+R", true, true, false},
      {W.MNU_File, W.GoHome1, "&Go Home", "Ctrl+H", true, true, false},
      {W.MNU_File, W.MNU_ExportASCII, "&Export as plain text", "", false, true, false},
      {W.MNU_File, W.MNU_CloseFile, "&Close File", "", false, true, false},
      {W.MNU_File, W.N3, "", "", true, true, false},
      {W.MNU_File, W.MNU_Print, "&Print", "Ctrl+P", false, false, false},
      {W.MNU_File, W.MNU_PrintSetup, "Printer &Setup", "", false, true, false},
      {W.MNU_File, W.BAR_Print, "", "", false, true, false},
      {W.MNU_File, W.MNU_Exit, "E&xit", "Ctrl+X", true, true, false},
      {W.MNU_Find, W.MNU_FindF2, "&Find", "F2", true, true, false},
      {W.MNU_Find, W.Copy1, "&Copy", "Ctrl+C", true, true, false},
      {W.MNU_Find, W.SelectAll1, "Select All", "Ctrl+A", true, true, false},
      {W.MNU_Find, W.BAR_Collection, "", "", true, true, false},
      {W.MNU_Find, W.MNU_SearchCollection, "Search C&ollection...", "Ctrl+Shift+F", true, true,
       false},
      {W.MNU_Find, W.MNU_Collection, "Co&llection...", "", true, true, false},
      {W.MNU_BookMark, W.AddBookmark1, "&Add Bookmark", "", true, true, false},
      {W.MNU_BookMark, W.BookmarkManager1, "&Bookmark Manager", "", true, true, false},
      {W.MNU_BookMark, W.MNU_BMBAR, "", "", false, true, false},
      {W.options1, W.MNU_Home, "&Home Page", "", true, true, false},
      {W.options1, W.Fonts, "&Viewer Preference", "", true, true, false},
      {W.options1, W.MNU_Helper, "&Helper Applications", "", false, true, false},
      {W.options1, W.N4, "", "", true, true, false},
      {W.options1, W.MNU_ViewToolBar, "Show &Tool Bar", "Ctrl+T", true, true, true},
      {W.options1, W.MNU_ShowLocation, "Show &Location", "Ctrl+L", true, true, true},
      {W.options1, W.MNU_DirBtn, "Show &Directory Buttons", "Ctrl+D", true, true, true},
      {W.options1, W.MNU_MenuBar, "Show &Menu Options", "Ctrl+M", true, true, true},
      {W.options1, W.N1, "", "", true, true, false},
      {W.options1, W.MNU_DisplayImg, "Display Images", "", true, true, true},
      {W.options1, W.MNU_ImgCache, "Enable Image Cache", "", true, true, true},
      {W.options1, W.N5, "", "", true, true, false},
      {W.options1, W.SaveWindowSizePosition1, "&Save Options", "Ctrl+O", true, true, false},
      {W.About1, W.AboutVellora1, "&About Vellora", "", true, true, false},
  };
  // The next expected position in each menu. A menu not yet seen starts at 0, so "&Open File" is
  // checked at 0 and "&Save As" at 1, and "&Find" starts at 0 again in its own menu.
  std::map<QMenu*, int> Position;
  for (const TItem& I : Items) {
    SCOPED_TRACE(I.Caption);
    EXPECT_EQ(I.Menu->actions().indexOf(I.Item), Position[I.Menu]++) << "in design order";
    EXPECT_EQ(Text(I.Item->text()), I.Caption);
    EXPECT_EQ(Text(I.Item->shortcut().toString()), I.Shortcut);
    EXPECT_EQ(I.Item->isVisible(), I.Visible);
    // Qt disables what it hides; the item's own state shows when it is shown.
    I.Item->setVisible(true);
    EXPECT_EQ(I.Item->isEnabled(), I.Enabled);
    // Put back at once, so that the check leaves the window as it found it.
    I.Item->setVisible(I.Visible);
    EXPECT_EQ(I.Item->isChecked(), I.Checked);
  }
  // Position now holds the number of rows for each menu; equal sizes mean that no menu has an item
  // missing from the table.
  for (const auto& [Menu, Count] : Position) EXPECT_EQ(Menu->actions().size(), Count);

  // Asserted, because the loop indexes the list. The ten entries exist from the start, hidden, and
  // carry their index as data.
  ASSERT_EQ(W.HistoryMenuItem->actions().size(), 10);
  for (int I = 0; I < 10; ++I) {
    EXPECT_EQ(W.HistoryMenuItem->actions()[I], W.HistoryItems[I]);
    EXPECT_FALSE(W.HistoryItems[I]->isVisible());
    EXPECT_EQ(W.HistoryItems[I]->data().toInt(), I);
  }
}

TEST_F(MainWindowTest, ToolButtonsCarryTheirCaptionsHintsAndFirstVisibility) {
  Make();
  const TFM_Vellora& W = *Window;
  struct TButton {
    QToolButton* Button;
    const char* Caption;
    const char* Hint;
    bool Shown;
  };
  const TButton Buttons[] = {
      {W.BT_Prev, "Prev", "", true},
      {W.BT_Next, "Next", "", true},
      {W.BT_Home, "Home", "Go to Home Page", true},
      {W.Reload, "Refresh", "", true},
      {W.BT_Open, "Open", "Load HTML File", false},
      {W.BT_Print, "Print", "Print the current document", true},
      {W.BT_Edit, "Edit", "Edit the current HTML File", false},
      {W.BT_EXIT, "Exit", "Exit Vellora", true},
      {W.BT_CfgDirBtn, "", "Config Directory Bar", true},
  };
  for (const TButton& B : Buttons) {
    SCOPED_TRACE(B.Caption);
    EXPECT_EQ(Text(B.Button->text()), B.Caption);
    EXPECT_EQ(Text(B.Button->toolTip()), B.Hint);
    // The window has not been shown, so isVisible() would be false for all the buttons; isHidden()
    // tells which were hidden on purpose.
    EXPECT_EQ(!B.Button->isHidden(), B.Shown);
    EXPECT_FALSE(B.Button->icon().isNull());
  }
  // These two have an empty hint in the table; their description is kept where screen readers find
  // it.
  EXPECT_EQ(Text(W.BT_Prev->accessibleDescription()), "Previous Document");
  EXPECT_EQ(Text(W.BT_Next->accessibleDescription()), "Next Document");
}

TEST_F(MainWindowTest, TheBarsStandInDesignOrderAroundTheViewer) {
  Make();
  ShowActive();
  const TFM_Vellora& W = *Window;
  EXPECT_EQ(Text(W.windowTitle()), "Vellora");
  EXPECT_EQ(Text(W.LB_Location->text()), "Location");
  // From top to bottom: the loop compares each widget with the one before it, so the order here is
  // what is tested.
  const QWidget* FromTop[] = {W.PA_ToolBar, W.PA_Location, W.PA_DIRBTN, W.Viewer, W.PA_URL};
  for (int I = 1; I < 5; ++I) {
    // QRect::bottom() is the last row inside the rectangle: a bar at 0 with height 31 ends at 30
    // and the next must start at 31, without gap or overlap.
    EXPECT_EQ(FromTop[I]->y(), FromTop[I - 1]->geometry().bottom() + 1) << I;
    EXPECT_EQ(FromTop[I]->width(), W.centralWidget()->width()) << I;
  }
  EXPECT_EQ(W.PA_URL->geometry().bottom(), W.centralWidget()->height() - 1);
  EXPECT_GE(W.PA_URL->height(), 22);
  EXPECT_GE(W.PA_Location->height(), 31);
}

TEST_F(MainWindowTest, TheViewerTimerAndDialogsHaveTheirDesignSettings) {
  Make();
  const TFM_Vellora& W = *Window;
  // The same number as the entries in the History menu.
  EXPECT_EQ(W.Viewer->HistoryMaxCount(), 10);
  EXPECT_EQ(W.Viewer->DefFontName(), "Times New Roman");
  EXPECT_EQ(W.Viewer->DefPreFontName(), "Courier New");
  EXPECT_TRUE(W.Viewer->ViewImages());
  EXPECT_EQ(W.Viewer->BorderStyle(), TBorderStyle::bsSingle);
  EXPECT_EQ(W.Timer1->interval(), 5000);
  // The interval, in milliseconds, is set beforehand, but the timer must not run yet.
  EXPECT_FALSE(W.Timer1->isActive());
  // The first filter, today's, names the three extensions.
  EXPECT_EQ(W.OpenDialog.Filter,
            "HTML documents|*.htm;*.html;*.htx|"
            "HTM files|*.htm|HTML files|*.html|HTX Files|*.htx|All Files|*.*");
  EXPECT_EQ(W.OpenDialog.DefaultExt, "htm");
  EXPECT_EQ(W.OpenDialog.InitialDir, ProgramDir());
  EXPECT_EQ(W.SaveDialog1.Filter, "HTM Files|*.HTM|HTML Files|*.HTML|All Files|*.*");
  EXPECT_EQ(W.PrintDialog1.ToPage, 100);
}

TEST_F(MainWindowTest, TheDirectoryBarHoldsSixButtonsAlsoWithoutCaptions) {
  // Set before Make, since the window takes its captions from these settings. One caption among
  // six shows that a button keeps its place when its own or its neighbour's is empty.
  Program().ButtonCaption[2] = "Manuals";
  Make();
  ShowActive();
  const TFM_Vellora& W = *Window;
  for (int I = 0; I < 6; ++I) {
    SCOPED_TRACE(I);
    const QPushButton* Button = W.DirButtons[I];
    ASSERT_NE(Button, nullptr);
    EXPECT_EQ(Button->parentWidget(), W.PA_DIRBTN);
    EXPECT_TRUE(Button->isVisible());
    EXPECT_EQ(Text(Button->text()), I == 2 ? "Manuals" : "");
    // Buttons stand side by side from x = 10, each 95 wide: number 2 starts at 200 and number 5 at
    // 485. Height and y come from the button itself, so just x and width are tested here.
    EXPECT_EQ(Button->geometry(), QRect(10 + 95 * I, Button->y(), 95, Button->height()));
    EXPECT_GE(Button->height(), 25);
    EXPECT_EQ(Button->property("Tag").toInt(), I);
  }
  // The last button ends at 10 + 6 * 95 = 580, which leaves a gap of four pixels.
  EXPECT_EQ(W.BT_CfgDirBtn->x(), 584);
}

TEST_F(MainWindowTest, TheLocationEditStaysOneHundredFiftyPixelsShorterThanItsBar) {
  Make();
  ShowActive();
  const TFM_Vellora& W = *Window;
  for (const int Width : {900, 640, 520}) {
    Window->resize(Width, 444);
    // Lets Qt carry out the layout that the resize has asked for before the widths are compared.
    QApplication::processEvents();
    EXPECT_EQ(W.ED_Location->width(), W.PA_Location->width() - 150) << Width;
  }
  // The window cannot be made that narrow, but a bar narrower than 150 pixels leaves no edit.
  W.PA_Location->resize(120, W.PA_Location->height());
  EXPECT_EQ(W.ED_Location->width(), 0);
}

TEST_F(MainWindowTest, MenuShortcutsWorkFromTheLocationEditAndHiddenItemsHaveNone) {
  Make();
  ShowActive();
  TFM_Vellora& W = *Window;
  // Copy is there once a document is shown.
  W.OpenLocation(Write("page.htm", "<P>Text"));
  // With the focus in the edit and its text selected, the edit could handle Ctrl+C itself, so the
  // count below shows who really got the key.
  W.ED_Location->setFocus();
  W.ED_Location->setText("abc");
  W.ED_Location->selectAll();
  QSignalSpy Copied(W.Copy1, &QAction::triggered);
  QSignalSpy Opened(W.MNU_Open, &QAction::triggered);
  QTest::keyClick(W.ED_Location, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Copied.count(), 1) << "Ctrl+C copies the viewer's selection, not the edit's";
  QTest::keyClick(W.ED_Location, Qt::Key_F3);
  EXPECT_EQ(Opened.count(), 0) << "Open File is hidden without an access file";
  // The typed letter replaces the selected "abc", so exactly "d" also shows that the selection was
  // still there after the two shortcuts.
  QTest::keyClick(W.ED_Location, Qt::Key_D);
  EXPECT_EQ(Text(W.ED_Location->text()), "d") << "other keys are the edit's";
  // Comes last because it closes the window. A line edit would normally take Ctrl+X as Cut.
  QTest::keyClick(W.ED_Location, Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(W.isVisible()) << "Ctrl+X closes the window";
}

TEST_F(MainWindowTest, ExitClosesTheWindowFromTheToolBarAndTheMenu) {
  Make();
  for (const bool FromMenu : {false, true}) {
    // The second round shows the same window again, so closing must hide it without destroying it.
    ShowActive();
    if (FromMenu) {
      Window->MNU_Exit->trigger();
    } else {
      QTest::mouseClick(Window->BT_EXIT, Qt::LeftButton);
    }
    EXPECT_FALSE(Window->isVisible()) << FromMenu;
  }
}

// The window's hooks into the whole application end with their owner: one left behind would
// reach a window that is being, or has been, torn down.
TEST(ApplicationHooksTest, NoHookRunsOnceItsOwnerIsGone) {
  // Declared outside the block, so the counters outlive the hooks and can be read after those are
  // gone.
  int Filtered = 0, Idle = 0;
  const auto SendAndWait = [] {
    QObject Target;
    QEvent Event(QEvent::User);
    // sendEvent delivers at once, passing the application's event filters on the way, so the
    // filter has run before the loop starts.
    QCoreApplication::sendEvent(&Target, &Event);
    QEventLoop Loop;  // waits for the timer, so the dispatcher runs empty
    QTimer::singleShot(20, &Loop, &QEventLoop::quit);
    Loop.exec();
  };
  {
    TApplicationHooks Hooks;
    Hooks.AddEventFilter([&](QObject&, QEvent& Event) {
      // The filter sees the application's other events too, such as the timer's, so it counts just
      // the User event. Returning false lets events go on to their receivers; true would swallow
      // the one that ends the loop.
      Filtered += Event.type() == QEvent::User;
      return false;
    });
    Hooks.AddIdleCall([&] { ++Idle; });
    SendAndWait();
    EXPECT_EQ(Filtered, 1);
    // How often the application falls idle within 20 ms is not fixed, so one call is enough.
    EXPECT_GT(Idle, 0);
  }
  // The block has destroyed the hooks; from zero, the same event and wait must leave both counters
  // untouched.
  Filtered = Idle = 0;
  SendAndWait();
  EXPECT_EQ(Filtered, 0);
  EXPECT_EQ(Idle, 0);
}

}  // namespace
}  // namespace vellora
