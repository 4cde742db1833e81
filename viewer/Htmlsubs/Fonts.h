#pragma once
// The fonts of a document. Every font is sized by RelSize, in twelfths of the document's base
// size, and takes its face and colour from the document settings, so changing the base size,
// the faces or the colours re-styles a loaded document in place (Refresh) without reading it
// again.
//
//   TMyFont   a font with its relative size and a flag choosing the fixed-pitch face
//   TFontObj  a font mark: a font change at a position in a section's text, with the font's
//             measured metrics and the link target of the text it covers
//   TFontList a section's marks in ascending position

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Font.h"
#include "viewer/HTMLUn2/FreeList.h"

namespace vellora {

class TCanvas;
class TSectionList;

// Colours given to document fonts are palette-relative, so palette displays match them to the
// shared display palette.
constexpr TColor PaletteRelative = 0x02000000;

class TMyFont : public TFont {
 public:
  int RelSize = 12;    // twelfths of the document's base size
  bool Fixed = false;  // the face is the document's PreFontName, else its FontName

  // Copies RelSize and Fixed when Source is a TMyFont, then face, size, colour, style, pitch.
  void Assign(const TFont& Source) override;
  void SetRelSize(const TSectionList& Master, int N);
  void Refresh(const TSectionList& Master, TColor Color);
};

class TFontObj {
 public:
  // Takes ownership of AFont and measures it; its metrics follow every later change of it.
  TFontObj(std::unique_ptr<TMyFont> AFont, int APos);
  TFontObj(const TFontObj&) = delete;
  TFontObj& operator=(const TFontObj&) = delete;
  virtual ~TFontObj() = default;

  // A copy of the mark: position, script, font and link; metrics measured afresh.
  virtual std::unique_ptr<TFontObj> Duplicate() const;
  // Measures the font on the screen canvas (also while printing: printing scales screen units).
  void MetricsChanged();
  // Linked text takes the document's LinkColor, all other text its FontColor.
  void Refresh(const TSectionList& Master);
  struct THeights {
    int LineHeight;
    int Descent;
  };
  THeights Heights() const { return {LineHeight, Descent}; }

  int Pos;
  std::unique_ptr<TMyFont> Font;
  int LineHeight = 0;  // character height plus external leading
  int CharHeight = 0;
  int Overhang = 0;
  int Descent = 0;
  uint8_t Script = 0;  // 0 normal, 1 subscript, 2 superscript
  std::optional<std::string> Link;
};

class TFontList : public TFreeList<TFontObj> {
 public:
  // The mark that applies at P: the one with the greatest Pos <= P (the last one beyond it).
  TFontObj* MarkAt(int P, int* Index = nullptr) const;
  // That mark's font, and its overhang.
  TMyFont* FontAt(int P, int* Overhang = nullptr) const;
  // Characters from P to the next mark whose Pos is greater than P, else Len - P.
  int RunLength(int P, int Len) const;
  void RefreshAll(const TSectionList& Master);
  std::unique_ptr<TFontList> Duplicate() const;
};

// The width of N characters in a run's font as layout, painting and the queries use it: the
// text extent minus the font's overhang. The run's font is selected into Canvas first.
int RunWidth(TCanvas& Canvas, const TFontObj& Mark, const char* Text, int N);
// How many of the first Max characters of a run fit in Room pixels: a binary search over text
// extents in the run's font (selected into Canvas first), a handful of extent calls for a run
// of any length. 0 when not even the first character fits.
int FitInRun(TCanvas& Canvas, const TFontObj& Mark, const char* Run, int Max, int Room);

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
