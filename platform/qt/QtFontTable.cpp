#include "platform/qt/QtFontTable.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QList>
#include <QPaintDevice>
#include <QPointF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/MulDiv.h"
#include "platform/Unicode.h"
#include "platform/Win1252.h"
#include "platform/qt/QtFontFamily.h"
#include "platform/qt/QtText.h"

namespace vellora {
namespace {

using TFontKey = std::tuple<std::string, int, TFontStyles, TFontPitch>;

// Every Windows-1252 character fits one UTF-16 unit, so a single QChar is enough.
QChar Win1252Char(int Byte) {
  return QChar(static_cast<char16_t>(Win1252ToUnicode(static_cast<uint8_t>(Byte))));
}

constexpr int FirstPrintable = 0x20, FirstBeyondAscii = 0x7F;

// Control characters and the soft hyphen are not plain glyphs to Qt's text drawing.
bool DrawnAsGlyph(int Byte) {
  constexpr int SoftHyphen = 0xAD;
  return Byte >= FirstPrintable && Byte != FirstBeyondAscii && Byte != SoftHyphen;
}

// Rounds to the nearest 64th: 7.25 pixels gives 464.
int32_t Fixed64(qreal Advance) {
  return static_cast<int32_t>(std::lround(Advance * 64));
}

// Merging says whether characters the face lacks come from fallback faces.
std::unique_ptr<TQtFont> MakeFont(const TFontKey& Key, QPaintDevice& Device, bool Merging) {
  const QFont::StyleStrategy Fallback = Merging ? QFont::PreferDefault : QFont::NoFontMerging;
  const auto& [Name, PixelSize, Style, Pitch] = Key;
  auto Result = std::make_unique<TQtFont>();
  Result->PixelSize = PixelSize;
  QFont& F = Result->Font;
  F.setFamily(TextToQString(InstalledFamily(Name, Style & fsItalic)));
  F.setPixelSize(PixelSize);
  F.setBold(Style & fsBold);
  F.setItalic(Style & fsItalic);
  F.setUnderline(Style & fsUnderline);
  F.setStrikeOut(Style & fsStrikeOut);
  F.setKerning(false);
  F.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | Fallback));
  if (Pitch == TFontPitch::Fixed) {
    F.setFixedPitch(true);
    F.setStyleHint(QFont::TypeWriter);
  }

  Result->Shaping = F;
  Result->Shaping.setStyleStrategy(Fallback);
  Result->ShapingMetrics = std::make_unique<QFontMetricsF>(Result->Shaping, &Device);

  const QFontMetrics Whole(F, &Device);
  Result->Metrics.Ascent = Whole.ascent();
  Result->Metrics.Descent = Whole.descent();
  Result->Metrics.Height = Whole.ascent() + Whole.descent();
  Result->Metrics.ExternalLeading = std::max(0, Whole.leading());
  Result->Metrics.Overhang = 0;

  const QFontMetricsF Fractional(F, &Device);
  Result->UnderlinePos = Fractional.underlinePos();
  Result->LineWidth = Fractional.lineWidth();
  // A third of the ascent, where Qt's text drawing strikes text out.
  Result->StrikeOutPos = Fractional.ascent() / 3;

  // The glyphs of all bytes in one call: asking byte by byte is most of what making a font
  // costs at start.
  QChar Chars[256];
  for (int Byte = 0; Byte < 256; ++Byte) Chars[Byte] = Win1252Char(Byte);
  Result->Raw = QRawFont::fromFont(F);
  int Count = 256;
  if (!Result->Raw.isValid() ||
      !Result->Raw.glyphIndexesForChars(Chars, 256, Result->Glyphs, &Count) || Count != 256)
    std::fill(std::begin(Result->Glyphs), std::end(Result->Glyphs), 0);
  for (int Byte = 0; Byte < 256; ++Byte)
    if (!DrawnAsGlyph(Byte)) Result->Glyphs[Byte] = 0;
  std::fill(std::begin(Result->Advances), std::end(Result->Advances), TQtFont::Unmeasured);
  return Result;
}

