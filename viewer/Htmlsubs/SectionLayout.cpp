// Laying out a text section happens in two phases. WidthRange needs no page: it gives the
// narrowest width at which no word overflows and the width of the text unbroken, which table
// layout asks of every cell first. Layout then breaks the text into lines for the boundaries
// the indent manager gives at each Y, floats images against those boundaries, and records for
// each line its characters, heights, baseline and left end, which painting and the queries
// replay.
//
// Measuring is the hot path: the fit count finds how much of a run fits by a binary search
// over text extents, so a line costs a handful of extent calls whatever its length, and
// nothing here allocates per character.

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/TextBreaks.h"
#include "platform/Unicode.h"
#include "viewer/HTMLUn2/Marks.h"
#include "viewer/Htmlsubs/IndentManager.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

// Preformatted text never wraps: every line has this much room.
constexpr int NoWrapWidth = 32000;
// A long preformatted line never asks a table column for more than this.
constexpr int PreformattedMinWidthCap = 500;

// Images whose mark the length limit refused are neither measured nor laid out.
bool HasMark(const TSection& S, const TImageBox& Image) {
  return Image.TextPos < S.TextLen;
}

void MeasureImages(TSection& S, TCanvas& Canvas) {
  if (!S.MasterList) return;
  for (const auto& Image : S.Images())
    if (HasMark(S, *Image))
      Image->Measure(*S.MasterList, Canvas, *S.FontMarks.MarkAt(Image->TextPos));
}

// Boxes whose text can break inside them narrow to Room (after MeasureImages); true when one
// did.
bool FitImages(TSection& S, TCanvas& Canvas, int Room) {
  if (!S.MasterList) return false;
  bool Narrowed = false;
  for (const auto& Image : S.Images()) {
    if (!HasMark(S, *Image)) continue;
    const int Width = Image->BoxWidth;
    Image->FitTo(Canvas, *S.FontMarks.MarkAt(Image->TextPos), Room);
    Narrowed = Narrowed || Image->BoxWidth != Width;
  }
  return Narrowed;
}

// Whether any of the section's text may not wrap (white-space: nowrap or pre). Most sections
// never had a mark for such text, and need no look at their marks.
bool HasNoWrap(const TSection& S) {
  return S.NoWrapMarks && std::any_of(S.FontMarks.begin(), S.FontMarks.end(),
                                      [](const TFontObj& M) { return M.NoWrap; });
}

// Whether a line may begin at Q of a section that HasNoWrap, as far as its marks say: a space
// decides by its own mark, two other characters by both of theirs.
bool WrapsBefore(const TSection& S, int Q) {
  if (Q <= 0 || Q >= S.TextLen || !S.FontMarks.MarkAt(Q - 1)->NoWrap) return true;
  return S.Unit(Q - 1) != ' ' && !S.FontMarks.MarkAt(Q)->NoWrap;
}

// How far the section's first line must move down to clear the floats its ClearMode names.
int ClearGap(const TSection& S, const IndentManager& Indents, int Y) {
  if (S.ClearMode == cmNone) return 0;
  const ClearLevelsResult Below = Indents.ClearLevels();
  int Gap = 0;
  if (S.ClearMode == cmLeft || S.ClearMode == cmBoth) Gap = std::max(Gap, Below.Left - Y);
  if (S.ClearMode == cmRight || S.ClearMode == cmBoth) Gap = std::max(Gap, Below.Right - Y);
  return Gap;
}

// Breaks one section into lines, top to bottom from Y.
class TLineBreaker {
 public:
  // FixedAvail, when not 0, is the room of every line instead of the column's width.
  TLineBreaker(TSection& ASection, TCanvas& ACanvas, IndentManager& AIndents, int AY,
               int AFixedAvail)
      : S(ASection),
        Canvas(ACanvas),
        Indents(AIndents),
        Y(AY),
        FixedAvail(AFixedAvail),
        Text(S.RunAt(0)),
        Objects(S.Objects != nullptr),
        RightToLeft(S.Wide && StartsRightToLeft(Text.Wide, S.TextLen)),
        NoWrap(HasNoWrap(S)),
        // A paragraph whose text begins right to left is right-aligned unless it says otherwise.
        Align(RightToLeft && S.Align == alLeft && S.ListKind == lkNone ? uint8_t{alRight}
                                                                       : S.Align) {}

