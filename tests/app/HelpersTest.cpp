// The helper applications and the HTML editor: the dialog that keeps them in [Helpers] and
// [Editor], the programs a link and the Edit button start, and what its rights show.
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "app/Helpers/Helpers.h"
#include "tests/app/ModalDialog.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ReadFile.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

using testing_support::ReadFile;
using TTexts = std::vector<std::string>;

// The texts come in row order, so comparing the result with an expected list also checks the order
// of the rows.
TTexts Items(const QListWidget* List) {
  TTexts Texts;
  for (int I = 0; I < List->count(); ++I) Texts.push_back(List->item(I)->text().toStdString());
  return Texts;
}

// The dialog's lists, edits and selection in one line each, for comparing whole states.
struct TShown {
  TTexts Exts, Apps;
  // The row selected in the lists; -1 is Qt's value for no current row.
  int Selected;
  std::string Ext, App;
  bool ApplyEnabled;
  // The defaulted comparison takes in each field, so one EXPECT_EQ covers the whole dialog state;
  // GoogleTest uses the printer below to show both sides when they differ.
  friend bool operator==(const TShown&, const TShown&) = default;
  friend std::ostream& operator<<(std::ostream& Out, const TShown& S) {
    Out << "selected " << S.Selected << ", edits " << S.Ext << " / " << S.App << ", apply "
        << S.ApplyEnabled << ", lists";
    for (size_t I = 0; I < S.Exts.size(); ++I) Out << " " << S.Exts[I] << "=" << S.Apps[I];
    return Out;
  }
};

// Reads the selection from App_List alone, after checking that Ext_List has the same current row.
// A test that compares Selected has therefore checked both lists.
TShown State(const TFM_Helpers& D) {
  EXPECT_EQ(D.Ext_List->currentRow(), D.App_List->currentRow()) << "the lists go together";
  return {Items(D.Ext_List),
          Items(D.App_List),
          D.App_List->currentRow(),
          D.ED_EXT->text().toStdString(),
          D.ED_App->text().toStdString(),
          D.BT_Apply->isEnabled()};
}

class HelpersTest : public WindowTest {
 protected:
  // Reads the file from disk at each call, so a test sees what was really written and not what the
  // dialog or the window still holds in memory.
  std::string Settings() const { return ReadFile((Dir / "prog/VELLORA.INI").string()); }
  // The dialog on the window's settings file, filled as Options > Helper Applications fills it.
  void RunHelpers(const std::function<void(TFM_Helpers&)>& Work) {
    // Triggering the menu item runs the window's own handler, so filling the dialog and storing
    // its result are tested too. Work ends in these tests with BitBtn1, which stores the lists, or
    // BitBtn2, which drops the changes.
    RunModal<TFM_Helpers>([&] { Window->MNU_Helper->trigger(); }, Work);
  }
  // setText replaces the whole text and emits textChanged, but not textEdited, which is kept for a
  // user's own typing.
  static void Type(TFM_Helpers& D, const char* Ext, const char* App) {
    D.ED_EXT->setText(Ext);
    D.ED_App->setText(App);
  }
  // Clicks the middle of the row on the viewport, which is where an item view takes its mouse
  // events. Row must exist, so a test that wants no selection sets -1 through setCurrentRow
  // instead.
  static void Select(QListWidget* List, int Row) {
    QTest::mouseClick(List->viewport(), Qt::LeftButton, Qt::NoModifier,
                      List->visualItemRect(List->item(Row)).center());
  }
};

