// Painting a text section replays the lines of its last layout: runs of text in their fonts,
// images, form-control windows moved into place (a print copy's controls drawn there), the
// selection inverted, the marker of a list item and, when printing, the cut of a page between
// two lines. Text is measured again only to advance along a line.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/Canvas.h"
#include "viewer/Htmlsubs/IndentManager.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"
#include "viewer/Htmlsubs/VisualLine.h"

namespace vellora {
namespace {

// A selection state lasts at most this many characters.
constexpr int LongestRun = 32000;
constexpr size_t MaxItemNumberText = 7;
constexpr int MarkerGap = 5;  // between a list marker and the item's text

constexpr TColor Red = 0x0000FF;
constexpr TColor Navy = 0x800000;
constexpr TColor Maroon = 0x000080;
constexpr TColor Silver = 0xC0C0C0;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Black = 0x000000;

// An item's number as its marker style writes it: letters count a, b, ..., z, aa, ab; Roman
// numerals reach 3999, numbers beyond are decimal.
std::string ItemNumberText(int Number, uint8_t Style) {
  const bool Upper = Style == msUpperAlpha || Style == msUpperRoman;
  std::string R;
  if ((Style == msLowerAlpha || Style == msUpperAlpha) && Number > 0) {
    for (int64_t N = Number; N > 0; N = (N - 1) / 26)
      R.insert(R.begin(), static_cast<char>((Upper ? 'A' : 'a') + (N - 1) % 26));
  } else if ((Style == msLowerRoman || Style == msUpperRoman) && Number > 0 && Number < 4000) {
    static constexpr std::pair<int, const char*> Numerals[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    int N = Number;
    for (const auto& [Value, Letters] : Numerals)
      for (; N >= Value; N -= Value) R += Letters;
    if (Upper)
      for (char& C : R) C = static_cast<char>(C - 'a' + 'A');
  } else {
    R = std::to_string(Number);
  }
  return (R + ".").substr(0, MaxItemNumberText);
}

// The pages on which list dots are drawn in colour; elsewhere they are hollow outlines.
bool ColouredDotPage(TColor Background) {
  const TColor Rgb = WithoutPaletteFlag(Background);
  return Rgb == clBtnFace || Rgb == White || Rgb == Silver;
}

class TSectionPainter {
 public:
  TSectionPainter(TSection& ASection, TCanvas& ACanvas, IndentManager& AIndents, int AX)
      : S(ASection),
        Master(*ASection.MasterList),
        Canvas(ACanvas),
        Indents(AIndents),
        X(AX),
        Clipped(dynamic_cast<const TPreFormated*>(&ASection) != nullptr),
        SelStart(Master.SelStart - S.FirstPos),
        SelEnd(Master.SelEnd - S.FirstPos) {}

  void Run(int Y, int PageTop) {
    Canvas.SetTextAlign(TTextAlign::BaselineLeft);
    Canvas.SetRightToLeft(S.RightToLeft);
    const bool KeepLinesWhole = Master.Printing && Master.CheckPageBreak;
    for (size_t I = 0; I < S.Lines.size(); ++I) {
      LineRec& Line = S.Lines[I];
      if (Master.Printing && Y + Line.Extent <= PageTop) {
        // Printed on a page before: drawn again above this one, it would be off the paper but
        // still in the printed file.
        Y += Line.SpaceAbove + Line.TextHeight + Line.SpaceBelow;
        continue;
      }
      if (KeepLinesWhole && Y + Line.Extent > Master.PageBottom) {
        // The next page begins with this line (and the floats that start on it).
        if (Y < Master.PageBottom) Master.PageBottom = Y;
        return;
      }
      PaintLine(Line, I == 0, Y);
    }
  }

 private:
  void PaintLine(LineRec& Line, bool First, int& Y) {
    Y += Line.SpaceAbove + Line.TextHeight;  // the bottom of the text part
    if (First) PaintMarker(Line, Y);
    PaintCharacters(Line, Y);
    Y += Line.SpaceBelow;
  }

  // The marker sits in the list indent, left of where the item's first line starts.
  void PaintMarker(const LineRec& Line, int Y) {
    if (!S.HasMarker()) return;
    const int M = X + S.FirstLeft;
    const uint8_t Style = S.MarkerStyle;
    const bool Numbered = Style >= msDecimal || (Style == msDesigned && S.ListKind == lkOrdered);
    if (Numbered) {
      const std::string Number = ItemNumberText(S.ItemNumber, Style);
      const int N = static_cast<int>(Number.size());
      Canvas.SelectFont(*S.StartFont);
      if (Master.Printing) Canvas.SetTextColor(Black);
      Canvas.SetBkMode(TBkMode::Transparent);
      const int W = Canvas.TextExtent(Number.data(), N);
      Canvas.TextOut(M - MarkerGap - W, Y - Line.Descent, Number.data(), N);
    } else if (Style != msDesigned || S.ListKind == lkUnordered) {
      const int CX = M - 8;
      const int CY = Y - Line.TextHeight / 2;
      const TRect Box{CX - 2, CY - 2, CX + 3, CY + 3};
      if (Style != msDesigned) {
        // A sheet's disc and square are solid in the text colour, its circle hollow.
        const TColor Colour = Master.Printing ? Black : Master.FontColor;
        Canvas.SetPenColor(Colour);
        Canvas.SetBrushColor(Colour);
        if (Style == msCircle) Canvas.SetBrushStyle(TBrushStyle::Clear);
        if (Style == msSquare)
          Canvas.Rectangle(Box);
        else
          Canvas.Ellipse(Box);
      } else {
        if (ColouredDotPage(Master.Background)) {
          static constexpr TColor LevelColours[] = {Red, Navy, Maroon, Red, Navy, Maroon};
          if (S.ListLevel < 6) {
            Canvas.SetPenColor(LevelColours[S.ListLevel]);
            Canvas.SetBrushColor(LevelColours[S.ListLevel]);
          }
        } else {
          Canvas.SetPenColor(Master.FontColor);
          Canvas.SetBrushStyle(TBrushStyle::Clear);
        }
        Canvas.Ellipse(Box);
      }
      Canvas.SetBrushColor(Master.Background);
      Canvas.SetBrushStyle(TBrushStyle::Solid);
      Canvas.SetPenColor(Master.FontColor);
    }
  }

  // Characters from P on that share P's selection state.
  int SelectionRun(int P, bool& Selected) const {
    Selected = false;
    if (Master.Printing || SelEnd <= SelStart || P >= SelEnd) return LongestRun;
    if (P < SelStart) return static_cast<int>(std::min<int32_t>(SelStart - P, LongestRun));
    Selected = true;
    return static_cast<int>(std::min<int32_t>(SelEnd - P, LongestRun));
  }

  void PaintCharacters(LineRec& Line, int Y) {
    Line.DrawTop = Y - Line.TextHeight;
    Line.DrawX = X + Line.X;
    if (ShownReordered(S, Line)) {
      PaintReordered(Line, Y);
      return;
    }
    bool AtLineStart = true;
    int XX = Line.DrawX;
    const int End = Line.Start + Line.Count;
    for (int P = Line.Start; P < End;) P += PaintItem(Line, P, End, AtLineStart, XX, Y);
  }

  // Each piece where the line's visual order puts it, in its own direction.
  void PaintReordered(const LineRec& Line, int Y) {
    // Floats deferred during layout that no other item precedes hang from the line's top.
    int FirstContent = Line.Start;
    for (const TImageBox* Image; FirstContent < Line.Start + Line.Count &&
                                 (Image = S.Images().FindImage(FirstContent)) && Image->Floats();)
      ++FirstContent;
    for (const TLinePiece& Piece : VisualPieces(Canvas, S, Line, {SelStart, SelEnd})) {
      Canvas.SetRightToLeft(Piece.RightToLeft);
      bool AtLineStart = Piece.P <= FirstContent;
      int XX = Line.DrawX + Piece.X;
      PaintItem(Line, Piece.P, Piece.P + Piece.N, AtLineStart, XX, Y);
    }
    Canvas.SetRightToLeft(S.RightToLeft);
  }

  // Paints the image, the control or the run of text of one font and selection state at P,
  // within End, at XX, which it moves on; returns the positions it took.
  int PaintItem(const LineRec& Line, int P, int End, bool& AtLineStart, int& XX, int Y) {
    const TFontObj& Mark = *S.FontMarks.MarkAt(P);
    Canvas.SelectFont(*Mark.Font());
    if (TImageBox* Image = S.Images().FindImage(P)) {
      if (Image->Floats()) {
        // A float deferred during layout hangs below the line.
        const int Top = AtLineStart ? Y - Line.TextHeight : Y;
        Image->Draw(Canvas, Indents.LeftEdge + Image->FloatX, Top, Y - Line.Descent, Mark);
      } else {
        Image->Draw(Canvas, XX, Y - Line.TextHeight, Y - Line.Descent, Mark);
        XX += Image->BoxWidth;
        AtLineStart = false;
      }
      return 1;
    }
    if (TControlBox* Control = S.Controls().FindFormControl(P)) {
      const int H = Control->Height();
      const int Top = Control->OnBaseline ? Y - H - Line.Descent : Y - H;
      Control->MoveWindow(XX, Top);
      Control->Draw(Canvas, XX, Top);
      XX += Control->Width();
      Control->ShowWindow();
      AtLineStart = false;
      return 1;
    }
    bool Selected = false;
    const int Run = std::min({S.FontMarks.RunLength(P, S.TextLen), S.Images().DistanceToNext(P),
                              S.Controls().DistanceToNext(P), SelectionRun(P, Selected), End - P});
    XX += PaintRun(Line, Mark, P, Run, Selected, XX, Y);
    AtLineStart = false;
    return Run;
  }

  // Draws Run characters from P at XX; returns how far XX moves.
  int PaintRun(const LineRec& Line, const TFontObj& Mark, int P, int Run, bool Selected, int XX,
               int Y) {
    if (Selected) {
      Canvas.SetBkMode(TBkMode::Opaque);
      Canvas.SetBkColor(Canvas.TextColor());
      Canvas.SetTextColor(Master.Background);
    } else {
      Canvas.SetBkMode(TBkMode::Transparent);
    }
    if (Master.Printing) Canvas.SetTextColor(Black);
    Canvas.SetTextAlign(TTextAlign::BaselineLeft);
    const TTextRun Text = S.RunAt(P);
    const int Left = XX - Mark.Overhang() / 2;
    if (Clipped) {
      // Preformatted text is cut off at the painted area's right edge, not wrapped.
      const TRect Clip{X, Y - Line.TextHeight - Line.SpaceAbove, X + Indents.ClipWidth, Y};
      Text.OutClipped(Canvas, Left, Y - Line.Descent, Clip, Run);
    } else {
      int Offset = 0;
      if (Mark.Script == 2)
        Offset = -(Mark.LineHeight() / 3);
      else if (Mark.Script == 1)
        Offset = Mark.Descent() / 2 + 1;
      Text.Out(Canvas, Left, Y - Line.Descent + Offset, Run);
    }
    return Text.Extent(Canvas, Run) - Mark.Overhang();
  }

  TSection& S;
  TSectionList& Master;
  TCanvas& Canvas;
  IndentManager& Indents;
  const int X;
  const bool Clipped;      // preformatted text is cut at the painted area's right edge
  const int32_t SelStart;  // the selection, relative to the section
  const int32_t SelEnd;
};

}  // namespace

int TSection::Paint(TCanvas& Canvas, const TRect& ARect, IndentManager& Indents, int X, int Y) {
  TopY = Y;
  const int Next = Y + BlockHeight;
  // A float hanging below the text reaches into rectangles the text does not.
  if (Y + PaintHeight < ARect.Top || Y >= ARect.Bottom || !MasterList) return Next;
  TSectionPainter(*this, Canvas, Indents, X).Run(Y, ARect.Top);
  return Next;
}

}  // namespace vellora
