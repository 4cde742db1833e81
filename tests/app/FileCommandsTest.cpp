// The File menu's commands on the shown document: Save As, Export as plain text, Close File.
#include <QLineEdit>
#include <QToolButton>
#include <cstdlib>

#include "tests/app/WindowFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ReadFile.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

using testing_support::ReadFile;

// Drives the window's File menu through its actions and checks the dialogs a command puts up, the
// files it leaves on disk and the state of the window. Dialogs are scripted: a test queues a file
// name and an answer in Script, triggers the action, then reads back the recorded calls. SetUp
// makes the window, Show puts a document in it and SaveAs runs one whole Save As. ExportTest adds
// a working directory and a PATH of its own, since the export depends on both.
class FileCommandsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    std::filesystem::create_directories(Dir / "docs");
    // Without an access file these menu items stay hidden, and Qt disables a hidden action, so
    // trigger() would do nothing. The file must be in place when the window is made.
    Write("prog/VLACCESS.INI", "[Advance]\nALL_Enabled=1\n");
    Make();
    ShowActive();
  }
  // The file shown, its source Html.
  std::string Show(const std::string& Name, const std::string& Html) {
    const std::string File = Write(Name, Html);
    Window->OpenLocation(File);
    return File;
  }
  std::string Read(const std::string& Name) const { return ReadFile(Dir / Name); }
  // Save As to Name, the overwrite question (if asked) answered Answer.
  void SaveAs(const std::string& Name, TModalResult Answer = TModalResult::Yes) {
    // Starting from an empty record makes Calls()[0] the save dialog and Calls()[1] the overwrite
    // question. The answer is queued even when the target is new and no question comes.
    Script.ClearCalls();
    Script.QueueFileName(Name);
    Script.QueueAnswer(Answer);
    Window->MNU_SAVE->trigger();
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> Texts;
    for (const TDialogCall& Call : Script.Calls())
      if (Call.Kind == "MessageDlg") Texts.push_back(Call.Text);
    return Texts;
  }
};

TEST_F(FileCommandsTest, SaveAsProposesTheShownFileAndCopiesItsSourceUpToCtrlZ) {
  // The source mixes CR LF, a lone LF and a lone CR: the copy must keep them byte for byte and
  // stop just before the \x1a.
  const std::string Source = "<TITLE>T</TITLE>\r\n<P>one\n<P>two\r<P>three\x1a<P>not copied";
  Show("docs/Page.htm", Source);
  SaveAs((Dir / "copy.htm").string());
  ASSERT_FALSE(Script.Calls().empty());
  const TDialogCall& Dialog = Script.Calls()[0];
  EXPECT_EQ(Dialog.Kind, "SaveDialog");
  EXPECT_EQ(Dialog.Text, "Page.htm");
  EXPECT_EQ(Dialog.File, (TFileDialogSetup{"HTM Files|*.HTM|HTML Files|*.HTML|All Files|*.*", "",
                                           (Dir / "docs").string() + "/"}));
  EXPECT_EQ(Script.Calls().size(), 1u) << "no question for a new file";
  EXPECT_EQ(Read("copy.htm"), "<TITLE>T</TITLE>\r\n<P>one\n<P>two\r<P>three");

  // Cancelled, nothing is written.
  Script.ClearCalls();
  // No file name is queued this time, which the scripted dialog treats as a cancel.
  Window->MNU_SAVE->trigger();
  EXPECT_EQ(Script.Calls().size(), 1u);
  EXPECT_EQ(Read("copy.htm"), "<TITLE>T</TITLE>\r\n<P>one\n<P>two\r<P>three");
}

