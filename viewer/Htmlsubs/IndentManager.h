#pragma once
// IndentManager: where the left and right boundaries of a container's text column lie at any Y.
//
// Floating images push a boundary in for their height, and each open list level pushes the left
// boundary in by ListLevelIndent. The container's layout clears the manager and sections fill it
// as they are laid out top to bottom; painting then only reads it, with the edges moved to the
// paint position. Left records hold offsets from LeftEdge and right records offsets from
// RightEdge, so records made during layout (edges 0 and Width) still give the right boundaries
// when painting moves the edges. The records stay until the next layout.
//
// Layout asks at Y values that only grow, so the manager keeps an index beside the records:
// the records that can still apply (a record whose Bottom lies above the Y asked for never
// applies again), the open list levels, and the bottoms of the rest by X. Queries during
// layout then cost the number of records in force, not all records ever made; a document of
// thousands of lists or floats lays out in linear time. A question at a smaller Y (painting)
// reads all records.

#include <climits>
#include <map>
#include <vector>

#include "viewer/Htmlsubs/ImageBox.h"

namespace vellora {

constexpr int ListLevelIndent = 35;
// Gap between a floating image and the text beside it.
constexpr int FloatGap = 5;
// Bottom of a list-level record that no lower level has closed yet.
constexpr int OpenLevelBottom = 9999999;

struct IndentRec {
  // Left record: the boundary's offset from LeftEdge. Right record: its offset from RightEdge
  // (zero or negative).
  int X = 0;
  int Top = 0;
  int Bottom = 0;  // inclusive
  // 0 for a floating image (or a closed list level), else the open list level it belongs to.
  int Level = 0;
};

// The first Y below every Level 0 record (floats and closed list levels) on each side; 0 for a
// side without any.
struct ClearLevelsResult {
  int Left = 0;
  int Right = 0;
};

class IndentManager {
 public:
  int Width = 0;      // set by the container's layout
  int ClipWidth = 0;  // set by the container's paint
  // In the order added; read-only outside the manager (the operations keep the index).
  std::vector<IndentRec> LeftRecs;
  std::vector<IndentRec> RightRecs;
  int Level = 0;  // list level currently open
  int LeftEdge = 0;
  int RightEdge = 0;

  // Drops every record of both sides.
  void Clear();
  // Moves the edges and sets Level to 0; the records stay as they are.
  void Reset(int ALeftEdge, int ARightEdge);

  int LeftAt(int Y) const;
  int RightAt(int Y) const;

  // Floats Image (ImageAlignLeft or ImageAlignRight) with its top at Y against the boundary in
  // force there, sets its FloatX and records the boundary it makes. Nothing for nullptr or an
  // image that does not float.
  void PlaceFloat(int Y, TImageBox* Image);

  // The largest Bottom of the Level 0 records (floats and closed list levels) of both sides,
  // or 0.
  int FloatBottom() const;
  ClearLevelsResult ClearLevels() const;
  // The first Y below the left floats that began inside the current list level (those whose
  // boundary lies right of the level's own), or 1 when there are none.
  int LevelFloatBottom() const;

  // Opens list levels up to NewLevel at Y, or closes those above it just above Y.
  void SetLevel(int Y, int NewLevel);
  // Every record and the index DY lower: the state a layout DY lower would have left.
  void Shift(int DY);

 private:
  // The index of one side's records.
  struct TSideIndex {
    std::vector<int> Live;      // records that may apply at SweepY or below
    int SweepY = INT_MIN;       // no record outside Live applies at this Y or any greater one
    int FloatBottom = INT_MIN;  // the largest Bottom of a Level 0 record
  };
  // The boundary at Y: the largest left X or the smallest right X of the records in force.
  int Boundary(const std::vector<IndentRec>& Recs, TSideIndex& Side, int Y, bool IsLeft) const;
  void AddRecord(bool IsLeft, const IndentRec& Rec);

  mutable TSideIndex LeftIndex, RightIndex;
  // Left records gone from LeftIndex.Live: the largest Bottom for each X.
  mutable std::map<int, int> RetiredLeftBottoms;
  std::vector<int> OpenLevels;  // indices of the open list-level records
};

}  // namespace vellora
