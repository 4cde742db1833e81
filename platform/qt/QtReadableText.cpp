#include "platform/qt/QtReadableText.h"

#include <QColor>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <vector>

#include "platform/Unicode.h"

namespace vellora {
namespace {

// Asked once a face: a table comes out whole, and an emoji face's bitmaps are megabytes.
bool HasColourBitmaps(const QRawFont& Raw) {
  thread_local QHash<QString, bool> Known;
  const QString Face = Raw.familyName() + u'\n' + Raw.styleName();
  if (const auto It = Known.constFind(Face); It != Known.cend()) return *It;
  const bool Colour = !Raw.fontTable("CBDT").isEmpty() || !Raw.fontTable("sbix").isEmpty() ||
                      !Raw.fontTable("COLR").isEmpty();
  Known.insert(Face, Colour);
  return Colour;
}

void DrawOutlines(QPainter& Painter, QPointF At, const QList<QGlyphRun>& Runs) {
  const QColor Color = Painter.pen().color();
  for (const QGlyphRun& Run : Runs) {
    const QRawFont Raw = Run.rawFont();
    if (HasColourBitmaps(Raw)) {
      Painter.drawGlyphRun(At, Run);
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

// A character's nominal glyph, in the first of the word's faces that has one.
struct TNominal {
  qsizetype Face;
  quint32 Glyph;
};

}  // namespace

void DrawReadableWord(QPainter& Painter, QPointF At, const QList<QGlyphRun>& Runs,
                      const char16_t* Word, int Count, double Width, bool RightToLeft) {
  DrawOutlines(Painter, At, Runs);
  std::vector<TNominal> Nominals;
  bool Skipped = false;
  for (int I = 0; I < Count;) {
    const char32_t C = NextCodePoint(Word, Count, I);
    // The PDF's character maps hold the Basic Multilingual Plane only: a character beyond it
    // would be a glyph with no text, and the joiner or variation selector after it is left
    // with it.
    const bool Joins = C == 0x200D || (C >= 0xFE00 && C <= 0xFE0F);
    Skipped = C > 0xFFFF || (Skipped && Joins);
    if (Skipped) continue;
    const QChar Char(static_cast<char16_t>(C));
    for (qsizetype Face = 0; Face < Runs.size(); ++Face) {
      quint32 Glyph = 0;
      int Glyphs = 1;
      if (Runs[Face].rawFont().glyphIndexesForChars(&Char, 1, &Glyph, &Glyphs) && Glyph) {
        Nominals.push_back({Face, Glyph});
        break;
      }
    }
  }
  if (Nominals.empty()) return;
  // Right-to-left characters go from the right, as their glyphs are shown: a reader takes the
  // characters in the order drawn and, finding them right to left, turns them back.
  if (RightToLeft) std::reverse(Nominals.begin(), Nominals.end());
  // Each at its own advance, squeezed or stretched as a whole to the word's width, so that
  // the characters' boxes cover the word and no more: a gap would read as a space, and a box
  // reaching into the space after the word would join it to the next.
  std::vector<double> Advances;
  double Total = 0;
  for (const TNominal& N : Nominals) {
    const QList<QPointF> Advance = Runs[N.Face].rawFont().advancesForGlyphIndexes({N.Glyph});
    Advances.push_back(Advance.isEmpty() ? 0 : Advance[0].x());
    Total += Advances.back();
  }
  if (Total <= 0) return;
  Painter.save();
  Painter.translate(At);
  Painter.scale(Width / Total, 1);
  Painter.setPen(Qt::transparent);
  double X = 0;
  for (size_t I = 0; I < Nominals.size();) {
    // Consecutive characters of one face are one run.
    QGlyphRun Run;
    Run.setRawFont(Runs[Nominals[I].Face].rawFont());
    QList<quint32> Glyphs;
    QList<QPointF> Positions;
    const qsizetype Face = Nominals[I].Face;
    for (; I < Nominals.size() && Nominals[I].Face == Face; ++I) {
      Glyphs.push_back(Nominals[I].Glyph);
      Positions.push_back(QPointF(X, 0));
      X += Advances[I];
    }
    Run.setGlyphIndexes(Glyphs);
    Run.setPositions(Positions);
    Painter.drawGlyphRun(QPointF(), Run);
  }
  Painter.restore();
}

}  // namespace vellora
