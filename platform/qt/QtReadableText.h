#pragma once
// Words printed so that their text reads back. A PDF reader finds a glyph's text only through
// its font's character map, which has none for a glyph standing for several characters (a
// conjunct, a ligature) or for a form chosen by position (a joined letter, a shifted mark),
// reads glyphs in the order drawn, not the order of the characters, and knows nothing beyond
// the Basic Multilingual Plane. So such a word's glyphs are drawn as outlines, which hold no
// text (a colour emoji as a picture: it has no outline), and its text once more as invisible
// glyphs of the text-layer face across the word's width, in the order a reader turns into the
// logical one. Each glyph is a private-use character standing for a piece of the word (a
// character, or a whole emoji sequence or character beyond the plane), given out for the
// print job; mending the PDF afterwards (PdfTextMaps) gives each its piece.

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QSizeF>
#include <map>
#include <string>
#include <vector>

class QPainter;

namespace vellora {

class TReadableText {
 public:
  // Whether a word of these glyphs goes the readable way: it needs shaping, holds a radical
  // (whose glyph a CJK face shares with an ideograph) or a colour emoji.
  static bool Needed(const QList<QGlyphRun>& Runs, const char16_t* Word, int Count);

  // Draws Runs (a word's glyphs, baseline at 0) at At in the painter's pen colour, and the
  // Count UTF-16 units of Word over Width pixels as invisible text as high as the word's font
  // (PixelSize), from the right when the word is shown right to left.
  void DrawWord(QPainter& Painter, QPointF At, const QList<QGlyphRun>& Runs, const char16_t* Word,
                int Count, double Width, int PixelSize, bool RightToLeft);

  // The piece of text of each private-use character given out, from U+E000 on.
  const std::vector<std::u16string>& Pieces() const { return FPieces; }

 private:
  void DrawGlyphs(QPainter& Painter, QPointF At, const QList<QGlyphRun>& Runs);
  // A colour run's picture, and its box from the run's origin in the run's pixels.
  struct TPicture {
    QImage Image;
    QPointF At;
    QSizeF Size;
  };
  const TPicture& Picture(const QGlyphRun& Run, double Scale);
  const QRawFont& TextLayer(int PixelSize);

  std::map<std::u16string, char16_t> FCodes;
  std::vector<std::u16string> FPieces;
  // One picture per emoji run for the whole job, so that the PDF stores each once.
  QHash<QString, TPicture> FPictures;
  QHash<int, QRawFont> FTextLayers;
};

}  // namespace vellora