TEST_F(FileCommandsTest, SaveAsOverAnExistingFileAsksFirst) {
  Show("docs/page.htm", "<P>new");
  for (const auto& [Answer, Kept] :
       {std::pair{TModalResult::No, "old"}, std::pair{TModalResult::Yes, "<P>new"}}) {
    // Written afresh in each round, so the Yes round also starts from "old".
    Write("old.htm", "old");
    SaveAs((Dir / "old.htm").string(), Answer);
    ASSERT_EQ(Script.Calls().size(), 2u);
    EXPECT_EQ(Script.Calls()[1], (TDialogCall{"MessageDlg",
                                              "File already exists, overwrite?",
                                              TMsgDlgType::Warning,
                                              {TMsgDlgBtn::Yes, TMsgDlgBtn::No},
                                              {},
                                              {}}));
    EXPECT_EQ(Read("old.htm"), Kept);
  }
}

TEST_F(FileCommandsTest, SaveAsOntoTheShownFileLeavesItWhole) {
  // The space after \x1a ends the escape; without it the "af" of "after" would be read as more hex
  // digits.
  const std::string Source = "<P>before\x1a after the end";
  const std::string File = Show("docs/page.htm", Source);
  // The three names below reach one file by its own path, through ".." and through a link, so
  // comparing the names as text would not be enough. A plain copy up to the Ctrl-Z would cut the
  // file to "<P>before".
  std::filesystem::create_symlink(File, Dir / "link.htm");
  for (const std::string& Name :
       {File, (Dir / "docs/../docs/page.htm").string(), (Dir / "link.htm").string()}) {
    SCOPED_TRACE(Name);
    SaveAs(Name);
    EXPECT_EQ(Script.Calls().size(), 2u) << "the overwrite question only";
    EXPECT_EQ(Read("docs/page.htm"), Source);
  }
}

TEST_F(FileCommandsTest, AFailedCopyLeavesTheDestinationWholeAndSaysWhy) {
  const std::string File = Show("docs/page.htm", "<P>" + std::string(5000, 'x'));
  const std::string Destination = (Dir / "kept.htm").string();
  Write("kept.htm", "old text");
  {
    // The copy cannot be written, as on a full disk.
    const testing_support::TFileSizeLimit Full(100);
    SaveAs(Destination);
  }
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"File already exists, overwrite?",
                                               "Unable to write to " + Destination}));
  EXPECT_EQ(Read("kept.htm"), "old text");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir), {}), 5)
      << "prog, run, config, docs and kept.htm: no half copy left";

  // The shown file has gone.
  std::filesystem::remove(File);
  SaveAs(Destination);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"File already exists, overwrite?",
                                               "Cannot open file " + File}));
  EXPECT_EQ(Read("kept.htm"), "old text");
}

