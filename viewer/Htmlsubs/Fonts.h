#pragma once
// The fonts of a document. Every font is sized by RelSize, in twelfths of the document's base
// size, and takes its face and colour from the document settings, so changing the base size,
// the faces or the colours re-styles a loaded document (Refresh) without reading it again.
//
//   TMyFont       a font with its relative size and a flag choosing the fixed-pitch face
//   TMeasuredFont a font of the document's pool (FontPool.h) with its metrics; never changed
//   TFontObj      a font mark: a font change at a position in a section's text, with the
//                 pooled font and the link target of the text it covers
//   TFontList     a section's marks in ascending position
//
// A document uses a handful of distinct fonts over thousands of marks, so marks are small
// values that share their fonts and link targets through the pool.

#include <array>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "platform/Font.h"
#include "viewer/Htmlsubs/TextRun.h"

namespace vellora {

class TCanvas;
class TFontPool;
class TSectionList;

// Colours given to document fonts are palette-relative, so palette displays match them to the
// shared display palette.
constexpr TColor PaletteRelative = 0x02000000;
// The colour a document colour stands for, so that comparing it with a plain colour ignores
// the palette flag. System colours are left as they are.
constexpr TColor WithoutPaletteFlag(TColor Color) {
  return IsSystemColor(Color) ? Color : Color & ~PaletteRelative;
}

// The size in points of RelSize twelfths of Master's base size.
int RelSizePoints(const TSectionList& Master, int RelSize);

class TMyFont : public TFont {
 public:
  int RelSize = 12;    // twelfths of the document's base size
  bool Fixed = false;  // the face is the document's PreFontName, else its FontName

  // Copies RelSize and Fixed when Source is a TMyFont, then face, size, colour, style, pitch.
  void Assign(const TFont& Source) override;
  // The same for a source known to be a TMyFont, without asking its type: the builder copies
  // a font on every font change.
  void Assign(const TMyFont& Source);
  void SetRelSize(const TSectionList& Master, int N);
  void Refresh(const TSectionList& Master, TColor Color);
  // Face, size, colour, style, pitch, RelSize and Fixed are all equal.
  bool SameAs(const TMyFont& Other) const {
    return SameAs(Other, Other.Style(), Other.RelSize, Other.Size());
  }
  // The same with Other's style, RelSize and size taken as Style, ARelSize and ASize. Inline:
  // the pool asks it a few times for every font change of a document.
  bool SameAs(const TMyFont& Other, TFontStyles AStyle, int ARelSize, int ASize) const {
    return RelSize == ARelSize && Fixed == Other.Fixed && Size() == ASize &&
           Color() == Other.Color() && Style() == AStyle && Pitch() == Other.Pitch() &&
           Name() == Other.Name();
  }
};

// The number of a pooled font, which finds it from anywhere (PooledFont): a mark keeps the
// number instead of a pointer. Pools take numbers while they hold fonts and give them back when
// they let them go, so at most MaxPooledFonts fonts are pooled at a time in the whole program.
using TFontId = uint32_t;
constexpr TFontId MaxPooledFonts = TFontId{1} << 17;

// A pooled font with its metrics, measured on the screen canvas when it was made (also while
// printing: printing scales screen units). Nothing changes it afterwards, so every mark that
// shares it can rely on its metrics.
class TMeasuredFont : public TMyFont {
 public:
  explicit TMeasuredFont(const TMyFont& Description);

  int LineHeight = 0;  // character height plus external leading
  int CharHeight = 0;
  int Overhang = 0;
  int Descent = 0;
  TFontId Id = 0;  // its number, given by the pool that holds it
};

// The pooled fonts by number, filled by the pools (FontPool.cpp); read through PooledFont.
extern std::array<const TMeasuredFont*, MaxPooledFonts> PooledFonts;
// The pooled font numbered Id.
inline const TMeasuredFont& PooledFont(TFontId Id) {
  return *PooledFonts[Id];
}

// A link target of a font pool; 0 for none. A pool holds fewer than 2^29 of them: each takes
// more than one byte of its document.
using TLinkId = uint32_t;

// Eight bytes: a document holds one for every font change.
class TFontObj {
 public:
  TFontObj(const TMeasuredFont* AFont, int APos)
      : Pos(static_cast<uint32_t>(APos)), FontId(AFont->Id) {}

