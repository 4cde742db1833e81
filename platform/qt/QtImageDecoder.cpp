/*
 * Decodes picture files into 32-bit TBitmaps through QImageReader. Decode opens the file, picks
 * the reader's source (SVG goes through ReadSvgSource and a memory buffer, the rest straight from
 * the file) and leaves limits, conversion and copying to ReadPicture. Failures on the way return 0
 * with Bitmap empty. UseQtImageDecoderUnlessSet installs one shared decoder.
 */
#include "platform/qt/QtImageDecoder.h"

#include <unistd.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QScreen>
#include <cstring>
#include <new>

#include "platform/Bitmap.h"
#include "platform/Palette.h"
#include "platform/RegularFile.h"
#include "platform/qt/QtSvgSource.h"

namespace vellora {
namespace {

constexpr int MaxSide = 32767;
// 8192 by 8192 is exactly the limit; 32767 by 2049 passes the side check but has 67,139,583 pixels
// and is refused.
constexpr qint64 MaxPixels = 64ll * 1024 * 1024;
constexpr int AllocationLimitMB = 256;  // 64 megapixels of four bytes

const char* ReaderFormat(TImageFormat Format) {
  switch (Format) {
    case TImageFormat::JPEG:
      return "jpeg";
    case TImageFormat::GIF:
      return "gif";
    case TImageFormat::BMP:
      return "bmp";
    case TImageFormat::PNG:
      return "png";
    case TImageFormat::SVG:
      return "svg";
    case TImageFormat::Any:
      break;
  }
  return "";
}

bool SizeAllowed(const QSize& Size) {
  return Size.width() <= MaxSide && Size.height() <= MaxSide &&
         qint64(Size.width()) * Size.height() <= MaxPixels;
}

// Maps each pixel to a palette colour, then back to 32 bits, the layout ToBitmap needs. The
// table's colours are opaque, so transparency is lost.
QImage ReducedTo(const QImage& Image, const TPalette& Palette) {
  QList<QRgb> Table;
  for (const TPaletteEntry& E : Palette.Entries) Table.append(qRgb(E.Red, E.Green, E.Blue));
  return Image.convertToFormat(QImage::Format_Indexed8, Table, Qt::ThresholdDither)
      .convertToFormat(QImage::Format_ARGB32);
}

// The pixels copied in one go: the rows of a 32-bit image Qt made follow each other without
// gaps. (Any other layout is refused rather than read past.)
std::unique_ptr<TBitmap> ToBitmap(const QImage& Image, bool Opaque) {
  const int Width = Image.width(), Height = Image.height();
  if (Image.bytesPerLine() != qsizetype{Width} * 4) return nullptr;
  auto Bitmap = std::make_unique<TBitmap>(Width, Height,
                                          reinterpret_cast<const uint32_t*>(Image.constBits()));
  // Sets the alpha byte and keeps the colour: 0x00123456 becomes 0xFF123456.
  if (Opaque)
    for (int Y = 0; Y < Height; ++Y)
      for (uint32_t *P = Bitmap->Row(Y), *End = P + Width; P != End; ++P) *P |= 0xFF000000u;
  return Bitmap;
}

// Decodes what Reader reads into Bitmap; 1, or 0 with Bitmap empty.
int ReadPicture(QImageReader& Reader, const TPalette* Palette, std::unique_ptr<TBitmap>& Bitmap) {
  // Checked before decoding, so an oversized picture costs no pixel memory. A reader that can't
  // tell the size is caught by the second check, after read.
  if (Reader.supportsOption(QImageIOHandler::Size) && !SizeAllowed(Reader.size())) return 0;
  QImage Image;
  if (!Reader.read(&Image) || Image.isNull() || !SizeAllowed(Image.size())) return 0;
  try {
    // Converted in place where Qt can (an opaque 32-bit picture is already ARGB32's layout).
    Image = Palette ? ReducedTo(Image, *Palette)
                    : std::move(Image).convertToFormat(QImage::Format_ARGB32);
    // QImage reports a failed allocation as a null image, not as an exception.
    if (Image.isNull()) return 0;
    Bitmap = ToBitmap(Image, Reader.format() == "gif");
    if (!Bitmap) return 0;
  } catch (const std::bad_alloc&) {
    Bitmap.reset();
    return 0;
  }
  return 1;
}

}  // namespace

TQtImageDecoder::TQtImageDecoder() {
  // The limit is static in Qt: it holds for every QImageReader in the program.
  QImageReader::setAllocationLimit(AllocationLimitMB);
}

int TQtImageDecoder::Decode(TImageFormat Format, const std::string& Path, int /*DisplayDepth*/,
                            const TPalette* Palette, std::unique_ptr<TBitmap>& Bitmap,
                            const TDecodeYield& Yield) {
  // Cleared first, so every early return leaves it empty.
  Bitmap.reset();
  if (Yield && Yield() == 0) return 0;
  // Opened without blocking, and only when it is a regular file.
  const TOpenedFile Opened = OpenRegularFile(Path);
  if (Opened.Result != TOpenResult::Opened) return 0;
  QFile File;
  // Once open succeeds the QFile owns the descriptor and closes it; when it fails, the descriptor
  // is still ours to close.
  if (!File.open(Opened.Descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(Opened.Descriptor);
    return 0;
  }
  if (Format == TImageFormat::SVG) {
    std::optional<QByteArray> Text = ReadSvgSource(File);
    if (!Text) return 0;
    // Reads from Text without copying it, so Text must outlive both the buffer and the reader.
    QBuffer Source(&*Text);
    Source.open(QIODevice::ReadOnly);
    QImageReader Reader(&Source, ReaderFormat(Format));
    Reader.setAutoDetectImageFormat(false);
    return ReadPicture(Reader, Palette, Bitmap);
  }
  QImageReader Reader(&File, ReaderFormat(Format));
  // A named format is binding: a PNG file asked for as JPEG fails.
  Reader.setAutoDetectImageFormat(Format == TImageFormat::Any);
  return ReadPicture(Reader, Palette, Bitmap);
}

void UseQtImageDecoderUnlessSet() {
  if (ImageDecoderIsSet()) return;
  // Static because SetImageDecoder is given its address.
  static TQtImageDecoder Decoder;
  SetImageDecoder(&Decoder);
  // Only a GUI application has screens. Without an application object this and the quit hook are
  // skipped, so create it first.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    if (const QScreen* Screen = QGuiApplication::primaryScreen())
      SetScreenBitsPerPixel(Screen->depth());
  if (QCoreApplication* App = QCoreApplication::instance())
    QObject::connect(App, &QCoreApplication::aboutToQuit, [] { SetShuttingDown(true); });
}

}  // namespace vellora
