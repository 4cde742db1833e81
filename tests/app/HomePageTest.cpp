// The home page: the Home command, the return to it after a time without input, and the Home
// Page dialog with what it writes into [StartUp].
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "app/Sethome/Sethome.h"
#include "tests/app/ModalDialog.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ReadFile.h"
#include "viewer/Htmlview/HTMLViewer.h"
#include "viewer/Htmlview/PaintPanel.h"

namespace vellora {
namespace {

using testing_support::ReadFile;

// Runs the event loop as the program does, waiting for events (which is when the queue has
// run empty), until Done or for at most Milliseconds; gives Done.
bool RunUntil(const std::function<bool()>& Done, int Milliseconds) {
  QEventLoop Loop;
  QTimer Check;
  // Done is asked every 5 ms from inside the loop, so the wait ends soon after the condition holds
  // instead of using the full time.
  QObject::connect(&Check, &QTimer::timeout, &Loop, [&] {
    if (Done()) Loop.quit();
  });
  Check.start(5);
  // Loop is the receiver of the single shot, so when the wait ends early and Loop is destroyed,
  // the pending shot goes with it.
  QTimer::singleShot(Milliseconds, &Loop, &QEventLoop::quit);
  Loop.exec();
  // Done is asked once more, which lets a condition that came true at the very end count. It can
  // run many times, so it must not change what it tests.
  return Done();
}

// A condition that is never true makes RunUntil use up the whole time; its result says nothing
// here and is dropped.
void RunFor(int Milliseconds) {
  RunUntil([] { return false; }, Milliseconds);
}

class HomePageTest : public WindowTest {
 protected:
  // The tests run with their own directory as the current one, because a home page with a relative
  // directory is looked up from there.
  void SetUp() override {
    WindowTest::SetUp();
    Saved = std::filesystem::current_path();
    std::filesystem::current_path(Dir);
  }
  // The current directory belongs to the whole process, so it is put back for the tests that
  // follow, and before the base class ends its own work.
  void TearDown() override {
    std::filesystem::current_path(Saved);
    WindowTest::TearDown();
  }
  // Writing the same name again with another title changes the file behind the viewer's back; the
  // title then tells which version was read.
  std::string Page(const std::string& Name, const std::string& Title) {
    return Write(Name, "<TITLE>" + Title + "</TITLE><P>Text");
  }
  std::string Title() const { return Window->Viewer->DocumentTitle(); }
  // The window with the idle return on, ticking after Milliseconds without input.
  void GoBackAfter(int Milliseconds) {
    // This only sets the option and the interval. The timer starts when the event queue has run
    // empty, so a test has to run the event loop afterwards.
    Program().GoBack = true;
    Window->Timer1->setInterval(Milliseconds);
  }
  // sendEvent delivers at once and past the queue, so the effect on the timer can be checked on
  // the next line without running the event loop.
  void Input(QEvent& Event) { QApplication::sendEvent(&Window->Viewer->PaintPanel(), &Event); }

  std::filesystem::path Saved;
};

TEST_F(HomePageTest, HomeShowsTheHomePageUnlessItIsShownAlready) {
  std::filesystem::create_directories(Dir / "DOCS");
  struct TCase {
    const char* HomePage;
    const char* File;  // where it is, from the test's directory
    bool ShownAgain;   // a second Home reads it again
  };
  // The second case differs from the file's name only in its letters' case. It must still find the
  // file and still count as the page already shown.
  const TCase Cases[] = {
      // A bare name is in the program's directory, not the current one.
      {"INDEX.HTM", "prog/INDEX.HTM", false},
      {"index.htm", "prog/INDEX.HTM", false},
      // A relative directory never matches the full name of the file shown.
      {"DOCS\\INDEX.HTM", "DOCS/INDEX.HTM", true},
      {"DOCS/INDEX.HTM", "DOCS/INDEX.HTM", true},
  };
  // A decoy with the bare name in the current directory: its title would show up if the name were
  // looked up there.
  Page("INDEX.HTM", "Current directory");
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.HomePage);
    Program().HomePage = C.HomePage;
    Make();
    const std::string Home = Page(C.File, "One");
    Window->BT_Home->click();
    EXPECT_EQ(Window->Viewer->CurrentFileName(), Home);
    EXPECT_EQ(Title(), "One");
    // The file now has another title, but the viewer knows nothing of it. The second Home shows
    // Two only if it reads the file again, and keeps One if it takes the page as already shown.
    Page(C.File, "Two");
    Window->GoHome1->trigger();
    EXPECT_EQ(Title(), C.ShownAgain ? "Two" : "One");
  }
  EXPECT_TRUE(Script.Calls().empty());
}