  // The right end of the widest line that text which may not wrap took beyond its room; 0
  // when none did.
  int Run() {
    Lines.clear();
    int Widest = 0;
    if (S.Wide) FindLineBreaks(Text.Wide, S.TextLen, LineMayStart);
    for (bool First = true; P < S.TextLen; First = false) {
      LineRec Line;
      if (First) {
        Line.SpaceAbove = LineField(ClearGap(S, Indents, Y));
        Y += Line.SpaceAbove;
      }
      const int Avail = FixedAvail ? FixedAvail : Indents.RightAt(Y) - Indents.LeftAt(Y);
      const int Remaining = S.TextLen - P;
      const int Fit = std::max(1, FitCount(Avail, Remaining));
      const int Start = P;
      const int Count = ChooseBreak(Fit, Remaining);
      FinishLine(Line, Count);
      if (NoWrap && Overflows(Start, Fit, Count))
        Widest = std::max(Widest, Line.X + S.TextWidth(Canvas, Start, Count, true));
    }
    S.Lines.Assign(Lines);
    S.RightToLeft = RightToLeft;
    return Widest;
  }

 private:
  bool Wraps(int Q) const { return !NoWrap || WrapsBefore(S, Q); }
  // Whether a line of Count characters from Start holds more than the Fit that fit, trailing
  // spaces aside.
  bool Overflows(int Start, int Fit, int Count) const {
    int End = Start + Count;
    while (End > Start + Fit && S.Unit(End - 1) == ' ') --End;
    return End > Start + Fit;
  }

  bool IsObject(int Q) const {
    if (!Objects) return false;
    const char16_t C = S.Unit(Q);
    return (C == ImageMark && S.Images().FindImage(Q)) ||
           (C == ControlMark && S.Controls().FindFormControl(Q));
  }

  // How many characters from P fit in Avail. Floats met at the line's start are placed now
  // (they narrow the lines beside them, this one included); floats met later wait for the end
  // of the line.
  int FitCount(int Avail, int MaxChars) {
    int W = 0;
    int Count = 0;
    bool AtLineStart = true;
    FloatHt = 0;
    for (;;) {
      const int At = P + Count;
      if (TImageBox* Image = Objects ? S.Images().FindImage(At) : nullptr) {
        if (!Image->Floats()) {
          W += Image->BoxWidth;
          AtLineStart = false;
        } else if (AtLineStart) {
          // The room was measured before the image narrowed the line.
          Indents.PlaceFloat(Y, Image);
          W += Image->BoxWidth + FloatGap;
          FloatHt = std::max(FloatHt, Image->BoxHeight);
          // Placed, so it belongs to this line even when it overflows it; met again on the
          // next line it would be placed twice.
          if (W > Avail) return std::min(Count + 1, MaxChars);
        } else {
          Deferred.push_back(Image);
        }
        if (W > Avail) return Count;
      } else if (TControlBox* Control = Objects ? S.Controls().FindFormControl(At) : nullptr) {
        W += Control->Width();
        if (W > Avail) return Count;
        AtLineStart = false;
      } else {
        int FontRun = 0;
        const TFontObj& Mark = *S.FontMarks.MarkAndRun(At, S.TextLen, FontRun, FitMark);
        const int Max = Objects ? std::min({FontRun, S.Images().DistanceToNext(At),
                                            S.Controls().DistanceToNext(At)})
                                : FontRun;
        int Width = 0;
        const int Lo = FitInRun(Canvas, Mark, Text.From(At), Max, Avail - W, Width);
        if (Count + Lo >= MaxChars) return MaxChars;
        Count += Lo;
        if (Lo < Max) return Count;
        W += Width;
        AtLineStart = false;
        continue;
      }
      if (Count + 1 >= MaxChars) return MaxChars;
      ++Count;
    }
  }

