#include "platform/qt/QtFontTable.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QList>
#include <QPaintDevice>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/MulDiv.h"
#include "platform/Win1252.h"
#include "platform/qt/QtWin1252.h"

namespace vellora {
namespace {

using TFontKey = std::tuple<std::string, int, TFontStyles, TFontPitch>;

QChar Win1252Char(int Byte) {
  return QChar(static_cast<char16_t>(Win1252ToUnicode(static_cast<uint8_t>(Byte))));
}

// Control characters and the soft hyphen are not plain glyphs to Qt's text drawing.
bool DrawnAsGlyph(int Byte) {
  constexpr int SoftHyphen = 0xAD, Delete = 0x7F;
  return Byte >= 0x20 && Byte != Delete && Byte != SoftHyphen;
}

int32_t Fixed64(qreal Advance) {
  return static_cast<int32_t>(std::lround(Advance * 64));
}

std::unique_ptr<TQtFont> MakeFont(const TFont& Font, int PixelSize, QPaintDevice& Device) {
  auto Result = std::make_unique<TQtFont>();
  QFont& F = Result->Font;
  F.setFamily(Win1252ToQString(Font.Name()));
  F.setPixelSize(PixelSize);
  F.setBold(Font.Style() & fsBold);
  F.setItalic(Font.Style() & fsItalic);
  F.setUnderline(Font.Style() & fsUnderline);
  F.setStrikeOut(Font.Style() & fsStrikeOut);
  F.setKerning(false);
  F.setStyleStrategy(QFont::PreferNoShaping);
  if (Font.Pitch() == TFontPitch::Fixed) {
    F.setFixedPitch(true);
    F.setStyleHint(QFont::TypeWriter);
  }

  const QFontMetrics Whole(F, &Device);
  Result->Metrics.Ascent = Whole.ascent();
  Result->Metrics.Descent = Whole.descent();
  Result->Metrics.Height = Whole.ascent() + Whole.descent();
  Result->Metrics.ExternalLeading = std::max(0, Whole.leading());
  Result->Metrics.Overhang = 0;

  const QFontMetricsF Fractional(F, &Device);
  Result->UnderlinePos = Fractional.underlinePos();
  Result->LineWidth = Fractional.lineWidth();

  // The glyphs of all bytes and their advances, each in one call: asking the metrics byte by
  // byte is most of what making a font costs at start. The font file's advances are the ones
  // Qt measures with; bytes without a glyph of their own wait for MeasureUnmeasured.
  QChar Chars[256];
  for (int Byte = 0; Byte < 256; ++Byte) Chars[Byte] = Win1252Char(Byte);
  Result->Raw = QRawFont::fromFont(F);
  int Count = 256;
  if (!Result->Raw.isValid() ||
      !Result->Raw.glyphIndexesForChars(Chars, 256, Result->Glyphs, &Count) || Count != 256)
    std::fill(std::begin(Result->Glyphs), std::end(Result->Glyphs), 0);
  for (int Byte = 0; Byte < 256; ++Byte)
    if (!DrawnAsGlyph(Byte)) Result->Glyphs[Byte] = 0;
  const QList<QPointF> GlyphAdvances = Result->Raw.advancesForGlyphIndexes(
      QList<quint32>(std::begin(Result->Glyphs), std::end(Result->Glyphs)));
  const bool FromFile = GlyphAdvances.size() == 256;
  for (int Byte = 0; Byte < 256; ++Byte)
    Result->Advances[Byte] =
        Result->Glyphs[Byte] && FromFile ? Fixed64(GlyphAdvances[Byte].x()) : TQtFont::Unmeasured;
  // Glyphs are drawn at their advances: without the file's, every byte is measured now.
  if (!FromFile) MeasureUnmeasured(*Result, Device);
  return Result;
}

}  // namespace

const TQtFont& QtFontFor(const TFont& Font, QPaintDevice& Device) {
  static std::map<TFontKey, std::unique_ptr<TQtFont>> Fonts;
  // Qt refuses a pixel size below 1.
  const int PixelSize = std::max(1, MulDiv(Font.Size(), Device.logicalDpiY(), 72));
  TFontKey Key{Font.Name(), PixelSize, Font.Style(), Font.Pitch()};
  auto It = Fonts.find(Key);
  if (It == Fonts.end())
    It = Fonts.emplace(std::move(Key), MakeFont(Font, PixelSize, Device)).first;
  return *It->second;
}

bool MeasureUnmeasured(const TQtFont& Font, QPaintDevice& Device) {
  // Every font is one of the table's own, which are never const.
  int32_t* Advances = const_cast<TQtFont&>(Font).Advances;
  const QFontMetricsF Fractional(Font.Font, &Device);
  bool Measured = false;
  for (int Byte = 0; Byte < 256; ++Byte) {
    if (Advances[Byte] != TQtFont::Unmeasured) continue;
    Advances[Byte] = Fixed64(Fractional.horizontalAdvance(Win1252Char(Byte)));
    Measured = true;
  }
  return Measured;
}

}  // namespace vellora
