#pragma once
// A line holding right-to-left text is shown in the order the bidirectional algorithm gives
// its characters: its pieces (text of one font, one direction and one selection state, an
// image, a control) left to right. A line without such text is shown in logical order, and
// painting and the queries walk it as they always did.

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vellora {

class TCanvas;
class TSection;
struct LineRec;

struct TLinePiece {
  int P = 0;                 // its first position, within the section
  int N = 0;                 // positions it holds
  int X = 0;                 // its left end, from the line's
  int Width = 0;             // a floating image takes none
  bool RightToLeft = false;  // its characters are shown from its last to its first
};

// Whether Line is shown reordered: a UTF-16 section's line with right-to-left characters.
bool ShownReordered(const TSection& S, const LineRec& Line);
// Line's pieces as shown, left to right; a piece also ends at each position in Cuts.
std::vector<TLinePiece> VisualPieces(TCanvas& Canvas, const TSection& S, const LineRec& Line,
                                     std::initializer_list<int32_t> Cuts = {});
// The piece shown at Offset from the line's left end: the rightmost one beyond the line's
// end; nullptr for a line without pieces.
const TLinePiece* PieceAt(const std::vector<TLinePiece>& Pieces, int Offset);

}  // namespace vellora
