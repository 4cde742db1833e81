// Feeds arbitrary UTF-16 to the Qt canvas's text paths, as a document's text beyond Windows-1252
// reaches them. The first byte picks the face, the second the size, the third the styles
// (bold, italic, underline, strike-out), a right-to-left paragraph, an opaque background and
// printing; the rest is the text, two bytes a unit (lone surrogates, marks, joiners, flags and
// tags all as they come). The text is measured, fitted in a few widths and drawn on a small
// picture; the inputs that ask to be printed are also printed into a PDF file through the
// printer, whose mending must leave a file a PDF reader opens, with a sound trailer chain.

#include <unistd.h>

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>
#include <QGuiApplication>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Font.h"
#include "platform/WholeFile.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPrinter.h"

namespace {

constexpr const char* Faces[] = {"Times New Roman", "Arial",          "Courier New",
                                 "Noto Sans",       "Noto Sans Thai", "No Such Face"};
constexpr uint8_t RightToLeftBit = 0x10, OpaqueBit = 0x20, PrintBits = 0xC0;

bool IsHighSurrogate(char16_t U) {
  return U >= 0xD800 && U < 0xDC00;
}
bool IsLowSurrogate(char16_t U) {
  return U >= 0xDC00 && U < 0xE000;
}

void SelectFont(vellora::TCanvas& Canvas, const uint8_t* Data, vellora::TFont& Font) {
  Font.SetName(Faces[Data[0] % std::size(Faces)]);
  Font.SetSize(1 + Data[1] % 48);
  Font.SetStyle(Data[2] & 0x0F);
  Canvas.SelectFont(Font);
  Canvas.SetRightToLeft(Data[2] & RightToLeftBit);
  Canvas.SetBkMode((Data[2] & OpaqueBit) ? vellora::TBkMode::Opaque
                                         : vellora::TBkMode::Transparent);
}

// A count that fits: within the text, never between the two halves of a pair, and as wide as
// the room at most, unless nothing fits.
void CheckFit(vellora::TCanvas& Canvas, const std::u16string& Text, int Room) {
  const int Count = static_cast<int>(Text.size());
  int Extent = -1;
  const int N = Canvas.FitCount(Text.data(), Count, Room, Extent);
  if (N < 0 || N > Count || Extent < 0) std::abort();
  if (N > 0 && N < Count && IsHighSurrogate(Text[N - 1]) && IsLowSurrogate(Text[N])) std::abort();
  if (N > 0 && Extent > Room) std::abort();
  if (N == Count && Extent != Canvas.TextExtent(Text.data(), Count)) std::abort();
}

void Draw(vellora::TCanvas& Canvas, const std::u16string& Text) {
  const int Count = static_cast<int>(Text.size());
  Canvas.TextOut(2, 2, Text.data(), Count);
  Canvas.TextOut(-40, 30, Text.data(), Count);
  Canvas.TextOutClipped(4, 50, {4, 50, 60, 70}, Text.data(), Count);
}

// The cross-reference table the last startxref names, and each one its trailer's /Prev names
// before it, starts where the offset says.
bool SoundTrailerChain(std::string_view File) {
  const size_t At = File.rfind("startxref");
  if (At == std::string_view::npos) return false;
  long Offset = std::strtol(File.data() + At + 9, nullptr, 10);
  for (int Tables = 0; Tables < 64; ++Tables) {
    if (Offset <= 0 || static_cast<size_t>(Offset) >= File.size() ||
        File.substr(Offset, 4) != "xref")
      return false;
    const size_t Trailer = File.find("trailer", Offset);
    if (Trailer == std::string_view::npos) return false;
    const size_t End = File.find(">>", Trailer);
    const size_t Prev = File.substr(0, End).find("/Prev", Trailer);
    if (Prev == std::string_view::npos) return true;
    const long Before = std::strtol(File.data() + Prev + 5, nullptr, 10);
    if (Before >= Offset) return false;
    Offset = Before;
  }
  return false;
}

const std::string& PdfFileName() {
  static const std::string Name = [] {
    const auto Path = std::filesystem::temp_directory_path() /
                      ("vellora-qt-text-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(Path);
    return (Path / "print.pdf").string();
  }();
  return Name;
}

void Print(const uint8_t* Data, const std::u16string& Text, QImage& FontDevice) {
  const std::unique_ptr<QPrinter> Printer = vellora::MakePdfPrinter(PdfFileName());
  {
    vellora::TQtPrinter Job(*Printer, FontDevice);
    Job.BeginDoc();
    vellora::TFont Font;
    SelectFont(Job.Canvas(), Data, Font);
    Draw(Job.Canvas(), Text);
    Job.EndDoc();
  }
  std::string File;
  if (!vellora::ReadWholeFile(PdfFileName(), File) || !SoundTrailerChain(File)) std::abort();
  const std::unique_ptr<poppler::document> Document(
      poppler::document::load_from_raw_data(File.data(), static_cast<int>(File.size())));
  if (!Document || Document->pages() != 1) std::abort();
  const std::unique_ptr<poppler::page> Page(Document->create_page(0));
  if (!Page) std::abort();
  Page->text();
}

QGuiApplication* Application = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Application = new QGuiApplication(*Argc, *Argv);
  poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size < 3) return 0;
  std::u16string Text;
  for (size_t I = 3; I + 1 < Size; I += 2)
    Text += static_cast<char16_t>(Data[I] | Data[I + 1] << 8);
  // Fonts measure as on a 96-DPI screen.
  QImage Picture(96, 96, QImage::Format_ARGB32);
  Picture.setDotsPerMeterX(3780);
  Picture.setDotsPerMeterY(3780);
  Picture.fill(Qt::white);
  {
    vellora::QtCanvas Canvas(Picture);
    vellora::TFont Font;
    SelectFont(Canvas, Data, Font);
    // The application goes at exit before the fonts made since, as a program's own does when
    // its main returns: the other way round, Qt's font caches would be gone under them.
    static const int AtExit = std::atexit([] { delete Application; });
    (void)AtExit;
    const int Extent = Canvas.TextExtent(Text.data(), static_cast<int>(Text.size()));
    if (Extent < 0) std::abort();
    for (const int Room : {0, 1, Extent / 3, Extent / 2, Extent - 1, Extent, Extent + 7})
      CheckFit(Canvas, Text, Room);
    Draw(Canvas, Text);
  }
  if ((Data[2] & PrintBits) == PrintBits) Print(Data, Text, Picture);
  return 0;
}