  // The line's length: it ends after spaces, before an object, or after the last space or
  // object that fits; a word longer than the line stays whole, and so does text that may not
  // wrap, up to where it may.
  int ChooseBreak(int N, int Remaining) const {
    if (N >= Remaining) return Remaining;
    if (S.Wide) return ChooseWideBreak(N);
    const char* T = Text.Narrow;
    const int End = S.TextLen;
    if (T[P + N - 1] == ' ') {
      int E = P + N;
      while (E < End && T[E] == ' ') ++E;
      if (Wraps(E)) return E - P;
    }
    if (IsObject(P + N) && Wraps(P + N)) return N;
    for (int Q = P + N - 1; Q > P; --Q)
      if ((T[Q] == ' ' || IsObject(Q)) && Wraps(Q + 1)) return Q - P + 1;
    // On to the end of the word, over the spaces after it, or to the object after it.
    for (int E = P + N;; ++E)
      if (E >= End || (((T[E - 1] == ' ' && T[E] != ' ') || IsObject(E)) && Wraps(E))) return E - P;
  }

  // In UTF-16 text a line may end where Unicode's line breaking allows, beside an object, or
  // after spaces, which stay on the line that cannot hold them, as in the code page's text.
  int ChooseWideBreak(int N) const {
    const int End = S.TextLen;
    const auto MayStart = [this](int Q) {
      return (LineMayStart[static_cast<size_t>(Q)] || IsObject(Q) || IsObject(Q - 1)) && Wraps(Q);
    };
    const int Q = P + N;
    if (S.Unit(Q - 1) == ' ' || S.Unit(Q) == ' ') {
      int E = Q;
      while (E < End && S.Unit(E) == ' ') ++E;
      if (E == End || MayStart(E)) return E - P;
    }
    for (int B = Q; B > P; --B)
      if (MayStart(B)) return B - P;
    // Nothing breaks within the room: the line takes the text up to where it may.
    int E = Q + 1;
    while (E < End && !MayStart(E)) ++E;
    while (E < End && S.Unit(E) == ' ') ++E;
    return E - P;
  }

  void FinishLine(LineRec& Line, int N) {
    const int LineEnd = P + N;
    int TH = 0, D = 0;
    for (int Q = P, Run = 0; Q < LineEnd; Q += Run) {
      const TFontObj& Mark = *S.FontMarks.MarkAndRun(Q, S.TextLen, Run, LineMark);
      if (Mark.LineHeight() > TH) {
        TH = Mark.LineHeight();
        D = Mark.Descent();
      }
    }
    int Above = 0, Below = 0;
    S.Images().ForEachIn(P, LineEnd, [&](const TImageBox& Image) {
      const int H = Image.BoxHeight;
      switch (Image.ImageAlign) {
        case ImageAlignTop:
          Below = std::max(Below, H - TH);
          break;
        case ImageAlignMiddle:
          Above = std::max(Above, (H - TH) / 2 + 1);
          Below = std::max(Below, (H - TH) / 2 + 1);
          break;
        case ImageAlignBottom:
          Above = std::max(Above, H - (TH - D));
          break;
        default:
          break;  // floats take no room in the line
      }
    });
    S.Controls().ForEachIn(P, LineEnd, [&](const TControlBox& Control) {
      Above = std::max(Above, Control.Height() - (Control.OnBaseline ? TH - D : TH));
    });

    const int Left = Indents.LeftAt(Y);
    if (Align == alCenter || Align == alRight) {
      const int T = S.TextWidth(Canvas, P, N, true);
      const int Right = Indents.RightAt(Y);
      Line.X = Align == alCenter ? (Right + Left - T) / 2 : Right - T;
    } else {
      Line.X = Left;
    }
    Line.Start = LineField(P);
    Line.Count = LineField(N);
    Line.TextHeight = LineField(TH);
    Line.Descent = LineField(D);
    Line.SpaceAbove = LineField(Line.SpaceAbove + Above);
    Line.SpaceBelow = LineField(Below);
    S.BlockHeight += TH + Below + Line.SpaceAbove;

    const int Height = TH + Below + Above;  // without the clear gap
    Y += Height;
    Line.Extent = LineField(std::max(Height, FloatHt));
    // Every deferred float lies within the line: it is a break point itself.
    for (TImageBox* Image : Deferred) {
      Indents.PlaceFloat(Y, Image);
      Line.Extent = LineField(std::max<int>(Line.Extent, Height + Image->BoxHeight));
    }
    Deferred.clear();
    Lines.push_back(Line);
    P = LineEnd;
  }

