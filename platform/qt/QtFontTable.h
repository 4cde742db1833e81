#pragma once
// The real fonts behind TFont descriptions, with what measuring needs, made once per font and
// kept for the life of the program (documents use a handful of fonts, measured all the time).
//
// A font of S points is S * DPI / 72 whole pixels high (MulDiv, the device's logical DPI), as
// the old platform's font mapper made it, with kerning and shaping off: a string is as wide
// as the sum of its characters' advances, which is how it is measured and how it is drawn.
// Drawing places each byte's glyph at the sum of the advances before it, from the same table,
// so drawn text is exactly as wide as measured text and is never shaped again.

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Canvas.h"
#include "platform/Font.h"

class QPaintDevice;

namespace vellora {

// Words are looked up as views of the text, without making a string of each.
struct TWordHash {
  using is_transparent = void;
  size_t operator()(std::u16string_view Word) const {
    return std::hash<std::u16string_view>()(Word);
  }
};
template <class T>
using TWordTable = std::unordered_map<std::u16string, T, TWordHash, std::equal_to<>>;

// A word as Qt laid it out: its glyph runs, and the boxes that stand for the characters no
// face has (whose missing glyph the faces draw as nothing).
struct TWordGlyphs {
  QList<QGlyphRun> Runs;
  QList<QRectF> Missing;
  int64_t Width = -1;  // as the canvas measures the word, in 64ths of a pixel; -1 until asked
};

struct TQtFont {
  QFont Font;
  // The same font for text that needs shaping (joining, reordering), with Qt's shaping on,
  // its metrics, and the shaped width of each word measured so far, in 64ths of a pixel.
  QFont Shaping;
  std::unique_ptr<QFontMetricsF> ShapingMetrics;
  TWordTable<int32_t> ShapedWords;
  // Each word drawn so far as Qt laid it out, from the faces that have its characters, its
  // baseline at 0.
  TWordTable<TWordGlyphs> WordGlyphs;
  TTextMetrics Metrics;
  // By Windows-1252 byte, in 64ths of a pixel: Qt's fractional advances are whole 64ths, so
  // they add up exactly, in integers. Every byte is Unmeasured until text first holds it
  // (MeasureUnmeasured): each glyph measured is loaded from the font file and kept, and one
  // without a glyph there is looked for in other fonts, while a page uses few of the bytes
  // (a heading a dozen letters of its font). Unmeasured is larger than any real advance, so a
  // sum that holds one is too.
  static constexpr int32_t Unmeasured = 1 << 30;
  int32_t Advances[256] = {};
  // The font file behind Font and each byte's glyph in it; 0 where the byte is drawn
  // otherwise (a control character, a soft hyphen, or one the font lacks, which Qt's own text
  // drawing finds in another font).
  QRawFont Raw;
  uint32_t Glyphs[256] = {};
  // Characters beyond the code page that need no shaping, in 64ths of a pixel, measured when
  // text first holds them (WideAdvance), in the font or the fallback face that has them.
  std::unordered_map<char16_t, int32_t> WideAdvances;
  int PixelSize = 0;
  // The colour emoji face at the same size, which draws emoji sequences (EmojiFont); null
  // until text first holds one.
  const TQtFont* Emoji = nullptr;
  double UnderlinePos = 0;  // below the baseline
  double StrikeOutPos = 0;  // above the baseline
  double LineWidth = 1;     // of either line
};

// The font for Font on Device; the reference stays valid for the life of the program. Call on
// the GUI thread only.
const TQtFont& QtFontFor(const TFont& Font, QPaintDevice& Device);
// The colour emoji face at Font's size (made when first asked for, kept like Font), or null
// when the font configuration has none.
const TQtFont* EmojiFont(const TQtFont& Font, QPaintDevice& Device);
// Measures the Unmeasured advances of the Count bytes at Text in Font (one that QtFontFor
// made) on Device: a glyph's from the font file, any other as Qt's text drawing measures it.
// False when there were none.
bool MeasureUnmeasured(const TQtFont& Font, QPaintDevice& Device, const char* Text, int Count);

// The advance of a UTF-16 unit of text that needs no shaping, in 64ths of a pixel.
int32_t WideAdvance(const TQtFont& Font, QPaintDevice& Device, char16_t Unit);
// The shaped width of Count units of text (a word: shaping never reaches across a space), in
// 64ths of a pixel; Keep remembers it for the next time.
int32_t ShapedWidth(const TQtFont& Font, const char16_t* Text, int Count, bool Keep);

// The glyphs of a word (no spaces), laid out by Qt in Font on Device, kept for the next time.
TWordGlyphs& WordGlyphs(const TQtFont& Font, QPaintDevice& Device, const char16_t* Word, int Count);

}  // namespace vellora
