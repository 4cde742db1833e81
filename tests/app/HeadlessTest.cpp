// The program's commands that need no display, run as a person runs them: the real program,
// without DISPLAY or a chosen Qt platform.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TestImages.h"

namespace vellora {
namespace {

using testing_support::TTempDir;

// Runs the built program through a shell, as a user would, and checks its exit status, its output
// and the files it leaves. Vellora starts it and returns both streams as one text; Copied does the
// same with a copy inside the test's own directory, so that the index and settings written beside
// the program stay there. In these tests status 0 means success, 1 a search without hits and 2 an
// error. TTempDir holds the documents and results of each test that needs files.
struct TRun {
  int Status = -1;
  std::string Output;  // standard output and error
};

// Args goes to the shell as it stands, so callers put single quotes round paths; a path holding a
// single quote itself would break the command.
TRun Vellora(const std::string& Args, const std::string& Program = VELLORA_PROGRAM) {
  const std::string Command =
      "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + Program + "' " + Args + " 2>&1";
  TRun Run;
  if (FILE* Pipe = popen(Command.c_str(), "r")) {
    char Buffer[4096];
    // Reads to the end of the output before pclose: a program still writing into a full pipe would
    // otherwise not finish.
    for (size_t N; (N = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;) Run.Output.append(Buffer, N);
    const int Status = pclose(Pipe);
    // A status of -1 means that the pipe could not be opened or the shell did not exit normally,
    // so it cannot be taken for one of the program's own codes.
    Run.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  }
  return Run;
}

TEST(Headless, PrintsAndPaintsAFileWithoutADisplay) {
  TTempDir Dir;
  const std::string File = Dir.Write("doc.htm", "<HTML><BODY><P>Printed words</P></BODY></HTML>");

  // "/" binds tighter than "+", so the path is joined first and then set between the quotes.
  const TRun Print = Vellora("--print '" + Dir / "out.pdf" + "' '" + File + "'");
  EXPECT_EQ(Print.Status, 0) << Print.Output;
  TRun Text;
  // Needs pdftotext on the PATH; without it the text stays empty and the check fails. The final
  // "-" sends the text to standard output.
  if (FILE* Pipe = popen(("pdftotext '" + Dir / "out.pdf" + "' -").c_str(), "r")) {
    char Buffer[256];
    for (size_t N; (N = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;) Text.Output.append(Buffer, N);
    pclose(Pipe);
  }
  // pdftotext ends each page with a form feed, so the single \f also shows that one page was
  // printed.
  EXPECT_EQ(Text.Output, "Printed words\n\n\f");

  const TRun Render = Vellora("--render '" + Dir / "out.png" + "' '" + File + "'");
  EXPECT_EQ(Render.Status, 0) << Render.Output;
  // No --width was given, so this is the default width.
  EXPECT_EQ(QImage(QString::fromStdString(Dir / "out.png")).width(), 800);
  const TRun Narrow = Vellora("--render '" + Dir / "narrow.png" + "' --width 300 '" + File + "'");
  EXPECT_EQ(Narrow.Status, 0) << Narrow.Output;
  EXPECT_EQ(QImage(QString::fromStdString(Dir / "narrow.png")).width(), 300);
}

// A long page 20000 pixels wide would need gigabytes: refused before any picture is made, as
// the inspector refuses it.
TEST(Headless, RefusesAPictureTooLarge) {
  TTempDir Dir;
  std::string Long = "<P>top";
  for (int I = 0; I < 3000; ++I) Long += "<BR>";
  const std::string File = Dir.Write("long.htm", Long);
  // The width is within the limit for a side; it is the memory that runs out. At four bytes a
  // pixel a row takes 80000 bytes, so 1024 MiB holds about 13400 rows, which 3000 lines exceed at
  // as little as 5 pixels each.
  const TRun Wide = Vellora("--render '" + Dir / "wide.png" + "' --width 20000 '" + File + "'");
  EXPECT_EQ(Wide.Status, 2);
  EXPECT_NE(Wide.Output.find("is larger than PNG or memory allows (at most 1000000 pixels a "
                             "side and 1024 MiB)"),
            std::string::npos)
      << Wide.Output;
  EXPECT_FALSE(std::filesystem::exists(Dir / "wide.png"));
}

// The lowest row of Picture holding a dark pixel (text on the white page); -1 when none.
int LowestInk(const QImage& Picture) {
  // Searches from the bottom up, so the first dark pixel met is on the lowest row. Grey runs from
  // 0 for black to 255 for white; below 100 leaves out the pale edges of smoothed letters.
  for (int Y = Picture.height() - 1; Y >= 0; --Y)
    for (int X = 0; X < Picture.width(); ++X)
      if (qGray(Picture.pixel(X, Y)) < 100) return Y;
  return -1;
}

// The picture is the document's height: its last line near the bottom edge, no long empty
// band below it; a short document takes one view's height.
TEST(Headless, ThePictureIsAsTallAsTheDocument) {
  TTempDir Dir;
  struct TCase {
    int Paragraphs;
    int Width;
  };
  // One short page, then a long one at two widths, so the height is checked with different
  // layouts.
  for (const TCase Case : {TCase{1, 800}, TCase{150, 800}, TCase{150, 300}}) {
    SCOPED_TRACE(std::to_string(Case.Paragraphs) + " at " + std::to_string(Case.Width));
    std::string Html = "<HTML><BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">";
    for (int I = 0; I < Case.Paragraphs; ++I) Html += "<P>paragraph " + std::to_string(I);
    const std::string File = Dir.Write("doc.htm", Html + "</BODY></HTML>");
    const TRun Render = Vellora("--render '" + Dir / "out.png" + "' --width " +
                                std::to_string(Case.Width) + " '" + File + "'");
    ASSERT_EQ(Render.Status, 0) << Render.Output;
    const QImage Picture(QString::fromStdString(Dir / "out.png"));
    ASSERT_EQ(Picture.width(), Case.Width);
    if (Case.Paragraphs == 1) {
      // One view is 600 pixels high. The single line stands near the top, so the check of the
      // bottom edge is skipped for this case.
      EXPECT_EQ(Picture.height(), 600);
      continue;
    }
    EXPECT_GT(Picture.height(), 600);
    // The right 30 pixels are cut off first, so that dark pixels in that strip do not count as
    // text.
    const int Lowest = LowestInk(Picture.copy(0, 0, Case.Width - 30, Picture.height()));
    // In a picture 5000 pixels high, for example, the lowest text must reach row 4941 or below.
    EXPECT_GT(Lowest, Picture.height() - 60) << Picture.height();
  }
}

TEST(Headless, AFileThatCannotBeReadFailsWithItsError) {
  TTempDir Dir;
  for (const char* Command : {"--print", "--render"}) {
    const TRun Run =
        Vellora(std::string(Command) + " '" + Dir / "out" + "' '" + Dir / "none.htm" + "'");
    EXPECT_EQ(Run.Status, 2) << Command;
    // The message gives the bare file name, without its directory.
    EXPECT_NE(Run.Output.find("Can't locate file: none.htm"), std::string::npos) << Run.Output;
  }
  // A command without its file names fails with the same status.
  EXPECT_EQ(Vellora("--render").Status, 2);
}

TEST(Headless, HelpListsTheCommands) {
  const TRun Help = Vellora("--help");
  EXPECT_EQ(Help.Status, 0);
  for (const char* Option : {"--print OUT.pdf FILE", "--render OUT.png", "--width N", "--index DIR",
                             "--search", "--help", "--version"})
    EXPECT_NE(Help.Output.find(Option), std::string::npos) << Option;
  const TRun Short = Vellora("-h");
  EXPECT_EQ(Short.Status, 0);
  EXPECT_EQ(Short.Output, Help.Output);
}

// What a window would show in a message box is told, not lost.
TEST(Headless, TheMessagesADocumentGivesAreToldOnStandardError) {
  TTempDir Dir;
  std::string Row;
  // 1001 cells in one row are more columns than the viewer accepts. It gives a message but the
  // document is still output, hence status 0 below.
  for (int I = 0; I < 1001; ++I) Row += "<TD>x";
  const std::string File = Dir.Write("wide.htm", "<P>Before<TABLE><TR>" + Row + "</TABLE>");
  for (const char* Command : {"--print", "--render"}) {
    SCOPED_TRACE(Command);
    const TRun Run = Vellora(std::string(Command) + " '" + Dir / "out" + "' '" + File + "'");
    EXPECT_EQ(Run.Status, 0) << Run.Output;
    EXPECT_NE(Run.Output.find("vellora: Table has too many Columns\n"), std::string::npos)
        << Run.Output;
  }
}

// The program copied into a directory of its own, where it keeps its collection index.
TRun Copied(const TTempDir& Dir, const std::string& Args) {
  const std::string Program = Dir / "prog/vellora";
  // Copied on the first call in a test only; later calls run the same copy and so meet the index
  // that earlier ones left beside it.
  if (!std::filesystem::exists(Program)) {
    std::filesystem::create_directories(Dir / "prog");
    std::filesystem::copy_file(VELLORA_PROGRAM, Program);
  }
  return Vellora(Args, Program);
}

bool Holds(const TRun& Run, const std::string& Text) {
  return Run.Output.find(Text) != std::string::npos;
}

TEST(Headless, IndexesAndSearchesTheCollection) {
  TTempDir Dir;
  std::filesystem::create_directories(Dir / "docs/sub");
  Dir.Write("docs/a.htm", "<TITLE>Apples</TITLE><P>An apple a day");
  Dir.Write("docs/sub/b.html", "<TITLE>Pears</TITLE><P>a pear and an apple tree");

  const TRun First = Copied(Dir, "--index '" + Dir / "docs" + "'");
  EXPECT_EQ(First.Status, 0) << First.Output;
  EXPECT_TRUE(Holds(First, "2 files: 2 read, 0 unchanged, 0 removed, 0 skipped")) << First.Output;
  EXPECT_TRUE(std::filesystem::exists(Dir / "prog/COLLECTION.DB"));
  std::ifstream Settings(Dir / "prog/VELLORA.INI");
  // The settings must hold exactly this: the indexed directory is remembered under its full path.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(Settings), {}),
            "[Collection]\nDir0=" + Dir / "docs" + "\n");
  // Nothing has changed since the first run, so both files are counted but neither is read again.
  const TRun Again = Copied(Dir, "--index '" + Dir / "docs" + "'");
  EXPECT_TRUE(Holds(Again, "2 files: 0 read, 2 unchanged")) << Again.Output;

  const TRun Found = Copied(Dir, "--search apple");
  EXPECT_EQ(Found.Status, 0) << Found.Output;
  // A hit is three lines: the path, the title indented, and an extract with the found word in
  // brackets.
  EXPECT_TRUE(Holds(Found, Dir / "docs/a.htm" + "\n  Apples\n  An [apple] a day\n"))
      << Found.Output;
  EXPECT_TRUE(Holds(Found, "Pears")) << Found.Output;
  EXPECT_LT(Found.Output.find("Apples"), Found.Output.find("Pears"));  // the title ranks first

  // The single quotes are for the shell; the double quotes reach the program and ask for the exact
  // phrase, which stands in the second file alone.
  EXPECT_EQ(Copied(Dir, "--search '\"pear and\"'").Output.find("Apples"), std::string::npos);
  EXPECT_EQ(Copied(Dir, "--search elephant").Status, 1);
  const TRun Bad = Copied(Dir, "--search '\"unclosed'");
  EXPECT_EQ(Bad.Status, 2);
  EXPECT_TRUE(Holds(Bad, "The search is not understood")) << Bad.Output;
  EXPECT_EQ(Copied(Dir, "--index").Status, 2);
}

// A root that cannot be read is an error, after the others are indexed; a name with a line end
// keeps each hit to its three lines.
TEST(Headless, AnUnreadableRootFailsAndOddFileNamesPrintEscaped) {
  TTempDir Dir;
  std::filesystem::create_directories(Dir / "docs");
  Dir.Write("docs/two\nlines.htm", "<TITLE>Odd</TITLE><P>a walrus");
  const TRun Index = Copied(Dir, "--index '" + Dir / "no/such/dir" + "' '" + Dir / "docs" + "'");
  EXPECT_EQ(Index.Status, 2) << Index.Output;
  // The missing directory comes first on the command line, so this count shows that the run went
  // on to the next one.
  EXPECT_TRUE(Holds(Index, "1 files: 1 read, 0 unchanged, 0 removed, 0 skipped")) << Index.Output;
  EXPECT_TRUE(Holds(Index, "vellora: cannot read the directory " + Dir / "no/such/dir" + "\n"))
      << Index.Output;
  const TRun Found = Copied(Dir, "--search walrus");
  EXPECT_EQ(Found.Status, 0) << Found.Output;
  // The whole output is compared: the line end in the name appears as the four characters \x0A, so
  // the path still takes one line.
  EXPECT_EQ(Found.Output, Dir / "docs/two\\x0Alines.htm" + "\n  Odd\n  a [walrus]\n");
}

// While another process writes the index, a second run waits, then fails with status 2 and
// leaves the index whole.
TEST(Headless, ASecondIndexerFailsAndKeepsTheIndex) {
  TTempDir Dir;
  std::filesystem::create_directories(Dir / "docs");
  std::filesystem::create_directories(Dir / "small");
  Dir.Write("docs/a.htm", "<TITLE>Apples</TITLE><P>An apple a day");
  Dir.Write("docs/b.htm", "<TITLE>Pears</TITLE><P>a pear");
  ASSERT_EQ(Copied(Dir, "--index '" + Dir / "docs" + "'").Status, 0);
  Dir.Write("small/c.htm", "<TITLE>Plums</TITLE><P>a plum");
  sqlite3* Writer = nullptr;
  sqlite3_open((Dir / "prog/COLLECTION.DB").c_str(), &Writer);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first change, so the
  // run below finds the index locked.
  ASSERT_EQ(sqlite3_exec(Writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  const TRun Second = Copied(Dir, "--index '" + Dir / "small" + "'");
  // Closing the connection rolls back its open transaction and frees the lock, before the searches
  // read the index.
  sqlite3_close(Writer);
  EXPECT_EQ(Second.Status, 2) << Second.Output;
  EXPECT_TRUE(Holds(Second, "vellora: The collection is being indexed by another run"))
      << Second.Output;
  EXPECT_TRUE(Holds(Copied(Dir, "--search apple"), "Apples"));
  EXPECT_TRUE(Holds(Copied(Dir, "--search pear"), "Pears"));
}

TEST(Headless, VersionAndUnknownOptions) {
  const TRun Version = Vellora("--version");
  EXPECT_EQ(Version.Status, 0);
  EXPECT_EQ(Version.Output, "Vellora HTML Viewer Version 1.21\n");
  // Also where a file would open the window: an option it does not know ends the program.
  struct TCase {
    const char* Args;
    const char* Option;
  };
  // page.htm does not exist here; the option is reported rather than the missing file. A lone "-"
  // counts as an unknown option too.
  for (const TCase C :
       {TCase{"--frobnicate", "--frobnicate"}, TCase{"page.htm --frobnicate", "--frobnicate"},
        TCase{"-x", "-x"}, TCase{"page.htm -x", "-x"}, TCase{"-", "-"}}) {
    const TRun Unknown = Vellora(C.Args);
    EXPECT_EQ(Unknown.Status, 2) << C.Args;
    EXPECT_EQ(Unknown.Output, std::string("vellora: unknown option ") + C.Option +
                                  " (vellora --help lists the options)\n");
  }
}

// A file may begin with "-" as well.
TEST(Headless, AnExistingFileWhoseNameBeginsWithADashIsAFile) {
  TTempDir Dir;
  Dir.Write("-dash.htm", "<P>Dashed");
  const std::filesystem::path Before = std::filesystem::current_path();
  // The name has to be given relative to its directory: a full path would begin with "/" and not
  // test the dash. The program inherits this current directory.
  std::filesystem::current_path(Dir / "");
  const TRun Render = Vellora("--render out.png -dash.htm");
  std::filesystem::current_path(Before);
  EXPECT_EQ(Render.Status, 0) << Render.Output;
  EXPECT_FALSE(QImage(QString::fromStdString(Dir / "out.png")).isNull());
}

// The desktop names files as URLs; the program takes them as the names they stand for.
TEST(Headless, AFileUrlNamesItsFile) {
  TTempDir Dir;
  const std::string File = Dir.Write("a page.htm", "<P>Painted words");
  for (const std::string Host : {"", "localhost"}) {
    SCOPED_TRACE(Host);
    std::string Url = "file://" + Host + File;
    // Replaces the first space only, so the temporary directory's own path must hold none: "a
    // page.htm" becomes "a%20page.htm".
    Url.replace(Url.find(' '), 1, "%20");
    // Otherwise the picture from the first round would let the second pass.
    std::filesystem::remove(Dir / "out.png");
    const TRun Render = Vellora("--render '" + Dir / "out.png" + "' '" + Url + "'");
    EXPECT_EQ(Render.Status, 0) << Render.Output;
    EXPECT_FALSE(QImage(QString::fromStdString(Dir / "out.png")).isNull());
  }
}

}  // namespace
}  // namespace vellora
