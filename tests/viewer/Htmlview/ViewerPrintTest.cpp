// Printing: into PDF files read back with pdftotext, measured with the real fonts; and on the
// recording printer with the fixed metrics where the test needs exact positions or calls.

#include <gtest/gtest.h>

#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/FixedMetricsCanvas.h"
#include "platform/RecordingPrinter.h"
#include "platform/WholeFile.h"
#include "platform/qt/QtPrinter.h"
#include "tests/support/TestImages.h"
#include "viewer/Htmlsubs/FormControls.h"
#include "viewer/Htmlsubs/HtmlForm.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlview/HTMLViewer.h"
#include "viewer/Htmlview/PaintPanel.h"

namespace vellora {
namespace {

using testing_support::TTempDir;

std::string Run(const std::string& Command) {
  std::string Out;
  if (FILE* Pipe = popen(Command.c_str(), "r")) {
    char Buffer[4096];
    for (size_t N; (N = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;) Out.append(Buffer, N);
    pclose(Pipe);
  }
  return Out;
}

// A word of a printed page, with its box in points from the page's top left.
struct TWord {
  std::string Text;
  double Top, Bottom, Left, Right;
};
struct TPrintedPage {
  double Width = 0;
  double Height = 0;
  std::vector<TWord> Words;
  std::string Text() const {
    std::string S;
    for (const TWord& W : Words) S += W.Text + " ";
    return S;
  }
};

std::vector<TPrintedPage> ReadPdf(const std::string& Pdf) {
  const std::string Xml = Run("pdftotext -bbox '" + Pdf + "' - 2>/dev/null");
  static const std::regex Tag(
      R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([0-9.-]+)" )re"
      R"re(yMin="([0-9.-]+)" xMax="([0-9.-]+)" yMax="([0-9.-]+)">([^<]*)</word>)re");
  std::vector<TPrintedPage> Pages;
  for (std::sregex_iterator It(Xml.begin(), Xml.end(), Tag), End; It != End; ++It) {
    const std::smatch& M = *It;
    if (M[1].matched)
      Pages.push_back({std::stod(M[1]), std::stod(M[2]), {}});
    else if (!Pages.empty())
      Pages.back().Words.push_back(
          {M[7], std::stod(M[4]), std::stod(M[6]), std::stod(M[3]), std::stod(M[5])});
  }
  return Pages;
}

// A viewer showing images, measuring on Screen (the real fonts when none).
class PrintFixture : public ::testing::Test {
 protected:
  explicit PrintFixture(TCanvas* AScreen) : Screen(AScreen) {}
  void SetUp() override {
    SetScreenCanvas(Screen);
    Viewer = std::make_unique<THTMLViewer>();
    Viewer->resize(800, 600);
    Viewer->SetViewImages(true);
  }
  void TearDown() override {
    Viewer.reset();
    SetScreenCanvas(nullptr);
  }
  void Show(const std::string& Html) { Viewer->LoadDocument(Dir.Write("doc.htm", Html)); }

  TCanvas* Screen;
  TTempDir Dir;
  std::unique_ptr<THTMLViewer> Viewer;
};

class PrintTest : public PrintFixture {
 protected:
  PrintTest() : PrintFixture(nullptr) {}

  // The name of the PDF file printed.
  std::string PrintPdf(int From = 1, int To = 9999) {
    const std::string Pdf = Dir / ("print" + std::to_string(++Jobs) + ".pdf");
    const auto Pdfs = MakePdfPrinter(Pdf);
    TQtPrinter Printer(*Pdfs);
    Viewer->PrintDocument(Printer, From, To);
    return Pdf;
  }
  std::vector<TPrintedPage> Print(int From = 1, int To = 9999) {
    return ReadPdf(PrintPdf(From, To));
  }
  std::string Picture(const std::string& Name, int Width, int Height, QColor Colour) {
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(Colour);
    Image.save(QString::fromStdString(Dir / Name));
    return Name;
  }

  int Jobs = 0;
};

// Paragraphs of numbered words in several sizes, preformatted lines and pictures: every word
// is unique, so each must be found on exactly one page.
std::string LongDocument(const std::string& Img) {
  std::string Html = "<HTML><BODY>";
  int Word = 0;
  const auto Words = [&](int N) {
    std::string S;
    for (int I = 0; I < N; ++I) S += "w" + std::to_string(Word++) + " ";
    return S;
  };
  for (int Block = 0; Block < 30; ++Block) {
    Html += "<P><FONT SIZE=" + std::to_string(1 + Block % 7) + ">" + Words(40) + "</FONT></P>";
    if (Block % 5 == 2) Html += "<PRE>" + Words(3) + "\n" + Words(3) + "\n" + Words(3) + "</PRE>";
    if (Block % 4 == 1) Html += "<P><IMG SRC=\"" + Img + "\">" + Words(5) + "</P>";
  }
  return Html + "<P>" + Words(1) + "</P></BODY></HTML>";
}

TEST_F(PrintTest, AShortDocumentPrintsOnePage) {
  Show("<HTML><BODY><H1>Title</H1><P>One short paragraph.</P></BODY></HTML>");
  const auto Pages = Print();
  ASSERT_EQ(Pages.size(), 1u);
  EXPECT_EQ(Pages[0].Text(), "Title One short paragraph. ");
}

// Shaped words (a conjunct, a vowel drawn before its consonant, joined letters, a shifted mark)
// read back as their characters, each once, in the order written; so do their neighbours.
TEST_F(PrintTest, ShapedWordsReadBackAsTheirCharacters) {
  // Devanagari; Thai; Arabic, right to left; Thaana, right to left, whose glyph runs Qt gives
  // no family name; a combining mark; Latin beside them.
  const std::vector<std::string> Words = {"ऋषियों", "राक्षसों",    "श्रीराम", "विष्णुवतार", "เป็น",
                                          "สัตว์",   "نص",        "حكيم",   "له",       "مكتوب",
                                          "ހ",     "e\xCC\x81", "Müller"};
  std::string Html = "<HTML><HEAD><META CHARSET=utf-8></HEAD><BODY>";
  for (const std::string& W : Words) Html += "<P>" + W + " end</P>";
  Show(Html + "</BODY></HTML>");
  const std::string Pdf = PrintPdf();
  // As read in order (the words of a page's boxes stand left to right, right-to-left ones
  // too), without the embedding marks the reader puts around right-to-left text.
  std::string Read = vellora::Run("pdftotext '" + Pdf + "' - 2>/dev/null");
  for (const char* Mark : {"\xE2\x80\xAB", "\xE2\x80\xAC"})
    for (size_t At; (At = Read.find(Mark)) != std::string::npos;) Read.erase(At, 3);
  std::istringstream Text(Read);
  std::map<std::string, int> Found;
  for (std::string W; Text >> W;) ++Found[W];
  for (const std::string& W : Words) EXPECT_EQ(Found[W], 1) << W;
  EXPECT_EQ(Found["end"], static_cast<int>(Words.size()));
  // Each word's text is as high as the plain words beside it: a sliver would be read as a line
  // of its own.
  const std::vector<TPrintedPage> Pages = ReadPdf(Pdf);
  ASSERT_FALSE(Pages.empty());
  for (const TWord& W : Pages[0].Words) EXPECT_GT(W.Bottom - W.Top, 8.0) << W.Text;
}

TEST_F(PrintTest, EveryLineOfALongDocumentPrintsWholeOnExactlyOnePage) {
  Show(LongDocument(Picture("pic.png", 120, 160, Qt::blue)));
  const auto Pages = Print();
  ASSERT_GE(Pages.size(), 4u);
  std::map<std::string, int> Seen;
  for (const TPrintedPage& Page : Pages) {
    EXPECT_FALSE(Page.Words.empty());
    for (const TWord& W : Page.Words) {
      ++Seen[W.Text];
      // Inside the page: a line cut at an edge would reach beyond it.
      EXPECT_GE(W.Top, 0) << W.Text;
      EXPECT_LE(W.Bottom, Page.Height) << W.Text;
    }
  }
  const int Last = static_cast<int>(Seen.size()) - 1;
  for (int I = 0; I <= Last; ++I) EXPECT_EQ(Seen["w" + std::to_string(I)], 1) << I;
  EXPECT_EQ(Seen.count("w" + std::to_string(Last + 1)), 0u);

  // Pages 2 and 3 alone are those pages of the full print.
  const auto Range = Print(2, 3);
  ASSERT_EQ(Range.size(), 2u);
  EXPECT_EQ(Range[0].Text(), Pages[1].Text());
  EXPECT_EQ(Range[1].Text(), Pages[2].Text());
}

TEST_F(PrintTest, APictureTallerThanAPageIsPrintedAcrossPagesAndTheTextGoesOn) {
  Show("<HTML><BODY><P>before</P><P><IMG SRC=\"" + Picture("tall.png", 50, 3000, Qt::black) +
       "\"></P><P>after</P></BODY></HTML>");
  const auto Pages = Print();
  // About 3000 screen pixels: three A4 pages of about 1100, and no run of empty pages.
  ASSERT_GE(Pages.size(), 3u);
  ASSERT_LE(Pages.size(), 4u);
  EXPECT_EQ(Pages.front().Text(), "before ");
  EXPECT_EQ(Pages.back().Text(), "after ");
}

// N words "<Prefix>0 <Prefix>1 ...", each unique.
std::string Numbered(const std::string& Prefix, int N) {
  std::string S;
  for (int I = 0; I < N; ++I) S += (I ? " " : "") + Prefix + std::to_string(I);
  return S;
}

// Lines and tables wider than the paper: each word whole on a page, none lost at its edge; a
// document up to twice the paper's width shrinks onto one page, a wider one goes on to the
// right on a page of its own.
TEST_F(PrintTest, WideLinesAndTablesLoseNoWordAtThePapersEdge) {
  std::string Cells;
  for (int I = 0; I < 12; ++I) Cells += "<TD>cellword" + std::to_string(I) + "xx</TD>";
  struct TCase {
    const char* Name;
    std::string Body;
    std::vector<std::string> Words;
    size_t Pages;
  };
  const TCase Cases[] = {
      {"wide line", "<PRE>" + Numbered("w", 30) + "</PRE>", {"w0", "w29"}, 1},
      {"wide table",
       "<TABLE BORDER=1><TR>" + Cells + "</TR></TABLE>",
       {"cellword0xx", "cellword11xx"},
       1},
      {"line beyond twice the paper",
       "<PRE>" + Numbered("v", 70) + "</PRE>",
       {"v0", "v35", "v69"},
       2},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Show("<HTML><BODY><P>before" + Case.Body + "<P>after</BODY></HTML>");
    const auto Pages = Print();
    EXPECT_EQ(Pages.size(), Case.Pages);
    std::map<std::string, int> Whole;
    for (const TPrintedPage& Page : Pages)
      for (const TWord& W : Page.Words) Whole[W.Text] += W.Left >= 0 && W.Right <= Page.Width;
    for (const std::string& Word : Case.Words) EXPECT_GE(Whole[Word], 1) << Word;
    EXPECT_EQ(Whole["before"], 1);
    EXPECT_EQ(Whole["after"], 1);
  }
}

// What the user typed and chose in the shown widgets is what the paper shows.
TEST_F(PrintTest, FormControlsPrintWhatTheirWidgetsHold) {
  Show(
      "<HTML><BODY><FORM><P>Name <INPUT NAME=n VALUE=given> Size <SELECT NAME=s>"
      "<OPTION>Small<OPTION>Medium</SELECT><P><TEXTAREA NAME=t>note</TEXTAREA>"
      "<INPUT TYPE=submit VALUE=Order></FORM></BODY></HTML>");
  Viewer->PaintPanel().grab();  // the widgets are made as the controls are first shown
  auto* Edit = Viewer->PaintPanel().findChild<QLineEdit*>();
  auto* Combo = Viewer->PaintPanel().findChild<QComboBox*>();
  auto* Area = Viewer->PaintPanel().findChild<QPlainTextEdit*>();
  ASSERT_TRUE(Edit && Combo && Area);
  Edit->setText("typed");
  Combo->setCurrentIndex(1);
  Area->setPlainText("first\nsecond\n");
  const auto Pages = Print();
  ASSERT_EQ(Pages.size(), 1u);
  EXPECT_EQ(Pages[0].Text(), "Name typed Size Medium first second Order ");
}

// The first page of a PDF as pixels, at 96 to the inch.
QImage RenderFirstPage(const std::string& Pdf, const std::string& Prefix) {
  Run("pdftoppm -r 96 -f 1 -l 1 -singlefile -png '" + Pdf + "' '" + Prefix + "' 2>/dev/null");
  return QImage(QString::fromStdString(Prefix + ".png"));
}

// Pictures whose left half is transparent, by a mask or by their alpha channel, their right
// half blue, on a red page: on paper the blue half prints and the left half is the paper's
// white, neither the picture's own colour under the mask nor the page's.
TEST_F(PrintTest, TheTransparentPartsOfAPicturePrintWhite) {
  constexpr int Side = 60;
  struct TCase {
    const char* Name;
    const char* Attributes;
    QImage::Format Format;
    QColor Hidden;  // the left half, transparent
  };
  const TCase Cases[] = {
      // TRANSP: the colour of the bottom-left pixel is transparent.
      {"corner.png", " TRANSP", QImage::Format_RGB32, Qt::green},
      {"alpha.png", "", QImage::Format_ARGB32, QColor(0, 255, 0, 0)},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    QImage Image(Side, Side, Case.Format);
    Image.fill(Qt::blue);
    for (int Y = 0; Y < Side; ++Y)
      for (int X = 0; X < Side / 2; ++X) Image.setPixelColor(X, Y, Case.Hidden);
    ASSERT_TRUE(Image.save(QString::fromStdString(Dir / Case.Name)));
    Show(std::string("<HTML><BODY BGCOLOR=\"#FF0000\"><P><IMG SRC=\"") + Case.Name + "\"" +
         Case.Attributes + "></P></BODY></HTML>");
    const QImage Page = RenderFirstPage(PrintPdf(), Dir / ("page" + std::to_string(Jobs)));
    ASSERT_FALSE(Page.isNull());

    // The blue half's box, and no green or red anywhere.
    int Left = Page.width(), Right = -1, Top = Page.height(), Bottom = -1;
    int Green = 0, Red = 0;
    for (int Y = 0; Y < Page.height(); ++Y)
      for (int X = 0; X < Page.width(); ++X) {
        const QColor C = Page.pixelColor(X, Y);
        if (C.blue() > 200 && C.red() < 60 && C.green() < 60) {
          Left = std::min(Left, X);
          Right = std::max(Right, X);
          Top = std::min(Top, Y);
          Bottom = std::max(Bottom, Y);
        }
        Green += C.green() > 200 && C.red() < 60 && C.blue() < 60;
        Red += C.red() > 200 && C.green() < 60 && C.blue() < 60;
      }
    EXPECT_EQ(Green, 0);
    EXPECT_EQ(Red, 0);
    ASSERT_GE(Right - Left + 1, Side / 2 - 2);
    ASSERT_GE(Bottom - Top + 1, Side - 2);

    // Left of it, the picture's transparent half: the paper.
    int NotWhite = 0;
    for (int Y = Top + 2; Y <= Bottom - 2; ++Y)
      for (int X = Left - Side / 2 + 2; X <= Left - 2; ++X) {
        const QColor C = Page.pixelColor(X, Y);
        NotWhite += C.red() < 240 || C.green() < 240 || C.blue() < 240;
      }
    EXPECT_EQ(NotWhite, 0);
  }
}

// The object of each image drawn in a PDF, in drawing order.
std::vector<std::string> DrawnImageObjects(const std::string& Pdf) {
  static const std::regex Image(R"re(^\s*\d+\s+\d+\s+image\s+(?:\S+\s+){8}(\d+))re");
  std::vector<std::string> Objects;
  std::istringstream List(Run("pdfimages -list '" + Pdf + "' 2>/dev/null"));
  for (std::string Line; std::getline(List, Line);)
    if (std::smatch M; std::regex_search(Line, M, Image)) Objects.push_back(M[1]);
  return Objects;
}

// A picture used on every line of a long page goes into the PDF once: the file grows by its
// references, not by a copy of the picture for each (which would be megabytes here).
TEST_F(PrintTest, APictureUsedManyTimesIsStoredOnceInThePdf) {
  constexpr int Side = 48;
  constexpr int References = 2000;
  QImage Noise(Side, Side, QImage::Format_RGB32);
  uint32_t Seed = 1;
  for (int Y = 0; Y < Side; ++Y)
    for (int X = 0; X < Side; ++X)
      Noise.setPixel(X, Y, (Seed = Seed * 1664525u + 1013904223u) >> 8);
  ASSERT_TRUE(Noise.save(QString::fromStdString(Dir / "noise.png")));
  for (const char* Attributes : {"", " TRANSP"}) {
    SCOPED_TRACE(Attributes);
    const auto PdfOf = [&](int N) {
      std::string Html = "<HTML><BODY>";
      for (int I = 0; I < N; ++I) Html += std::string("<IMG SRC=\"noise.png\"") + Attributes + ">";
      Show(Html + "</BODY></HTML>");
      return PrintPdf();
    };
    const auto Once = std::filesystem::file_size(PdfOf(1));
    const std::string Many = PdfOf(References);
    EXPECT_LT(std::filesystem::file_size(Many), 4 * Once);
    // Every drawing of the picture names the same image object.
    const std::vector<std::string> Drawn = DrawnImageObjects(Many);
    EXPECT_EQ(Drawn.size(), size_t{References});
    EXPECT_EQ(std::set<std::string>(Drawn.begin(), Drawn.end()).size(), 1u);
  }
}

// Every line of a page in many scripts reads back as written, each word once: CJK as its
// ideographs (not the radicals a face shares their glyphs with), a radical as itself, emoji
// sequences and characters beyond the Basic Multilingual Plane whole.
TEST_F(PrintTest, EveryScriptReadsBackLineByLine) {
  const std::vector<std::string> Lines = {"Emoji: 😀 👩‍💻 🇯🇵 👍🏽 ❤️",
                                          "日本語の文章は行で 中文的句子",
                                          "Radical: ⽇ and 日",
                                          "Hindi: श्रीराम विष्णुवतार",
                                          "Beyond the plane: 𝐀𝐁𝐂 𐐷𐐸",
                                          "Latin: Zażółć gęślą jaźń"};
  std::string Html = "<HTML><HEAD><META CHARSET=utf-8></HEAD><BODY>";
  for (const std::string& L : Lines) Html += "<P>" + L + "</P>";
  Show(Html + "</BODY></HTML>");
  const std::string Pdf = PrintPdf();
  std::istringstream Text(vellora::Run("pdftotext '" + Pdf + "' - 2>/dev/null"));
  std::vector<std::string> Read;
  for (std::string Line; std::getline(Text, Line);)
    if (!Line.empty() && Line != "\f") Read.push_back(Line);
  EXPECT_EQ(Read, Lines);
  // Each word is one box: the invisible text is not found beside glyphs that read too.
  const std::vector<TPrintedPage> Pages = ReadPdf(Pdf);
  ASSERT_EQ(Pages.size(), 1u);
  std::map<std::string, int> Words;
  for (const TWord& W : Pages[0].Words) ++Words[W.Text];
  for (const char* W : {"👩‍💻", "⽇", "श्रीराम", "𐐷𐐸", "Zażółć"}) EXPECT_EQ(Words[W], 1) << W;
}

// A colour emoji has no outline: it prints as a picture, one stored however often it is used.
TEST_F(PrintTest, AColourEmojiPrintsAsOnePicture) {
  Show("<HTML><HEAD><META CHARSET=utf-8></HEAD><BODY><P>🇯🇵 a 🇯🇵 b 🇯🇵</P></BODY></HTML>");
  const std::vector<std::string> Drawn = DrawnImageObjects(PrintPdf());
  EXPECT_EQ(Drawn.size(), 3u);
  EXPECT_EQ(std::set<std::string>(Drawn.begin(), Drawn.end()).size(), 1u);
}

// Text a PDF reads back from its glyphs as written is printed as before: the file is not
// updated afterwards.
TEST_F(PrintTest, ALatinPrintIsWrittenOnce) {
  Show("<HTML><BODY><P>Plain <B>Latin</B> text, Müller.</P></BODY></HTML>");
  std::string Data;
  ASSERT_TRUE(ReadWholeFile(PrintPdf(), Data));
  EXPECT_EQ(Data.find("%%EOF"), Data.rfind("%%EOF"));
  EXPECT_EQ(Data.find("/Prev"), std::string::npos);
}

class RecordedPrintTest : public PrintFixture {
 protected:
  // Metrics is made after the base, but only used from SetUp on.
  RecordedPrintTest() : PrintFixture(&Metrics) {}
  // The pages' text outputs, in order.
  static std::vector<std::string> Texts(const std::vector<std::string>& Calls) {
    std::vector<std::string> Result;
    static const std::regex Text(R"re(^TextOut -?\d+,-?\d+ "([^"]*)")re");
    for (const std::string& Call : Calls)
      if (std::smatch M; std::regex_search(Call, M, Text)) Result.push_back(M[1]);
    return Result;
  }

  FixedMetricsCanvas Metrics;
  // 960 x 960 device pixels at 192 to the inch: pages of 480 x 480 screen pixels.
  TRecordingPrinter Printer{960, 960, 192};
};

TEST_F(RecordedPrintTest, PagesAreScaledFromScreenPixelsAndStartAtTheirTop) {
  Show("<HTML><BODY><P>word</P></BODY></HTML>");
  Viewer->PrintDocument(Printer, 1, 9999);
  ASSERT_EQ(Printer.Pages().size(), 1u);
  const auto& Calls = Printer.Pages()[0];
  ASSERT_GE(Calls.size(), 3u);
  EXPECT_EQ(Calls[0], "SetScaling 96,96 192,192");
  EXPECT_EQ(Calls[1], "SetWindowOrigin 0,0");
  EXPECT_EQ(Calls[2], "SetClipRect 0,0,480,480");
  EXPECT_EQ(Texts(Calls), std::vector<std::string>{"word"});
  EXPECT_FALSE(Printer.Printing());
}

// The print is built again for print media and the paper's width (460 pixels inside margins).
TEST_F(RecordedPrintTest, ASheetStylesThePaperApart) {
  Show(
      "<style>@media print { .screen { display: none } } @media screen { .paper { display: none }"
      " } @media print and (max-width: 470px) { .wide { display: none } }"
      " @media print and (min-width: 471px) { .paper { display: none } }</style>"
      "<p class=screen>screen<p class=paper>paper<p class=wide>wide");
  Viewer->PrintDocument(Printer, 1, 9999);
  ASSERT_EQ(Printer.Pages().size(), 1u);
  EXPECT_EQ(Texts(Printer.Pages()[0]), std::vector<std::string>{"paper"});
  // The view keeps its own.
  int Shown = 0;
  for (const auto& Base : Viewer->Document())
    if (const auto* S = dynamic_cast<const TSection*>(Base.get())) Shown += S->TextLen;
  EXPECT_EQ(Shown, 10);  // "screen", "wide"
}

// A preformatted line of 100 characters (600 pixels) on paper of 480: the paper stands for
// 620 pixels, and the whole line is drawn.
TEST_F(RecordedPrintTest, ADocumentWiderThanThePaperIsPrintedSmallerToFit) {
  Show("<HTML><BODY><PRE>" + std::string(100, 'x') + "</PRE></BODY></HTML>");
  Viewer->PrintDocument(Printer, 1, 9999);
  ASSERT_EQ(Printer.Pages().size(), 1u);
  const auto& Calls = Printer.Pages()[0];
  ASSERT_GE(Calls.size(), 3u);
  EXPECT_EQ(Calls[0], "SetScaling 59520,59520 92160,92160");
  EXPECT_EQ(Calls[2], "SetClipRect 0,0,620,620");
  std::string All;
  for (const std::string& Call : Calls) All += Call + "\n";
  EXPECT_NE(All.find("TextOutClipped 10,11 clip=10,0,610,14 \"" + std::string(100, 'x') + '"'),
            std::string::npos)
      << All;
}

// Beyond twice the paper's width, the band holding the wide line takes a second page that
// goes on at its right (the paper stands for 960 pixels, 940 of them the document's); the
// bands above it take one page each. A range of pages counts those pages too.
TEST_F(RecordedPrintTest, WhatReachesBeyondTwiceThePaperGoesOnToTheRight) {
  std::string Html = "<HTML><BODY><P>";
  for (int I = 0; I < 60; ++I) Html += "f" + std::to_string(I) + "<BR>";
  Show(Html + "</P><PRE>" + std::string(200, 'y') + "</PRE></BODY></HTML>");
  Viewer->PrintDocument(Printer, 1, 9999);
  const auto Pages = Printer.Pages();
  ASSERT_EQ(Pages.size(), 3u);
  const std::vector<std::string> Origins = {"SetWindowOrigin 0,0", "SetWindowOrigin 0,",
                                            "SetWindowOrigin 940,"};
  for (size_t I = 0; I < Pages.size(); ++I) {
    ASSERT_GE(Pages[I].size(), 3u);
    EXPECT_EQ(Pages[I][0], "SetScaling 92160,92160 92160,92160");
    EXPECT_TRUE(Pages[I][1].starts_with(Origins[I])) << Pages[I][1];
  }
  EXPECT_EQ(Texts(Pages[0]).front(), "f0");
  EXPECT_EQ(Texts(Pages[1]), Texts(Pages[2]));  // the same band, seen further right
  EXPECT_TRUE(Pages[2][2].starts_with("SetClipRect 940,")) << Pages[2][2];
  EXPECT_TRUE(Pages[2][2].find(",1900,") != std::string::npos) << Pages[2][2];

  Viewer->PrintDocument(Printer, 3, 3);
  ASSERT_EQ(Printer.Pages().size(), 1u);
  EXPECT_EQ(Printer.Pages()[0], Pages[2]);
}

TEST_F(RecordedPrintTest, ATableThatStartsLowOnAPageMovesWholeToTheNext) {
  std::string Html = "<HTML><BODY><P>";
  for (int I = 0; I < 20; ++I) Html += "f" + std::to_string(I) + "<BR>";
  Html += "</P><TABLE BORDER=1>";
  for (int I = 0; I < 6; ++I) Html += "<TR><TD>t" + std::to_string(I) + "</TD></TR>";
  Html += "</TABLE><P>end</P></BODY></HTML>";
  Show(Html);
  Viewer->PrintDocument(Printer, 1, 9999);
  ASSERT_EQ(Printer.Pages().size(), 2u);
  const auto First = Texts(Printer.Pages()[0]);
  ASSERT_EQ(First.size(), 20u);
  EXPECT_EQ(First.back(), "f19");
  EXPECT_EQ(Texts(Printer.Pages()[1]),
            (std::vector<std::string>{"t0", "t1", "t2", "t3", "t4", "t5", "end"}));
}

TEST_F(RecordedPrintTest, AColouredPageWithABackgroundPicturePrintsOnWhiteWithoutIt) {
  QImage Tile(8, 8, QImage::Format_RGB32);
  Tile.fill(Qt::green);
  Tile.save(QString::fromStdString(Dir / "tile.png"));
  Show(
      "<HTML><BODY BGCOLOR=\"#FF0000\" BACKGROUND=\"tile.png\" TEXT=\"#00FF00\">"
      "<UL><LI>item</UL></BODY></HTML>");
  Viewer->PrintDocument(Printer, 1, 9999);
  ASSERT_EQ(Printer.Pages().size(), 1u);
  for (const std::string& Call : Printer.Pages()[0]) {
    EXPECT_EQ(Call.find("DrawBitmap"), std::string::npos) << Call;
    EXPECT_EQ(Call.find("FillRect"), std::string::npos) << Call;
    // Text in black; the dots of a white page are filled.
    if (Call.starts_with("TextOut")) {
      EXPECT_NE(Call.find("color=$00000000"), std::string::npos) << Call;
    }
    if (Call.starts_with("Ellipse")) {
      EXPECT_EQ(Call.find("brush=clear"), std::string::npos) << Call;
    }
  }
  EXPECT_EQ(Viewer->Document().Background & 0xFFFFFF, 0x0000FFu);  // the shown page keeps it
}

// Each control prints where its window stands, with what it shows now: the user's changes,
// not the document's values; text after it goes on at its right edge.
TEST_F(RecordedPrintTest, FormControlsPrintAsTheyShowWithTheirCurrentValues) {
  Show(
      "<HTML><BODY><FORM><P>A<INPUT NAME=e VALUE=given SIZE=5>B "
      "<INPUT TYPE=password VALUE=abc> <INPUT TYPE=checkbox CHECKED><INPUT TYPE=checkbox>"
      "<P><SELECT><OPTION>one<OPTION>two</SELECT> "
      "<SELECT SIZE=2><OPTION>x1<OPTION>x2<OPTION SELECTED>x3</SELECT>"
      "<P><TEXTAREA ROWS=2 COLS=5>t1\nt2</TEXTAREA> <INPUT TYPE=submit VALUE=Go>"
      "</FORM></BODY></HTML>");
  const auto& Controls = Viewer->Document().FormList.at(0)->Controls;
  ASSERT_EQ(Controls.size(), 8u);
  Controls[0]->Window->SetText("typed");
  Controls[2]->Window->SetChecked(false);  // the first box unchecked, the second checked
  Controls[3]->Window->SetChecked(true);
  Controls[4]->Window->SetCurrentItem(1);
  Viewer->PrintDocument(Printer, 1, 9999);
  ASSERT_EQ(Printer.Pages().size(), 1u);
  const auto& Calls = Printer.Pages()[0];
  std::string All;
  for (const std::string& Call : Calls) All += Call + "\n";

  // What the windows show, and nothing else: no document value the user replaced, no mark of a
  // control's place in the text.
  for (const char* Shown : {"typed", "***", "two", "x2", "x3", "t1", "t2", "Go"})
    EXPECT_NE(All.find(std::string("\"") + Shown + "\""), std::string::npos) << Shown;
  for (const char* Gone : {"\"given\"", "\"abc\"", "\"one\"", "\"x1\"", "\\x02"})
    EXPECT_EQ(All.find(Gone), std::string::npos) << Gone;

  // The edit box: its frame from the end of "A" to the start of "B", its text inside.
  const std::regex Word(R"re(^TextOut (-?\d+),(-?\d+) "(A|B) ?")re");
  std::map<std::string, int> Left;
  for (const std::string& Call : Calls)
    if (std::smatch M; std::regex_search(Call, M, Word)) Left[M[3]] = std::stoi(M[1]);
  ASSERT_EQ(Left.size(), 2u);
  const std::string Frame = "Rectangle " + std::to_string(Left["A"] + 8) + ",";
  const size_t Edit = All.find(Frame);
  ASSERT_NE(Edit, std::string::npos) << All;
  const int Right = std::stoi(All.substr(All.find(',', Edit + Frame.size()) + 1));
  EXPECT_EQ(Right, Left["B"]);
  EXPECT_LT(Edit, All.find("\"typed\""));

  // The two check boxes (13 pixels square): a tick in the checked one only.
  const std::regex Box(R"re(^Rectangle (\d+),(\d+),(\d+),(\d+) )re");
  std::vector<size_t> Boxes;
  for (size_t I = 0; I + 1 < Calls.size(); ++I)
    if (std::smatch M; std::regex_search(Calls[I], M, Box) &&
                       std::stoi(M[3]) - std::stoi(M[1]) == 13 &&
                       std::stoi(M[4]) - std::stoi(M[2]) == 13)
      Boxes.push_back(I);
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_FALSE(Calls[Boxes[0] + 1].starts_with("MoveTo")) << Calls[Boxes[0] + 1];
  EXPECT_TRUE(Calls[Boxes[1] + 1].starts_with("MoveTo")) << Calls[Boxes[1] + 1];
  // The list scrolled to its selected item, on its highlight.
  const size_t Highlight = All.find("FillRect");
  ASSERT_NE(Highlight, std::string::npos);
  EXPECT_LT(All.find("\"x2\""), Highlight);
  EXPECT_LT(Highlight, All.find("\"x3\""));
}

TEST_F(RecordedPrintTest, APrintRequestWhileBusyDoesNothing) {
  int Requests = 0;
  Viewer->OnProcessing = [&](THTMLViewer&, bool On) {
    if (!On) return;
    ++Requests;
    Viewer->PrintDocument(Printer, 1, 9999);
  };
  Show("<HTML><BODY><P>word</P></BODY></HTML>");
  EXPECT_GE(Requests, 1);
  EXPECT_EQ(Printer.Jobs(), 0);
}

}  // namespace
}  // namespace vellora
