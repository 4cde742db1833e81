/*
 * Cuts a line into pieces that can each be measured and drawn alone, and places them side by side
 * in visual order. VisualPieces takes the line's direction runs, splits each at font, image,
 * control and cut boundaries, then adds up the widths; PieceAt searches that list by offset. No
 * state is kept between calls.
 */
#include "viewer/Htmlsubs/VisualLine.h"

#include <algorithm>

#include "platform/Bidi.h"
#include "platform/Unicode.h"
#include "viewer/Htmlsubs/Section.h"

namespace vellora {

bool ShownReordered(const TSection& S, const LineRec& Line) {
  // Wide is tested first, because a run of byte text has a null Wide pointer.
  return S.Wide && HasRightToLeft(S.RunAt(Line.Start).Wide, Line.Count);
}

std::vector<TLinePiece> VisualPieces(TCanvas& Canvas, const TSection& S, const LineRec& Line,
                                     std::initializer_list<int32_t> Cuts) {
  std::vector<TLinePiece> Pieces;
  for (const TVisualRun& Run : VisualRuns(S.RunAt(Line.Start).Wide, Line.Count, S.RightToLeft)) {
    const size_t First = Pieces.size();
    const int End = Line.Start + Run.Start + Run.Count;
    for (int P = Line.Start + Run.Start; P < End;) {
      TLinePiece Piece{P, 1, 0, 0, Run.RightToLeft};
      if (const TImageBox* Image = S.Images().FindImage(P)) {
        Piece.Width = Image->Floats() ? 0 : Image->BoxWidth;
      } else if (const TControlBox* Control = S.Controls().FindFormControl(P)) {
        Piece.Width = Control->Width();
      } else {
        int FontRun = 0;
        const TFontObj& Mark = *S.FontMarks.MarkAndRun(P, S.TextLen, FontRun);
        Piece.N = std::min(
            {FontRun, S.Images().DistanceToNext(P), S.Controls().DistanceToNext(P), End - P});
        // A cut counts when strictly inside the piece: one at P would make it empty and stall the
        // loop. With P 10, N 8 and cuts 12 and 15, the pieces start at 10, 12 and 15.
        for (const int32_t Cut : Cuts)
          if (Cut > P && Cut < P + Piece.N) Piece.N = static_cast<int>(Cut - P);
        Piece.Width = RunWidth(Canvas, Mark, S.RunAt(P), Piece.N);
      }
      Pieces.push_back(Piece);
      P += Piece.N;
    }
    // A right-to-left run shows its last piece first.
    if (Run.RightToLeft) std::reverse(Pieces.begin() + static_cast<ptrdiff_t>(First), Pieces.end());
  }
  int X = 0;
  for (TLinePiece& Piece : Pieces) {
    Piece.X = X;
    X += Piece.Width;
  }
  return Pieces;
}

const TLinePiece* PieceAt(const std::vector<TLinePiece>& Pieces, int Offset) {
  // Pieces of zero width are passed over: with widths 30, 0 and 12, offset 30 finds the third.
  for (const TLinePiece& Piece : Pieces)
    if (Offset < Piece.X + Piece.Width) return &Piece;
  return Pieces.empty() ? nullptr : &Pieces.back();
}

}  // namespace vellora
