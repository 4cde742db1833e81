// Feeds arbitrary bytes to the image path as a document's IMG does: the bytes become a picture
// file under one of the six extensions (the first byte picks it), which is loaded with each
// transparency mode through Qt's readers and drawn, masked where a mask came, on a small
// canvas. Whatever the bytes, a load gives a picture within the decoder's bounds or none.

#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtImageDecoder.h"
#include "viewer/HTMLUn2/ImageLoading.h"

namespace {

constexpr const char* Extensions[] = {".gif", ".png", ".jpg", ".bmp", ".svg", ".svgz"};
constexpr int MaxSide = 32767;
constexpr int64_t MaxPixels = 64LL * 1024 * 1024;

std::string PictureDirectory() {
  static const std::string Directory = [] {
    const auto Path =
        std::filesystem::temp_directory_path() / ("vellora-image-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(Path);
    return Path.string();
  }();
  return Directory;
}

void CheckBounds(const vellora::TBitmap& Bitmap) {
  if (Bitmap.Width() > MaxSide || Bitmap.Height() > MaxSide ||
      int64_t{Bitmap.Width()} * Bitmap.Height() > MaxPixels)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QGuiApplication Application(*Argc, *Argv);
  vellora::UseQtImageDecoderUnlessSet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size == 0) return 0;
  const std::string Path =
      PictureDirectory() + "/picture" + Extensions[Data[0] % std::size(Extensions)];
  {
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out.write(reinterpret_cast<const char*>(Data + 1), static_cast<std::streamsize>(Size - 1));
  }
  QImage Destination(64, 64, QImage::Format_ARGB32);
  Destination.fill(Qt::yellow);
  vellora::QtCanvas Canvas(Destination);
  for (uint8_t Mode : {vellora::Transparency::None, vellora::Transparency::ByCornerPixel}) {
    std::unique_ptr<vellora::TMaskBitmap> Mask;
    const auto Bitmap = vellora::LoadImageWithMask(Path, Mode, Mask);
    if (!Bitmap) continue;
    CheckBounds(*Bitmap);
    if (Mask && (Mask->Width() != Bitmap->Width() || Mask->Height() != Bitmap->Height()))
      std::abort();
    if (Mask)
      vellora::DrawMaskedImage(Canvas, *Bitmap, *Mask, -3, -3);
    else
      Canvas.DrawBitmap(-3, -3, *Bitmap, nullptr);
  }
  return 0;
}