// The advance the face's own metrics give Glyph at Face's size, in pixels; 0 without them.
double DesignedAdvance(const TQtFont& Face, quint32 Glyph) {
  const QByteArray Head = Face.Raw.fontTable("head"), Hhea = Face.Raw.fontTable("hhea"),
                   Hmtx = Face.Raw.fontTable("hmtx");
  const auto U16 = [](const QByteArray& Table, qsizetype At) {
    return static_cast<uint8_t>(Table[At]) << 8 | static_cast<uint8_t>(Table[At + 1]);
  };
  // Qt gives a bitmap face's size as its units per em: the table's own are in the head.
  if (Head.size() < 20 || Hhea.size() < 36 || U16(Head, 18) == 0) return 0;
  const int Metrics = U16(Hhea, 34);  // the glyphs after the last share its advance
  const qsizetype Entry = 4 * std::min<qsizetype>(Glyph, Metrics - 1);
  if (Metrics == 0 || Hmtx.size() < Entry + 2) return 0;
  return double(U16(Hmtx, Entry)) * Face.PixelSize / U16(Head, 18);
}

// The pixel size at which a colour face draws emoji as wide as its own metrics say at Face's
// size, as a browser shows them: Qt scales a face of bitmaps by their height, where the
// face's advances (and a browser) take the size they were drawn for, a sixth smaller in the
// usual face. Face's size when the two agree or the face says nothing.
int OwnAdvanceSize(const TQtFont& Face) {
  const quint32 Glyph = Face.Raw.glyphIndexesForString(QString::fromUtf16(u"\U0001F600")).value(0);
  const QList<QPointF> Qts = Face.Raw.advancesForGlyphIndexes({Glyph});
  const double Designed = Glyph ? DesignedAdvance(Face, Glyph) : 0;
  if (Designed <= 0 || Qts.isEmpty() || Qts[0].x() <= 0) return Face.PixelSize;
  return std::max(1, static_cast<int>(std::lround(Face.PixelSize * Designed / Qts[0].x())));
}

}  // namespace

const TQtFont& QtFontFor(const TFont& Font, QPaintDevice& Device) {
  static std::map<TFontKey, std::unique_ptr<TQtFont>> Fonts;
  // Qt refuses a pixel size below 1.
  const int PixelSize = std::max(1, MulDiv(Font.Size(), Device.logicalDpiY(), 72));
  TFontKey Key{Font.Name(), PixelSize, Font.Style(), Font.Pitch()};
  auto It = Fonts.find(Key);
  if (It == Fonts.end()) {
    auto Made = MakeFont(Key, Device, true);
    It = Fonts.emplace(std::move(Key), std::move(Made)).first;
  }
  return *It->second;
}

const TQtFont* EmojiFont(const TQtFont& Font, QPaintDevice& Device) {
  TQtFont& Own = const_cast<TQtFont&>(Font);
  if (Own.Emoji || EmojiFamily().empty()) return Own.Emoji;
  static std::map<int, std::unique_ptr<TQtFont>> Faces;  // by pixel size
  std::unique_ptr<TQtFont>& Face = Faces[Font.PixelSize];
  // Plain: the canvas underlines text itself, and emoji are pictures, not letters to embolden
  // or slant. Without fallback faces: the face has no glyph for U+FE0F, and one from another
  // face would split a sequence in two.
  if (!Face) {
    TFontKey Key{EmojiFamily(), Font.PixelSize, 0, TFontPitch::Default};
    Face = MakeFont(Key, Device, false);
    if (const int Sized = OwnAdvanceSize(*Face); Sized != Font.PixelSize) {
      std::get<1>(Key) = Sized;
      Face = MakeFont(Key, Device, false);
    }
  }
  return Own.Emoji = Face.get();
}

bool MeasureUnmeasured(const TQtFont& Font, QPaintDevice& Device, const char* Text, int Count) {
  // Every font is one of the table's own, which are never const.
  TQtFont& Own = const_cast<TQtFont&>(Font);
  // Marks the bytes to measure, so that one repeated in Text is asked for once.
  bool Wanted[256] = {};
  QList<quint32> Glyphs;
  std::vector<uint8_t> GlyphBytes;
  bool Any = false;
  for (int I = 0; I < Count; ++I) {
    // Where char is signed, 0xE9 would index -23 without the cast; with it the index is 233.
    const uint8_t Byte = static_cast<uint8_t>(Text[I]);
    if (Own.Advances[Byte] != TQtFont::Unmeasured || Wanted[Byte]) continue;
    Wanted[Byte] = Any = true;
    if (Own.Glyphs[Byte]) {
      Glyphs.push_back(Own.Glyphs[Byte]);
      GlyphBytes.push_back(Byte);
    }
  }
  if (!Any) return false;
  // The font file's advances are the ones Qt measures with, all asked for in one call.
  if (!Glyphs.empty()) {
    // If the number of advances does not match, none is taken and the loop below measures these
    // bytes too.
    const QList<QPointF> Advances = Own.Raw.advancesForGlyphIndexes(Glyphs);
    if (Advances.size() == Glyphs.size())
      for (qsizetype I = 0; I < Glyphs.size(); ++I)
        Own.Advances[GlyphBytes[static_cast<size_t>(I)]] = Fixed64(Advances[I].x());
  }
  const QFontMetricsF Fractional(Own.Font, &Device);
  // Takes the bytes without a glyph and those the font file gave no advance for.
  for (int Byte = 0; Byte < 256; ++Byte)
    if (Wanted[Byte] && Own.Advances[Byte] == TQtFont::Unmeasured)
      Own.Advances[Byte] = Fixed64(Fractional.horizontalAdvance(Win1252Char(Byte)));
  return true;
}