TEST_F(HelpersTest, TheDialogHasItsDesignAndListsTheFileInOrder) {
  // Built directly, without the window or a settings file, so these checks see the dialog before
  // anything has filled it.
  TFM_Helpers Design;
  EXPECT_EQ(Design.windowTitle(), "FM_Helpers");
  EXPECT_EQ(Design.Header1->model()->headerData(0, Qt::Horizontal).toString(), "Ext");
  EXPECT_EQ(Design.Header1->model()->headerData(1, Qt::Horizontal).toString(),
            "Helper Application");
  EXPECT_FALSE(Design.BT_Apply->isEnabled());
  EXPECT_FALSE(Design.BT_CancelEdit->isEnabled());
  EXPECT_EQ(Design.OpenDialog, (TFileDialogSetup{"EXE Files|*.EXE|All Files|*.*", "EXE", ""}));

  // The section and key are in lower case here and still have to be found as the editor's. GIF has
  // an empty program and must be listed all the same, or the two lists would lose their pairing.
  Write("prog/VELLORA.INI",
        "[editor]\nprogram=/usr/bin/my editor\n[Helpers]\ntxt=/bin/view text\nGIF=\n"
        "pdf=reader\n");
  Make();
  RunHelpers([](TFM_Helpers& D) {
    EXPECT_EQ(D.ED_Editor->text(), "/usr/bin/my editor");
    EXPECT_EQ(State(D),
              (TShown{{"txt", "GIF", "pdf"}, {"/bin/view text", "", "reader"}, -1, "", "", false}));
    EXPECT_FALSE(D.NewItemMode);
    // A click in either list shows its pair; the edits filling it leave Apply off.
    Select(D.App_List, 2);
    // State has also compared the current rows of the two lists, so 2 here means that Ext_List
    // followed the click in App_List.
    EXPECT_EQ(State(D).Selected, 2);
    EXPECT_EQ(D.ED_EXT->text(), "pdf");
    EXPECT_FALSE(D.BT_Apply->isEnabled());
    Select(D.Ext_List, 0);
    EXPECT_EQ(State(D).Selected, 0);
    EXPECT_EQ(D.ED_App->text(), "/bin/view text");
    D.BitBtn2->click();
  });
}

TEST_F(HelpersTest, ApplyChangesTheSelectedPairOrAddsOneAndNeedsAnExtension) {
  Write("prog/VELLORA.INI", "[Helpers]\ntxt=view\ngif=paint\n");
  Make();
  RunHelpers([&](TFM_Helpers& D) {
    // Row 1 is gif=paint. Applying with a row selected replaces that pair in place, so the lists
    // stay two long and gif is gone. The list takes PNG without the dot.
    Select(D.Ext_List, 1);
    Type(D, ".PNG", "draw");
    EXPECT_TRUE(D.BT_Apply->isEnabled());
    D.BT_Apply->click();
    EXPECT_EQ(State(D), (TShown{{"txt", "PNG"}, {"view", "draw"}, 1, ".PNG", "draw", false}))
        << "the edit keeps the dot as typed";

    // New Item applies the pending change first, then starts an empty pair.
    Type(D, "text", "less");
    D.BT_NewItem->click();
    EXPECT_TRUE(D.NewItemMode);
    EXPECT_EQ(D.focusWidget(), D.ED_EXT);
    // The pending text=less went into row 1, which stays the current row although the edits are
    // now empty. Apply is already on before anything is typed for the new pair.
    EXPECT_EQ(State(D), (TShown{{"txt", "text"}, {"view", "less"}, 1, "", "", true}));
    Type(D, ".TXT", "NOTEPAD.EXE");
    D.BT_Apply->click();
    EXPECT_FALSE(D.NewItemMode);
    // In New Item mode the pair is appended even though row 1 was selected, and the new row 2
    // becomes the current one. TXT may stand beside txt in the list; the two are merged only when
    // the file is written.
    EXPECT_EQ(State(D), (TShown{{"txt", "text", "TXT"},
                                {"view", "less", "NOTEPAD.EXE"},
                                2,
                                ".TXT",
                                "NOTEPAD.EXE",
                                false}));

    // No extension: said so, nothing changes.
    for (const char* Empty : {"", "\t."}) {
      // A tab and a dot hold no extension either, so this text is refused just like the empty one.
      Type(D, Empty, "x");
      D.BT_Apply->click();
    }
    // Two refused clicks give two messages, and the changes applied before them gave none. This is
    // an ASSERT because the next lines index the calls.
    ASSERT_EQ(Script.Calls().size(), 2u);
    EXPECT_EQ(Script.Calls()[0].Text, "File Extension cannot be empty");
    EXPECT_EQ(Script.Calls()[0].Type, TMsgDlgType::Error);
    EXPECT_EQ(Items(D.Ext_List), (TTexts{"txt", "text", "TXT"}));

    // Cancel fills the edits again from the selected pair and leaves New Item.
    D.BT_NewItem->click();
    Type(D, "doc", "writer");
    D.BT_CancelEdit->click();
    EXPECT_FALSE(D.NewItemMode);
    // The edit shows TXT and not the .TXT typed earlier, since Cancel fills it from the list,
    // where the dot is already gone.
    EXPECT_EQ(State(D).Ext, "TXT");
    EXPECT_FALSE(D.BT_CancelEdit->isEnabled());
    D.BitBtn1->click();
  });
  // Two pairs of one extension end as one key with the later program.
  EXPECT_EQ(Settings(), "[Helpers]\ntxt=NOTEPAD.EXE\ntext=less\n");
}