  // The pool's font of the mark.
  const TMeasuredFont* Font() const { return &PooledFont(FontId); }
  void SetFont(const TMeasuredFont* AFont) { FontId = AFont->Id; }

  // A copy of the mark (position, script, wrapping, font and link) whose font and link, now in
  // From, live in To.
  TFontObj Duplicate(const TFontPool& From, TFontPool& To) const;
  // Moves to the font that the document settings now give this font: linked text takes the
  // document's LinkColor, all other text its FontColor.
  void Refresh(const TSectionList& Master, TFontPool& Pool);
  struct THeights {
    int LineHeight;
    int Descent;
  };
  THeights Heights() const { return {Font()->LineHeight, Font()->Descent}; }
  int LineHeight() const { return Font()->LineHeight; }
  int CharHeight() const { return Font()->CharHeight; }
  int Overhang() const { return Font()->Overhang; }
  int Descent() const { return Font()->Descent; }

  uint32_t Pos : 15;  // a section's text stays below 32768 characters
 private:
  uint32_t FontId : 17;

 public:
  TLinkId Link : 29 = 0;    // the pool's link target of the text under the mark
  uint32_t Script : 2 = 0;  // 0 normal, 1 subscript, 2 superscript
  // The text under the mark breaks at none of its spaces (white-space: nowrap or pre).
  uint32_t NoWrap : 1 = 0;
};

static_assert(sizeof(TFontObj) == 8);

// Most sections hold one or two marks: they are kept in place, and only a third one moves the
// marks to the heap.
class TFontList {
 public:
  // Marks whose fonts and links live in APool; without one, in the process-wide fallback pool.
  TFontList();
  explicit TFontList(TFontPool& APool);
  TFontList(TFontList&& Other) noexcept;
  ~TFontList();

  TFontPool& Pool() const { return *FPool; }
  int Count() const { return FCount; }
  bool Empty() const { return FCount == 0; }
  // Pointers to marks hold until the next Add.
  TFontObj* operator[](int Index) { return Data() + Index; }
  const TFontObj* operator[](int Index) const { return Data() + Index; }
  TFontObj* Get(int Index) { return (*this)[Index]; }
  const TFontObj* Get(int Index) const { return (*this)[Index]; }
  TFontObj* Last() { return FCount ? Data() + FCount - 1 : nullptr; }
  const TFontObj* Last() const { return FCount ? Data() + FCount - 1 : nullptr; }
  const TFontObj* begin() const { return Data(); }
  const TFontObj* end() const { return Data() + FCount; }

  // Appends a mark at APos in the pool's font described as Font.
  TFontObj* Add(const TMyFont& Font, int APos);
  // The same in one of the pool's fonts. Inline: the builder adds one for every font change.
  TFontObj* Add(const TMeasuredFont* Font, int APos) {
    Append(TFontObj(Font, APos));
    return Last();
  }
  // The link target of the text under Mark, or none.
  const std::string* LinkOf(const TFontObj& Mark) const;
  // Gives back the room kept for more marks, once no more come.
  void ShrinkToFit() { Reallocate(FCount); }

  // The mark that applies at P: the one with the greatest Pos <= P (the last one beyond it).
  const TFontObj* MarkAt(int P, int* Index = nullptr) const;
  // That mark's font, and its overhang.
  const TMyFont* FontAt(int P, int* Overhang = nullptr) const;
  // Characters from P to the next mark whose Pos is greater than P, else Len - P.
  int RunLength(int P, int Len) const;
  // MarkAt(P) and RunLength(P, Len) in one search, for the loops that walk a section by runs.
  const TFontObj* MarkAndRun(int P, int Len, int& Run) const;
  // The same for a walk that goes forward: Hint, the index of the mark found last (0 at first),
  // is tried before any search and left at the mark found.
  const TFontObj* MarkAndRun(int P, int Len, int& Run, int& Hint) const;
  void RefreshAll(const TSectionList& Master);
  // A copy of every mark, in order, with its font and link in APool.
  TFontList Duplicate(TFontPool& APool) const;

