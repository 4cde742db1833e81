/*
 * Answers where the text column begins and ends at a given Y, from boundary records kept for each
 * side. Floats and list levels enter through AddRecord, which also lists them as live; Boundary
 * later drops the ended ones from the live list and, on the left, keeps their bottoms for
 * LevelFloatBottom. The const queries therefore do change the index. Records themselves are erased
 * only by Clear, which is why the positions held in the live lists and in OpenLevels stay valid.
 */
#include "viewer/Htmlsubs/IndentManager.h"

#include <algorithm>

namespace vellora {
namespace {

bool Applies(const IndentRec& Rec, int Y) {
  return Rec.Top <= Y && Y <= Rec.Bottom;
}

}  // namespace

void IndentManager::Clear() {
  LeftRecs.clear();
  RightRecs.clear();
  // Fresh indexes put SweepY back to INT_MIN, so the next layout can start at any Y.
  LeftIndex = {};
  RightIndex = {};
  RetiredLeftBottoms.clear();
  OpenLevels.clear();
}

void IndentManager::Reset(int ALeftEdge, int ARightEdge) {
  LeftEdge = ALeftEdge;
  RightEdge = ARightEdge;
  Level = 0;
}

void IndentManager::AddRecord(bool IsLeft, const IndentRec& Rec) {
  auto& Recs = IsLeft ? LeftRecs : RightRecs;
  TSideIndex& Side = IsLeft ? LeftIndex : RightIndex;
  Side.Live.push_back(static_cast<int>(Recs.size()));
  Recs.push_back(Rec);
  if (Rec.Level == 0) Side.FloatBottom = std::max(Side.FloatBottom, Rec.Bottom);
}

int IndentManager::Boundary(const std::vector<IndentRec>& Recs, TSideIndex& Side, int Y,
                            bool IsLeft) const {
  // Starting from 0, the edge itself, keeps a left boundary from going below LeftEdge and a right
  // one from going above RightEdge.
  int X = 0;
  auto Take = [&](const IndentRec& Rec) {
    if (Applies(Rec, Y)) X = IsLeft ? std::max(X, Rec.X) : std::min(X, Rec.X);
  };
  if (Y < Side.SweepY) {
    for (const IndentRec& Rec : Recs) Take(Rec);
    return X;
  }
  // Retire the records that end above Y (open list levels stay: closing changes them).
  Side.SweepY = Y;
  // The live list is compacted in place: Kept never gets ahead of the entry being read.
  auto Kept = Side.Live.begin();
  for (int I : Side.Live) {
    const IndentRec& Rec = Recs[I];
    if (Rec.Bottom < Y && Rec.Level == 0) {
      if (IsLeft) {
        // try_emplace leaves an existing entry alone, so bottoms 40 and 90 at the same X end up as
        // 90.
        int& Bottom = RetiredLeftBottoms.try_emplace(Rec.X, Rec.Bottom).first->second;
        Bottom = std::max(Bottom, Rec.Bottom);
      }
      continue;
    }
    *Kept++ = I;
    Take(Rec);
  }
  Side.Live.erase(Kept, Side.Live.end());
  return X;
}

int IndentManager::LeftAt(int Y) const {
  return Boundary(LeftRecs, LeftIndex, Y, true) + LeftEdge;
}

int IndentManager::RightAt(int Y) const {
  return Boundary(RightRecs, RightIndex, Y, false) + RightEdge;
}

void IndentManager::PlaceFloat(int Y, TImageBox* Image) {
  if (!Image) return;
  const int W = Image->BoxWidth;
  const int Bottom = Y + Image->BoxHeight;
  if (Image->ImageAlign == ImageAlignLeft) {
    // The boundary is read before the float's own record is added. At boundary 35, an image 100
    // wide gets FloatX 35 and a record at 140.
    Image->FloatX = LeftAt(Y) - LeftEdge;
    AddRecord(true, {Image->FloatX + W + FloatGap, Y, Bottom, 0});
  } else if (Image->ImageAlign == ImageAlignRight) {
    // With RightEdge 500 and no other float, an image 100 wide gives X = -105 and FloatX = 400; a
    // second one beside it gives -210 and 295.
    const int X = RightAt(Y) - RightEdge - W - FloatGap;
    AddRecord(false, {X, Y, Bottom, 0});
    Image->FloatX = X + RightEdge + FloatGap;
  }
}

int IndentManager::FloatBottom() const {
  return std::max({0, LeftIndex.FloatBottom, RightIndex.FloatBottom});
}

ClearLevelsResult IndentManager::ClearLevels() const {
  auto Below = [](const TSideIndex& Side) {
    return Side.FloatBottom == INT_MIN ? 0 : std::max(0, Side.FloatBottom + 1);
  };
  return {Below(LeftIndex), Below(RightIndex)};
}

int IndentManager::LevelFloatBottom() const {
  // The boundary of the current level: the last left record of that level.
  int LevelX = 0;
  if (Level > 0) {
    for (auto It = OpenLevels.rbegin(); It != OpenLevels.rend(); ++It)
      if (LeftRecs[*It].Level == Level) {
        LevelX = LeftRecs[*It].X;
        break;
      }
  } else {
    for (auto It = LeftRecs.rbegin(); It != LeftRecs.rend(); ++It)
      if (It->Level == 0) {
        LevelX = It->X;
        break;
      }
  }
  int Bottom = 0;
  for (int I : LeftIndex.Live)
    if (LeftRecs[I].X > LevelX) Bottom = std::max(Bottom, LeftRecs[I].Bottom);
  // upper_bound skips X values equal to LevelX, matching the strict comparison in the loop over
  // live records.
  for (auto It = RetiredLeftBottoms.upper_bound(LevelX); It != RetiredLeftBottoms.end(); ++It)
    Bottom = std::max(Bottom, It->second);
  return Bottom + 1;
}

void IndentManager::SetLevel(int Y, int NewLevel) {
  if (NewLevel > Level) {
    // Each new record is the innermost boundary at Y, so the next level builds on it; taking
    // the boundary once keeps a deep nesting linear.
    int X = LeftAt(Y) - LeftEdge;
    // Going from level 0 to 2 at boundary 0 adds records at 35 and 70, one for each level passed.
    for (int I = Level + 1; I <= NewLevel; ++I) {
      X += ListLevelIndent;
      OpenLevels.push_back(static_cast<int>(LeftRecs.size()));
      AddRecord(true, {X, Y, OpenLevelBottom, I});
    }
    Level = NewLevel;
  } else if (NewLevel < Level && Level >= 1) {
    auto Kept = OpenLevels.begin();
    for (int I : OpenLevels) {
      IndentRec& Rec = LeftRecs[I];
      if (Rec.Level <= NewLevel) {
        *Kept++ = I;
        continue;
      }
      // From here the record behaves like an ended float and the next sweep can retire it. A level
      // closed at the Y where it opened gets a Bottom above its Top and applies nowhere.
      Rec.Level = 0;
      Rec.Bottom = Y - 1;
      LeftIndex.FloatBottom = std::max(LeftIndex.FloatBottom, Rec.Bottom);
    }
    OpenLevels.erase(Kept, OpenLevels.end());
    Level = NewLevel;
  }
}

void IndentManager::Shift(int DY) {
  for (auto* Recs : {&LeftRecs, &RightRecs})
    for (IndentRec& Rec : *Recs) {
      Rec.Top += DY;
      // The open-level value must stay exact, or a later Shift would no longer recognise it.
      if (Rec.Bottom != OpenLevelBottom) Rec.Bottom += DY;
    }
  for (TSideIndex* Side : {&LeftIndex, &RightIndex}) {
    // INT_MIN means that nothing is recorded yet; adding a negative DY to it would overflow.
    if (Side->SweepY != INT_MIN) Side->SweepY += DY;
    if (Side->FloatBottom != INT_MIN) Side->FloatBottom += DY;
  }
  for (auto& Retired : RetiredLeftBottoms) Retired.second += DY;
}

}  // namespace vellora
