// Starting the program: the first document, the configuration directory and access file, the
// second copy, the splash window and the About box.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/Bmmgr/Bmmgr.h"
#include "app/Instance/HandOver.h"
#include "app/Simplefm/EventHook.h"
#include "app/Simplefm/Simplefm.h"
#include "app/Splash/Splash.h"
#include "app/Startup/Vellora.h"
#include "tests/app/AppFixture.h"
#include "tests/app/ModalDialog.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

// Each test prepares files and the fields of Program(), then lets Start() build the whole program
// and run its pending events, and looks at the main window, the paths found and the recorded
// message boxes. The program object holds a lock file while it lives, and that lock decides
// whether a start counts as the first or a second copy. A test that starts the program again must
// therefore reset Vellora first: plain reassignment would build the new copy while the old one
// still held the lock.
class StartupTest : public AppTest {
 protected:
  void TearDown() override {
    // The program and its windows go before the base fixture takes down what they were running on.
    Vellora.reset();
    AppTest::TearDown();
  }
  // Starts the program as main() does and runs the message loop until it is idle; counts the
  // splash windows shown meanwhile.
  void Start() {
    // The splash comes and goes while the program is being constructed, so it cannot be looked for
    // afterwards. A filter on the application sees the events of all its objects, and returning
    // false lets each event go on to its receiver.
    TEventHook SplashWatch(
        [this](QObject& Watched, QEvent& Event) {
          if (Event.type() == QEvent::Show && dynamic_cast<TFM_Splash*>(&Watched)) ++SplashesShown;
          return false;
        },
        nullptr);
    qApp->installEventFilter(&SplashWatch);
    Vellora = std::make_unique<TVelloraProgram>();
    // The filter is a local object that captures this, so it is taken off as soon as construction
    // is over.
    qApp->removeEventFilter(&SplashWatch);
    EXPECT_FALSE(Window().isVisible()) << "the message loop shows the main window";
    Window().show();
    QApplication::processEvents();
  }
  // Valid only between Start() and the reset of Vellora, since it reaches through the pointer.
  TFM_Vellora& Window() const { return Vellora->MainWindow(); }

  std::unique_ptr<TVelloraProgram> Vellora;
  int SplashesShown = 0;
};

TEST_F(StartupTest, ShowsTheFileOnTheCommandLineElseTheHomePageWhenSet) {
  const std::string File = Write("start.htm", "<TITLE>Start Page</TITLE><P>Hello");
  const std::string Home = Write("home.htm", "<TITLE>Home Page</TITLE><P>Home");
  struct TCase {
    bool WithArgument;
    bool LoadHome;
    const char* Caption;
  };
  // The second case sets both a file argument and LoadHome, and the argument must win. With
  // neither, the caption is the bare program name and no file is open.
  for (const TCase C :
       {TCase{true, false, "Vellora - Start Page"}, TCase{true, true, "Vellora - Start Page"},
        TCase{false, true, "Vellora - Home Page"}, TCase{false, false, "Vellora"}}) {
    SCOPED_TRACE(C.Caption);
    const std::string ProgramDirectory = ProgramDir();
    // Clears what the previous case left behind, such as its arguments. That also wipes the
    // program directory, which is why it is saved first and put back.
    Program() = {};
    Program().ProgramDir = ProgramDirectory;
    if (C.WithArgument) Program().Arguments = {File};
    Program().LoadHome = C.LoadHome;
    Program().HomePage = Home;
    Start();
    EXPECT_EQ(Window().windowTitle().toStdString(), C.Caption);
    const std::string Shown = C.WithArgument ? File : C.LoadHome ? Home : "";
    EXPECT_EQ(Window().ED_Location->text().toStdString(), Shown);
    EXPECT_EQ(Window().Viewer->CurrentFileName(), Shown);
    Vellora.reset();
  }
  EXPECT_TRUE(Script.Calls().empty());
}

// The Home Page dialog stores a bare name; a program started from the desktop's menu runs in
// some other directory, and finds the page in its own.
TEST_F(StartupTest, ABareHomePageIsLookedForInTheCurrentDirectoryThenInTheProgramsOne) {
  std::filesystem::create_directories(Dir / "cwd");
  const std::string InProgram = Write("prog/index.htm", "<TITLE>Program's</TITLE>");
  const QString Before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QString::fromStdString((Dir / "cwd").string())));
  for (const bool InCurrent : {false, true}) {
    SCOPED_TRACE(InCurrent);
    if (InCurrent) Write("cwd/index.htm", "<TITLE>Current</TITLE>");
    const std::string ProgramDirectory = ProgramDir();
    Program() = {};
    Program().ProgramDir = ProgramDirectory;
    Program().LoadHome = true;
    Program().HomePage = "index.htm";
    Start();
    EXPECT_EQ(Window().Viewer->CurrentFileName(),
              InCurrent ? (Dir / "cwd" / "index.htm").string() : InProgram);
    Vellora.reset();
  }
  QDir::setCurrent(Before);
  EXPECT_TRUE(Script.Calls().empty());
}

