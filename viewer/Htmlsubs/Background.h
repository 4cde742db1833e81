#pragma once
// The page behind a document: its colour, and over it, while images are shown and not when
// printing, its background image tiled from the document origin so that the tiles scroll with
// the text.

#include "platform/Color.h"
#include "platform/Geometry.h"

namespace vellora {

class TBitmap;
class TCanvas;
class TSectionList;

// The background image the page shows now, or nullptr.
const TBitmap* ShownBackground(const TSectionList& Master);

// Whether the page is exactly white with no background image shown: there a white highlight
// of the etched rules and frames would vanish, and grey is drawn instead.
bool IsPlainWhitePage(const TSectionList& Master);

// Fills Clip, in document coordinates, with Color and tiles Master's shown background image
// over it; only the tiles that meet Clip are drawn.
void PaintPageBackground(TCanvas& Canvas, const TSectionList& Master, TColor Color,
                         const TRect& Clip);

// Tiles Tile over Clip, the tiles aligned to (0, 0). A tile with no pixels draws nothing.
void TileBitmap(TCanvas& Canvas, const TBitmap& Tile, const TRect& Clip);

}  // namespace vellora