TEST_F(HelpersTest, DeleteSelectsThePairBeforeOrTheNewFirstOne) {
  // Selected is the row to delete from the pairs a, b and c, and After is the whole state expected
  // once Delete was clicked.
  struct TCase {
    int Selected;
    TShown After;
  };
  // Deleting row 0 leaves b as the new row 0, which is selected. Deleting row 2 selects row 1,
  // again b. With no row selected nothing is deleted and the edits stay empty.
  const TCase Cases[] = {
      {0, {{"b", "c"}, {"B", "C"}, 0, "b", "B", false}},
      {2, {{"a", "b"}, {"A", "B"}, 1, "b", "B", false}},
      {-1, {{"a", "b", "c"}, {"A", "B", "C"}, -1, "", "", false}},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Selected);
    TFM_Helpers D;
    // This dialog has no file behind it, so the pairs are added as a user would add them. The
    // program is the extension in capitals, which makes a wrong pairing visible.
    for (const char* Pair : {"a", "b", "c"}) {
      D.BT_NewItem->click();
      // The temporary byte array lives until the end of this statement, so the pointer from
      // constData stays valid while Type runs.
      Type(D, Pair, QString(Pair).toUpper().toLatin1().constData());
      D.BT_Apply->click();
    }
    if (C.Selected >= 0) {
      Select(D.App_List, C.Selected);
    } else {
      // A click can only choose an existing row, so the state without a selection is set by hand,
      // in both lists because State expects them to agree.
      D.Ext_List->setCurrentRow(-1);
      D.App_List->setCurrentRow(-1);
    }
    // The edits are emptied so that whatever State finds in them was put there by Delete. Changing
    // the edits can turn Apply on, so it is switched off again before the click.
    D.ED_EXT->clear();
    D.ED_App->clear();
    D.BT_Apply->setEnabled(false);
    D.BT_Delete->click();
    EXPECT_EQ(State(D), C.After);
  }
  // The only pair: the edits keep showing what was deleted.
  TFM_Helpers D;
  Type(D, "txt", "view");
  // With no row selected, Apply adds a pair even though New Item was not clicked.
  D.BT_Apply->click();
  D.BT_Delete->click();
  EXPECT_EQ(State(D), (TShown{{}, {}, -1, "txt", "view", false}));
}

TEST_F(HelpersTest, OkWritesTheListsAndKeepsAStoredEditorWhenTheFieldIsEmpty) {
  Write("prog/VELLORA.INI",
        "[Windows]\nTop=5\n[Helpers]\ngif=paint\n[Editor]\nProgram=/bin/old editor\n");
  Make();
  RunHelpers([](TFM_Helpers& D) {
    D.ED_Editor->clear();
    D.BitBtn1->click();
  });
  // The stored editor survives the emptied field. [Helpers] stood before [Editor] and now follows
  // it after a blank line, because the section is erased and written anew at the end of the file.
  EXPECT_EQ(Settings(),
            "[Windows]\nTop=5\n[Editor]\nProgram=/bin/old editor\n\n[Helpers]\ngif=paint\n");
  RunHelpers([](TFM_Helpers& D) {
    D.ED_Editor->setText("/bin/new editor");
    // With its only pair deleted, [Helpers] has nothing left to write, so the whole section
    // disappears from the file while the new editor replaces the old one.
    Select(D.App_List, 0);
    D.BT_Delete->click();
    D.BitBtn1->click();
  });
  // The blank line that came before the erased section stays.
  const std::string Saved = "[Windows]\nTop=5\n[Editor]\nProgram=/bin/new editor\n\n";
  EXPECT_EQ(Settings(), Saved);
  // Cancel writes nothing.
  RunHelpers([](TFM_Helpers& D) {
    Type(D, "txt", "view");
    D.BT_Apply->click();
    D.BitBtn2->click();
  });
  EXPECT_EQ(Settings(), Saved);
  EXPECT_TRUE(Script.Calls().empty());
}