// A FIFO without a writer or /dev/zero, as the first file or the home page, is reported as a
// missing file is, without holding up the start.
TEST_F(StartupTest, AFirstFileThatIsMissingIsReportedAndTheWindowStaysEmpty) {
  // Opening a FIFO for reading blocks until a writer comes, and /dev/zero never ends. The start
  // would hang in either case if the file were simply opened and read.
  ASSERT_EQ(::mkfifo((Dir / "pipe.htm").c_str(), 0600), 0);
  const struct {
    std::string Name, Message;
    bool AsHomePage;
  } Cases[] = {{(Dir / "nothere.htm").string(), "Can't locate file: nothere.htm", false},
               {(Dir / "pipe.htm").string(), "Can't locate file: pipe.htm", false},
               {"/dev/zero", "Can't locate file: zero", false},
               {(Dir / "pipe.htm").string(), "Can't locate file: pipe.htm", true}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    const std::string ProgramDirectory = ProgramDir();
    Program() = {};
    Program().ProgramDir = ProgramDirectory;
    if (C.AsHomePage) {
      Program().LoadHome = true;
      Program().HomePage = C.Name;
    } else {
      Program().Arguments = {C.Name};
    }
    // The calls of earlier cases are dropped, so the count of 1 below belongs to this start alone.
    Script.ClearCalls();
    Start();
    ASSERT_EQ(Script.Calls().size(), 1u);
    EXPECT_EQ(Script.Calls()[0].Text, C.Message);
    EXPECT_EQ(Window().windowTitle().toStdString(), "Vellora");
    EXPECT_TRUE(Window().ED_Location->text().isEmpty());
    Vellora.reset();
  }
}

TEST_F(StartupTest, TheFirstCopyShowsTheSplashAndKeepsItsFilesInTheProgramDirectory) {
  Start();
  EXPECT_FALSE(Program().SecondInstance);
  EXPECT_EQ(SplashesShown, 1);
  // topLevelWidgets() lists hidden windows too, so this shows that the splash was destroyed and
  // not just hidden.
  for (QWidget* Top : QApplication::topLevelWidgets()) {
    EXPECT_EQ(dynamic_cast<TFM_Splash*>(Top), nullptr) << "the splash is gone once started";
  }
  EXPECT_EQ(Program().ConfigDir, ProgramDir());
  EXPECT_EQ(Program().AccessFile, ProgramDir() + "VLACCESS.INI");
  EXPECT_EQ(Program().SettingsFile, ProgramDir() + "VELLORA.INI");
  EXPECT_EQ(Program().BookmarkFile, ProgramDir() + "BOOKMARK.TXT");
  EXPECT_FALSE(Vellora->BookmarkManager().isVisible());
  EXPECT_EQ(Vellora->BookmarkManager().windowTitle().toStdString(), "BookMark Manager");
  EXPECT_EQ(Vellora->MainWindow().BookmarkManager, &Vellora->BookmarkManager());
  EXPECT_EQ(QApplication::applicationName().toStdString(), "Vellora");
}

TEST_F(StartupTest, ASecondCopyShowsNoSplashButFindsTheSameFiles) {
  Write("prog/VLACCESS.INI", "[APPINFO]\nINIPATH=/data/vellora/\n");
  // The test takes the program's own lock file, in the place where the first copy would hold it,
  // so the Start() below finds it taken and acts as a second copy.
  QLockFile FirstCopy(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                      "/vellora.lock");
  ASSERT_TRUE(FirstCopy.tryLock(0));
  Start();
  EXPECT_TRUE(Program().SecondInstance);
  EXPECT_EQ(SplashesShown, 0);
  // The second copy has to read the access file as well, or its settings path would be in the
  // program directory. The directory need not exist, as only the name is compared.
  EXPECT_EQ(Program().SettingsFile, "/data/vellora/VELLORA.INI");
  Vellora.reset();

  // The second copy is already gone at this point and now the test's lock goes too, so the next
  // start can take it and count as the first.
  FirstCopy.unlock();
  Start();
  EXPECT_FALSE(Program().SecondInstance) << "the lock goes with the copy that held it";
}

// A later start with a file hands it to the running copy, whose window shows it; with no copy
// running, nobody takes it. The name is made absolute for a copy started elsewhere.
TEST_F(StartupTest, ALaterStartHandsItsFileToTheRunningCopy) {
  Write("later.htm", "<TITLE>Later</TITLE><P>Handed over");
  const QString Before = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(Dir.string()));
  EXPECT_FALSE(HandOverToRunningCopy("later.htm"));
  Start();
  EXPECT_TRUE(HandOverToRunningCopy("later.htm"));
  // Changed back before any event is processed, so the running copy handles the request in another
  // directory. A name passed on as plain later.htm would not be found from there.
  QDir::setCurrent(Before);
  // The running copy lives in this same process and can only take the file while events are
  // processed, which the wait does until the viewer has a file name.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Window().Viewer->CurrentFileName().empty(); }));
  EXPECT_EQ(Window().Viewer->CurrentFileName(), (Dir / "later.htm").string());
  EXPECT_EQ(Window().windowTitle().toStdString(), "Vellora - Later");

  // A file that is not there is reported by the running copy, which goes on.
  EXPECT_TRUE(HandOverToRunningCopy((Dir / "gone.htm").string()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Script.Calls().empty(); }));
  EXPECT_EQ(Script.Calls().back().Text, "Can't locate file: gone.htm");
}

