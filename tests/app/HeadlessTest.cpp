// The program's commands that need no display, run as a person runs them: the real program,
// without DISPLAY or a chosen Qt platform.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <string>

#include "tests/support/TestImages.h"

namespace vellora {
namespace {

using testing_support::TTempDir;

struct TRun {
  int Status = -1;
  std::string Output;  // standard output and error
};

TRun Vellora(const std::string& Args) {
  const std::string Command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                              std::string(VELLORA_PROGRAM) + "' " + Args + " 2>&1";
  TRun Run;
  if (FILE* Pipe = popen(Command.c_str(), "r")) {
    char Buffer[4096];
    for (size_t N; (N = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;) Run.Output.append(Buffer, N);
    const int Status = pclose(Pipe);
    Run.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  }
  return Run;
}

TEST(Headless, PrintsAndPaintsAFileWithoutADisplay) {
  TTempDir Dir;
  const std::string File = Dir.Write("doc.htm", "<HTML><BODY><P>Printed words</P></BODY></HTML>");

  const TRun Print = Vellora("--print '" + Dir / "out.pdf" + "' '" + File + "'");
  EXPECT_EQ(Print.Status, 0) << Print.Output;
  TRun Text;
  if (FILE* Pipe = popen(("pdftotext '" + Dir / "out.pdf" + "' -").c_str(), "r")) {
    char Buffer[256];
    for (size_t N; (N = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;) Text.Output.append(Buffer, N);
    pclose(Pipe);
  }
  EXPECT_EQ(Text.Output, "Printed words\n\n\f");

  const TRun Render = Vellora("--render '" + Dir / "out.png" + "' '" + File + "'");
  EXPECT_EQ(Render.Status, 0) << Render.Output;
  EXPECT_EQ(QImage(QString::fromStdString(Dir / "out.png")).width(), 800);
  const TRun Narrow = Vellora("--render '" + Dir / "narrow.png" + "' --width 300 '" + File + "'");
  EXPECT_EQ(Narrow.Status, 0) << Narrow.Output;
  EXPECT_EQ(QImage(QString::fromStdString(Dir / "narrow.png")).width(), 300);
}

TEST(Headless, AFileThatCannotBeReadFailsWithItsError) {
  TTempDir Dir;
  for (const char* Command : {"--print", "--render"}) {
    const TRun Run =
        Vellora(std::string(Command) + " '" + Dir / "out" + "' '" + Dir / "none.htm" + "'");
    EXPECT_EQ(Run.Status, 2) << Command;
    EXPECT_NE(Run.Output.find("Can't locate file: none.htm"), std::string::npos) << Run.Output;
  }
  EXPECT_EQ(Vellora("--render").Status, 2);
}

TEST(Headless, HelpListsTheCommands) {
  const TRun Help = Vellora("--help");
  EXPECT_EQ(Help.Status, 0);
  for (const char* Option :
       {"--print OUT.pdf FILE", "--render OUT.png", "--width N", "--help", "--version"})
    EXPECT_NE(Help.Output.find(Option), std::string::npos) << Option;
}

TEST(Headless, VersionAndUnknownOptions) {
  const TRun Version = Vellora("--version");
  EXPECT_EQ(Version.Status, 0);
  EXPECT_EQ(Version.Output, "Vellora HTML Viewer Version 1.21\n");
  // Also where a file would open the window: an option it does not know ends the program.
  for (const char* Args : {"--frobnicate", "page.htm --frobnicate"}) {
    const TRun Unknown = Vellora(Args);
    EXPECT_EQ(Unknown.Status, 2) << Args;
    EXPECT_EQ(Unknown.Output,
              "vellora: unknown option --frobnicate (vellora --help lists the options)\n");
  }
}

// The desktop names files as URLs; the program takes them as the names they stand for.
TEST(Headless, AFileUrlNamesItsFile) {
  TTempDir Dir;
  const std::string File = Dir.Write("a page.htm", "<P>Painted words");
  std::string Url = "file://" + File;
  Url.replace(Url.find(' '), 1, "%20");
  const TRun Render = Vellora("--render '" + Dir / "out.png" + "' '" + Url + "'");
  EXPECT_EQ(Render.Status, 0) << Render.Output;
  EXPECT_FALSE(QImage(QString::fromStdString(Dir / "out.png")).isNull());
}

}  // namespace
}  // namespace vellora