TEST_F(HelpersTest, WithoutASettingsFileTheListsAreEmptyAndOkMakesTheFile) {
  Make();
  RunHelpers([](TFM_Helpers& D) {
    EXPECT_EQ(State(D), (TShown{{}, {}, -1, "", "", false}));
    EXPECT_EQ(D.ED_Editor->text(), "");
    D.BitBtn1->click();
  });
  EXPECT_TRUE(std::filesystem::exists(Dir / "prog/VELLORA.INI"));
  // OK creates the file even with nothing to store, but writes no section header for empty lists
  // or an empty editor field.
  EXPECT_EQ(Settings(), "");
}

TEST_F(HelpersTest, BrowseFillsTheProgramOrTheEditor) {
  TFM_Helpers D;
  Script.QueueFileName("/opt/apps/view");
  D.BT_SetApp->click();
  Script.QueueFileName("/opt/apps/edit");
  D.BT_SetEditor->click();
  // An answer without a name stands for a cancelled file dialog; the editor chosen just before has
  // to stay.
  Script.QueueFileName(std::nullopt);
  D.BT_SetEditor->click();
  EXPECT_EQ(D.ED_App->text(), "/opt/apps/view");
  EXPECT_EQ(D.ED_Editor->text(), "/opt/apps/edit");
  // The cancelled dialog counts as a call too, which makes three.
  ASSERT_EQ(Script.Calls().size(), 3u);
  EXPECT_EQ(Script.Calls()[0].File, D.OpenDialog);
}

TEST_F(HelpersTest, AFailedWriteIsReportedAndTheDialogStaysWithItsEdits) {
  const std::string Old = "[Helpers]\ngif=paint\n; a comment to make it longer\n";
  const std::string File = Write("prog/VELLORA.INI", Old);
  Make();
  RunHelpers([&](TFM_Helpers& D) {
    Type(D, "txt", "a program with a long name");
    D.BT_Apply->click();
    {
      // The header and the two pairs alone take 10 + 10 + 31 = 51 characters, one more than the
      // limit, so the new text cannot be written whole. The inner braces lift the limit again
      // before the checks run.
      const testing_support::TFileSizeLimit Limit(50);
      D.BitBtn1->click();
    }
    // A failed write does not close the dialog, so its lists can still be used, and BitBtn2 is
    // needed to leave it.
    EXPECT_TRUE(D.isVisible());
    EXPECT_EQ(Items(D.Ext_List), (TTexts{"gif", "txt"}));
    D.BitBtn2->click();
  });
  ASSERT_EQ(Script.Calls().size(), 1u);
  EXPECT_EQ(Script.Calls()[0].Text, "Unable to write to " + File);
  // The old text must still be complete; a file cut short by the failed write would be as bad as a
  // lost one.
  EXPECT_EQ(ReadFile(File), Old);
}