int32_t WideAdvance(const TQtFont& Font, QPaintDevice& Device, char16_t Unit) {
  TQtFont& Own = const_cast<TQtFont&>(Font);
  const auto Known = Own.WideAdvances.find(Unit);
  if (Known != Own.WideAdvances.end()) return Known->second;
  // Qt's metrics find the character in a fallback face when the font has none.
  const int32_t Advance = Fixed64(QFontMetricsF(Own.Font, &Device).horizontalAdvance(QChar(Unit)));
  Own.WideAdvances.emplace(Unit, Advance);
  return Advance;
}

// Words are few and repeat; a table of them is dropped whole when a document of many makes it
// big. A drawn word keeps its glyph runs (about half a kilobyte), and a view shows a few hundred
// words, so fewer of those are kept than of widths.
constexpr size_t MaxWords = 1 << 16;
constexpr size_t MaxDrawnWords = 1 << 13;

int32_t ShapedWidth(const TQtFont& Font, const char16_t* Text, int Count, bool Keep) {
  TQtFont& Own = const_cast<TQtFont&>(Font);
  const std::u16string_view Word(Text, static_cast<size_t>(Count));
  if (const auto Known = Own.ShapedWords.find(Word); Known != Own.ShapedWords.end())
    return Known->second;
  const QString Run(reinterpret_cast<const QChar*>(Text), Count);
  const int32_t Width = Fixed64(Own.ShapingMetrics->horizontalAdvance(Run));
  if (Keep) {
    if (Own.ShapedWords.size() >= MaxWords) Own.ShapedWords.clear();
    Own.ShapedWords.emplace(Word, Width);
  }
  return Width;
}

TWordGlyphs& WordGlyphs(const TQtFont& Font, QPaintDevice& Device, const char16_t* Word,
                        int Count) {
  TQtFont& Own = const_cast<TQtFont&>(Font);
  const std::u16string_view Key(Word, static_cast<size_t>(Count));
  if (const auto Known = Own.WordGlyphs.find(Key); Known != Own.WordGlyphs.end())
    return Known->second;
  const QString Text(reinterpret_cast<const QChar*>(Word), Count);
  QTextLayout Layout(Text, NeedsShaping(Word, Count) ? Own.Shaping : Own.Font, &Device);
  QTextOption Option;
  Option.setTextDirection(Qt::LeftToRight);
  Option.setWrapMode(QTextOption::NoWrap);
  Layout.setTextOption(Option);
  Layout.beginLayout();
  const QTextLine Line = Layout.createLine();
  Layout.endLayout();
  TWordGlyphs Glyphs{Layout.glyphRuns(), {}, -1};
  const QFontMetricsF Metrics(Own.Font, &Device);
  for (QGlyphRun& Run : Glyphs.Runs) {
    QList<QPointF> Positions = Run.positions();
    for (QPointF& P : Positions) P -= QPointF(Line.x(), Line.ascent());
    Run.setPositions(Positions);
    // The canvas draws the lines itself, as long as the measured text.
    Run.setUnderline(false);
    Run.setStrikeOut(false);
    const QList<quint32> Indexes = Run.glyphIndexes();
    const QList<QPointF> Advances = Run.rawFont().advancesForGlyphIndexes(Indexes);
    // A missing glyph that takes no room stands for a character not meant to be seen.
    for (qsizetype I = 0; I < Indexes.size() && I < Advances.size(); ++I)
      if (Indexes[I] == 0 && Advances[I].x() > 2)
        Glyphs.Missing.append(QRectF(Positions[I].x() + 1, -Metrics.ascent() * 0.7,
                                     Advances[I].x() - 2, Metrics.ascent() * 0.7));
  }
  if (Own.WordGlyphs.size() >= MaxDrawnWords) Own.WordGlyphs.clear();
  return Own.WordGlyphs.emplace(Key, std::move(Glyphs)).first->second;
}

}  // namespace vellora
