// Starting helper programs: one argument whatever it holds, no shell, the program found on the
// PATH or by its file name, NOTEPAD standing for the desktop's handler, and the two failures.
#include "platform/RunProgram.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempDir.h"

namespace vellora {
namespace {

namespace fs = std::filesystem;

class RunProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir = testing_support::MakeTempDir("vellora-run");
    fs::create_directories(Dir / "bin");
    const char* Path = std::getenv("PATH");
    SavedPath = Path ? Path : "";
    setenv("PATH", (Dir / "bin").c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", SavedPath.c_str(), 1);
    fs::remove_all(Dir);
  }

  // A program that writes its argument count and then each argument on a line into Record,
  // all at once, so that a reader never sees half of it.
  std::string Recorder(const fs::path& Where, const std::string& Record) const {
    std::ofstream(Where) << "#!/bin/sh\nPATH=/usr/bin:/bin\n"
                         << "printf '%s\\n' \"$#\" \"$@\" > '" << Record << ".tmp'\n"
                         << "mv '" << Record << ".tmp' '" << Record << "'\n";
    fs::permissions(Where, fs::perms::owner_all);
    return Where.string();
  }
  // The lines the recorder wrote; empty when it has not run within a few seconds.
  static std::vector<std::string> Recorded(const fs::path& Record) {
    for (int Tries = 0; Tries < 500 && !fs::exists(Record); ++Tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::vector<std::string> Lines;
    std::ifstream In(Record);
    for (std::string Line; std::getline(In, Line);) Lines.push_back(Line);
    return Lines;
  }

  fs::path Dir;
  std::string SavedPath;
};

TEST_F(RunProgramTest, TheArgumentArrivesAsOneArgumentWithNoShellBetween) {
  const std::string Program = Recorder(Dir / "bin" / "recorder", (Dir / "args").string());
  const std::string Argument =
      (Dir / "it's a \"quoted\" name; $(touch pwned) `touch pwned` *.txt").string();
  EXPECT_EQ(RunProgram(Program, Argument), TRunResult::Started);
  EXPECT_EQ(Recorded(Dir / "args"), (std::vector<std::string>{"1", Argument}));
  EXPECT_FALSE(fs::exists(Dir / "pwned"));
  EXPECT_FALSE(fs::exists("pwned"));

  // The program was started by a child that has already gone: nothing is left to wait for.
  int Status;
  EXPECT_EQ(waitpid(-1, &Status, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(RunProgramTest, ProgramsAreFoundOnThePathOrByTheirFileNameInAnyCase) {
  fs::create_directories(Dir / "Tools");
  Recorder(Dir / "bin" / "viewtext", (Dir / "by-path").string());
  Recorder(Dir / "Tools" / "Edit.sh", (Dir / "by-name").string());
  const std::string ToolsDos = "C:" + (Dir / "TOOLS").string() + "\\EDIT.SH";
  struct TCase {
    std::string Program;
    fs::path Record;
  };
  for (const TCase& C : {TCase{"viewtext", Dir / "by-path"}, TCase{"VIEWTEXT", Dir / "by-path"},
                         TCase{ToolsDos, Dir / "by-name"}}) {
    SCOPED_TRACE(C.Program);
    fs::remove(C.Record);
    EXPECT_EQ(RunProgram(C.Program, "notes.txt"), TRunResult::Started);
    EXPECT_EQ(Recorded(C.Record), (std::vector<std::string>{"1", "notes.txt"}));
  }
  EXPECT_EQ(FindProgram(ToolsDos), (Dir / "Tools" / "Edit.sh").string());

  // An exact name anywhere on the PATH comes before one that only differs in case.
  fs::create_directories(Dir / "later");
  Recorder(Dir / "later" / "VIEWTEXT", (Dir / "exact").string());
  setenv("PATH", ((Dir / "bin").string() + ":" + (Dir / "later").string()).c_str(), 1);
  EXPECT_EQ(FindProgram("VIEWTEXT"), (Dir / "later" / "VIEWTEXT").string());
}

TEST_F(RunProgramTest, NotepadIsTheDesktopsHandlerUnlessAProgramOfThatNameExists) {
  EXPECT_EQ(RunProgram("NOTEPAD", "TMPFILE.TXT"), TRunResult::NotFound) << "no handler either";
  Recorder(Dir / "bin" / "xdg-open", (Dir / "handler").string());
  for (const char* Notepad : {"NOTEPAD", "notepad.exe"}) {
    SCOPED_TRACE(Notepad);
    fs::remove(Dir / "handler");
    EXPECT_EQ(RunProgram(Notepad, "TMPFILE.TXT"), TRunResult::Started);
    EXPECT_EQ(Recorded(Dir / "handler"), (std::vector<std::string>{"1", "TMPFILE.TXT"}));
  }
  // A path names that program alone: the handler does not stand in for it.
  for (const char* Path : {"/opt/missing/notepad", "C:\\WINDOWS\\NOTEPAD.EXE"}) {
    SCOPED_TRACE(Path);
    EXPECT_EQ(RunProgram(Path, "TMPFILE.TXT"), TRunResult::NotFound);
  }
  Recorder(Dir / "bin" / "notepad", (Dir / "notepad").string());
  EXPECT_EQ(RunProgram("NOTEPAD", "TMPFILE.TXT"), TRunResult::Started);
  EXPECT_EQ(Recorded(Dir / "notepad"), (std::vector<std::string>{"1", "TMPFILE.TXT"}));
}

TEST_F(RunProgramTest, AMissingProgramIsNotFoundAndOneThatCannotRunIsASystemError) {
  std::ofstream(Dir / "bin" / "plain.txt") << "not a program\n";
  std::ofstream(Dir / "bin" / "noscript") << "echo no interpreter line\n";
  fs::permissions(Dir / "bin" / "noscript", fs::perms::owner_all);
  fs::create_directories(Dir / "bin" / "folder");
  struct TCase {
    std::string Program;
    TRunResult Result;
  };
  for (const TCase& C : {
           TCase{"", TRunResult::NotFound},
           TCase{"nosuchprogram", TRunResult::NotFound},
           TCase{(Dir / "nowhere" / "editor").string(), TRunResult::NotFound},
           TCase{"folder", TRunResult::NotFound},
           TCase{"plain.txt", TRunResult::SystemError},
           TCase{"noscript", TRunResult::SystemError},
       }) {
    SCOPED_TRACE(C.Program);
    EXPECT_EQ(RunProgram(C.Program, "file.txt"), C.Result);
  }
}

}  // namespace
}  // namespace vellora
