// Printing from the main window: the tool button, the print dialog's page range, the printer
// setup, and a print that fails. The process's printer writes a PDF file, read back with
// pdftotext.
#include <QPrinter>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/QtPrinter.h"
#include "tests/app/WindowFixture.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

// The text of each page of a PDF file; none when there is no such file.
std::vector<std::string> PdfPages(const std::filesystem::path& Pdf) {
  if (!std::filesystem::exists(Pdf)) return {};
  std::string Text;
  if (FILE* Pipe = popen(("pdftotext '" + Pdf.string() + "' - 2>/dev/null").c_str(), "r")) {
    char Buffer[4096];
    for (size_t N; (N = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;) Text.append(Buffer, N);
    pclose(Pipe);
  }
  std::vector<std::string> Pages;
  for (size_t Start = 0, End; (End = Text.find('\f', Start)) != std::string::npos;
       Start = End + 1) {
    Pages.push_back(Text.substr(Start, End - Start));
  }
  return Pages;
}

class PrintCommandsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Write("prog/VLACCESS.INI", "[Advance]\nALL_Enabled=1\n");
    Make();
    ShowActive();
    // Paragraphs numbered p0 to p299: several pages.
    std::string Html = "<TITLE>Long</TITLE>";
    for (int I = 0; I < 300; ++I) Html += "<P>p" + std::to_string(I);
    Window->OpenLocation(Write("long.htm", Html));
    PrintInto("out.pdf");
  }
  void TearDown() override {
    SystemPrinter().setOutputFileName(QString());
    WindowTest::TearDown();
  }
  // As if chosen in the print dialog: the process's printer writes this file.
  void PrintInto(const std::string& Name) {
    SystemPrinter().setOutputFileName(QString::fromStdString((Dir / Name).string()));
  }
  // The pages of a full print, through the viewer itself.
  std::vector<std::string> FullPrint() {
    PrintInto("full.pdf");
    Window->Viewer->PrintDocument(1, 9999);
    PrintInto("out.pdf");
    return PdfPages(Dir / "full.pdf");
  }
};

TEST_F(PrintCommandsTest, ThePrintButtonPrintsEveryPageWithoutAsking) {
  QTest::mouseClick(Window->BT_Print, Qt::LeftButton);
  EXPECT_TRUE(Script.Calls().empty());
  const std::vector<std::string> Pages = PdfPages(Dir / "out.pdf");
  ASSERT_GT(Pages.size(), 3u);
  std::string All;
  for (const std::string& Page : Pages) All += Page;
  for (int I = 0; I < 300; ++I) {
    const std::string Word = "p" + std::to_string(I) + "\n";
    EXPECT_NE(All.find(Word), std::string::npos) << Word;
  }
  EXPECT_EQ(Pages, FullPrint());
}

TEST_F(PrintCommandsTest, ThePrintDialogsFromAndToReachThePrint) {
  Script.QueuePrintChoice(TPrintDialogSetup{1, 2, 3, true});
  QTest::keyClick(Window->Viewer, Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(Script.Calls().size(), 1u);
  EXPECT_EQ(Script.Calls()[0].Kind, "PrintDialog");
  EXPECT_EQ(Script.Calls()[0].Print, (TPrintDialogSetup{1, 1, 100, true}));
  const std::vector<std::string> Full = FullPrint();
  ASSERT_GT(Full.size(), 3u);
  EXPECT_EQ(PdfPages(Dir / "out.pdf"), (std::vector<std::string>{Full[1], Full[2]}));

  // Cancelled, nothing is printed.
  std::filesystem::remove(Dir / "out.pdf");
  Window->MNU_Print->trigger();
  EXPECT_EQ(Script.Calls().size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(Dir / "out.pdf"));

  Window->MNU_PrintSetup->trigger();
  EXPECT_EQ(Script.Calls().back().Kind, "PrinterSetupDialog");
}

TEST_F(PrintCommandsTest, APrintThatCannotBeDoneIsReported) {
  PrintInto("missing/out.pdf");
  QTest::mouseClick(Window->BT_Print, Qt::LeftButton);
  ASSERT_EQ(Script.Calls().size(), 1u);
  EXPECT_EQ(Script.Calls()[0].Text, "Cannot print to " + (Dir / "missing/out.pdf").string());
  EXPECT_FALSE(Window->Viewer->Busy());
}

TEST_F(PrintCommandsTest, WithoutAPrinterOrAChosenFileEachDocumentPrintsIntoItsOwnPdf) {
  if (!SystemPrinter().printerName().isEmpty()) GTEST_SKIP() << "this machine has a printer";
  const std::string OldHome = std::getenv("HOME");
  setenv("HOME", Dir.c_str(), 1);
  SystemPrinter().setOutputFileName(QString());
  QTest::mouseClick(Window->BT_Print, Qt::LeftButton);
  Window->OpenLocation(Write("short.htm", "<P>Short"));
  QTest::mouseClick(Window->BT_Print, Qt::LeftButton);
  setenv("HOME", OldHome.c_str(), 1);
  EXPECT_GT(PdfPages(Dir / "long.pdf").size(), 3u);
  EXPECT_EQ(PdfPages(Dir / "short.pdf"), std::vector<std::string>{"Short\n\n"});
  EXPECT_TRUE(SystemPrinter().outputFileName().isEmpty());
}

}  // namespace
}  // namespace vellora