// From the dialog to the link: a helper added for .TXT starts on a text file's full name.
TEST_F(HelpersTest, AHelperAddedInTheDialogStartsWithTheLinkedFilesFullName) {
  // The access file is written before Make, because without this right the window hides the Helper
  // Applications command.
  Write("prog/VLACCESS.INI", "[Advance]\nAP_HELPER=1\n");
  const std::string Record = (Dir / "args").string();
  // The program's name holds a blank, so the stored value has to be taken as one path and not
  // split into a program and an argument.
  const std::string Helper = Recorder("view text", Record);
  Make();
  RunHelpers([&](TFM_Helpers& D) {
    D.BT_NewItem->click();
    D.ED_EXT->setText(".TXT");
    D.ED_App->setText(QString::fromStdString(Helper));
    D.BT_Apply->click();
    D.BitBtn1->click();
  });
  EXPECT_EQ(Settings(), "[Helpers]\nTXT=" + Helper + "\n");
  Write("readme.txt", "notes");
  // The page is opened first, so that the relative readme.txt in the click below has a document
  // next to which it can be found.
  Window->OpenLocation(Write("page.htm", "<A HREF=readme.txt>notes</A>"));
  bool Handled = false;
  // The handler is called directly, with the link's text as the page gives it. Handled set to true
  // means that a program was started and the viewer should not follow the link itself.
  Window->ViewerHotSpotClick(*Window->Viewer, "readme.txt", Handled);
  EXPECT_TRUE(Handled);
  EXPECT_EQ(Recorded(Record), (TTexts{"1", (Dir / "readme.txt").string()}));

  // Removed again, the link is the viewer's.
  RunHelpers([](TFM_Helpers& D) {
    Select(D.Ext_List, 0);
    D.BT_Delete->click();
    D.BitBtn1->click();
  });
  // Handled is still true from the first click, so the check below also proves that the handler
  // sets it back to false.
  Window->ViewerHotSpotClick(*Window->Viewer, "readme.txt", Handled);
  EXPECT_FALSE(Handled);
}

TEST_F(HelpersTest, EditStartsTheEditorOnTheShownFile) {
  Write("prog/VLACCESS.INI", "[Advance]\nAP_HELPER=1\n");
  const std::string Record = (Dir / "args").string();
  const std::string Editor = Recorder("my editor", Record);
  Make();
  const std::string Page = Write("page.htm", "<P>Text");
  Window->OpenLocation(Page);
  Window->BT_Edit->click();
  EXPECT_TRUE(Script.Calls().empty()) << "no editor set: nothing happens";

  // The window exists already and still finds this editor on the next click, so the setting is
  // read when the button is clicked and not kept from the start.
  Write("prog/VELLORA.INI", "[EDITOR]\nProgram=" + Editor + "\n");
  Window->BT_Edit->click();
  EXPECT_EQ(Recorded(Record), (TTexts{"1", Page}));
  // The old record has to go, or the next check could read the first run's arguments.
  std::filesystem::remove(Record);
  // A new window shows no document. The editor is started all the same and gets one argument,
  // which is empty.
  Make();
  Window->BT_Edit->click();
  EXPECT_EQ(Recorded(Record), (TTexts{"1", ""})) << "no document: an empty argument";

  Write("prog/VELLORA.INI", "[Editor]\nProgram=/nowhere/editor\n");
  Window->BT_Edit->click();
  ASSERT_EQ(Script.Calls().size(), 1u);
  EXPECT_EQ(Script.Calls()[0].Text, "/nowhere/editor not found");
}

TEST_F(HelpersTest, WithheldTheCommandsAreHiddenAndTheButtonDoesNothing) {
  // An empty access file and an explicit 0 both withhold the commands, and Set_Home, which is
  // another right, does not bring them back.
  for (const char* Access : {"", "[Advance]\nAP_HELPER=0\nSet_Home=1\n"}) {
    SCOPED_TRACE(Access);
    Write("prog/VLACCESS.INI", Access);
    Make();
    EXPECT_FALSE(Window->MNU_Helper->isVisible());
    // The window was not shown, so isVisible would be false for its buttons in either case;
    // isHidden tells whether this one was hidden itself.
    EXPECT_TRUE(Window->BT_Edit->isHidden());
  }
  // ALL_Enabled alone gives the right, without an AP_HELPER line.
  Write("prog/VLACCESS.INI", "[Advance]\nALL_Enabled=1\n");
  Make();
  EXPECT_TRUE(Window->MNU_Helper->isVisible());
  EXPECT_FALSE(Window->BT_Edit->isHidden());
}

}  // namespace
}  // namespace vellora
