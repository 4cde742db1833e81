// The directory-button bar: its six buttons from the settings file, what a click shows, and
// the maintenance dialog with its save when it closes.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "app/Dirbtns/Dirbtns.h"
#include "app/Startup/ProgramState.h"
#include "tests/app/ModalDialog.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

// Follows the six directory buttons from the settings file into the program state, onto the bar
// and through the maintenance dialog back into the file. Tests that need the bar write the
// settings first and then call Make, while those about the dialog alone construct it directly over
// the shared Program() state. Edits reach that state on Apply or on a move to another button, and
// closing the dialog writes the state out. The scripted dialogs record each message and file
// prompt, so an empty call list means that nothing was reported.
class DirButtonsTest : public WindowTest {
 protected:
  std::string Read(const std::string& Name) const {
    std::ifstream In(Dir / Name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
  }
  std::string Caption(int I) const { return Window->DirButtons[I]->text().toStdString(); }
  std::string Shown() const { return Window->Viewer->CurrentFileName(); }
  // Opens the dialog from the bar and lets Work use it; Work ends it.
  void RunDialog(const std::function<void(TFM_DirBtn&)>& Work) {
    RunModal<TFM_DirBtn>([&] { Window->BT_CfgDirBtn->click(); }, Work);
  }
};

// The settings live elsewhere than the program, so a bare name is seen to come from the
// program's directory.
TEST_F(DirButtonsTest, TheButtonsComeFromTheSettingsAndShowTheirFiles) {
  std::filesystem::create_directories(Dir / "data");
  std::filesystem::create_directories(Dir / "docs");
  Write("prog/VLACCESS.INI", "[APPINFO]\nINIPATH=" + (Dir / "data").string() + "/\n");
  const std::string Local = Write("prog/INDEX.HTM", "<TITLE>Program</TITLE>x");
  // The same name stands in both directories with different titles, so the window title tells
  // which of the two was opened.
  Write("data/INDEX.HTM", "<TITLE>Configuration</TITLE>x");
  const std::string Full = Write("docs/A.HTM", "<TITLE>Docs</TITLE>x");
  // Buttons 1 and 4 have two and four fields instead of three and come out empty. Button 3 has
  // three, two of them blank, so it keeps its file but has no caption and is not local. Button 5
  // loads although its file does not exist.
  Write("data/VELLORA.INI", "[Directory]\nButton0=" + Full +
                                ",Docs,0\nButton1=A.HTM,Docs\nButton2=INDEX.HTM,Start,1\n"
                                "Button3=B.HTM,,\nButton4=A,B,1,0\nButton5=gone.htm,Gone,1\n");
  Make();
  struct TCase {
    const char* Caption;
    std::string File;
    bool Local;
  };
  const TCase Cases[] = {
      {"Docs", Full, false}, {"", "", false}, {"Start", "INDEX.HTM", true},
      {"", "B.HTM", false},  {"", "", false}, {"Gone", "gone.htm", true},
  };
  for (int I = 0; I < 6; ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Caption(I), Cases[I].Caption);
    EXPECT_EQ(Program().ButtonFile[I], Cases[I].File);
    EXPECT_EQ(Program().ButtonLocal[I], Cases[I].Local);
  }

  ShowActive();
  Window->DirButtons[2]->click();
  // The local file comes from the program's directory, not from the one holding the settings.
  EXPECT_EQ(Shown(), Local);
  EXPECT_EQ(Window->windowTitle().toStdString(), "Vellora - Program");
  Window->DirButtons[0]->click();
  EXPECT_EQ(Shown(), Full);
  for (int Empty : {1, 4}) Window->DirButtons[Empty]->click();
  EXPECT_EQ(Shown(), Full) << "an empty button does nothing";
  EXPECT_TRUE(Script.Calls().empty());

  Window->DirButtons[5]->click();
  ASSERT_EQ(Script.Calls().size(), 1u);
  // The message gives the name as configured, without the directory searched, and the page shown
  // before stays.
  EXPECT_EQ(Script.Calls()[0].Text, "Can't locate file: gone.htm");
  EXPECT_EQ(Shown(), Full);
}

