#include "viewer/Htmlsubs/Background.h"

#include <algorithm>
#include <memory>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "viewer/Htmlsubs/Fonts.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

// Tiles narrower or lower than this are first repeated into one of about this size, so that
// a tiny pattern does not cost a drawing call for every few pixels.
constexpr int SmallestTile = 128;

// The largest multiple of Step that is not past V (Step > 0).
int AlignDown(int V, int Step) {
  const int R = V % Step;
  return R < 0 ? V - R - Step : V - R;
}

std::unique_ptr<TBitmap> Repeated(const TBitmap& Tile) {
  const int W = Tile.Width() * ((SmallestTile + Tile.Width() - 1) / Tile.Width());
  const int H = Tile.Height() * ((SmallestTile + Tile.Height() - 1) / Tile.Height());
  auto Big = std::make_unique<TBitmap>(W, H);
  for (int Y = 0; Y < H; ++Y) {
    const uint32_t* From = Tile.Row(Y % Tile.Height());
    uint32_t* To = Big->Row(Y);
    for (int X = 0; X < W; X += Tile.Width()) std::copy_n(From, Tile.Width(), To + X);
  }
  return Big;
}

void TileAligned(TCanvas& Canvas, const TBitmap& Tile, const TRect& Clip) {
  const int W = Tile.Width();
  const int H = Tile.Height();
  for (int Y = AlignDown(Clip.Top, H); Y < Clip.Bottom; Y += H)
    for (int X = AlignDown(Clip.Left, W); X < Clip.Right; X += W)
      Canvas.DrawBitmap(X, Y, Tile, nullptr);
}

}  // namespace

const TBitmap* ShownBackground(const TSectionList& Master) {
  return Master.ShowImages && !Master.Printing ? Master.BackgroundBitmap : nullptr;
}

bool IsPlainWhitePage(const TSectionList& Master) {
  constexpr TColor White = 0xFFFFFF;
  return WithoutPaletteFlag(Master.Background) == White &&
         !(Master.ShowImages && Master.BackgroundBitmap);
}

void PaintPageBackground(TCanvas& Canvas, const TSectionList& Master, TColor Color,
                         const TRect& Clip) {
  // The colour goes first: it shows through the transparent parts of the image.
  Canvas.SetBrushStyle(TBrushStyle::Solid);
  Canvas.SetBrushColor(Color);
  Canvas.FillRect(Clip);
  if (const TBitmap* Tile = ShownBackground(Master)) TileBitmap(Canvas, *Tile, Clip);
}

void TileBitmap(TCanvas& Canvas, const TBitmap& Tile, const TRect& Clip) {
  if (Tile.Width() <= 0 || Tile.Height() <= 0 || Clip.Empty()) return;
  if (Tile.Width() < SmallestTile || Tile.Height() < SmallestTile)
    TileAligned(Canvas, *Repeated(Tile), Clip);
  else
    TileAligned(Canvas, Tile, Clip);
}

}  // namespace vellora
