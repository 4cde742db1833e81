/*
 * Runs a print job on a QPrinter that someone else owns and has configured. The canvas doubles as
 * the job's state: it exists from BeginDoc to EndDoc, and without it NewPage and Canvas throw
 * EPrinter. While pages are drawn the canvas gathers pieces of text; ending the job takes them
 * out, closes the painter so that a PDF file is complete, and then mends that file's character
 * maps with them.
 */
#include "platform/qt/QtPrinter.h"

#include <QFile>
#include <QImage>

#include "platform/Exceptions.h"
#include "platform/PdfTextMaps.h"
#include "platform/qt/QtCanvas.h"

namespace vellora {

TQtPrinter::TQtPrinter(QPrinter& Printer, QPaintDevice& FontDevice)
    : FPrinter(Printer), FFontDevice(FontDevice) {}

TQtPrinter::TQtPrinter(QPrinter& Printer) : TQtPrinter(Printer, ScreenFontDevice()) {}

TQtPrinter::~TQtPrinter() {
  EndDoc();
}

int TQtPrinter::PageWidth() const {
  return FPrinter.width();
}

int TQtPrinter::PageHeight() const {
  return FPrinter.height();
}

int TQtPrinter::PixelsPerInchX() const {
  return FPrinter.logicalDpiX();
}

int TQtPrinter::PixelsPerInchY() const {
  return FPrinter.logicalDpiY();
}

void TQtPrinter::BeginDoc() {
  if (FCanvas) throw EPrinter("Printing in progress");
  try {
    FCanvas = std::make_unique<QtCanvas>(FPrinter, FFontDevice);
  } catch (const EOutOfResources&) {
    // A job into a file is named by the file, any other by the printer.
    const QString Where =
        FPrinter.outputFileName().isEmpty() ? FPrinter.printerName() : FPrinter.outputFileName();
    throw EPrinter("Cannot print to " + Where.toStdString());
  }
}

void TQtPrinter::NewPage() {
  if (!FCanvas || !FPrinter.newPage()) throw EPrinter("Printer error");
}

void TQtPrinter::EndDoc() {
  if (!FCanvas) return;
  std::vector<std::u16string> Pieces;
  // The pieces are copied first, since they are reached through the canvas, which the next step
  // destroys.
  if (const TReadableText* Readable = FCanvas->ReadableText()) Pieces = Readable->Pieces();
  FCanvas.reset();  // ending the painter finishes the job
  // A PDF file written here reads back once its character maps are mended; a job for a
  // printer goes to paper, which holds no text.
  if (FPrinter.outputFormat() == QPrinter::PdfFormat && !FPrinter.outputFileName().isEmpty())
    MendPdfTextMaps(QFile::encodeName(FPrinter.outputFileName()).toStdString(), Pieces);
}

TCanvas& TQtPrinter::Canvas() {
  if (!FCanvas) throw EPrinter("Printer is not currently printing");
  return *FCanvas;
}

QPaintDevice& ScreenFontDevice() {
  if (auto* Screen = dynamic_cast<QtCanvas*>(&ScreenCanvas())) return Screen->FontDevice();
  // Never deleted, so the reference handed out stays good until the process ends.
  static QImage* const At96Dpi = [] {
    auto* Image = new QImage(1, 1, QImage::Format_RGB32);
    // 96 dots an inch over 0.0254 metres an inch is 3779.5, rounded to 3780.
    Image->setDotsPerMeterX(3780);
    Image->setDotsPerMeterY(3780);
    return Image;
  }();
  return *At96Dpi;
}

std::unique_ptr<QPrinter> MakePdfPrinter(const std::string& FileName) {
  auto Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  Printer->setOutputFormat(QPrinter::PdfFormat);
  Printer->setOutputFileName(QString::fromStdString(FileName));
  return Printer;
}

QPrinter& SystemPrinter() {
  // Made at the first call and never deleted, so that no static destructor runs on it at exit.
  static QPrinter* const Printer = new QPrinter(QPrinter::HighResolution);
  return *Printer;
}

}  // namespace vellora
