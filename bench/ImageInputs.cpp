/*
 * Draws noisy gradient pictures, saves them by turns as JPEG and PNG, and writes an HTML page that
 * refers to them again and again. The work is done in the constructor, where a saved picture adds
 * its name and size to the object and the page is then built from those names. Validity is set by
 * the last step, so an early return leaves the object invalid, even if it already holds some
 * names.
 */
#include "bench/ImageInputs.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <random>

namespace vellora {
namespace {

constexpr int JpegQuality = 90;
// How far grain strays from the gradient, per channel: enough that neither format squeezes a
// picture below a few hundred kilobytes.
constexpr int JpegGrain = 48;
constexpr int PngGrain = 12;

// A diagonal colour gradient with grain, from a generator seeded by Index.
QImage MakePicture(int Index, int Grain) {
  QImage Image(PictureWidth, PictureHeight, QImage::Format_RGB32);
  // Seeds 0 and 1 give this generator the same sequence, so without the plus one the first two
  // pictures would share their grain.
  std::minstd_rand Random(static_cast<unsigned>(Index) + 1);
  std::uniform_int_distribution<int> Noise(-Grain, Grain);
  const auto Channel = [&](int Base) { return std::clamp(Base + Noise(Random), 0, 255); };
  for (int Y = 0; Y < PictureHeight; ++Y) {
    auto* Line = reinterpret_cast<QRgb*>(Image.scanLine(Y));
    for (int X = 0; X < PictureWidth; ++X) {
      // Index shifts red and blue so that pictures differ, and the sum wraps: at Index 1 red
      // starts at 37 and ends at 254 + 37 = 291, which becomes 35.
      const int R = (X * 255 / PictureWidth + Index * 37) % 256;
      const int G = Y * 255 / PictureHeight;
      const int B = ((X + Y) * 255 / (PictureWidth + PictureHeight) + Index * 71) % 256;
      Line[X] = qRgb(Channel(R), Channel(G), Channel(B));
    }
  }
  return Image;
}

}  // namespace

TImagePage::TImagePage() {
  if (!FDirectory.isValid()) return;
  const QString Dir = FDirectory.path() + "/";
  for (int I = 0; I < PictureFiles; ++I) {
    const bool Jpeg = I % 2 == 0;
    char Name[32];
    std::snprintf(Name, sizeof Name, Jpeg ? "photo%02d.jpg" : "chart%02d.png", I);
    const QString Path = Dir + Name;
    const QImage Picture = MakePicture(I, Jpeg ? JpegGrain : PngGrain);
    if (!Picture.save(Path, Jpeg ? "JPEG" : "PNG", Jpeg ? JpegQuality : -1)) return;
    FNames.emplace_back(Name);
    FBytes += QFileInfo(Path).size();
  }
  std::string Html = "<HTML><HEAD><TITLE>Pictures</TITLE></HEAD><BODY>\n";
  // With 200 references to 40 files each picture appears five times. The index is in range because
  // a failed save has already returned.
  for (int I = 0; I < PageImages; ++I)
    Html += "<P>Picture " + std::to_string(I + 1) + "<BR><IMG SRC=\"" +
            FNames[static_cast<size_t>(I % PictureFiles)] + "\"></P>\n";
  Html += "</BODY></HTML>\n";
  FPage.Name = "200_images";
  FPage.PagePath = (Dir + "page.html").toStdString();
  FPage.Bytes = Html;
  FPage.Text = QString::fromLatin1(Html);
  QFile File(QString::fromStdString(FPage.PagePath));
  FValid =
      File.open(QIODevice::WriteOnly) &&
      File.write(Html.data(), static_cast<qint64>(Html.size())) == static_cast<qint64>(Html.size());
}

}  // namespace vellora