TEST_F(DirButtonsTest, TheDialogStoresARecordOnApplyOrOnMovingToAnotherButton) {
  TProgramState& State = Program();
  // Filled in before the dialog is constructed, because its captions and first record are taken
  // from this state.
  State.ButtonCaption = {"Zero", "", "", "Three", "", ""};
  State.ButtonFile[3] = "/docs/three.htm";
  State.ButtonLocal[3] = true;
  TFM_DirBtn Dialog;
  EXPECT_EQ(Dialog.windowTitle().toStdString(), "Directory Buttons Maintenace");
  EXPECT_EQ(Dialog.EditIndex, 0);
  EXPECT_EQ(Dialog.CurrentDirButton, Dialog.DirButtons[0]);
  EXPECT_TRUE(Dialog.DirButtons[0]->isChecked());
  EXPECT_EQ(Dialog.ED_Capt->text(), "Zero");
  for (int I = 0; I < 6; ++I) {
    EXPECT_EQ(Dialog.DirButtons[I]->text().toStdString(), State.ButtonCaption[I]);
  }

  Dialog.ED_Capt->setText("Manuals");
  Dialog.ED_HTML->setText("C:\\DOCS\\A.HTM");
  // The move first stores the edits under button 0, then loads record 3. With the local box
  // unchecked the path is stored in full, just as typed.
  Dialog.DirButtons[3]->click();
  EXPECT_EQ(State.ButtonCaption[0], "Manuals");
  EXPECT_EQ(State.ButtonFile[0], "C:\\DOCS\\A.HTM");
  EXPECT_FALSE(State.ButtonLocal[0]);
  EXPECT_EQ(Dialog.DirButtons[0]->text(), "Manuals");
  EXPECT_EQ(Dialog.EditIndex, 3);
  EXPECT_EQ(Dialog.CurrentDirButton, Dialog.DirButtons[3]);
  EXPECT_FALSE(Dialog.DirButtons[0]->isChecked());
  EXPECT_EQ(Dialog.ED_Capt->text(), "Three");
  EXPECT_EQ(Dialog.ED_HTML->text(), "/docs/three.htm");
  EXPECT_TRUE(Dialog.CHK_LOCAL->isChecked());

  // A checkable button would normally pop up on a second click.
  Dialog.DirButtons[3]->click();
  EXPECT_TRUE(Dialog.DirButtons[3]->isChecked()) << "the down button stays down";

  // In the program's directory a file is kept by its bare name, whatever separates it.
  for (const char* Typed : {"C:\\DOCS\\A.HTM", "C:A.HTM", "/docs/A.HTM", "A.HTM"}) {
    SCOPED_TRACE(Typed);
    Dialog.ED_HTML->setText(Typed);
    Dialog.CHK_LOCAL->setChecked(true);
    Dialog.BT_APPLY->click();
    EXPECT_EQ(State.ButtonFile[3], "A.HTM");
    EXPECT_TRUE(State.ButtonLocal[3]);
    EXPECT_EQ(Dialog.ED_HTML->text(), Typed) << "the edit keeps what was typed";
  }
}

TEST_F(DirButtonsTest, BrowseProposesTheTypedNameAndTakesTheChosenOne) {
  TFM_DirBtn Dialog;
  // The prompt is offered at most 79 characters, so 100 shows the cut. The edit must keep all 100
  // after a cancel.
  const std::string Long(100, 'x');
  struct TCase {
    std::string Typed;
    std::optional<std::string> Chosen;
    std::string Proposed;
    std::string After;
  };
  const TCase Cases[] = {
      {"a.htm", "/docs/b.htm", "a.htm", "/docs/b.htm"},
      {"a.htm", std::nullopt, "a.htm", "a.htm"},
      {Long, std::nullopt, Long.substr(0, 79), Long},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Typed);
    // Each round looks at call 0, so the calls of the round before have to go.
    Script.ClearCalls();
    Dialog.ED_HTML->setText(QString::fromStdString(C.Typed));
    // A nullopt answer stands for a cancelled prompt, which leaves the edit as it was.
    Script.QueueFileName(C.Chosen);
    Dialog.Button1->click();
    ASSERT_EQ(Script.Calls().size(), 1u);
    EXPECT_EQ(Script.Calls()[0].Kind, "OpenDialog");
    EXPECT_EQ(Script.Calls()[0].Text, C.Proposed);
    EXPECT_EQ(Script.Calls()[0].File,
              (TFileDialogSetup{"HTM Files|*.HTM|HTML Files|*.HTML|All Files|*.*", "HTM", ""}));
    EXPECT_EQ(Dialog.ED_HTML->text().toStdString(), C.After);
  }
}

