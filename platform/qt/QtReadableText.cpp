#include "platform/qt/QtReadableText.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>

#include "platform/TextBreaks.h"
#include "platform/TextLayerFace.h"
#include "platform/Unicode.h"

namespace vellora {
namespace {

// What tells a face from every other: its header table (checksum, dates, revision). Not its
// family name, which Qt's raw font takes from a list that a fallback face (Thaana's) leaves
// empty, and reads there all the same.
QByteArray FaceKey(const QRawFont& Raw) {
  return Raw.fontTable("head");
}

// Asked once a face: a table comes out whole, and an emoji face's bitmaps are megabytes.
bool HasColourBitmaps(const QRawFont& Raw) {
  thread_local QHash<QByteArray, bool> Known;
  const QByteArray Face = FaceKey(Raw);
  if (Face.isEmpty()) return false;  // no tables of a font file at all
  if (const auto It = Known.constFind(Face); It != Known.cend()) return *It;
  const bool Colour = !Raw.fontTable("CBDT").isEmpty() || !Raw.fontTable("sbix").isEmpty() ||
                      !Raw.fontTable("COLR").isEmpty();
  Known.insert(Face, Colour);
  return Colour;
}

// The text-layer face's family, registered once a process. Qt's PDF writer embeds only a
// face it has from a file, so the face is written to one, kept while the process runs.
QString TextLayerFamily() {
  static const QString Family = [] {
    static QTemporaryFile File;
    const std::string Data = TextLayerFaceData();
    if (!File.open() || File.write(Data.data(), Data.size()) != qint64(Data.size()) ||
        !File.flush())
      return QString();
    return QFontDatabase::applicationFontFamilies(
               QFontDatabase::addApplicationFont(File.fileName()))
        .value(0);
  }();
  return Family;
}

// The word's pieces of text: its characters, but an emoji sequence or a cluster with a
// character beyond the Basic Multilingual Plane whole, as a reader must keep it.
std::vector<std::u16string> PiecesOf(const char16_t* Word, int Count) {
  std::vector<std::u16string> Pieces;
  for (int Start = 0; Start < Count;) {
    const int End = NextGraphemeBoundary(Word, Count, Start);
    bool Whole = false;
    for (int I = Start; I < End && !Whole;) {
      const char32_t C = NextCodePoint(Word, End, I);
      Whole = C > 0xFFFF || C == 0x200D || C == 0x20E3 || C == 0xFE0E || C == 0xFE0F;
    }
    if (Whole) {
      Pieces.emplace_back(Word + Start, End - Start);
    } else {
      for (int I = Start; I < End;) {
        const int From = I;
        NextCodePoint(Word, End, I);
        Pieces.emplace_back(Word + From, I - From);
      }
    }
    Start = End;
  }
  return Pieces;
}

}  // namespace

bool TReadableText::Needed(const QList<QGlyphRun>& Runs, const char16_t* Word, int Count) {
  if (NeedsShaping(Word, Count)) return true;
  if (std::any_of(Word, Word + Count, [](char16_t C) { return C >= 0x2E80 && C <= 0x2FDF; }))
    return true;
  return std::any_of(Runs.begin(), Runs.end(),
                     [](const QGlyphRun& Run) { return HasColourBitmaps(Run.rawFont()); });
}

// A colour run in the printer's pixels, up to the size of an emoji face's bitmaps.
const TReadableText::TPicture& TReadableText::Picture(const QGlyphRun& Run, double Scale) {
  const QRawFont Raw = Run.rawFont();
  QString Key =
      QString::fromLatin1(FaceKey(Raw).toHex()) + u'\n' + QString::number(Raw.pixelSize());
  for (const quint32 Glyph : Run.glyphIndexes()) Key += u' ' + QString::number(Glyph);
  for (const QPointF& P : Run.positions()) Key += u' ' + QString::number(P.x());
  Key += u' ' + QString::number(Scale);
  if (const auto It = FPictures.constFind(Key); It != FPictures.cend()) return *It;
  // Drawn at the picture's size rather than scaled: Qt draws a colour glyph it is asked to
  // scale up as its outline, which it has none of.
  // No larger than an emoji face's bitmaps, nor than 16 MiB for a word of many of them.
  constexpr double MostPixelsAnEm = 136;
  constexpr double MostPixels = 1 << 22;
  const QRectF Laid = Run.boundingRect();
  Scale = std::clamp(Scale, 1.0, MostPixelsAnEm / std::max(1.0, Raw.pixelSize()));
  if (const double Area = Laid.width() * Laid.height(); Area * Scale * Scale > MostPixels)
    Scale = std::sqrt(MostPixels / Area);
  QGlyphRun Large = Run;
  QRawFont LargeFont = Raw;
  LargeFont.setPixelSize(Raw.pixelSize() * Scale);
  Large.setRawFont(LargeFont);
  QList<QPointF> Positions = Run.positions();
  const QList<quint32> Glyphs = Run.glyphIndexes();
  QRectF Box;
  for (qsizetype I = 0; I < Positions.size() && I < Glyphs.size(); ++I) {
    Positions[I] *= Scale;
    Box |= LargeFont.boundingRect(Glyphs[I]).translated(Positions[I]);
  }
  Large.setPositions(Positions);
  Large.setBoundingRect(Box);
  QImage Image(std::max(1, int(std::ceil(Box.width()))), std::max(1, int(std::ceil(Box.height()))),
               QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::transparent);
  QPainter Painter(&Image);
  Painter.setRenderHint(QPainter::Antialiasing);
  Painter.drawGlyphRun(-Box.topLeft(), Large);
  Painter.end();
  return *FPictures.insert(Key, {Image, Box.topLeft() / Scale, Box.size() / Scale});
}

void TReadableText::DrawGlyphs(QPainter& Painter, QPointF At, const QList<QGlyphRun>& Runs) {
  const QColor Color = Painter.pen().color();
  for (const QGlyphRun& Run : Runs) {
    const QRawFont Raw = Run.rawFont();
    if (HasColourBitmaps(Raw)) {
      const QTransform& Device = Painter.deviceTransform();
      const TPicture& Shown = Picture(Run, std::hypot(Device.m11(), Device.m12()));
      Painter.drawImage(QRectF(At + Shown.At, Shown.Size), Shown.Image);
      continue;
    }
    const QList<quint32> Glyphs = Run.glyphIndexes();
    const QList<QPointF> Positions = Run.positions();
    QPainterPath Outline;
    Outline.setFillRule(Qt::WindingFill);  // as font outlines are filled
    for (qsizetype I = 0; I < Glyphs.size() && I < Positions.size(); ++I)
      Outline.addPath(Raw.pathForGlyph(Glyphs[I]).translated(Positions[I] + At));
    Painter.fillPath(Outline, Color);
  }
}

const QRawFont& TReadableText::TextLayer(int PixelSize) {
  if (const auto It = FTextLayers.constFind(PixelSize); It != FTextLayers.cend()) return *It;
  QFont Font(TextLayerFamily());
  Font.setPixelSize(std::max(1, PixelSize));
  return *FTextLayers.insert(PixelSize, QRawFont::fromFont(Font));
}

void TReadableText::DrawWord(QPainter& Painter, QPointF At, const QList<QGlyphRun>& Runs,
                             const char16_t* Word, int Count, double Width, int PixelSize,
                             bool RightToLeft) {
  DrawGlyphs(Painter, At, Runs);
  if (Runs.isEmpty() || Width <= 0) return;
  // The word's font, not its runs': the runs Qt makes for some scripts (Thaana) hold a raw
  // font with no size, which made the text a sliver a reader put on a line of its own.
  const QRawFont& Layer = TextLayer(PixelSize);
  if (!Layer.isValid() || Layer.familyName() != TextLayerFamily()) return;
  QList<quint32> Glyphs;
  for (std::u16string& Piece : PiecesOf(Word, Count)) {
    auto [It, New] = FCodes.try_emplace(Piece, char16_t(TextLayerFirstCode + FPieces.size()));
    if (New && FPieces.size() == size_t{TextLayerCodes}) {  // every code given out: no text
      FCodes.erase(It);
      continue;
    }
    if (New) FPieces.push_back(std::move(Piece));
    Glyphs.push_back(It->second - TextLayerFirstCode + 1);
  }
  if (Glyphs.isEmpty()) return;
  // Right-to-left pieces go from the right, as their glyphs are shown: a reader takes the
  // characters in the order drawn and, finding them right to left, turns them back.
  if (RightToLeft) std::reverse(Glyphs.begin(), Glyphs.end());
  // Equal steps over the word's width, so that the pieces' boxes cover the word and no more:
  // a gap would read as a space, and a box reaching into the space after the word would join
  // it to the next.
  const QList<QPointF> Advance = Layer.advancesForGlyphIndexes({Glyphs[0]});
  const double Step = Advance.isEmpty() ? 0 : Advance[0].x();
  if (Step <= 0) return;
  QList<QPointF> Positions;
  for (qsizetype I = 0; I < Glyphs.size(); ++I) Positions.push_back(QPointF(I * Step, 0));
  QGlyphRun Run;
  Run.setRawFont(Layer);
  Run.setGlyphIndexes(Glyphs);
  Run.setPositions(Positions);
  Painter.save();
  Painter.translate(At);
  Painter.scale(Width / (Step * Glyphs.size()), 1);
  Painter.setPen(Qt::transparent);
  Painter.drawGlyphRun(QPointF(), Run);
  Painter.restore();
}

}  // namespace vellora
