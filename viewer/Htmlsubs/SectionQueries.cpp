// The questions the viewer asks of a text section: the link under a point, the caret for a
// click, the position of a found string, where a position is drawn, and the selected text.
// They replay the lines of the last layout, and the left ends (DrawX) where the last painting
// put them, so they answer for what is on the screen.

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/Canvas.h"
#include "platform/TextBreaks.h"
#include "platform/Unicode.h"
#include "platform/Win1252.h"
#include "viewer/HTMLUn2/ClipBuffer.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"
#include "viewer/Htmlsubs/VisualLine.h"

namespace vellora {
namespace {

// The caller's link buffer holds this many characters.
constexpr size_t MaxURL = 255;
// A line copied from its start gets one Indent for every IndentStep pixels of its X, so list
// levels and centred lines come out indented.
constexpr int IndentStep = 35;
constexpr std::string_view Indent = "   ";

int Height(const LineRec& Line) {
  return Line.SpaceAbove + Line.TextHeight + Line.SpaceBelow;
}

// The line that Y (from the section's top) falls in, with the height of the lines above it;
// nullptr below the text.
const LineRec* LineAtY(const TSection& S, int Y, int& HeightAbove) {
  HeightAbove = 0;
  for (const LineRec& Line : S.Lines) {
    if (Y < HeightAbove + Height(Line)) return &Line;
    HeightAbove += Height(Line);
  }
  return nullptr;
}

// A section's character at Q as Unicode.
char32_t CharAt(const TSection& S, int Q) {
  return S.Wide ? S.Unit(Q) : Win1252ToUnicode(static_cast<uint8_t>(S.Unit(Q)));
}

// The UTF-16 unit at Q of the Count that At gives, case-folded; a surrogate is folded as a
// part of the character its pair makes (the folding of such a character stays beyond the
// Basic Multilingual Plane, a pair still).
template <class TAt>
char32_t FoldedAt(TAt At, int32_t Count, int32_t Q) {
  const char32_t C = At(Q);
  if (C < 0xD800 || C > 0xDFFF) return FoldCase(C);
  const bool Lead = C < 0xDC00;
  const int32_t Other = Lead ? Q + 1 : Q - 1;
  if (Other < 0 || Other >= Count) return C;
  const char16_t Pair[2] = {static_cast<char16_t>(Lead ? C : At(Other)),
                            static_cast<char16_t>(Lead ? At(Other) : C)};
  int End = 0;
  const char32_t Folded = FoldCase(NextCodePoint(Pair, 2, End));
  if (End != 2 || Folded < 0x10000) return C;  // not a pair
  return Lead ? 0xD7C0 + (Folded >> 10) : 0xDC00 | (Folded & 0x3FF);
}

// The text looked for, in UTF-16, case-folded unless MatchCase.
std::u16string FindKey(const std::string& ToFind, bool MatchCase) {
  // ToFind is the viewer's zero-terminated search text.
  const std::u16string Text = Utf8ToUtf16(ToFind.c_str());
  if (MatchCase) return Text;
  std::u16string Key(Text.size(), 0);
  const auto Count = static_cast<int32_t>(Text.size());
  for (int32_t Q = 0; Q < Count; ++Q)
    Key[static_cast<size_t>(Q)] = static_cast<char16_t>(
        FoldedAt([&Text](int32_t I) { return Text[static_cast<size_t>(I)]; }, Count, Q));
  return Key;
}

// Where Key first occurs at or after From in the Count characters that At gives, ignoring
// case by Unicode's case folding unless MatchCase; -1 when nowhere.
template <class TAt>
int32_t FindKeyIn(TAt At, int32_t Count, int32_t From, const std::u16string& Key, bool MatchCase) {
  const auto Len = static_cast<int32_t>(Key.size());
  for (int32_t Q = From; Q + Len <= Count; ++Q) {
    int32_t K = 0;
    while (K < Len) {
      const char32_t C = MatchCase ? At(Q + K) : FoldedAt(At, Count, Q + K);
      if (C != Key[static_cast<size_t>(K)]) break;
      ++K;
    }
    if (K == Len) return Q;
  }
  return -1;
}

}  // namespace

int TSection::CountUpTo(TCanvas& Canvas, int W, int P, int N) const {
  P = std::clamp(P, 0, TextLen);
  N = std::clamp(N, 0, TextLen - P);
  int Used = 0;
  int Count = 0;
  while (Count < N) {
    const int At = P + Count;
    if (const TImageBox* Image = Images().FindImage(At)) {
      if (!Image->Floats()) Used += Image->BoxWidth;
      if (Used > W) break;
      ++Count;
    } else if (const TControlBox* Control = Controls().FindFormControl(At)) {
      Used += Control->Width();
      if (Used > W) break;
      ++Count;
    } else {
      const TFontObj& Mark = *FontMarks.MarkAt(At);
      const int Max = std::min({FontMarks.RunLength(At, TextLen), Images().DistanceToNext(At),
                                Controls().DistanceToNext(At), N - Count});
      int Width = 0;
      const int Lo = FitInRun(Canvas, Mark, RunAt(At), Max, W - Used, Width);
      Count += Lo;
      if (Lo < Max) break;
      Used += Width;
    }
  }
  return Count;
}

bool TSection::LinkAt(TCanvas& Canvas, int X, int Y, std::string& URL) {
  TImageHit Hit;
  if (Images().HitTest(X, TopY + Y, Hit)) {
    const TFontObj& Mark = *FontMarks.MarkAt(Hit.TextPos);
    if (const std::string* Link = FontMarks.LinkOf(Mark)) {
      URL = *Link;
      // A server-side map hands the point on to the target.
      if (Hit.IsMap) URL += '?' + std::to_string(Hit.OffsetX) + ',' + std::to_string(Hit.OffsetY);
      URL.resize(std::min(URL.size(), MaxURL));
      return true;
    }
  }
  int HeightAbove = 0;
  const LineRec* Line = LineAtY(*this, Y, HeightAbove);
  if (!Line || X < Line->DrawX) return false;
  int At = 0;
  if (ShownReordered(*this, *Line)) {
    // The pieces end where the fonts, and so the links, change.
    const std::vector<TLinePiece> Pieces = VisualPieces(Canvas, *this, *Line);
    const TLinePiece* Piece = PieceAt(Pieces, X - Line->DrawX);
    if (!Piece || X - Line->DrawX >= Piece->X + Piece->Width) return false;
    At = Piece->P;
  } else {
    const int N = CountUpTo(Canvas, X - Line->DrawX, Line->Start, Line->Count);
    if (N >= Line->Count) return false;  // past the end of the line
    At = Line->Start + N;
  }
  const TFontObj& Mark = *FontMarks.MarkAt(At);
  const std::string* Link = FontMarks.LinkOf(Mark);
  if (!Link) return false;
  URL = Link->substr(0, MaxURL);
  return true;
}

// Offset counts from the characters' left end, or their right end when shown right to left.
int TSection::CaretIn(TCanvas& Canvas, int P, int N, int Offset, int& Distance) const {
  int K = CountUpTo(Canvas, Offset, P, N);
  // In UTF-16 text the caret stands between grapheme clusters, never inside one.
  const char16_t* Units = Wide ? RunAt(0).Wide : nullptr;
  if (Units) K = GraphemeStart(Units, TextLen, P + K) - P;
  Distance = TextWidth(Canvas, P, K, false);
  if (K < N) {
    // Past the middle of the next character the caret goes after it.
    const int Next = Units ? std::min(NextGraphemeBoundary(Units, TextLen, P + K) - P, N) : K + 1;
    const int Wc = TextWidth(Canvas, P + K, Next - K, false);
    if (Distance + Wc / 2 < Offset) {
      K = Next;
      Distance += Wc;
    }
  }
  return P + K;
}

int32_t TSection::CaretAt(TCanvas& Canvas, int X, int Y, int& CaretX, int& CaretY, int& CaretHeight,
                          TCell*& /*InCell*/) {
  int HeightAbove = 0;
  const LineRec* Line = LineAtY(*this, Y, HeightAbove);
  if (!Line) return -1;
  CaretHeight = Line->TextHeight;
  CaretY = HeightAbove + Line->SpaceAbove;
  if (X < Line->DrawX) return -1;
  const int Offset = X - Line->DrawX;
  int Distance = 0;
  if (!ShownReordered(*this, *Line)) {
    const int Q = CaretIn(Canvas, Line->Start, Line->Count, Offset, Distance);
    CaretX = Line->DrawX + Distance;
    return FirstPos + Q;  // the lines above hold the characters before Start
  }
  const std::vector<TLinePiece> Pieces = VisualPieces(Canvas, *this, *Line);
  const TLinePiece& Piece = *PieceAt(Pieces, Offset);  // a line holds a character at least
  const int Right = Piece.X + Piece.Width;
  const int Q = CaretIn(Canvas, Piece.P, Piece.N,
                        Piece.RightToLeft ? Right - Offset : Offset - Piece.X, Distance);
  CaretX = Line->DrawX + (Piece.RightToLeft ? Right - Distance : Piece.X + Distance);
  return FirstPos + Q;
}

int32_t TSection::FindText(int32_t From, const std::string& ToFind, bool MatchCase) {
  const std::u16string Key = FindKey(ToFind, MatchCase);
  if (TextLen == 0 || Key.empty() || From >= FirstPos + TextLen) return -1;
  const int32_t B = From < FirstPos ? 0 : From - FirstPos;
  const int32_t Found =
      FindKeyIn([this](int32_t Q) { return CharAt(*this, Q); }, TextLen, B, Key, MatchCase);
  return Found < 0 ? -1 : FirstPos + Found;
}

int32_t TSection::FindAcross(const TSection& Next, int32_t From, const std::string& ToFind,
                             bool MatchCase) const {
  const std::u16string Key = FindKey(ToFind, MatchCase);
  if (Key.size() < 2 || From >= FirstPos + TextLen) return -1;
  // A match that begins here and ends in Next begins among the last Key.size() - 1
  // characters and ends among Next's first Key.size() - 1.
  const int32_t Reach = static_cast<int32_t>(Key.size()) - 1;
  const int32_t Start = std::max({TextLen - Reach, From - FirstPos, int32_t{0}});
  const int32_t Here = TextLen - Start;
  const auto SeamAt = [&](int32_t Q) {
    return Q < Here ? CharAt(*this, Start + Q) : CharAt(Next, Q - Here);
  };
  const int32_t Found = FindKeyIn(SeamAt, Here + std::min(Reach, Next.TextLen), 0, Key, MatchCase);
  return Found < 0 ? -1 : FirstPos + Start + Found;
}

// A character shown right to left begins at its right edge.
int TSection::PointInLine(TCanvas& Canvas, const LineRec& Line, int Q) const {
  if (!ShownReordered(*this, Line)) return TextWidth(Canvas, Line.Start, Q - Line.Start, false);
  for (const TLinePiece& Piece : VisualPieces(Canvas, *this, Line))
    if (Q >= Piece.P && Q < Piece.P + Piece.N) {
      const int Before = TextWidth(Canvas, Piece.P, Q - Piece.P, false);
      return Piece.RightToLeft ? Piece.X + Piece.Width - Before : Piece.X + Before;
    }
  return 0;
}

bool TSection::CaretPoint(TCanvas& Canvas, int32_t Pos, int& X, int& Y) {
  if (TextLen == 0 || Pos >= FirstPos + TextLen) return false;
  int Top = TopY;
  int32_t R = Pos - FirstPos;
  for (const LineRec& Line : Lines) {
    if (R < Line.Count) {
      const int Q = Line.Start + static_cast<int>(std::max<int32_t>(R, 0));
      X = Line.X + PointInLine(Canvas, Line, Q);
      Y = Top;
      return true;
    }
    Top += Height(Line);
    R -= Line.Count;
  }
  return false;
}

void TSection::CopySelection() {
  if (!MasterList || !MasterList->ClipBuf) return;
  ClipBuffer& Clip = *MasterList->ClipBuf;
  const int32_t S = MasterList->SelStart - FirstPos;
  const int32_t E = MasterList->SelEnd - FirstPos;
  if (E <= S) return;
  // Copied from before its start, a continuation's first line goes on in the full section's
  // last line, which the clip buffer has just ended.
  const LineRec* Joined = Continues != ctNone && S < 0 && !Lines.empty() ? &Lines.front() : nullptr;
  for (const LineRec& Line : Lines) {
    const int32_t P = Line.Start;
    const int32_t N = Line.Count;
    // A line that ends where the selection starts copies as an empty line: the selection
    // begins with its line end.
    if (P >= E || P + N < S) continue;
    const int32_t First = std::max<int32_t>(S - P, 0);
    const int32_t Last = std::min(N, E - P);
    if (&Line == Joined)
      Clip.JoinLine();
    else if (First == 0)
      for (int I = 0; I < Line.X / IndentStep; ++I)
        Clip.AddText(Indent.data(), static_cast<int>(Indent.size()));
    const TTextRun Run = RunAt(P + First);
    if (Run.Wide)
      Clip.AddTextLine(Run.Wide, static_cast<int>(Last - First));
    else
      Clip.AddTextLine(Run.Narrow, static_cast<int>(Last - First));
  }
}

}  // namespace vellora