TEST_F(DirButtonsTest, ClosingTheDialogSavesTheButtonsAndTheBarTakesTheCaptions) {
  Write("prog/VELLORA.INI", "[Directory]\nButton1=B.HTM,Bee,0\n");
  Make();
  RunDialog([](TFM_DirBtn& Dialog) {
    Dialog.ED_Capt->setText("Start");
    Dialog.ED_HTML->setText("/docs/INDEX.HTM");
    Dialog.CHK_LOCAL->setChecked(true);
    Dialog.BT_APPLY->click();
    // Moving to button 2 makes it the record being edited. The caption typed next is followed by
    // neither Apply nor a move, so Close drops it.
    Dialog.DirButtons[2]->click();
    Dialog.ED_Capt->setText("Lost on Close");
    Dialog.BT_Close->click();
  });
  EXPECT_EQ(Caption(0), "Start");
  EXPECT_EQ(Caption(1), "Bee");
  EXPECT_EQ(Caption(2), "");
  // A key already in the file keeps its place, so Button1 stays first and the others follow in
  // number order. Empty buttons are written too, as ",,0".
  EXPECT_EQ(Read("prog/VELLORA.INI"),
            "[Directory]\nButton1=B.HTM,Bee,0\nButton0=INDEX.HTM,Start,1\nButton2=,,0\n"
            "Button3=,,0\nButton4=,,0\nButton5=,,0\n");
  EXPECT_TRUE(Script.Calls().empty());

  // A restart reads them back; closing the dialog unchanged writes them again, over a change
  // made to the file meanwhile.
  const std::string Home = Program().ProgramDir;
  // Clearing the state makes the next Make read the buttons from the file. The program's directory
  // is carried over, since the settings file is found through it.
  Program() = {};
  Program().ProgramDir = Home;
  Make();
  EXPECT_EQ(Program().ButtonFile[0], "INDEX.HTM");
  EXPECT_TRUE(Program().ButtonLocal[0]);
  EXPECT_EQ(Caption(0), "Start");
  Write("prog/VELLORA.INI", "[Directory]\nButton3=C.HTM,See,0\n");
  RunDialog([](TFM_DirBtn& Dialog) { Dialog.BT_Close->click(); });
  // Button3 stays on its line, but its value goes back to the empty one held in memory.
  EXPECT_EQ(Read("prog/VELLORA.INI"),
            "[Directory]\nButton3=,,0\nButton0=INDEX.HTM,Start,1\nButton1=B.HTM,Bee,0\n"
            "Button2=,,0\nButton4=,,0\nButton5=,,0\n");
}

TEST_F(DirButtonsTest, ASaveThatCannotBeWrittenIsReportedAndLeavesTheOldFile) {
  // At 62 bytes the old file is over the 48 allowed below, so a partly written replacement could
  // not pass for it.
  const std::string Old = "[Directory]\nButton0=A.HTM,Old,1\n; longer than the limit below\n";
  const std::string File = Write("prog/VELLORA.INI", Old);
  Make();
  {
    // The limit lasts for this block, which must take in the closing of the dialog, as that is
    // when the save happens.
    const testing_support::TFileSizeLimit Limit(48);
    RunDialog([](TFM_DirBtn& Dialog) {
      Dialog.ED_Capt->setText("New");
      Dialog.BT_APPLY->click();
      Dialog.BT_Close->click();
    });
  }
  ASSERT_EQ(Script.Calls().size(), 1u) << "one replacement, one report";
  EXPECT_EQ(Script.Calls()[0].Text, "Unable to write to " + File);
  EXPECT_EQ(Read("prog/VELLORA.INI"), Old);
  // One entry means that the settings file is alone in the directory, with no half-written
  // temporary file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir / "prog"), {}), 1);
  EXPECT_EQ(Caption(0), "New") << "the bar shows the buttons as they are";
}

}  // namespace
}  // namespace vellora
