// The access file: which commands each right shows or enables, and that a withheld command's
// shortcut does nothing.
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <set>

#include "tests/app/WindowFixture.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

// Gathers what is visible into a set of names, so that a test compares all the commands at once
// and a command shown by mistake fails it just as a missing one does.
class AccessRightsTest : public WindowTest {
 protected:
  // The names of the commands that a right can hide, that are shown.
  std::set<std::string> ShownCommands() const {
    const TFM_Vellora& W = *Window;
    // The buttons are asked with !isHidden(), since a widget's isVisible() stays false until its
    // window is shown, and some of these tests never show it. An action's isVisible() does not
    // depend on the window.
    const std::pair<const char*, bool> Commands[] = {
        {"MNU_Print", W.MNU_Print->isVisible()},
        {"MNU_PrintSetup", W.MNU_PrintSetup->isVisible()},
        {"BAR_Print", W.BAR_Print->isVisible()},
        {"BT_Print", !W.BT_Print->isHidden()},
        {"MNU_Open", W.MNU_Open->isVisible()},
        {"BT_Open", !W.BT_Open->isHidden()},
        {"MNU_CloseFile", W.MNU_CloseFile->isVisible()},
        {"MNU_SAVE", W.MNU_SAVE->isVisible()},
        {"MNU_BookMark", Shown(W.MNU_BookMark)},
        {"MNU_ExportASCII", W.MNU_ExportASCII->isVisible()},
        {"MNU_Helper", W.MNU_Helper->isVisible()},
        {"BT_Edit", !W.BT_Edit->isHidden()},
        {"MNU_Home", W.MNU_Home->isVisible()},
    };
    // From here on this set hides the Shown() helper that the table above calls.
    std::set<std::string> Shown;
    for (const auto& [Name, Visible] : Commands) {
      if (Visible) Shown.insert(Name);
    }
    return Shown;
  }
};

// Makes a new window for each access text and checks three things: the commands shown, whether
// Print is enabled, and whether the directory button of the configuration is.
TEST_F(AccessRightsTest, EachRightShowsOrEnablesItsCommands) {
  using TNames = std::set<std::string>;
  // What is shown with no access file at all. An empty file is stricter: it shows none of these
  // and disables the directory button too.
  const TNames Design = {"BT_Print", "MNU_BookMark", "MNU_Home"};
  struct TCase {
    const char* Access;  // nullptr: no access file
    TNames Shown;
    bool PrintEnabled;
    bool ConfigDirEnabled;
  };
  // The [advance] row gives the same result as the HTML_OPEN row before it: section and key names
  // match in any case, and ALL_Enabled=0 takes nothing away from a right granted by its own key.
  const TCase Cases[] = {
      {nullptr, Design, false, true},
      {"", {}, false, false},
      {"[Advance]\nHTML_PRINT=0\nSet_Home=0\n", {}, false, false},
      // Everything; the other keys are not read then, and Print waits for a document.
      {"[Advance]\nALL_Enabled=1\nSet_Home=0\nSEE_BOOKMARK=0\nLet_ChangeDir=0\n",
       {"MNU_Print", "MNU_PrintSetup", "BAR_Print", "BT_Print", "MNU_Open", "BT_Open",
        "MNU_CloseFile", "MNU_SAVE", "MNU_BookMark", "MNU_ExportASCII", "MNU_Helper", "BT_Edit",
        "MNU_Home"},
       false,
       true},
      {"[Advance]\nHTML_PRINT=1\n",
       {"MNU_Print", "MNU_PrintSetup", "BAR_Print", "BT_Print"},
       true,
       false},
      {"[Advance]\nHTML_OPEN=1\n", {"MNU_Open", "BT_Open", "MNU_CloseFile"}, false, false},
      {"[advance]\nhtml_open=1\nALL_Enabled=0\n",
       {"MNU_Open", "BT_Open", "MNU_CloseFile"},
       false,
       false},
      {"[Advance]\nLET_SAVE=1\n", {"MNU_SAVE"}, false, false},
      {"[Advance]\nSEE_BOOKMARK=1\n", {"MNU_BookMark"}, false, false},
      {"[Advance]\nXP_PLAIN=1\n", {"MNU_ExportASCII"}, false, false},
      {"[Advance]\nAP_HELPER=1\n", {"MNU_Helper", "BT_Edit"}, false, false},
      {"[Advance]\nLet_ChangeDir=1\n", {}, false, true},
      {"[Advance]\nSet_Home=1\n", {"MNU_Home"}, false, false},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Access ? C.Access : "no access file");
    // Removed for each case, so that the row with a null Access runs without a file wherever it
    // stands in the table.
    std::filesystem::remove(Dir / "prog" / "VLACCESS.INI");
    if (C.Access) Write("prog/VLACCESS.INI", C.Access);
    // The file must be in place by now, because nothing later in the loop asks the window to read
    // its rights again.
    Make();
    EXPECT_EQ(ShownCommands(), C.Shown);
    EXPECT_EQ(Window->MNU_Print->isEnabled(), C.PrintEnabled);
    EXPECT_EQ(Window->BT_CfgDirBtn->isEnabled(), C.ConfigDirEnabled);
  }
}