 private:
  static constexpr int32_t InPlace = 2;  // marks kept without the heap

  TFontPool* FPool;
  int32_t FCount = 0;
  int32_t FCapacity = InPlace;  // InPlace: the marks are in place
  union {
    TFontObj FFew[InPlace];
    TFontObj* FMany;
  };

  TFontObj* Data() { return FCapacity > InPlace ? FMany : FFew; }
  const TFontObj* Data() const { return FCapacity > InPlace ? FMany : FFew; }
  // The first mark whose Pos is greater than P, or end().
  const TFontObj* FirstBeyond(int P) const;
  void Append(const TFontObj& Mark) {
    if (FCount == FCapacity) Grow();
    new (Data() + FCount) TFontObj(Mark);
    ++FCount;
  }
  // Room for more marks than there are.
  void Grow();
  // Moves the marks to room for Capacity of them (at least Count), in place for InPlace.
  void Reallocate(int Capacity);
};

static_assert(sizeof(TFontList) == 32);

// Inline: layout asks it for every run of every line.
inline const TFontObj* TFontList::MarkAndRun(int P, int Len, int& Run, int& Hint) const {
  const TFontObj* Marks = Data();
  const int Count = FCount;
  // Where the run of mark J ends: the next mark, or past any position after the last.
  const auto RunEnd = [&](int J) {
    return J + 1 < Count ? static_cast<int>(Marks[J + 1].Pos) : std::numeric_limits<int>::max();
  };
  // For the runs of a line, and the next line, the hinted mark or the one after it applies.
  int I = Hint;
  if (I >= 0 && I < Count && static_cast<int>(Marks[I].Pos) <= P) {
    int End = RunEnd(I);
    if (End <= P) End = RunEnd(++I);
    if (End > P) {
      Hint = I;
      Run = (I + 1 < Count ? End : Len) - P;
      return &Marks[I];
    }
  }
  const TFontObj* Mark = MarkAndRun(P, Len, Run);
  if (Mark) Hint = static_cast<int>(Mark - Marks);
  return Mark;
}

// The width of N characters in a run's font as layout, painting and the queries use it: the
// text extent minus the font's overhang. The run's font is selected into Canvas first.
int RunWidth(TCanvas& Canvas, const TFontObj& Mark, TTextRun Text, int N);
// How many of the first Max characters of a run fit in Room pixels, its overhang taken off:
// the canvas's fit count in the run's font (selected into Canvas first). 0 when not even the
// first character fits. Width is the RunWidth of the characters that fit. Inline: layout asks
// it for every run of every line.
inline int FitInRun(TCanvas& Canvas, const TFontObj& Mark, TTextRun Run, int Max, int Room,
                    int& Width) {
  Canvas.SelectFont(*Mark.Font());
  const int Count = Run.Fit(Canvas, Max, Room + Mark.Overhang(), Width);
  Width -= Mark.Overhang();
  return Count;
}

// The size model the builder applies.
constexpr int NormalFontSize = 12;
constexpr int FixedFontSize = 10;  // PRE, TT, CODE, KBD, SAMP
// RelSize of a heading of level 1..6; other levels give normal text.
int HeadingRelSize(int Level);
// The FONT/BASEFONT SIZE a value leads to, or nothing when it is not 1..7. Text of two or more
// characters with a leading "+" or "-" is relative to the current base font size (3 when a
// document starts).
std::optional<int> ResolveFontSize(const std::string& SizeText, int SizeNumber, int BaseFontSize);
// RelSize for a FONT size 1..7, from the normal table or, inside PRE, the preformatted one.
int RelSizeOfFontSize(int Size, bool InPreformatted);
// BIG and SMALL step one entry through the normal table; a RelSize not in it, or at the end
// that cannot move, is left unchanged. (They have no effect inside PRE; the builder checks.)
int BigRelSize(int RelSize);
int SmallRelSize(int RelSize);
// Subscript and superscript text is three quarters of the size it would otherwise have.
int ScriptRelSize(int RelSize);

}  // namespace vellora
