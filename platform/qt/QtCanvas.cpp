#include "platform/qt/QtCanvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Bidi.h"
#include "platform/Bitmap.h"
#include "platform/Exceptions.h"
#include "platform/Font.h"
#include "platform/Unicode.h"
#include "platform/qt/QtColor.h"
#include "platform/qt/QtFontTable.h"
#include "platform/qt/QtWin1252.h"

namespace vellora {
namespace {

QRect ToQRect(const TRect& R) {
  return QRect(R.Left, R.Top, R.Width(), R.Height());
}

// The pixels are Qt's ARGB32 layout already: without a mask the picture is painted straight
// from them; a mask makes a copy with its transparent pixels cleared.
QImage PictureOf(const TBitmap& Bitmap, const TMaskBitmap* Mask) {
  const QImage Picture(reinterpret_cast<const uchar*>(Bitmap.Row(0)), Bitmap.Width(),
                       Bitmap.Height(), Bitmap.Width() * 4, QImage::Format_ARGB32);
  if (!Mask) return Picture;
  QImage Masked = Picture.copy();
  const int W = std::min(Masked.width(), Mask->Width());
  const int H = std::min(Masked.height(), Mask->Height());
  for (int Row = 0; Row < H; ++Row) {
    auto* Line = reinterpret_cast<uint32_t*>(Masked.scanLine(Row));
    for (int Col = 0; Col < W; ++Col)
      if (Mask->Transparent(Col, Row)) Line[Col] = 0;
  }
  return Masked;
}

}  // namespace

QtCanvas::QtCanvas(QPaintDevice& Device) : QtCanvas(Device, Device) {}

QtCanvas::QtCanvas(QPaintDevice& Device, QPaintDevice& FontDevice) : FFontDevice(FontDevice) {
  if (!FPainter.begin(&Device)) throw EOutOfResources();
  if (FPainter.paintEngine()->type() == QPaintEngine::Pdf)
    FReadableText = std::make_unique<TReadableText>();
  FPainter.setRenderHint(QPainter::Antialiasing, false);
  FFont = &QtFontFor(TFont(), FontDevice);
}

QtCanvas::~QtCanvas() {
  FPainter.end();
}

void QtCanvas::SelectFont(const TFont& Font) {
  TSelected& Recent = FRecentFonts[Font.Stamp() % FRecentFonts.size()];
  if (Recent.Stamp != Font.Stamp()) Recent = {Font.Stamp(), &QtFontFor(Font, FFontDevice)};
  FFont = Recent.Font;
  FTextColor = Font.Color();
}

TTextMetrics QtCanvas::TextMetrics() {
  return FFont->Metrics;
}

int QtCanvas::TextExtent(const char* Text, int Count) {
  if (!Text || Count <= 0) return 0;
  int64_t Width = 0;  // in 64ths of a pixel
  for (int I = 0; I < Count; ++I) Width += FFont->Advances[static_cast<uint8_t>(Text[I])];
  // A sum this large may hold a byte not measured yet: measured, it is summed again.
  if (Width >= TQtFont::Unmeasured && MeasureUnmeasured(*FFont, FFontDevice, Text, Count))
    return TextExtent(Text, Count);
  return static_cast<int>((Width + 32) / 64);  // rounded, halves up: widths are never negative
}

// One pass: a byte fits while the rounded sum up to it stays within Room.
int QtCanvas::FitCount(const char* Text, int Count, int Room, int& Extent) {
  Extent = 0;
  if (!Text || Count <= 0) return 0;
  const int64_t Limit = int64_t{Room} * 64 + 31;  // the largest sum that still rounds to Room
  const int32_t* Advances = FFont->Advances;
  const auto Advance = [&](int J) -> int64_t { return Advances[static_cast<uint8_t>(Text[J])]; };
  int64_t Width = 0;
  int I = 0;
  // Four bytes a step while they fit, then byte by byte to the one that does not.
  for (; I + 4 <= Count; I += 4) {
    const int64_t Four = Advance(I) + Advance(I + 1) + Advance(I + 2) + Advance(I + 3);
    if (Width + Four > Limit) break;
    Width += Four;
  }
  for (; I < Count; ++I) {
    Width += Advance(I);
    if (Width > Limit) break;
  }
  // A byte not measured yet stops any line, and makes a sum too large: measured, the count
  // starts again.
  const bool Unmeasured = I < Count ? Advances[static_cast<uint8_t>(Text[I])] == TQtFont::Unmeasured
                                    : Width >= TQtFont::Unmeasured;
  if (Unmeasured && MeasureUnmeasured(*FFont, FFontDevice, Text, Count))
    return FitCount(Text, Count, Room, Extent);
  if (I < Count) Width -= Advances[static_cast<uint8_t>(Text[I])];
  Extent = static_cast<int>((Width + 32) / 64);
  return I;
}

QPointF QtCanvas::PrepareText(int X, int Y, int Width) {
  const TTextMetrics& M = FFont->Metrics;
  const int Top = FTextAlign == TTextAlign::TopLeft ? Y : Y - M.Ascent;
  if (FBkMode == TBkMode::Opaque)
    FPainter.fillRect(QRect(X, Top, Width, M.Height), ToQColor(FBkColor));
  // Runs of one colour follow each other: setting the same pen again costs a state change.
  const QColor Color = ToQColor(FTextColor);
  if (FPainter.pen().color() != Color) FPainter.setPen(Color);
  return QPointF(X, Top + M.Ascent);
}

void QtCanvas::DrawText(int X, int Y, const char* Text, int Count) {
  if (!Text || Count <= 0) return;
  const QPointF Baseline =
      PrepareText(X, Y, FBkMode == TBkMode::Opaque ? TextExtent(Text, Count) : 0);
  if (DrawGlyphs(Baseline, Text, Count)) return;
  FPainter.setFont(FFont->Font);
  FPainter.drawText(Baseline, Win1252ToQString(Text, Count));
}

// Pieces are drawn from their glyphs as Qt laid them out once, each where the widths before it
// put it, in the visual order of the text's right-to-left runs: as wide as measured.
void QtCanvas::DrawText(int X, int Y, const char16_t* Text, int Count) {
  if (!Text || Count <= 0) return;
  const QPointF Baseline =
      PrepareText(X, Y, FBkMode == TBkMode::Opaque ? TextExtent(Text, Count) : 0);
  DrawWords(Baseline, Text, Count);
}

QtCanvas::TPiece QtCanvas::PieceAt(const char16_t* Text, int I, int Count) {
  if (Text[I] == u' ') return {I + 1, FFont};
  const auto EmojiAt = [&](int J) {
    return MayStartEmoji(Text + J, Count - J) ? EmojiSequenceLength(Text + J, Count - J) : 0;
  };
  if (const int Length = EmojiAt(I))
    if (const TQtFont* Emoji = EmojiFont(*FFont, FFontDevice)) return {I + Length, Emoji};
  int End = I + 1;
  while (End < Count && Text[End] != u' ' && !(EmojiAt(End) && EmojiFont(*FFont, FFontDevice)))
    ++End;
  return {End, FFont};
}

// Text is measured a piece at a time: shaped pieces from the font's table of them, other
// characters from their advances.
int64_t QtCanvas::WordsWidth(const char16_t* Text, int Count) {
  int64_t Width = 0;  // in 64ths of a pixel
  for (int I = 0; I < Count;) {
    const TPiece Piece = PieceAt(Text, I, Count);
    Width += WordWidth(*Piece.Font, Text + I, Piece.End - I, true);
    I = Piece.End;
  }
  return Width;
}

int64_t QtCanvas::WordWidth(const TQtFont& Font, const char16_t* Word, int Count, bool Keep) {
  if (NeedsShaping(Word, Count)) return ShapedWidth(Font, Word, Count, Keep);
  int64_t Width = 0;
  for (int I = 0; I < Count; ++I) Width += WideAdvance(Font, FFontDevice, Word[I]);
  return Width;
}

int QtCanvas::TextExtent(const char16_t* Text, int Count) {
  if (!Text || Count <= 0) return 0;
  return static_cast<int>((WordsWidth(Text, Count) + 32) / 64);
}

// Whole words while they fit; in the word that does not, its longest part that does.
int QtCanvas::FitCount(const char16_t* Text, int Count, int Room, int& Extent) {
  Extent = 0;
  if (!Text || Count <= 0) return 0;
  const int64_t Limit = int64_t{Room} * 64 + 31;  // the largest sum that still rounds to Room
  int64_t Width = 0;
  int I = 0;
  TPiece Piece{0, FFont};
  while (I < Count) {
    Piece = PieceAt(Text, I, Count);
    const int64_t Word = WordWidth(*Piece.Font, Text + I, Piece.End - I, true);
    if (Width + Word > Limit) break;
    Width += Word;
    I = Piece.End;
  }
  int Lo = 0;
  if (I < Count) {
    // The count only grows to a prefix measured to fit: its width is the last that did.
    int64_t PartWidth = 0;
    for (int Hi = Piece.End - I - 1; Lo <= Hi;) {
      const int Mid = (Lo + Hi) / 2;
      const int64_t Part = WordWidth(*Piece.Font, Text + I, Mid + 1, false);
      if (Width + Part > Limit) {
        Hi = Mid - 1;
      } else {
        Lo = Mid + 1;
        PartWidth = Part;
      }
    }
    Width += PartWidth;
  }
  Extent = static_cast<int>((Width + 32) / 64);
  return I + Lo;
}

void QtCanvas::TextOut(int X, int Y, const char16_t* Text, int Count) {
  DrawText(X, Y, Text, Count);
}

void QtCanvas::TextOutClipped(int X, int Y, const TRect& Clip, const char16_t* Text, int Count) {
  FPainter.save();
  FPainter.setClipRect(ToQRect(Clip), Qt::IntersectClip);
  DrawText(X, Y, Text, Count);
  FPainter.restore();
}

bool QtCanvas::DrawGlyphs(QPointF Baseline, const char* Text, int Count) {
  if (!FFont->Raw.isValid()) return false;
  FGlyphs.resize(Count);
  FGlyphPositions.resize(Count);
  int64_t Advance = 0;  // in 64ths of a pixel, as the advances are
  for (int I = 0; I < Count; ++I) {
    const uint8_t Byte = static_cast<uint8_t>(Text[I]);
    if (FFont->Glyphs[Byte] == 0) return false;
    // Layout measures every byte it places but the end of a word too long for its line.
    if (FFont->Advances[Byte] == TQtFont::Unmeasured)
      MeasureUnmeasured(*FFont, FFontDevice, Text + I, Count - I);
    FGlyphs[I] = FFont->Glyphs[Byte];
    FGlyphPositions[I] = QPointF(Advance / 64.0, 0);
    Advance += FFont->Advances[Byte];
  }
  FGlyphRun.setRawFont(FFont->Raw);
  FGlyphRun.setRawData(FGlyphs.data(), FGlyphPositions.data(), Count);
  FPainter.drawGlyphRun(Baseline, FGlyphRun);
  Lines(Baseline, Advance);
  return true;
}

// Where Qt's own text drawing puts them, as long as the measured text.
void QtCanvas::Lines(QPointF Baseline, int64_t Advance) {
  const double Left = std::floor(Baseline.x());
  const auto Line = [&](double Top) {
    FPainter.fillRect(
        QRectF(Left, Top, std::floor(Baseline.x() + Advance / 64.0) - Left, FFont->LineWidth),
        FPainter.pen().color());
  };
  if (FFont->Font.underline())
    Line(Baseline.y() + std::ceil(FFont->UnderlinePos) + 0.5 - FFont->LineWidth / 2);
  if (FFont->Font.strikeOut()) Line(Baseline.y() - FFont->StrikeOutPos - FFont->LineWidth / 2);
}

void QtCanvas::DrawWords(QPointF Baseline, const char16_t* Text, int Count) {
  int64_t Advance = 0;  // in 64ths of a pixel, as the widths are
  // Pieces left to right as shown.
  const auto DrawPiece = [&](const char16_t* Piece, int N, const TQtFont& Font, bool RightToLeft) {
    if (*Piece == u' ') {
      Advance += WideAdvance(Font, FFontDevice, *Piece);
      return;
    }
    const QPointF At = Baseline + QPointF(Advance / 64.0, 0);
    TWordGlyphs& Glyphs = WordGlyphs(Font, FFontDevice, Piece, N);
    if (Glyphs.Width < 0) Glyphs.Width = WordWidth(Font, Piece, N, true);
    if (FReadableText && TReadableText::Needed(Glyphs.Runs, Piece, N))
      FReadableText->DrawWord(FPainter, At, Glyphs.Runs, Piece, N, Glyphs.Width / 64.0,
                              Font.PixelSize, RightToLeft);
    else
      for (const QGlyphRun& Run : Glyphs.Runs) FPainter.drawGlyphRun(At, Run);
    for (const QRectF& Box : Glyphs.Missing) {
      FPainter.setBrush(Qt::NoBrush);
      FPainter.drawRect(Box.translated(At));
    }
    Advance += Glyphs.Width;
  };
  // Text of one direction in pieces: right-to-left text shows its last piece first.
  const auto DrawRun = [&](int Start, int End, bool RightToLeft) {
    std::vector<std::pair<int, TPiece>> Pieces;
    for (int I = Start; I < End;) {
      const TPiece Piece = PieceAt(Text, I, End);
      Pieces.emplace_back(I, Piece);
      I = Piece.End;
    }
    if (RightToLeft) std::reverse(Pieces.begin(), Pieces.end());
    for (const auto& [I, Piece] : Pieces)
      DrawPiece(Text + I, Piece.End - I, *Piece.Font, RightToLeft);
  };
  if (HasRightToLeft(Text, Count))
    for (const TVisualRun& Run : VisualRuns(Text, Count, FRightToLeft))
      DrawRun(Run.Start, Run.Start + Run.Count, Run.RightToLeft);
  else
    DrawRun(0, Count, false);
  Lines(Baseline, Advance);
}

void QtCanvas::TextOut(int X, int Y, const char* Text, int Count) {
  DrawText(X, Y, Text, Count);
}

void QtCanvas::TextOutClipped(int X, int Y, const TRect& Clip, const char* Text, int Count) {
  FPainter.save();
  FPainter.setClipRect(ToQRect(Clip), Qt::IntersectClip);
  DrawText(X, Y, Text, Count);
  FPainter.restore();
}

void QtCanvas::SetPen() {
  QPen Pen(ToQColor(FPenColor), 1);
  Pen.setCosmetic(true);
  FPainter.setPen(Pen);
}

void QtCanvas::LineTo(int X, int Y) {
  const TPoint From = FPenPos;
  FPenPos = {X, Y};
  const int DX = X - From.X, DY = Y - From.Y;
  if (DX == 0 && DY == 0) return;
  const QColor Color = ToQColor(FPenColor);
  // Straight lines are the rules and borders of documents: filled exactly, end point left out.
  if (DY == 0) {
    FPainter.fillRect(DX > 0 ? QRect(From.X, Y, DX, 1) : QRect(X + 1, Y, -DX, 1), Color);
    return;
  }
  if (DX == 0) {
    FPainter.fillRect(DY > 0 ? QRect(X, From.Y, 1, DY) : QRect(X, Y + 1, 1, -DY), Color);
    return;
  }
  // Qt would draw a slanted line in its own direction; step it from the start instead.
  const int AX = std::abs(DX), AY = std::abs(DY), SX = DX > 0 ? 1 : -1, SY = DY > 0 ? 1 : -1;
  QPolygon Points;
  int PX = From.X, PY = From.Y, Error = AX - AY;
  for (int Step = std::max(AX, AY); Step > 0; --Step) {
    Points << QPoint(PX, PY);
    const int E2 = 2 * Error;
    if (E2 > -AY) {
      Error -= AY;
      PX += SX;
    }
    if (E2 < AX) {
      Error += AX;
      PY += SY;
    }
  }
  SetPen();
  FPainter.drawPoints(Points);
}

void QtCanvas::Rectangle(const TRect& R) {
  if (R.Empty()) return;
  const int W = R.Width(), H = R.Height();
  if (FBrushStyle == TBrushStyle::Solid && W > 2 && H > 2)
    FPainter.fillRect(QRect(R.Left + 1, R.Top + 1, W - 2, H - 2), ToQColor(FBrushColor));
  const QColor Pen = ToQColor(FPenColor);
  FPainter.fillRect(QRect(R.Left, R.Top, W, 1), Pen);
  FPainter.fillRect(QRect(R.Left, R.Bottom - 1, W, 1), Pen);
  FPainter.fillRect(QRect(R.Left, R.Top, 1, H), Pen);
  FPainter.fillRect(QRect(R.Right - 1, R.Top, 1, H), Pen);
}

void QtCanvas::Ellipse(const TRect& R) {
  if (R.Empty()) return;
  SetPen();
  FPainter.setBrush(FBrushStyle == TBrushStyle::Solid ? QBrush(ToQColor(FBrushColor))
                                                      : QBrush(Qt::NoBrush));
  // A stroked shape is one pixel larger than its rectangle.
  FPainter.drawEllipse(QRect(R.Left, R.Top, R.Width() - 1, R.Height() - 1));
}

void QtCanvas::FillRect(const TRect& R) {
  if (!R.Empty()) FPainter.fillRect(ToQRect(R), ToQColor(FBrushColor));
}

void QtCanvas::DrawBitmap(int X, int Y, const TBitmap& Bitmap, const TMaskBitmap* Mask) {
  if (Bitmap.Width() == 0 || Bitmap.Height() == 0) return;
  FPainter.drawImage(X, Y, PictureImage(Bitmap, Mask));
}

void QtCanvas::StretchBitmap(const TRect& Dest, const TBitmap& Bitmap, const TMaskBitmap* Mask) {
  if (Bitmap.Width() == 0 || Bitmap.Height() == 0 || Dest.Empty()) return;
  // Smooth, as pictures scaled for a page are expected to look.
  FPainter.save();
  FPainter.setRenderHint(QPainter::SmoothPixmapTransform);
  FPainter.drawImage(ToQRect(Dest), PictureImage(Bitmap, Mask));
  FPainter.restore();
}

const QImage& QtCanvas::PictureImage(const TBitmap& Bitmap, const TMaskBitmap* Mask) {
  // A serial is never given again, so an image outliving its bitmap is never drawn.
  QImage& Image = FPictures[{Bitmap.Serial(), Mask ? Mask->Serial() : 0}];
  if (Image.isNull()) Image = PictureOf(Bitmap, Mask);
  return Image;
}

void QtCanvas::SetClipRect(const TRect& Clip) {
  FPainter.setClipRect(ToQRect(Clip), Qt::ReplaceClip);
}

void QtCanvas::ClearClipRect() {
  FPainter.setClipping(false);
}

void QtCanvas::SetWindowOrigin(TPoint Origin) {
  FWindowOrigin = Origin;
  ApplyMapping();
}

void QtCanvas::SetScaling(TPoint WindowExtent, TPoint ViewportExtent) {
  TCanvasState::SetScaling(WindowExtent, ViewportExtent);
  ApplyMapping();
}

void QtCanvas::ApplyMapping() {
  QTransform Mapping = QTransform::fromScale(double(FViewportExtent.X) / FWindowExtent.X,
                                             double(FViewportExtent.Y) / FWindowExtent.Y);
  Mapping.translate(-FWindowOrigin.X, -FWindowOrigin.Y);
  FPainter.setWorldTransform(Mapping);
}

}  // namespace vellora
