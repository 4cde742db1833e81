// The page background on the fixed-metrics canvas: the colour, then the tiles that meet the
// painted rectangle, aligned to the document origin.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/FixedMetricsCanvas.h"
#include "viewer/Htmlsubs/Background.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

using Calls = std::vector<std::string>;

TEST(Background, TilesMeetingTheRectangleAreDrawnFromTheDocumentOrigin) {
  FixedMetricsCanvas Canvas;
  TBitmap Tile(200, 150);
  // A rectangle scrolled down and right, and one reaching left and above the origin.
  TileBitmap(Canvas, Tile, {250, 160, 620, 300});
  EXPECT_EQ(Canvas.Calls(), (Calls{"DrawBitmap 200,150 200x150", "DrawBitmap 400,150 200x150",
                                   "DrawBitmap 600,150 200x150"}));
  Canvas.ClearCalls();
  TileBitmap(Canvas, Tile, {-10, -1, 5, 1});
  EXPECT_EQ(Canvas.Calls(), (Calls{"DrawBitmap -200,-150 200x150", "DrawBitmap 0,-150 200x150",
                                   "DrawBitmap -200,0 200x150", "DrawBitmap 0,0 200x150"}));
}

TEST(Background, ASmallTileIsRepeatedIntoALargerOneFirst) {
  FixedMetricsCanvas Canvas;
  TBitmap Tile(10, 50);
  TileBitmap(Canvas, Tile, {0, 0, 130, 100});
  // 130 x 150: its pixels repeat the small tile's.
  EXPECT_EQ(Canvas.Calls(), Calls{"DrawBitmap 0,0 130x150"});
}

TEST(Background, TheImageShowsOnlyWithImagesOnAndNotWhenPrinting) {
  TSectionList Doc;
  TBitmap Tile(300, 300);
  Doc.BackgroundBitmap = &Tile;
  const std::string Fill = "FillRect 0,0,100,50 brush=$00123456";
  for (bool Shown : {false, true}) {
    for (bool Printing : {false, true}) {
      Doc.ShowImages = Shown;
      Doc.Printing = Printing;
      FixedMetricsCanvas Canvas;
      PaintPageBackground(Canvas, Doc, 0x123456, {0, 0, 100, 50});
      EXPECT_EQ(Canvas.Calls(),
                Shown && !Printing ? (Calls{Fill, "DrawBitmap 0,0 300x300"}) : Calls{Fill});
    }
  }
}

}  // namespace
}  // namespace vellora
