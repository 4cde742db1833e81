#pragma once
// QtCanvas: TCanvas over a QPainter, on a QImage (the viewer paints off-screen) or a printer.
// Measures in device pixels: fonts are sized with the device's logical DPI (QtFontTable.h), so a
// canvas on a 96-DPI image measures as the screen does.
//
// Drawing follows the old device context exactly where pixels are counted: lines are one
// pixel, not antialiased, and stop short of their end point; rectangles, ellipses and fills
// cover Left..Right-1 and Top..Bottom-1 (an empty rectangle draws nothing). A clip rectangle
// is in the coordinates in force when it is set. State starts as a new device context has it:
// black text on an opaque white background, top-left alignment, black pen, white solid brush,
// and the default TFont.
//
// Fonts need a QGuiApplication; use a canvas on the GUI thread only.

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/CanvasState.h"
#include "platform/qt/QtReadableText.h"

class QPaintDevice;

namespace vellora {

struct TQtFont;

class QtCanvas : public TCanvasState {
 public:
  // Paints on Device through a painter of its own, active for the canvas's life. A device
  // that cannot be painted on (a null image) raises EOutOfResources.
  explicit QtCanvas(QPaintDevice& Device);
  // Paints on Device with the fonts of FontDevice: a printer's canvas measures and draws text
  // in screen pixels, which its scaling maps onto the paper.
  QtCanvas(QPaintDevice& Device, QPaintDevice& FontDevice);
  ~QtCanvas() override;
  QtCanvas(const QtCanvas&) = delete;
  QtCanvas& operator=(const QtCanvas&) = delete;

  void SelectFont(const TFont& Font) override;
  TTextMetrics TextMetrics() override;
  int TextExtent(const char* Text, int Count) override;
  using TCanvas::FitCount;
  int FitCount(const char* Text, int Count, int Room, int& Extent) override;
  void TextOut(int X, int Y, const char* Text, int Count) override;
  void TextOutClipped(int X, int Y, const TRect& Clip, const char* Text, int Count) override;
  int TextExtent(const char16_t* Text, int Count) override;
  int FitCount(const char16_t* Text, int Count, int Room, int& Extent) override;
  void TextOut(int X, int Y, const char16_t* Text, int Count) override;
  void TextOutClipped(int X, int Y, const TRect& Clip, const char16_t* Text, int Count) override;

  void MoveTo(int X, int Y) override { FPenPos = {X, Y}; }
  void LineTo(int X, int Y) override;

  void Rectangle(const TRect& R) override;
  void Ellipse(const TRect& R) override;
  void FillRect(const TRect& R) override;
  void DrawBitmap(int X, int Y, const TBitmap& Bitmap, const TMaskBitmap* Mask) override;
  void StretchBitmap(const TRect& Dest, const TBitmap& Bitmap, const TMaskBitmap* Mask) override;

  void SetClipRect(const TRect& Clip) override;
  void ClearClipRect() override;
  void SetWindowOrigin(TPoint Origin) override;
  void SetScaling(TPoint WindowExtent, TPoint ViewportExtent) override;

  // The device fonts are made for.
  QPaintDevice& FontDevice() const { return FFontDevice; }

  // How the print job's readable words were drawn; none when it is no print.
  const TReadableText* ReadableText() const { return FReadableText.get(); }

  // For what the canvas does not cover.
  QPainter& Painter() { return FPainter; }

 private:
  void DrawText(int X, int Y, const char* Text, int Count);
  void DrawText(int X, int Y, const char16_t* Text, int Count);
  // Where text of the selected font's metrics drawn at (X, Y) has its baseline, with the
  // background filled first when it is opaque and the pen set to the text colour.
  QPointF PrepareText(int X, int Y, int Width);
  // Draws UTF-16 text piece by piece from the glyphs of each piece, in visual order.
  void DrawWords(QPointF Baseline, const char16_t* Text, int Count);
  // The selected font's underline and strike-out line over Advance 64ths of a pixel of text,
  // where it has them.
  void Lines(QPointF Baseline, int64_t Advance);
  // A piece of UTF-16 text, measured and drawn whole in one font: a space, an emoji sequence
  // (from the colour emoji face, when there is one), or the selected font's text up to the
  // next of either. Shaping never reaches across pieces.
  struct TPiece {
    int End;
    const TQtFont* Font;
  };
  TPiece PieceAt(const char16_t* Text, int I, int Count);
  // Widths in 64ths of a pixel: of text in the selected font, piece by piece, and of one piece
  // in its font.
  int64_t WordsWidth(const char16_t* Text, int Count);
  int64_t WordWidth(const TQtFont& Font, const char16_t* Word, int Count, bool Keep);
  // Draws the bytes' glyphs from the selected font's tables, unshaped; false (nothing drawn)
  // when one of them has no glyph there.
  bool DrawGlyphs(QPointF Baseline, const char* Text, int Count);
  void SetPen();
  void ApplyMapping();
  // The image a picture (with its mask, if any) is drawn as.
  const QImage& PictureImage(const TBitmap& Bitmap, const TMaskBitmap* Mask);

  QPaintDevice& FFontDevice;
  QPainter FPainter;
  // Painting into a PDF (a print): the words a PDF cannot read back from glyphs are drawn so
  // that their text reads back.
  std::unique_ptr<TReadableText> FReadableText;
  const TQtFont* FFont;
  // The fonts selected last, by stamp: layout switches between a few fonts run by run. Room
  // for more than a document's usual dozen, so that two of them seldom take one place.
  struct TSelected {
    uint64_t Stamp = 0;
    const TQtFont* Font = nullptr;
  };
  std::array<TSelected, 64> FRecentFonts;
  // Kept between runs so that drawing a run allocates nothing.
  std::vector<quint32> FGlyphs;
  std::vector<QPointF> FGlyphPositions;
  QGlyphRun FGlyphRun;
  // The images of the pictures drawn, by the serials of picture and mask (0 for none), kept
  // for the canvas's life: a picture drawn again is the same image, which a PDF printer
  // stores once however often it is drawn.
  std::map<std::pair<uint64_t, uint64_t>, QImage> FPictures;
};

}  // namespace vellora
