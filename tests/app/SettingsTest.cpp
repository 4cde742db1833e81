// The settings file: what start-up takes from it, what Save Options writes into it, the
// options of the Options menu, and where the file is.

#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "app/Startup/ProgramState.h"
#include "platform/Color.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

// Builds a real main window from settings files on disk and checks what start-up took from them
// and what a save put back. A test writes VELLORA.INI, and at times VLACCESS.INI, below the
// temporary directory, calls Make(), then looks at the widgets, the viewer and Program(). Make()
// destroys the earlier window first, so a reference from a previous call must not be used again;
// Window is the current one. Program(), the files and the messages in Script.Calls() outlive a
// Make(), so later steps of a test build on earlier ones.
class SettingsTest : public WindowTest {
 protected:
  std::string Settings(const std::string& Text) { return Write("prog/VELLORA.INI", Text); }
  // Binary mode keeps line ends as they are on disk, so exact comparisons hold. A file that cannot
  // be opened reads as an empty string.
  std::string Read(const std::string& Name) const {
    std::ifstream In(Dir / Name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
  }
};

TEST_F(SettingsTest, TheWindowTakesItsPlaceOrItsStateFromTheFile) {
  const std::string Bounds = "Top=50\nLeft=60\nHeight=400\nWidth=700\n";
  Settings("[Windows]\nWinState=0\n" + Bounds);
  TFM_Vellora& Normal = Make();
  // Left is x and Top is y, so Top=50 and Left=60 give QPoint(60, 50).
  EXPECT_EQ(Normal.geometry().topLeft(), QPoint(60, 50));
  EXPECT_EQ(Normal.size(), QSize(700, 400));
  EXPECT_EQ(Normal.windowState(), Qt::WindowNoState);

  Settings("[Windows]\nWinState=2\n" + Bounds);
  TFM_Vellora& Maximized = Make();
  // This place and 640 by 444 are what the window has when no bounds are taken from the file. They
  // are checked before the window is shown, since maximizing changes the geometry.
  EXPECT_EQ(Maximized.pos(), QPoint(96, 115)) << "the bounds are not read";
  EXPECT_EQ(Maximized.size(), QSize(640, 444));
  ShowActive();
  EXPECT_TRUE(Maximized.isMaximized());

  Settings("[Windows]\nWinState=1\n" + Bounds);
  EXPECT_TRUE(Make().windowState() & Qt::WindowMinimized);
  Settings("[Windows]\nWinState=7\n" + Bounds);
  EXPECT_EQ(Make().windowState(), Qt::WindowNoState) << "an unknown state changes nothing";
  // The bounds are skipped as well for state 7, although the file holds them.
  EXPECT_EQ(Window->pos(), QPoint(96, 115));
}

TEST_F(SettingsTest, WithoutASettingsFileTheWindowOpensCentred) {
  TFM_Vellora& W = Make();
  const QPoint Centre = W.screen()->availableGeometry().center();
  // The length is |dx| + |dy|. Centres are whole numbers, so halving may be off by one on each
  // axis, which makes 2.
  EXPECT_LE((W.geometry().center() - Centre).manhattanLength(), 2);
  EXPECT_EQ(W.size(), QSize(640, 444));

  // A second copy leaves its place to the window manager.
  Program().SecondInstance = true;
  Settings("[Windows]\nTop=50\nLeft=60\n");
  // Qt sets WA_Moved once a window is given a position. It stays clear here although the file has
  // Top and Left. SecondInstance must be set before Make(), which leaves Program() as it is.
  EXPECT_FALSE(Make().testAttribute(Qt::WA_Moved));
}

TEST_F(SettingsTest, BarsAndImageOptionsFollowTheirKeysInAnyLetterCase) {
  // The three texts must give the same window. The first two leave out Location and DisplayImg,
  // which shows that both are on by default; the third sets them outright.
  for (const char* Text : {"[Windows]\nToolbar=0\nDirButton=0\n[Viewer]\nImgCache=0\n",
                           "[WINDOWS]\ntoolbar=0\ndirbutton=0\n[viewer]\nIMGCACHE=0\n",
                           "[windows]\nTOOLBAR=0\nLocation=1\nDirButton=0\n[Viewer]\n"
                           "ImgCache=0\nDisplayImg=1\n"}) {
    SCOPED_TRACE(Text);
    Settings(Text);
    TFM_Vellora& W = Make();
    EXPECT_FALSE(W.MNU_ViewToolBar->isChecked());
    // The window is never shown in this test, so isVisible() would be false for every bar.
    // isHidden() tells whether the bar itself was hidden.
    EXPECT_TRUE(W.PA_ToolBar->isHidden());
    EXPECT_TRUE(W.MNU_ShowLocation->isChecked());
    EXPECT_FALSE(W.PA_Location->isHidden());
    EXPECT_FALSE(W.MNU_DirBtn->isChecked());
    EXPECT_TRUE(W.PA_DIRBTN->isHidden());
    EXPECT_FALSE(W.MNU_ImgCache->isChecked());
    EXPECT_EQ(W.Viewer->ImageCacheCount(), 0);
    EXPECT_TRUE(W.MNU_DisplayImg->isChecked());
    EXPECT_TRUE(W.Viewer->ViewImages());
  }
  Settings("[Viewer]\nDisplayImg=0\n[Windows]\nMenuBar=0\n");
  TFM_Vellora& W = Make();
  EXPECT_FALSE(W.Viewer->ViewImages());
  EXPECT_FALSE(W.MNU_MenuBar->isChecked());
  // Each menu's own action is hidden too, not just the bar that holds them.
  for (QMenu* Menu :
       {W.MNU_File, W.MNU_Find, W.MNU_BookMark, W.options1, W.HistoryMenuItem, W.About1}) {
    EXPECT_FALSE(Shown(Menu)) << Menu->title().toStdString();
  }
  EXPECT_TRUE(W.MainMenu->isHidden());
}

TEST_F(SettingsTest, ColoursAreNamesOrNumbers) {
  struct TCase {
    const char* Value;
    TColor Expected;
  };
  // Taken while there is no settings file yet, and copied, because the next Make() destroys this
  // viewer.
  const TColor Design = Make().Viewer->DefFontColor();
  // Numbers hold blue in the high byte and red in the low one: $00800000 is blue 0x80, while
  // decimal 128 is 0x80 in the low byte and so red. Both $ and 0x introduce hexadecimal, and a
  // negative number can name a system colour.
  for (const TCase C :
       {TCase{"clNavy", RGB(0, 0, 0x80)}, TCase{"$00800000", RGB(0, 0, 0x80)},
        TCase{"CLNAVY", RGB(0, 0, 0x80)}, TCase{"0x800000", RGB(0, 0, 0x80)},
        TCase{"128", RGB(0x80, 0, 0)}, TCase{"-16", clBtnFace}, TCase{"", Design}}) {
    SCOPED_TRACE(C.Value);
    Settings(std::string("[Viewer]\nFontColor=") + C.Value + "\nLinkColor=" + C.Value +
             "\nBackground=" + C.Value + "\n");
    TFM_Vellora& W = Make();
    EXPECT_EQ(W.Viewer->DefFontColor(), C.Expected);
    // Design is the default of the font colour alone, so an empty value is compared for that key
    // only.
    if (*C.Value) {
      EXPECT_EQ(W.Viewer->DefHotSpotColor(), C.Expected);
      EXPECT_EQ(W.Viewer->DefBackground(), C.Expected);
    }
  }
  // Calls add up over the loop, so this one check covers every value, the empty one included.
  EXPECT_TRUE(Script.Calls().empty());
}

TEST_F(SettingsTest, AnInvalidColourIsReportedAndTheRestOfTheStartStillHappens) {
  // Two colours fail in different ways: clNavvy is neither a name nor a number, while 50331648 is
  // a number, 0x03000000, but too large. Valid keys stand between and after them to show that
  // reading goes on.
  Settings(
      "[Viewer]\nFontColor=clNavvy\nFontSize=16\nLinkColor=clRed\nBackground=50331648\n"
      "[StartUp]\nIdleSec=30\n");
  Write("prog/VLACCESS.INI", "[Advance]\nHTML_OPEN=1\n");
  TFM_Vellora& W = Make();
  // An assertion, because the lines below index both calls. The reports come in the order
  // FontColor, Background.
  ASSERT_EQ(Script.Calls().size(), 2u);
  const std::string File = ProgramDir() + "VELLORA.INI";
  EXPECT_EQ(Script.Calls()[0].Text, "'clNavvy' is not a valid colour (FontColor in " + File + ")");
  EXPECT_EQ(Script.Calls()[0].Type, TMsgDlgType::Error);
  EXPECT_EQ(Script.Calls()[1].Text,
            "Colour value '50331648' is out of range (Background in " + File + ")");
  // An untouched viewer supplies the defaults that a rejected colour must leave in place.
  const THTMLViewer Fresh;
  EXPECT_EQ(W.Viewer->DefFontColor(), Fresh.DefFontColor());
  EXPECT_EQ(W.Viewer->DefBackground(), Fresh.DefBackground());
  EXPECT_EQ(W.Viewer->DefFontSize(), 16);
  EXPECT_EQ(W.Viewer->DefHotSpotColor(), RGB(0xFF, 0, 0));
  EXPECT_EQ(W.Timer1->interval(), 30000);
  EXPECT_TRUE(W.MNU_Open->isVisible()) << "the access rights still apply";
}

TEST_F(SettingsTest, StartUpOptionsAndTheViewerFont) {
  Settings(
      "[StartUp]\nLoadHome=1\nHOMEPAGE=intro.htm\nGoBack=1\nIdleSec=45\n"
      "[Viewer]\nFontName=Arial\nFontSize=9\n");
  TFM_Vellora& W = Make();
  EXPECT_TRUE(Program().LoadHome);
  EXPECT_EQ(Program().HomePage, "intro.htm");
  EXPECT_TRUE(Program().GoBack);
  EXPECT_EQ(W.Timer1->interval(), 45000) << "used as it stands, beyond the dialog's 5..60";
  EXPECT_EQ(W.Viewer->DefFontName(), "Arial");
  EXPECT_EQ(W.Viewer->DefFontSize(), 9);

  // Seconds that make no positive interval keep the one there is.
  for (const char* IdleSec : {"0", "-5", "3000000", "soon"}) {
    Settings(std::string("[StartUp]\nIdleSec=") + IdleSec + "\n");
    EXPECT_EQ(Make().Timer1->interval(), 5000) << IdleSec;
  }
  // Missing keys keep the values there are.
  Program().HomePage = "home.htm";
  Settings("[StartUp]\n");
  // The home page lives in Program() and so survives the new window. The font belongs to the
  // viewer, which is new, so Arial from the earlier file is gone.
  TFM_Vellora& Defaults = Make();
  EXPECT_EQ(Program().HomePage, "home.htm");
  EXPECT_EQ(Defaults.Viewer->DefFontName(), "Times New Roman");
  EXPECT_EQ(Defaults.Viewer->DefFontSize(), 12);
}

TEST_F(SettingsTest, SaveOptionsWritesItsKeysInOrderAndARestartRestoresThem) {
  TFM_Vellora& First = Make();
  First.SaveWindowSizePosition1->trigger();
  // Without a file the window is centred, so its place depends on the screen and is read rather
  // than written out here.
  const QPoint Place = First.pos();
  EXPECT_EQ(Read("prog/VELLORA.INI"),
            "[Windows]\nTop=" + std::to_string(Place.y()) + "\nLeft=" + std::to_string(Place.x()) +
                "\nHeight=444\nWidth=640\nWinState=0\nToolBar=1\nLocation=1\nDirButton=1\n"
                "MenuBar=1\n\n[Viewer]\nImgCache=1\nDisplayImg=1\n");

  ShowActive();
  First.setGeometry(120, 80, 720, 500);
  QApplication::processEvents();
  // The window manager may adjust what was asked for, so the geometry is read back after the
  // events have run.
  const QRect Bounds = First.geometry();
  // Location and ImgCache are left on, so the restart can show that options are restored one by
  // one and not all together.
  for (QAction* Option :
       {First.MNU_ViewToolBar, First.MNU_DirBtn, First.MNU_MenuBar, First.MNU_DisplayImg}) {
    Option->trigger();
  }
  First.SaveWindowSizePosition1->trigger();
  EXPECT_TRUE(Script.Calls().empty());

  TFM_Vellora& Second = Make();
  ShowActive();
  EXPECT_EQ(Second.geometry(), Bounds);
  EXPECT_TRUE(Second.PA_ToolBar->isHidden());
  EXPECT_FALSE(Second.PA_Location->isHidden()) << "each bar has its own option";
  EXPECT_TRUE(Second.PA_DIRBTN->isHidden());
  EXPECT_FALSE(Second.MNU_MenuBar->isChecked());
  EXPECT_FALSE(Shown(Second.MNU_File));
  EXPECT_FALSE(Second.Viewer->ViewImages());
  EXPECT_TRUE(Second.MNU_ImgCache->isChecked());

  // Only its own keys are written; the others and the file's comments stay.
  Settings("; kept\n[StartUp]\nHOMEPAGE=intro.htm\n[Windows]\nLocation=0\n");
  Make().MNU_ShowLocation->trigger();
  Window->SaveWindowSizePosition1->trigger();
  const std::string Saved = Read("prog/VELLORA.INI");
  // Location is changed on its own line, and the missing keys follow it from Top on. Only the
  // start is compared, since the numbers after it depend on the screen.
  EXPECT_TRUE(
      Saved.starts_with("; kept\n[StartUp]\nHOMEPAGE=intro.htm\n[Windows]\nLocation=1\nTop="))
      << Saved;
}

TEST_F(SettingsTest, ASaveThatCannotBeWrittenIsReportedAndLeavesTheOldFile) {
  const std::string Old = "[Windows]\nToolBar=0\n; the old file, longer than the limit below\n";
  const std::string File = Settings(Old);
  TFM_Vellora& W = Make();
  {
    // The inner block ends the limit before the files are checked. The old text is longer than 32
    // bytes, so a file cut short by the save would differ from it.
    const testing_support::TFileSizeLimit Limit(32);
    W.SaveWindowSizePosition1->trigger();
  }
  ASSERT_EQ(Script.Calls().size(), 1u) << "one replacement, one report";
  EXPECT_EQ(Script.Calls()[0].Text, "Unable to write to " + File);
  EXPECT_EQ(Read("prog/VELLORA.INI"), Old);
  // The settings file is the only entry, so the failed save left no temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir / "prog"), {}), 1);

  // A configuration directory that is a file cannot take the settings at all.
  Write("datafile", "");
  Write("prog/VLACCESS.INI", "[APPINFO]\nINIPATH=" + (Dir / "datafile").string() + "/\n");
  // Drops the report of the first half, so that the count of one below belongs to this save alone.
  Script.ClearCalls();
  Make().SaveWindowSizePosition1->trigger();
  ASSERT_EQ(Script.Calls().size(), 1u);
  EXPECT_EQ(Script.Calls()[0].Text,
            "Unable to write to " + (Dir / "datafile").string() + "/VELLORA.INI");
  EXPECT_EQ(Read("datafile"), "");
}

TEST_F(SettingsTest, TheAccessFileCanMoveTheSettingsButStaysBesideTheProgram) {
  // The directory is Data and its file vellora.ini, while the access file says DATA and the
  // program asks for VELLORA.INI. Both must be found regardless of case.
  std::filesystem::create_directories(Dir / "Data");
  // A decoy: if it were read, the location bar would be hidden.
  Write("prog/VELLORA.INI", "[Windows]\nLocation=0\n");
  Write("Data/vellora.ini", "[Windows]\nToolBar=0\n");
  // A directory without its closing separator, in DOS form and another case.
  Write("prog/VLACCESS.INI",
        "[APPINFO]\nINIPATH=C:" + (Dir / "DATA").string() + "\n[Advance]\nALL_Enabled=1\n");
  TFM_Vellora& W = Make();
  // The path is kept as written, drive and case included, with only the closing separator added.
  EXPECT_EQ(Program().ConfigDir, "C:" + (Dir / "DATA").string() + "/");
  EXPECT_TRUE(W.PA_ToolBar->isHidden());
  EXPECT_FALSE(W.PA_Location->isHidden()) << "the program's own settings file is not read";
  EXPECT_TRUE(W.MNU_Open->isVisible());
  W.MNU_ViewToolBar->trigger();
  W.SaveWindowSizePosition1->trigger();
  // The save goes into the existing lower-case file.
  EXPECT_NE(Read("Data/vellora.ini").find("ToolBar=1"), std::string::npos);
  EXPECT_EQ(Read("prog/VELLORA.INI"), "[Windows]\nLocation=0\n");
}

TEST_F(SettingsTest, AProgramDirectoryThatCannotBeWrittenKeepsTheFilesInTheConfigurationHome) {
  // The program's directory lies below a file, so nothing can be made in it, also by root.
  Write("installed", "");
  // Set before Make(), which determines the configuration directory from it.
  Program().ProgramDir = (Dir / "installed" / "bin").string() + "/";
  TFM_Vellora& W = Make();
  const std::string Home = (Dir / "config" / "vellora").string() + "/";
  EXPECT_EQ(Program().ConfigDir, Home);
  EXPECT_EQ(Program().SettingsFile, Home + "VELLORA.INI");
  W.SaveWindowSizePosition1->trigger();
  EXPECT_TRUE(Script.Calls().empty());
  EXPECT_TRUE(std::filesystem::exists(Dir / "config" / "vellora" / "VELLORA.INI"));
}

TEST_F(SettingsTest, TheMenuBarHidesAndItsShortcutsStillWork) {
  TFM_Vellora& W = Make();
  ShowActive();
  // Sent to the viewer, as when reading a page. The window must be active for its shortcuts to
  // fire.
  QTest::keyClick(W.Viewer, Qt::Key_M, Qt::ControlModifier);
  EXPECT_FALSE(W.MNU_MenuBar->isChecked());
  for (QMenu* Menu :
       {W.MNU_File, W.MNU_Find, W.MNU_BookMark, W.options1, W.HistoryMenuItem, W.About1}) {
    EXPECT_FALSE(Shown(Menu)) << Menu->title().toStdString();
  }
  EXPECT_FALSE(W.MainMenu->isVisible());
  QTest::keyClick(W.Viewer, Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(W.PA_ToolBar->isHidden()) << "Ctrl+T works without the menu bar";
  QTest::keyClick(W.Viewer, Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(W.MNU_MenuBar->isChecked());
  for (QMenu* Menu :
       {W.MNU_File, W.MNU_Find, W.MNU_BookMark, W.options1, W.HistoryMenuItem, W.About1}) {
    EXPECT_TRUE(Shown(Menu)) << Menu->title().toStdString();
  }
  EXPECT_TRUE(W.MainMenu->isVisible());

  // A menu that the access file withholds stays away; one it grants waits for the bar.
  Write("prog/VLACCESS.INI", "[Advance]\nHTML_OPEN=1\n");
  TFM_Vellora& Withheld = Make();
  // Hides the bar and shows it again, which must not bring out the bookmark menu that was never
  // granted.
  Withheld.MNU_MenuBar->trigger();
  Withheld.MNU_MenuBar->trigger();
  EXPECT_FALSE(Shown(Withheld.MNU_BookMark));
  EXPECT_TRUE(Shown(Withheld.MNU_File));
  Write("prog/VLACCESS.INI", "[Advance]\nSEE_BOOKMARK=1\n");
  Settings("[Windows]\nMenuBar=0\n");
  EXPECT_FALSE(Shown(Make().MNU_BookMark));
  Window->MNU_MenuBar->trigger();
  EXPECT_TRUE(Shown(Window->MNU_BookMark));
}

TEST_F(SettingsTest, TheShowOptionsEachKeepTheirOwnBarAndTheImageOptionsReachTheViewer) {
  TFM_Vellora& W = Make();
  const std::pair<QAction*, QWidget*> Bars[] = {{W.MNU_ViewToolBar, W.PA_ToolBar},
                                                {W.MNU_ShowLocation, W.PA_Location},
                                                {W.MNU_DirBtn, W.PA_DIRBTN}};
  // After each toggle all three bars are compared with their own options, so an option that moved
  // another bar would be caught. The toggles add up, and at the end all three are hidden.
  for (const auto& [Option, Bar] : Bars) {
    Option->trigger();
    for (const auto& [Other, OtherBar] : Bars) {
      EXPECT_EQ(OtherBar->isHidden(), !Other->isChecked());
    }
    EXPECT_TRUE(Bar->isHidden());
  }
  W.MNU_DirBtn->trigger();
  EXPECT_FALSE(W.PA_DIRBTN->isHidden());
  EXPECT_TRUE(W.PA_Location->isHidden());

  W.MNU_DisplayImg->trigger();
  EXPECT_FALSE(W.Viewer->ViewImages());
  W.MNU_DisplayImg->trigger();
  EXPECT_TRUE(W.Viewer->ViewImages());
  W.MNU_ImgCache->trigger();
  // Switching the cache off sets its count to 0, and switching it on again gives 5.
  EXPECT_EQ(W.Viewer->ImageCacheCount(), 0);
  W.MNU_ImgCache->trigger();
  EXPECT_EQ(W.Viewer->ImageCacheCount(), 5);
}

}  // namespace
}  // namespace vellora