// What comes over the socket is not trusted: a sender that writes more than any name, or hangs
// up without writing, opens nothing, and the running copy goes on taking names.
TEST_F(StartupTest, TheRunningCopyDropsWhatIsNoFileName) {
  Write("later.htm", "<TITLE>Later</TITLE><P>Handed over");
  Start();
  const auto Send = [](const std::string& Bytes) {
    const int Socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    const QByteArray Name = QFile::encodeName(
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/vellora.socket");
    std::memcpy(Address.sun_path, Name.constData(), static_cast<size_t>(Name.size()));
    ASSERT_EQ(::connect(Socket, reinterpret_cast<const sockaddr*>(&Address), sizeof Address), 0);
    // The receiver reads while this writes; the rest is dropped with the connection.
    ::fcntl(Socket, F_SETFL, O_NONBLOCK);
    for (size_t Sent = 0; Sent < Bytes.size();) {
      const ssize_t Wrote = ::send(Socket, Bytes.data() + Sent, Bytes.size() - Sent, MSG_NOSIGNAL);
      if (Wrote > 0)
        Sent += static_cast<size_t>(Wrote);
      else if (errno != EAGAIN)
        break;
      QCoreApplication::processEvents();
    }
    ::close(Socket);
  };
  Send(std::string(200 * 1024, 'x'));
  Send("");
  EXPECT_TRUE(HandOverToRunningCopy((Dir / "later.htm").string()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Window().Viewer->CurrentFileName().empty(); }));
  EXPECT_EQ(Window().Viewer->CurrentFileName(), (Dir / "later.htm").string());
  EXPECT_TRUE(Script.Calls().empty()) << Script.Calls().front().Text;
}

TEST_F(StartupTest, TheAccessFileMovesTheDataFilesButStaysInTheProgramDirectory) {
  for (const char* Name : {"VLACCESS.INI", "vlaccess.ini"}) {
    SCOPED_TRACE(Name);
    // Empties the directory for each spelling. Where file names are case-sensitive, the upper-case
    // file of the first round would otherwise still be there in the second.
    std::filesystem::remove_all(Dir / "prog");
    std::filesystem::create_directories(Dir / "prog");
    Write(std::string("prog/") + Name, "[AppInfo]\ninipath=/data/vellora/\n");
    Start();
    // The path keeps the upper-case name even when the file on disk is vlaccess.ini, so finding
    // the file has to ignore letter case.
    EXPECT_EQ(Program().AccessFile, ProgramDir() + "VLACCESS.INI");
    EXPECT_EQ(Program().ConfigDir, "/data/vellora/");
    EXPECT_EQ(Program().SettingsFile, "/data/vellora/VELLORA.INI");
    EXPECT_EQ(Program().BookmarkFile, "/data/vellora/BOOKMARK.TXT");
    Vellora.reset();
  }
  // Without INIPATH the files stay in the program's directory.
  Write("prog/vlaccess.ini", "[Advance]\nALL_Enabled=1\n");
  Start();
  EXPECT_EQ(Program().ConfigDir, ProgramDir());
}

TEST_F(StartupTest, TheSplashNamesTheProgramAndItsVersion) {
  // No program is started here. The window is made alone, and the last check relies on its
  // construction setting ConfigDir.
  TFM_Splash Splash;
  EXPECT_EQ(Splash.windowTitle().toStdString(), "Vellora");
  EXPECT_EQ(Splash.size(), QSize(312, 266));
  EXPECT_EQ(Splash.ProductName->text().toStdString(), "Vellora HTML Viewer");
  EXPECT_EQ(Splash.Version->text().toStdString(), "Version 1.21");
  EXPECT_TRUE(Splash.BT_OK->isHidden());
  EXPECT_EQ(Program().ConfigDir, ProgramDir()) << "making the splash finds the directory";
}

TEST_F(StartupTest, TheAboutBoxIsTheSplashWithItsOkButtonAndTheSixteenBitVersion) {
  Start();
  std::string Version;
  bool OkShown = false;
  // The first function opens the box and the second works on it while it is open. The box is
  // modal, so the trigger returns only after it closes. What is to be checked is therefore copied
  // into locals before OK is clicked.
  RunModal<TFM_Splash>([&] { Window().AboutVellora1->trigger(); },
                       [&](TFM_Splash& About) {
                         Version = About.Version->text().toStdString();
                         OkShown = About.BT_OK->isVisible();
                         QTest::mouseClick(About.BT_OK, Qt::LeftButton);  // OK closes the box
                       });
  EXPECT_EQ(Version, "16 bit Version 1.21");
  EXPECT_TRUE(OkShown);
}

}  // namespace
}  // namespace vellora
