/*
 * Checks how the indent manager narrows the text column. Floats and list levels leave records,
 * each with a boundary and a range of rows, and LeftAt and RightAt answer from the records in
 * force at a given Y. The first tests work through small layouts by hand, with a 5-pixel gap
 * beside a float and 35 pixels for a list level. The last one puts the manager and PlainIndents, a
 * slow model of the same rules, through the same random operations and compares their answers
 * after each step. Clear empties the records, while Reset sets the edges and zeroes the level but
 * keeps them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "viewer/Htmlsubs/IndentManager.h"

namespace vellora {
namespace {

// FloatX starts at -1, which no placement in these tests yields, so a test can tell whether
// PlaceFloat has touched the box.
TImageBox Image(int Align, int W, int H) {
  TImageBox Box;
  Box.ImageAlign = Align;
  Box.BoxWidth = W;
  Box.BoxHeight = H;
  Box.FloatX = -1;
  return Box;
}

// A manager as the container's layout prepares it, for a 600-pixel column.
IndentManager LaidOut() {
  IndentManager M;
  M.Clear();
  M.Reset(0, 600);
  M.Width = 600;
  return M;
}

// LevelFloatBottom is one row past the lowest float that counts, so without floats it gives 0 + 1,
// where FloatBottom gives 0.
TEST(IndentManager, EmptyManagerGivesTheEdges) {
  IndentManager M;
  M.Reset(20, 620);
  EXPECT_EQ(M.LeftAt(0), 20);
  EXPECT_EQ(M.RightAt(0), 620);
  EXPECT_EQ(M.FloatBottom(), 0);
  EXPECT_EQ(M.ClearLevels().Left, 0);
  EXPECT_EQ(M.ClearLevels().Right, 0);
  EXPECT_EQ(M.LevelFloatBottom(), 1);
}

// The boundary becomes 0 + 100 + 5 = 105 and holds from row 10 to row 10 + 50 = 60 inclusive, so
// text that clears the float starts at 61.
TEST(IndentManager, LeftFloatPushesTheBoundaryForItsHeightInclusive) {
  IndentManager M = LaidOut();
  TImageBox Left = Image(ImageAlignLeft, 100, 50);
  M.PlaceFloat(10, &Left);
  EXPECT_EQ(Left.FloatX, 0);
  EXPECT_EQ(M.LeftAt(9), 0);
  EXPECT_EQ(M.LeftAt(10), 105);
  EXPECT_EQ(M.LeftAt(60), 105);
  EXPECT_EQ(M.LeftAt(61), 0);
  EXPECT_EQ(M.RightAt(10), 600);
  EXPECT_EQ(M.FloatBottom(), 60);
  EXPECT_EQ(M.ClearLevels().Left, 61);
  EXPECT_EQ(M.ClearLevels().Right, 0);

  // Painting moves the edges; the record made during layout follows them.
  M.Reset(20, 620);
  // Records are relative to the edge, so the boundary is now 20 + 105 = 125. FloatX is relative
  // too: the picture's place is LeftEdge plus FloatX.
  EXPECT_EQ(M.LeftAt(10), 125);
  EXPECT_EQ(M.LeftEdge + Left.FloatX, 20);
}

TEST(IndentManager, RightFloatSitsAgainstTheRightBoundary) {
  IndentManager M = LaidOut();
  TImageBox Right = Image(ImageAlignRight, 100, 50);
  M.PlaceFloat(10, &Right);
  EXPECT_EQ(Right.FloatX, 500);
  EXPECT_EQ(M.RightAt(10), 495);
  EXPECT_EQ(M.RightAt(61), 600);
  EXPECT_EQ(M.LeftAt(10), 0);
  EXPECT_EQ(M.ClearLevels().Left, 0);
  EXPECT_EQ(M.ClearLevels().Right, 61);

  // The first float left the boundary at 600 - 100 - 5 = 495. This one starts at 495 - 40 = 455,
  // moves the boundary to 450 and lasts to row 90.
  TImageBox Second = Image(ImageAlignRight, 40, 80);
  M.PlaceFloat(10, &Second);
  EXPECT_EQ(Second.FloatX, 455);  // against the first one's gap
  EXPECT_EQ(M.RightAt(10), 450);
  EXPECT_EQ(M.RightAt(70), 450);  // stays where it was placed when the first one ends
  EXPECT_EQ(M.FloatBottom(), 90);
  EXPECT_EQ(M.ClearLevels().Right, 91);
}

// The second float starts at the first one's boundary, 105, and pushes it to 105 + 30 + 5 = 140.
// From row 31 the largest boundary still in force is 105 again.
TEST(IndentManager, SecondFloatAtTheSameYStacksBesideTheFirst) {
  IndentManager M = LaidOut();
  TImageBox First = Image(ImageAlignLeft, 100, 50);
  TImageBox Second = Image(ImageAlignLeft, 30, 20);
  M.PlaceFloat(10, &First);
  M.PlaceFloat(10, &Second);
  EXPECT_EQ(Second.FloatX, 105);
  EXPECT_EQ(M.LeftAt(10), 140);
  EXPECT_EQ(M.LeftAt(31), 105);  // the narrower one ends first
}

TEST(IndentManager, PlaceFloatIgnoresMissingAndInlineImages) {
  IndentManager M = LaidOut();
  M.PlaceFloat(10, nullptr);
  for (int Align : {ImageAlignTop, ImageAlignMiddle, ImageAlignBottom, 7}) {
    TImageBox Inline = Image(Align, 100, 50);
    M.PlaceFloat(10, &Inline);
    EXPECT_EQ(Inline.FloatX, -1);
  }
  EXPECT_TRUE(M.LeftRecs.empty());
  EXPECT_TRUE(M.RightRecs.empty());
}

TEST(IndentManager, ListLevelsOpenAndClose) {
  IndentManager M = LaidOut();
  // Going from 0 to 2 adds a record for each level, the second starting from the first: 35, then
  // 35 + 35 = 70.
  M.SetLevel(100, 2);
  EXPECT_EQ(M.Level, 2);
  EXPECT_EQ(M.LeftAt(100), 70);
  EXPECT_EQ(M.LeftAt(99), 0);
  EXPECT_EQ(M.LeftAt(5000000), 70);  // open-ended
  EXPECT_EQ(M.FloatBottom(), 0);     // open levels are not floats

  // Level 2 now ends at row 199, which leaves level 1's 35 in force from row 200.
  M.SetLevel(200, 1);
  EXPECT_EQ(M.Level, 1);
  EXPECT_EQ(M.LeftAt(200), 35);
  EXPECT_EQ(M.LeftAt(199), 70);

  // A closed level counts as a float that ended just above.
  EXPECT_EQ(M.FloatBottom(), 199);
  EXPECT_EQ(M.ClearLevels().Left, 200);

  M.SetLevel(300, 1);  // the same level: nothing changes
  EXPECT_EQ(M.LeftRecs.size(), 2u);
  M.SetLevel(300, 0);
  EXPECT_EQ(M.LeftAt(300), 0);
  EXPECT_EQ(M.Level, 0);
}

// Level 1 starts from the float's 105 and gives 140, level 2 gives 175. Both keep these values
// after the float ends at row 50.
TEST(IndentManager, ListLevelIndentsFromTheFloatInForce) {
  IndentManager M = LaidOut();
  TImageBox Left = Image(ImageAlignLeft, 100, 50);
  M.PlaceFloat(0, &Left);
  M.SetLevel(20, 2);
  EXPECT_EQ(M.LeftAt(20), 175);
  EXPECT_EQ(M.LeftAt(51), 175);  // the level outlasts the float

  // A float inside the open level pushes on from the level's boundary.
  TImageBox Inner = Image(ImageAlignLeft, 20, 100);
  M.PlaceFloat(60, &Inner);
  EXPECT_EQ(Inner.FloatX, 175);
  EXPECT_EQ(M.LeftAt(60), 200);
}

// A float counts only if its boundary lies beyond the level's own. 105 is not past 140, but 140 +
// 20 + 5 = 165 is, and that float's last row is 60.
TEST(IndentManager, LevelFloatBottomCountsOnlyFloatsRightOfTheLevel) {
  IndentManager M = LaidOut();
  TImageBox Outside = Image(ImageAlignLeft, 100, 300);
  M.PlaceFloat(0, &Outside);  // boundary 105, before the list
  M.SetLevel(10, 1);          // level boundary 140
  EXPECT_EQ(M.LevelFloatBottom(), 1);

  TImageBox Inside = Image(ImageAlignLeft, 20, 40);
  M.PlaceFloat(20, &Inside);  // boundary 165, inside the level
  EXPECT_EQ(M.LevelFloatBottom(), 61);
}

TEST(IndentManager, ClearDropsRecordsAndResetKeepsThem) {
  IndentManager M = LaidOut();
  TImageBox Left = Image(ImageAlignLeft, 100, 50);
  M.PlaceFloat(10, &Left);
  M.SetLevel(10, 1);
  // Reset zeroes Level, yet the level's open record stays in force and still gives 105 + 35 = 140.
  M.Reset(0, 600);
  EXPECT_EQ(M.Level, 0);
  EXPECT_EQ(M.LeftAt(10), 140);
  M.Clear();
  EXPECT_EQ(M.LeftAt(10), 0);
  EXPECT_EQ(M.FloatBottom(), 0);
}

// The rules read literally: every query scans every record. The manager's index must give the
// same answers for any sequence of operations, layout-like (Y growing) or not.
struct PlainIndents {
  // Right boundaries are stored as zero or negative offsets from the right edge, which is why
  // RightAt takes the minimum.
  std::vector<IndentRec> Left, Right;
  int Level = 0;
  int LeftAt(int Y) const {
    int X = 0;
    for (const auto& R : Left)
      if (R.Top <= Y && Y <= R.Bottom) X = std::max(X, R.X);
    return X;
  }
  int RightAt(int Y) const {
    int X = 0;
    for (const auto& R : Right)
      if (R.Top <= Y && Y <= R.Bottom) X = std::min(X, R.X);
    return X;
  }
  // Gives the first row below the floats, or 0 without any. Open levels are skipped by their
  // nonzero Level; closed ones count, because SetLevel turns them into level 0.
  int BelowFloats(const std::vector<IndentRec>& Recs) const {
    int B = 0;
    for (const auto& R : Recs)
      if (R.Level == 0) B = std::max(B, R.Bottom + 1);
    return B;
  }
  int FloatBottom() const {
    int B = 0;
    for (const auto* Recs : {&Left, &Right})
      for (const auto& R : *Recs)
        if (R.Level == 0) B = std::max(B, R.Bottom);
    return B;
  }
  int LevelFloatBottom() const {
    // The last record of the current level sets the reference. At level 0 that is the latest float
    // or closed level, as those carry 0 as well.
    int A = 0;
    for (const auto& R : Left)
      if (R.Level == Level) A = R.X;
    int B = 0;
    for (const auto& R : Left)
      if (R.X > A) B = std::max(B, R.Bottom);
    return B + 1;
  }
  void SetLevel(int Y, int NewLevel) {
    if (NewLevel > Level) {
      for (int I = Level + 1; I <= NewLevel; ++I) Left.push_back({LeftAt(Y) + 35, Y, 9999999, I});
    } else if (NewLevel < Level) {
      // Closing keeps the boundary and the top row. A level opened and closed at the same Y gets a
      // bottom above its top, so it never holds at any row but still counts as a float.
      for (auto& R : Left)
        if (R.Level > NewLevel) R = {R.X, R.Top, Y - 1, 0};
    }
    Level = NewLevel;
  }
};

TEST(IndentManager, IndexAnswersAsAPlainScanOfEveryRecord) {
  // The fixed seed lets a failing round and step be reproduced.
  std::mt19937 Random(7);
  for (int Round = 0; Round < 200; ++Round) {
    IndentManager M = LaidOut();
    PlainIndents P;
    int Y = 0;
    for (int Step = 0; Step < 300; ++Step) {
      // Mostly growing, as layout asks; now and then back up, as painting does.
      Y = Random() % 10 == 0 ? static_cast<int>(Random() % (Y + 1)) : Y + static_cast<int>(Random() % 30);
      switch (Random() % 4) {
        case 0: {
          TImageBox I = Image(Random() % 2 ? ImageAlignLeft : ImageAlignRight,
                              static_cast<int>(Random() % 80), static_cast<int>(Random() % 120));
          // Read before the new record is added, since the float is placed against the boundary
          // that was in force until then.
          const int Before = I.ImageAlign == ImageAlignLeft ? P.LeftAt(Y) : P.RightAt(Y);
          M.PlaceFloat(Y, &I);
          if (I.ImageAlign == ImageAlignLeft)
            P.Left.push_back({Before + I.BoxWidth + 5, Y, Y + I.BoxHeight, 0});
          else
            P.Right.push_back({Before - I.BoxWidth - 5, Y, Y + I.BoxHeight, 0});
          break;
        }
        case 1: {
          const int NewLevel = static_cast<int>(Random() % 5);
          M.SetLevel(Y, NewLevel);
          P.SetLevel(Y, NewLevel);
          break;
        }
        default:
          break;
      }
      ASSERT_EQ(M.LeftAt(Y), P.LeftAt(Y)) << "round " << Round << " step " << Step;
      // The model's offsets count from the right edge, so 600 turns them into positions in the
      // column.
      ASSERT_EQ(M.RightAt(Y), P.RightAt(Y) + 600);
      ASSERT_EQ(M.FloatBottom(), P.FloatBottom());
      ASSERT_EQ(M.ClearLevels().Left, P.BelowFloats(P.Left));
      ASSERT_EQ(M.ClearLevels().Right, P.BelowFloats(P.Right));
      ASSERT_EQ(M.LevelFloatBottom(), P.LevelFloatBottom());
    }
  }
}

}  // namespace
}  // namespace vellora