  TSection& S;
  TCanvas& Canvas;
  IndentManager& Indents;
  int Y;
  const int FixedAvail;
  const TTextRun Text;  // the section's, which stays where it is while it is laid out
  const bool Objects;   // it has images or controls
  const bool RightToLeft;
  const bool NoWrap;  // some of its text may not wrap
  const uint8_t Align;
  int P = 0;
  // The marks last found by FitCount and by FinishLine, which walk each line forward.
  int FitMark = 0, LineMark = 0;
  int FloatHt = 0;  // the tallest float placed at the current line's start
  std::vector<TImageBox*> Deferred;
  std::vector<bool> LineMayStart;  // of a wide section's text, by position
  // Every section's layout gathers its lines in the same buffer, which keeps its room.
  static inline thread_local std::vector<LineRec> Lines;
};

int LayOutSection(TSection& S, TCanvas& Canvas, int Y, IndentManager& Indents, int& MaxWidth,
                  int32_t& Pos, int FixedAvail) {
  S.TopY = Y;
  S.FirstPos = Pos;
  S.BlockHeight = 0;
  S.Lines.clear();
  Indents.SetLevel(Y, S.ListLevel);
  if (S.TextLen == 0) {
    S.BlockHeight = ClearGap(S, Indents, Y);
    S.PaintHeight = S.BlockHeight;
    MaxWidth = 0;
    return S.BlockHeight;
  }
  S.FirstLeft = Indents.LeftAt(Y);

  MeasureImages(S, Canvas);
  FitImages(S, Canvas, FixedAvail ? FixedAvail : Indents.RightAt(Y) - S.FirstLeft);
  MaxWidth = Indents.Width;
  for (const auto& Image : S.Images())
    if (HasMark(S, *Image)) MaxWidth = std::max(MaxWidth, Image->BoxWidth);
  for (TControlBox* Control : S.Controls()) {
    MaxWidth = std::max(MaxWidth, Control->Width());
    Control->HideWindow();  // painting shows it again where it belongs
  }

  // Text that may not wrap can be wider than the column: the document is as wide as it.
  MaxWidth = std::max(MaxWidth, TLineBreaker(S, Canvas, Indents, Y, FixedAvail).Run());

  Pos = S.FirstPos + S.TextLen;
  // A list item reaches below the floats that started inside its level.
  if (S.ListLevel > 0) S.BlockHeight = std::max(S.BlockHeight, Indents.LevelFloatBottom() - S.TopY);
  S.PaintHeight = std::max(S.BlockHeight, Indents.FloatBottom() - S.TopY);
  return S.BlockHeight;
}

}  // namespace

int TSection::Layout(TCanvas& Canvas, int Y, IndentManager& Indents, int& MaxWidth, int32_t& Pos) {
  return LayOutSection(*this, Canvas, Y, Indents, MaxWidth, Pos, 0);
}

void TSection::ShiftLayout(int DY, int32_t DPos) {
  TopY += DY;
  FirstPos += DPos;
}

int TPreFormated::Layout(TCanvas& Canvas, int Y, IndentManager& Indents, int& MaxWidth,
                         int32_t& Pos) {
  if (PreWraps) return TSection::Layout(Canvas, Y, Indents, MaxWidth, Pos);
  const int Height = LayOutSection(*this, Canvas, Y, Indents, MaxWidth, Pos, NoWrapWidth);
  int MinWidth = 0;
  WidthRange(Canvas, MinWidth, MaxWidth);  // its natural width, not the column's
  return Height;
}