TEST_F(HomePageTest, AnEmptyHomePageDoesNothingAndAMissingOneIsReported) {
  Make();
  const std::string Shown = Page("shown.htm", "Shown");
  Window->OpenLocation(Shown);
  Program().HomePage = "";
  Window->BT_Home->click();
  EXPECT_TRUE(Script.Calls().empty());
  // The message names the page as it is set, not as a full path, and the document shown before
  // stays.
  Program().HomePage = "GONE.HTM";
  Window->BT_Home->click();
  ASSERT_EQ(Script.Calls().size(), 1u);
  EXPECT_EQ(Script.Calls()[0].Text, "Can't locate file: GONE.HTM");
  EXPECT_EQ(Window->Viewer->CurrentFileName(), Shown);
}

// The timer runs only while nothing is done; which events count as something done.
TEST_F(HomePageTest, InputStopsTheIdleTimerAndAnEmptyQueueStartsAFullInterval) {
  Make();
  ShowActive();
  // A minute is far longer than the test, so the timer cannot fire and disturb the checks.
  GoBackAfter(60000);
  // Measured to the millisecond; a coarse timer may put its end a few percent later.
  Window->Timer1->setTimerType(Qt::PreciseTimer);
  RunFor(1);
  ASSERT_TRUE(Window->Timer1->isActive()) << "started once the queue ran empty";

  const QPointF At(5, 5);
  QMouseEvent Move(QEvent::MouseMove, At, At, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QMouseEvent Left(QEvent::MouseButtonPress, At, At, Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QMouseEvent Right(QEvent::MouseButtonPress, At, At, Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  QMouseEvent Middle(QEvent::MouseButtonPress, At, At, Qt::MiddleButton, Qt::MiddleButton,
                     Qt::NoModifier);
  QMouseEvent Release(QEvent::MouseButtonRelease, At, At, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QWheelEvent Wheel(At, At, {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QKeyEvent Key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QKeyEvent AltKey(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier);
  // Qt offers a key as ShortcutOverride before it runs a shortcut, and a key used up by the
  // shortcut brings no KeyPress. Without this event, working by shortcuts would look like
  // idleness.
  QKeyEvent Shortcut(QEvent::ShortcutOverride, Qt::Key_R, Qt::ControlModifier);
  QKeyEvent KeyUp(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
  struct TCase {
    const char* What;
    QEvent* Event;
    bool Counts;
  };
  // Events that count stop the timer at once; the others leave it running. The last two rows show
  // that a press with Alt and the release of a key do not count.
  const TCase Cases[] = {
      {"mouse move", &Move, true},      {"left press", &Left, true},
      {"right press", &Right, true},    {"wheel", &Wheel, true},
      {"key press", &Key, true},        {"a shortcut's key", &Shortcut, true},
      {"middle press", &Middle, false}, {"button release", &Release, false},
      {"key with Alt", &AltKey, false}, {"key release", &KeyUp, false},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.What);
    RunFor(1);
    ASSERT_TRUE(Window->Timer1->isActive());
    // Each case starts from a fresh minute. After the 30 ms below about 59970 ms remain, which is
    // the value that a new start has to exceed clearly.
    Window->Timer1->start(60000);
    RunFor(30);
    const int Remaining = Window->Timer1->remainingTime();
    Input(*C.Event);
    // Checked before the event loop runs again, since an empty queue starts the timer anew and
    // would hide that it was stopped.
    EXPECT_EQ(Window->Timer1->isActive(), !C.Counts);
    RunFor(1);
    EXPECT_TRUE(Window->Timer1->isActive());
    if (C.Counts) {
      // A timer started again has about 59999 ms left, more than 59970 + 20. One that was merely
      // resumed would stay near the old value.
      EXPECT_GT(Window->Timer1->remainingTime(), Remaining + 20) << "a full interval again";
    }
  }

  // Without GoBack nothing starts it.
  Program().GoBack = false;
  // The move still stops the running timer, but with GoBack off the empty queue no longer starts
  // it.
  Input(Move);
  RunFor(20);
  EXPECT_FALSE(Window->Timer1->isActive());
}

TEST_F(HomePageTest, AfterTheIdleTimeTheHomePageComesBackAndEachTickShowsARelativeOneAgain) {
  std::filesystem::create_directories(Dir / "DOCS");
  // A relative directory does not match the full name of the file shown, so each tick reads the
  // page again; the second half of the test needs that.
  Program().HomePage = "DOCS\\INDEX.HTM";
  Make();
  ShowActive();
  const std::string Other = Page("other.htm", "Other");
  Page("DOCS/INDEX.HTM", "Home");
  Window->OpenLocation(Other);
  GoBackAfter(30);
  // The 5000 ms are only an upper bound for a slow machine; the wait ends as soon as the title
  // changes.
  EXPECT_TRUE(RunUntil([&] { return Title() == "Home"; }, 5000));
  EXPECT_EQ(Window->Viewer->CurrentFileName(), (Dir / "DOCS/INDEX.HTM").string());
  Page("DOCS/INDEX.HTM", "Home again");
  EXPECT_TRUE(RunUntil([&] { return Title() == "Home again"; }, 5000));

  // Off, it stays where it is, also right after the start.
  Program().GoBack = false;
  Window->Timer1->stop();
  Window->OpenLocation(Other);
  // Five times the 30 ms interval, so a timer still running would have brought the home page back.
  RunFor(150);
  EXPECT_EQ(Title(), "Other");
  Make();
  ShowActive();
  RunFor(150);
  // A new window's interval is 5000 ms, longer than this wait, so the timer's own state is checked
  // and not only the page.
  EXPECT_FALSE(Window->Timer1->isActive());
  EXPECT_TRUE(Window->Viewer->CurrentFileName().empty());
  EXPECT_TRUE(Script.Calls().empty());
}

// A message box runs the event loop while it is up; the ticks that come meanwhile wait.
class BoxThatStaysUp : public TScriptedDialogs {
 public:
  // Keeps a real box open for 200 ms before the base class records the call. Calls() therefore
  // counts boxes that have closed, while Open counts those still on the screen.
  TModalResult MessageDlg(const std::string& Text, TMsgDlgType Type,
                          const std::vector<TMsgDlgBtn>& Buttons) override {
    ++Open;
    // If a tick during Box.exec() reported the page again, this method would be entered a second
    // time before the first call returned, and MostOpen would reach 2.
    MostOpen = std::max(MostOpen, Open);
    QDialog Box;
    QTimer::singleShot(200, &Box, &QDialog::accept);
    Box.exec();
    --Open;
    return TScriptedDialogs::MessageDlg(Text, Type, Buttons);
  }
  int Open = 0;
  int MostOpen = 0;
};

TEST_F(HomePageTest, AMissingHomePageIsReportedOnceWhileItsBoxIsUp) {
  BoxThatStaysUp Boxes;
  SetDialogs(&Boxes);
  Program().HomePage = "GONE.HTM";
  Make();
  ShowActive();
  GoBackAfter(20);
  // Waits for the second report, which shows that the ticks go on after a box has closed. With 20
  // ms between ticks, about ten could have come during each 200 ms box.
  EXPECT_TRUE(RunUntil([&] { return Boxes.Calls().size() >= 2; }, 5000));
  Program().GoBack = false;
  Window->Timer1->stop();
  EXPECT_EQ(Boxes.MostOpen, 1);
  EXPECT_EQ(Boxes.Calls()[0].Text, "Can't locate file: GONE.HTM");
  // Longer than one box stays up, so whatever is still pending runs out while Boxes is installed.
  // Boxes is a local object, so Script has to be put back before it ends.
  RunFor(250);
  SetDialogs(&Script);
}

TEST_F(HomePageTest, TheDialogShowsTheOptionsAndOkWritesThemInOrder) {
  Program().HomePage = "old.htm";
  Make();
  TFM_HomePage Design;
  EXPECT_EQ(Design.windowTitle(), "Home Page");
  EXPECT_EQ(Design.size(), QSize(393, 191));
  EXPECT_TRUE(Design.RadioButton1->isChecked());
  EXPECT_FALSE(Design.ED_IdleSec->isEnabled());
  EXPECT_EQ(Design.ED_IdleSec->minimum(), 5);
  EXPECT_EQ(Design.ED_IdleSec->maximum(), 60);
  EXPECT_EQ(Design.focusWidget(), Design.ED_HomeURl);

  RunModal<TFM_HomePage>([&] { Window->MNU_Home->trigger(); },
                         [](TFM_HomePage& Dialog) {
                           EXPECT_TRUE(Dialog.RadioButton1->isChecked());
                           EXPECT_EQ(Dialog.ED_HomeURl->text(), "old.htm");
                           EXPECT_FALSE(Dialog.CHK_GoBack->isChecked());
                           EXPECT_EQ(Dialog.ED_IdleSec->value(), 5);
                           // A click, unlike setChecked, also emits clicked, so the dialog reacts
                           // as it does to a user.
                           Dialog.RD_ShowHome->click();
                           Dialog.ED_HomeURl->setText("C:\\DOCS\\INDEX.HTM");
                           Dialog.CHK_GoBack->click();
                           EXPECT_TRUE(Dialog.ED_IdleSec->isEnabled());
                           Dialog.ED_IdleSec->setValue(20);
                           Dialog.Button2->click();
                         });
  // The file did not exist, so the whole text is the dialog's own and the order of the keys is
  // checked with their values.
  EXPECT_EQ(ReadFile((Dir / "prog/VELLORA.INI").string()),
            "[StartUp]\nLoadHome=1\nHOMEPAGE=C:\\DOCS\\INDEX.HTM\nGoBack=1\nIdleSec=20\n");
  EXPECT_TRUE(Program().LoadHome);
  EXPECT_TRUE(Program().GoBack);
  EXPECT_EQ(Program().HomePage, "C:\\DOCS\\INDEX.HTM");
  // The dialog counts in seconds and the timer in milliseconds: 20 becomes 20000. OK sets the
  // interval but leaves the start to an empty event queue.
  EXPECT_EQ(Window->Timer1->interval(), 20000);
  EXPECT_FALSE(Window->Timer1->isActive());

  // A restart reads them back, and the dialog shows them.
  Restart();
  EXPECT_EQ(Program().HomePage, "C:\\DOCS\\INDEX.HTM");
  RunModal<TFM_HomePage>([&] { Window->MNU_Home->trigger(); },
                         [](TFM_HomePage& Dialog) {
                           EXPECT_TRUE(Dialog.RD_ShowHome->isChecked());
                           EXPECT_TRUE(Dialog.CHK_GoBack->isChecked());
                           EXPECT_TRUE(Dialog.ED_IdleSec->isEnabled());
                           EXPECT_EQ(Dialog.ED_IdleSec->value(), 20);
                           // Clearing the box disables the seconds at once inside the dialog; the
                           // program's own option must stay untouched, because Button3 cancels.
                           Dialog.CHK_GoBack->click();
                           EXPECT_FALSE(Dialog.ED_IdleSec->isEnabled());
                           Dialog.Button3->click();
                         });
  EXPECT_TRUE(Program().GoBack) << "Cancel changes nothing";
  EXPECT_EQ(Window->Timer1->interval(), 20000);
  EXPECT_TRUE(Script.Calls().empty());
}

TEST_F(HomePageTest, TheIdleTimeShowsWithinFiveToSixtySeconds) {
  Make();
  // Stored is the timer's interval in seconds before the dialog opens, and Shown is what the spin
  // box makes of it: 3 is raised to 5, 45 fits, and 100 is cut to 60.
  for (const auto& [Stored, Shown] : {std::pair{3, 5}, {45, 45}, {100, 60}}) {
    SCOPED_TRACE(Stored);
    // Only the timer is changed, so the value shown proves that the dialog takes the idle time
    // from there.
    Window->Timer1->setInterval(Stored * 1000);
    RunModal<TFM_HomePage>([&] { Window->MNU_Home->trigger(); },
                           [Shown](TFM_HomePage& Dialog) {
                             EXPECT_EQ(Dialog.ED_IdleSec->value(), Shown);
                             Dialog.Button2->click();
                           });
    // OK stores the limited value even when the user changed nothing, so 3000 ms becomes 5000 and
    // 100000 ms becomes 60000.
    EXPECT_EQ(Window->Timer1->interval(), Shown * 1000);
  }
}

TEST_F(HomePageTest, BrowseProposesTheLocationAndTakesTheChosenFile) {
  TFM_HomePage Dialog;
  Dialog.ED_HomeURl->setText("a.htm");
  Script.QueueFileName("/docs/b.htm");
  Dialog.Button1->click();
  Script.QueueFileName(std::nullopt);
  Dialog.Button1->click();
  ASSERT_EQ(Script.Calls().size(), 2u);
  EXPECT_EQ(Script.Calls()[0].Text, "a.htm");
  EXPECT_EQ(Script.Calls()[0].File,
            (TFileDialogSetup{"HTM Files|*.HTM|HTML Files|*.HTML|All Files|*.*", "HTM", ""}));
  // The second dialog proposes the file chosen in the first, and its cancellation leaves that
  // choice in the edit.
  EXPECT_EQ(Script.Calls()[1].Text, "/docs/b.htm");
  EXPECT_EQ(Dialog.ED_HomeURl->text(), "/docs/b.htm");
}

TEST_F(HomePageTest, AWriteThatFailsIsReportedAndLeavesTheOldFile) {
  const std::string Old = "[StartUp]\nHOMEPAGE=old.htm\n; a comment to make it longer\n";
  const std::string File = Write("prog/VELLORA.INI", Old);
  Make();
  {
    // The header and the four keys that OK writes are longer than 40 characters, so the new file
    // cannot be completed. The limit lasts until the closing brace, and the checks after it run
    // without it.
    const testing_support::TFileSizeLimit Limit(40);
    RunModal<TFM_HomePage>([&] { Window->MNU_Home->trigger(); },
                           [](TFM_HomePage& Dialog) {
                             Dialog.ED_HomeURl->setText("new.htm");
                             Dialog.Button2->click();
                           });
  }
  ASSERT_EQ(Script.Calls().size(), 1u);
  EXPECT_EQ(Script.Calls()[0].Text, "Unable to write to " + File);
  // The failed write must not have shortened or emptied the file that was there.
  EXPECT_EQ(ReadFile(File), Old);
  EXPECT_EQ(Program().HomePage, "new.htm") << "the choice holds for this run";
}

}  // namespace
}  // namespace vellora