class ExportTest : public FileCommandsTest {
 protected:
  void SetUp() override {
    FileCommandsTest::SetUp();
    std::filesystem::create_directories(Dir / "work");
    std::filesystem::create_directories(Dir / "bin");
    WorkingDir = std::filesystem::current_path();
    // The export writes TMPFILE.TXT under a relative name, so it lands in the current directory.
    std::filesystem::current_path(Dir / "work");
    OldPath = std::getenv("PATH");
    // With bin as the whole PATH, the notepad found is the one a test puts there, or none.
    setenv("PATH", (Dir / "bin").c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", OldPath.c_str(), 1);
    std::filesystem::current_path(WorkingDir);
    FileCommandsTest::TearDown();
  }
  std::filesystem::path WorkingDir;
  std::string OldPath;
};

TEST_F(ExportTest, ExportWritesThePlainTextAndOpensItInNotepad) {
  const std::string Record = (Dir / "notepad.out").string();
  Recorder("bin/notepad", Record);
  Show("docs/page.htm", "<TITLE>Page</TITLE>\n<b>Hello</b> world\n<A HREF=\"x.htm\">link</A>\n");
  Window->MNU_ExportASCII->trigger();
  // The title gets a line of its own, inline tags vanish without splitting the text, a link leaves
  // its words but not its target, and LF becomes CR LF.
  EXPECT_EQ(Read("work/TMPFILE.TXT"), "Page\r\nHello world\r\nlink\r\n");
  EXPECT_EQ(Recorded(Record), (std::vector<std::string>{"1", "TMPFILE.TXT"}));
  EXPECT_TRUE(Script.Calls().empty());

  // The next export overwrites it.
  std::filesystem::remove(Record);
  Show("docs/empty.htm", "");
  Window->MNU_ExportASCII->trigger();
  EXPECT_EQ(Read("work/TMPFILE.TXT"), "");
  EXPECT_EQ(Recorded(Record), (std::vector<std::string>{"1", "TMPFILE.TXT"}));
}

TEST_F(ExportTest, ADocumentInAnotherCharacterSetIsExportedInUtf8) {
  const std::string Record = (Dir / "notepad.out").string();
  Recorder("bin/notepad", Record);
  Show("docs/koi8.htm", "<meta charset=koi8-r><p>\xF0\xD2\xC9\xD7\xC5\xD4\n");  // Привет
  Window->MNU_ExportASCII->trigger();
  EXPECT_EQ(Read("work/TMPFILE.TXT"), "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\r\n");
  EXPECT_EQ(Recorded(Record), (std::vector<std::string>{"1", "TMPFILE.TXT"}));
}

TEST_F(ExportTest, WhatCannotBeReadOrWrittenIsReported) {
  struct TCase {
    const char* What;
    bool Shown;         // a document is shown
    bool WorkDirGone;   // the current directory has been removed
    const char* Error;  // the box shown
    bool Exported;
  };
  const TCase Cases[] = {
      {"no document", false, false, "Cannot open file ", false},
      {"current directory gone", true, true, "Unable to write to TMPFILE.TXT", false},
      {"no notepad", true, false, "NOTEPAD not found", true},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.What);
    // The round before may have removed this directory, so it is made again and entered again.
    std::filesystem::create_directories(Dir / "work");
    std::filesystem::current_path(Dir / "work");
    std::filesystem::remove(Dir / "work/TMPFILE.TXT");
    // A new window, so that no document is left over from an earlier case.
    Make();
    if (C.Shown) Show("docs/page.htm", "<P>text");
    // The process stays in the removed directory, where no new file can be created.
    if (C.WorkDirGone) std::filesystem::remove(Dir / "work");
    Script.ClearCalls();
    Window->MNU_ExportASCII->trigger();
    EXPECT_EQ(Boxes(), std::vector<std::string>{C.Error});
    // In the last case the text is written before notepad is looked for, so the file stays
    // although a box reports the error.
    EXPECT_EQ(std::filesystem::exists(Dir / "work/TMPFILE.TXT"), C.Exported);
  }
}

TEST_F(FileCommandsTest, CloseFileEmptiesTheWindowButPrevAndRefreshStillWork) {
  TFM_Vellora& W = *Window;
  const std::string A = Show("a.htm", "<TITLE>A</TITLE><P>First");
  const std::string B = Show("b.htm", "<TITLE>B</TITLE><P>Second");
  W.MNU_CloseFile->trigger();
  EXPECT_EQ(W.Viewer->Document().Count(), 0);
  EXPECT_EQ(W.ED_Location->text(), "");
  EXPECT_EQ(W.windowTitle(), "Vellora");
  // Closing empties the document but keeps the file name, which is what Refresh reloads below.
  EXPECT_EQ(W.Viewer->CurrentFileName(), B);

  QTest::mouseClick(W.Reload, Qt::LeftButton);
  EXPECT_GT(W.Viewer->Document().Count(), 0);
  EXPECT_EQ(W.Viewer->DocumentTitle(), "B");

  // Closed again, so that Prev is tried from the emptied window: it must go to A, not back to B.
  W.MNU_CloseFile->trigger();
  ASSERT_TRUE(W.BT_Prev->isEnabled());
  QTest::mouseClick(W.BT_Prev, Qt::LeftButton);
  EXPECT_EQ(W.Viewer->CurrentFileName(), A);
  EXPECT_EQ(W.ED_Location->text().toStdString(), A);
  EXPECT_EQ(W.windowTitle(), "Vellora - A");
  EXPECT_TRUE(Script.Calls().empty());
}

}  // namespace
}  // namespace vellora