// The program comes as the full browser: the access file beside the built program grants all.
TEST_F(AccessRightsTest, TheAccessFileShippedBesideTheProgramShowsEveryCommand) {
  std::filesystem::copy_file(VELLORA_SHIPPED_ACCESS, Dir / "prog" / "VLACCESS.INI",
                             std::filesystem::copy_options::overwrite_existing);
  Make();
  // The same 13 names as in the ALL_Enabled case above, which is every entry of the table in
  // ShownCommands.
  EXPECT_EQ(ShownCommands(), (std::set<std::string>{
                                 "MNU_Print", "MNU_PrintSetup", "BAR_Print", "BT_Print", "MNU_Open",
                                 "BT_Open", "MNU_CloseFile", "MNU_SAVE", "MNU_BookMark",
                                 "MNU_ExportASCII", "MNU_Helper", "BT_Edit", "MNU_Home"}));
  EXPECT_TRUE(Window->BT_CfgDirBtn->isEnabled());
}

// Presses the same two keys with the rights withheld and then granted. The second case proves that
// the keys do reach the commands, without which the zeros of the first would mean nothing.
TEST_F(AccessRightsTest, AWithheldCommandsShortcutDoesNothing) {
  struct TCase {
    const char* Access;
    bool OpenReached;
    bool PrintReached;
  };
  const std::string Page = Write("page.htm", "<TITLE>Page</TITLE><P>Text");
  for (const TCase C : {TCase{"[Advance]\nLET_SAVE=1\n", false, false},
                        TCase{"[Advance]\nHTML_OPEN=1\nHTML_PRINT=1\n", true, true}}) {
    SCOPED_TRACE(C.Access);
    Write("prog/VLACCESS.INI", C.Access);
    TFM_Vellora& W = Make();
    ShowActive();
    W.OpenLocation(Page);
    // The spies and ClearCalls come after the page is opened, so that only what the two keys cause
    // is counted.
    QSignalSpy Opened(W.MNU_Open, &QAction::triggered);
    QSignalSpy Printed(W.MNU_Print, &QAction::triggered);
    Script.ClearCalls();
    // The keys go to two different widgets, the location field and the viewer, so the shortcuts
    // have to work wherever the focus is.
    QTest::keyClick(W.ED_Location, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(W.Viewer, Qt::Key_F3);
    EXPECT_EQ(Opened.count(), C.OpenReached ? 1 : 0);
    // The open and print dialogs, cancelled.
    EXPECT_EQ(Script.Calls().size(), (C.OpenReached ? 1u : 0u) + (C.PrintReached ? 1u : 0u));
    EXPECT_EQ(Printed.count(), C.PrintReached ? 1 : 0);
  }
}

}  // namespace
}  // namespace vellora
