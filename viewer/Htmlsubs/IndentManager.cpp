#include "viewer/Htmlsubs/IndentManager.h"

#include <algorithm>

namespace vellora {
namespace {

bool Applies(const IndentRec& Rec, int Y) {
  return Rec.Top <= Y && Y <= Rec.Bottom;
}

// One more than the largest Bottom of the floating images among Recs, or 0.
int BelowFloats(const std::vector<IndentRec>& Recs) {
  int Result = 0;
  for (const IndentRec& Rec : Recs)
    if (Rec.Level == 0) Result = std::max(Result, Rec.Bottom + 1);
  return Result;
}

}  // namespace

void IndentManager::Clear() {
  LeftRecs.clear();
  RightRecs.clear();
}

void IndentManager::Reset(int ALeftEdge, int ARightEdge) {
  LeftEdge = ALeftEdge;
  RightEdge = ARightEdge;
  Level = 0;
}

int IndentManager::LeftAt(int Y) const {
  int X = 0;
  for (const IndentRec& Rec : LeftRecs)
    if (Applies(Rec, Y)) X = std::max(X, Rec.X);
  return X + LeftEdge;
}

int IndentManager::RightAt(int Y) const {
  int X = 0;
  for (const IndentRec& Rec : RightRecs)
    if (Applies(Rec, Y)) X = std::min(X, Rec.X);
  return X + RightEdge;
}

void IndentManager::PlaceFloat(int Y, TImageBox* Image) {
  if (!Image) return;
  const int W = Image->BoxWidth;
  const int Bottom = Y + Image->BoxHeight;
  if (Image->ImageAlign == ImageAlignLeft) {
    Image->FloatX = LeftAt(Y) - LeftEdge;
    LeftRecs.push_back({Image->FloatX + W + FloatGap, Y, Bottom, 0});
  } else if (Image->ImageAlign == ImageAlignRight) {
    const int X = RightAt(Y) - RightEdge - W - FloatGap;
    RightRecs.push_back({X, Y, Bottom, 0});
    Image->FloatX = X + RightEdge + FloatGap;
  }
}

int IndentManager::FloatBottom() const {
  int Result = 0;
  for (const auto* Recs : {&LeftRecs, &RightRecs})
    for (const IndentRec& Rec : *Recs)
      if (Rec.Level == 0) Result = std::max(Result, Rec.Bottom);
  return Result;
}

ClearLevelsResult IndentManager::ClearLevels() const {
  return {BelowFloats(LeftRecs), BelowFloats(RightRecs)};
}

int IndentManager::LevelFloatBottom() const {
  int LevelX = 0;
  for (const IndentRec& Rec : LeftRecs)
    if (Rec.Level == Level) LevelX = Rec.X;
  int Bottom = 0;
  for (const IndentRec& Rec : LeftRecs)
    if (Rec.X > LevelX) Bottom = std::max(Bottom, Rec.Bottom);
  return Bottom + 1;
}

void IndentManager::SetLevel(int Y, int NewLevel) {
  if (NewLevel > Level) {
    // Each new record is the innermost boundary at Y, so the next level builds on it; taking
    // the boundary once keeps a deep nesting linear.
    int X = LeftAt(Y) - LeftEdge;
    for (int I = Level + 1; I <= NewLevel; ++I) {
      X += ListLevelIndent;
      LeftRecs.push_back({X, Y, OpenLevelBottom, I});
    }
    Level = NewLevel;
  } else if (NewLevel < Level && Level >= 1) {
    for (IndentRec& Rec : LeftRecs) {
      if (Rec.Level > NewLevel) {
        Rec.Level = 0;
        Rec.Bottom = Y - 1;
      }
    }
    Level = NewLevel;
  }
}

}  // namespace vellora
