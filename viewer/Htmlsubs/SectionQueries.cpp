// The questions the viewer asks of a text section: the link under a point, the caret for a
// click, the position of a found string, where a position is drawn, and the selected text.
// They replay the lines of the last layout, and the left ends (DrawX) where the last painting
// put them, so they answer for what is on the screen.

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/Canvas.h"
#include "viewer/HTMLUn2/ClipBuffer.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"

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

char AsciiLower(char C) {
  return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

// Where Wanted first occurs in Hay at or after From, ignoring ASCII case unless MatchCase.
size_t Find(std::string_view Hay, std::string_view Wanted, size_t From, bool MatchCase) {
  if (MatchCase) return Hay.find(Wanted, From);
  const auto It =
      std::search(Hay.begin() + static_cast<std::ptrdiff_t>(From), Hay.end(), Wanted.begin(),
                  Wanted.end(), [](char A, char C) { return AsciiLower(A) == AsciiLower(C); });
  return It != Hay.end() ? static_cast<size_t>(It - Hay.begin()) : std::string_view::npos;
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
      const char* Run = Text.data() + At;
      const int Lo = FitInRun(Canvas, Mark, Run, Max, W - Used);
      Count += Lo;
      if (Lo < Max) break;
      Used += Canvas.TextExtent(Run, Lo) - Mark.Overhang();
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
  const int N = CountUpTo(Canvas, X - Line->DrawX, Line->Start, Line->Count);
  if (N >= Line->Count) return false;  // past the end of the line
  const TFontObj& Mark = *FontMarks.MarkAt(Line->Start + N);
  const std::string* Link = FontMarks.LinkOf(Mark);
  if (!Link) return false;
  URL = Link->substr(0, MaxURL);
  return true;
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
  int N = CountUpTo(Canvas, Offset, Line->Start, Line->Count);
  const int Wn = TextWidth(Canvas, Line->Start, N, false);
  CaretX = Line->DrawX + Wn;
  if (N < Line->Count) {
    // On the right half of the next character the caret goes after it.
    const int Wc = TextWidth(Canvas, Line->Start + N, 1, false);
    if (Wn + Wc / 2 < Offset) {
      ++N;
      CaretX += Wc;
    }
  }
  return FirstPos + Line->Start + N;  // the lines above hold the characters before Start
}

int32_t TSection::FindText(int32_t From, const std::string& ToFind, bool MatchCase) {
  // ToFind is the viewer's zero-terminated search text.
  const std::string_view Wanted(ToFind.c_str());
  if (TextLen == 0 || Wanted.empty() || From >= FirstPos + TextLen) return -1;
  const std::string_view Hay(Text.data(), static_cast<size_t>(TextLen));
  const size_t B = From < FirstPos ? 0 : static_cast<size_t>(From - FirstPos);
  const size_t Found = Find(Hay, Wanted, B, MatchCase);
  return Found == std::string_view::npos ? -1 : FirstPos + static_cast<int32_t>(Found);
}

int32_t TSection::FindAcross(const TSection& Next, int32_t From, const std::string& ToFind,
                             bool MatchCase) const {
  const std::string_view Wanted(ToFind.c_str());
  if (Wanted.size() < 2 || From >= FirstPos + TextLen) return -1;
  // A match that begins here and ends in Next begins among the last Wanted.size() - 1
  // characters and ends among Next's first Wanted.size() - 1.
  const int32_t Reach = static_cast<int32_t>(Wanted.size()) - 1;
  const int32_t Start = std::max({TextLen - Reach, From - FirstPos, int32_t{0}});
  std::string Seam(Text.data() + Start, static_cast<size_t>(TextLen - Start));
  Seam.append(Next.Text.data(), static_cast<size_t>(std::min(Reach, Next.TextLen)));
  const size_t Found = Find(Seam, Wanted, 0, MatchCase);
  return Found == std::string_view::npos ? -1 : FirstPos + Start + static_cast<int32_t>(Found);
}

bool TSection::CaretPoint(TCanvas& Canvas, int32_t Pos, int& X, int& Y) {
  if (TextLen == 0 || Pos >= FirstPos + TextLen) return false;
  int Top = TopY;
  int32_t R = Pos - FirstPos;
  for (const LineRec& Line : Lines) {
    if (R < Line.Count) {
      X = TextWidth(Canvas, Line.Start, static_cast<int>(std::max<int32_t>(R, 0)), false) + Line.X;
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
    Clip.AddTextLine(Text.data() + P + First, static_cast<int>(Last - First));
  }
}

}  // namespace vellora