int TSection::TextWidth(TCanvas& Canvas, int P, int N, bool StripTrailing) const {
  P = std::clamp(P, 0, TextLen);
  const int End = P + std::clamp(N, 0, TextLen - P);
  int Last = End;
  if (StripTrailing)
    while (Last - P > 1 && Unit(Last - 1) == ' ') --Last;
  int W = 0;
  for (int Q = P; Q < Last;) {
    if (const TImageBox* Image = Images().FindImage(Q)) {
      if (!Image->Floats()) W += Image->BoxWidth;
      ++Q;
    } else if (const TControlBox* Control = Controls().FindFormControl(Q)) {
      W += Control->Width();
      ++Q;
    } else {
      int FontRun = 0;
      const TFontObj& Mark = *FontMarks.MarkAndRun(Q, TextLen, FontRun);
      const int Run =
          std::min({FontRun, Images().DistanceToNext(Q), Controls().DistanceToNext(Q), Last - Q});
      W += RunWidth(Canvas, Mark, RunAt(Q), Run);
      Q += Run;
    }
  }
  return W;
}

void TSection::WidthRange(TCanvas& Canvas, int& MinWidth, int& MaxWidth) {
  MinWidth = 0;
  MaxWidth = 0;
  if (TextLen == 0) return;
  MeasureImages(*this, Canvas);
  for (const auto& Image : Images())
    if (HasMark(*this, *Image) && Image->Floats()) MaxWidth += Image->BoxWidth;
  MaxWidth += TextWidth(Canvas, 0, TextLen, false) + ListIndent();
  // The minimum with every box at its narrowest; the boxes are measured again afterwards, so
  // that asking for the range does not change a laid-out section.
  const bool Narrowed = FitImages(*this, Canvas, 0);
  for (const auto& Image : Images())
    if (HasMark(*this, *Image) && Image->Floats()) MinWidth = std::max(MinWidth, Image->BoxWidth);
  // Words are cut at spaces, a run of spaces counting as one separator; an image of a
  // document of today is a word of its own; UTF-16 text is cut where Unicode lets a line break
  // as well.
  const auto StandsAlone = [&](int Q) {
    if (Unit(Q) != ImageMark) return false;
    const TImageBox* Image = Images().FindImage(Q);
    return Image && Image->StandsAlone();
  };
  std::vector<bool> LineMayStart;
  if (Wide) FindLineBreaks(RunAt(0).Wide, TextLen, LineMayStart);
  const bool NoWrap = HasNoWrap(*this);
  for (int Q = 0; Q < TextLen;) {
    while (Q < TextLen && Unit(Q) == ' ') ++Q;
    const int Start = Q;
    int E = Q;
    // Words that may not wrap apart measure as one, with the spaces between them.
    for (;;) {
      if (Q < TextLen && StandsAlone(Q))
        E = Q + 1;
      else
        while (E < TextLen && Unit(E) != ' ' && !StandsAlone(E) &&
               (E == Q || !Wide || !LineMayStart[static_cast<size_t>(E)]))
          ++E;
      int Next = E;
      while (Next < TextLen && Unit(Next) == ' ') ++Next;
      if (!NoWrap || E == Q || Next >= TextLen || WrapsBefore(*this, Next)) break;
      Q = E = Next;
    }
    if (E > Start) MinWidth = std::max(MinWidth, TextWidth(Canvas, Start, E - Start, false));
    Q = E;
  }
  MinWidth += ListIndent();
  if (Narrowed) MeasureImages(*this, Canvas);
}

void TPreFormated::WidthRange(TCanvas& Canvas, int& MinWidth, int& MaxWidth) {
  if (PreWraps) return TSection::WidthRange(Canvas, MinWidth, MaxWidth);
  MeasureImages(*this, Canvas);
  MaxWidth = TextWidth(Canvas, 0, TextLen, false) + ListIndent();
  MinWidth = std::min(MaxWidth, PreformattedMinWidthCap);
}

}  // namespace vellora
