/*
 * Sizes, measures and shares document fonts, and keeps each section's font marks in order of
 * position. A description goes to the pool, which hands back a measured font, and a mark stores
 * only that font's number. Layout finds the mark for a position by binary search, so marks must be
 * added in ascending position. A settings refresh recomputes face, size and colour from what each
 * font keeps, then points the marks at the resulting pooled fonts.
 */
#include "viewer/Htmlsubs/Fonts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <new>

#include "platform/Canvas.h"
#include "platform/MulDiv.h"
#include "viewer/Htmlsubs/FontPool.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

// Indexed by font size 1..7 less one. BigRelSize and SmallRelSize also step through it by value,
// so the entries must stay ascending and distinct.
constexpr std::array<int, 7> NormalSizes = {8, 10, 12, 14, 18, 24, 36};
constexpr std::array<int, 7> PreformattedSizes = {7, 8, 10, 12, 15, 20, 30};
constexpr std::array<int, 6> HeadingSizes = {24, 18, 15, 12, 10, 8};

}  // namespace

// A source that is a plain TFont has no RelSize or Fixed, so this font keeps its own.
void TMyFont::Assign(const TFont& Source) {
  if (auto* My = dynamic_cast<const TMyFont*>(&Source))
    Assign(*My);
  else
    TFont::Assign(Source);
}

void TMyFont::Assign(const TMyFont& Source) {
  RelSize = Source.RelSize;
  Fixed = Source.Fixed;
  TFont::Assign(Source);
}

// With a base size of 10, a RelSize of 18 gives 10 * 18 / 12 = 15 points.
int RelSizePoints(const TSectionList& Master, int RelSize) {
  return MulDiv(Master.BaseSize, RelSize, 12);
}

void TMyFont::SetRelSize(const TSectionList& Master, int N) {
  RelSize = N;
  SetSize(RelSizePoints(Master, N));
}

void TMyFont::Refresh(const TSectionList& Master, TColor Color) {
  SetName(Fixed ? Master.PreFontName : Master.FontName);
  SetSize(RelSizePoints(Master, RelSize));
  SetColor(Color | PaletteRelative);
}

// The font must be selected before the metrics are read, and it stays selected in the shared
// screen canvas. Id remains 0 until the pool assigns a number.
TMeasuredFont::TMeasuredFont(const TMyFont& Description) {
  Assign(Description);
  TCanvas& Screen = ScreenCanvas();
  Screen.SelectFont(*this);
  const TTextMetrics M = Screen.TextMetrics();
  CharHeight = M.Height;
  LineHeight = M.Height + M.ExternalLeading;
  Descent = M.Descent;
  Overhang = M.Overhang;
}

// A link number means something only in its own pool, so the target's text is looked up in From
// and numbered anew in To.
TFontObj TFontObj::Duplicate(const TFontPool& From, TFontPool& To) const {
  TFontObj Copy(To.Intern(*Font()), Pos);
  Copy.Script = Script;
  Copy.NoWrap = NoWrap;
  if (Link) Copy.Link = To.InternLink(From.LinkText(Link));
  return Copy;
}

void TFontObj::Refresh(const TSectionList& Master, TFontPool& Pool) {
  SetFont(Pool.Refreshed(*Font(), Link != 0, Master));
}

TFontList::TFontList() : TFontList(TFontPool::Fallback()) {}

TFontList::TFontList(TFontPool& APool) : FPool(&APool), FMany(nullptr) {}

// Copying FMany hands over a heap block. Resetting Other's capacity then keeps its destructor from
// freeing that block too.
TFontList::TFontList(TFontList&& Other) noexcept
    : FPool(Other.FPool), FCount(Other.FCount), FCapacity(Other.FCapacity), FMany(Other.FMany) {
  if (FCapacity == InPlace)
    std::memcpy(static_cast<void*>(FFew), Other.FFew, sizeof(TFontObj) * FCount);
  Other.FCount = 0;
  Other.FCapacity = InPlace;
}

TFontList::~TFontList() {
  if (FCapacity > InPlace) delete[] reinterpret_cast<std::byte*>(FMany);
}

// FFew and FMany share storage, so the order matters: marks are copied to the heap before FMany is
// written, and Old holds the heap pointer before FFew overwrites it. FCapacity changes only after
// Data() has been used, because it decides where Data() looks.
void TFontList::Reallocate(int Capacity) {
  Capacity = std::max({Capacity, FCount, InPlace});
  if (Capacity == FCapacity) return;
  TFontObj* Old = FCapacity > InPlace ? FMany : nullptr;
  if (Capacity > InPlace) {
    auto* Room = reinterpret_cast<TFontObj*>(new std::byte[sizeof(TFontObj) * Capacity]);
    std::memcpy(static_cast<void*>(Room), Data(), sizeof(TFontObj) * FCount);
    FMany = Room;
  } else {
    std::memcpy(static_cast<void*>(FFew), Old, sizeof(TFontObj) * FCount);  // back in place
  }
  FCapacity = Capacity;
  delete[] reinterpret_cast<std::byte*>(Old);
}

void TFontList::Grow() {
  // A section that outgrows the marks in place mostly takes many more: the heap starts at
  // sixteen (the room beyond its marks goes back when the section is finished).
  Reallocate(FCapacity == InPlace ? 16 : FCapacity * 2);
}

TFontObj* TFontList::Add(const TMyFont& Font, int APos) {
  return Add(FPool->Intern(Font), APos);
}

const std::string* TFontList::LinkOf(const TFontObj& Mark) const {
  return Mark.Link ? &FPool->LinkText(Mark.Link) : nullptr;
}

// With marks at 0, 5 and 9, P = 5 finds 9 as the first beyond, so index 1 applies. An empty list
// leaves Index untouched.
const TFontObj* TFontList::MarkAt(int P, int* Index) const {
  if (Empty()) return nullptr;
  // Marks are in ascending Pos: the applying one is just before the first mark beyond P.
  const int I = std::max(0, static_cast<int>(FirstBeyond(P) - begin()) - 1);
  if (Index) *Index = I;
  return (*this)[I];
}

// Run is set even without marks. With marks at 0, 5 and 9 and Len 20, P = 6 gives 3 and P = 10
// gives 10.
const TFontObj* TFontList::MarkAndRun(int P, int Len, int& Run) const {
  const TFontObj* After = FirstBeyond(P);
  Run = After != end() ? After->Pos - P : Len - P;
  if (Empty()) return nullptr;
  return (*this)[std::max(0, static_cast<int>(After - begin()) - 1)];
}

const TFontObj* TFontList::FirstBeyond(int P) const {
  return std::upper_bound(begin(), end(), P,
                          [](int Value, const TFontObj& Mark) { return Value < Mark.Pos; });
}

const TMyFont* TFontList::FontAt(int P, int* Overhang) const {
  const TFontObj* Mark = MarkAt(P);
  if (!Mark) return nullptr;
  if (Overhang) *Overhang = Mark->Overhang();
  return Mark->Font();
}

int TFontList::RunLength(int P, int Len) const {
  int Run = 0;
  MarkAndRun(P, Len, Run);
  return Run;
}

void TFontList::RefreshAll(const TSectionList& Master) {
  for (int I = 0; I < FCount; ++I) Data()[I].Refresh(Master, *FPool);
}

TFontList TFontList::Duplicate(TFontPool& APool) const {
  TFontList Copy(APool);
  // Reserving room for the full count first means no Append has to grow the list.
  Copy.Reallocate(FCount);
  for (const TFontObj& Mark : *this) Copy.Append(Mark.Duplicate(*FPool, APool));
  return Copy;
}

int RunWidth(TCanvas& Canvas, const TFontObj& Mark, TTextRun Text, int N) {
  Canvas.SelectFont(*Mark.Font());
  return Text.Extent(Canvas, N) - Mark.Overhang();
}

int HeadingRelSize(int Level) {
  return Level >= 1 && Level <= 6 ? HeadingSizes[Level - 1] : NormalFontSize;
}

// SizeNumber carries its own sign: with base 3, "-1" gives 2, while "+5" gives 8 and so nothing.
std::optional<int> ResolveFontSize(const std::string& SizeText, int SizeNumber, int BaseFontSize) {
  // A lone "+" or "-" is not relative: its number, 0, is no size at all.
  const bool Relative = SizeText.size() >= 2 && (SizeText[0] == '+' || SizeText[0] == '-');
  // Summed in 64 bits: the number may be anything a 32-bit attribute holds.
  const int64_t Size = Relative ? int64_t{BaseFontSize} + SizeNumber : SizeNumber;
  if (Size < 1 || Size > 7) return std::nullopt;
  return static_cast<int>(Size);
}

// Sizes outside 1..7 take the nearest end of the table. Size 3 gives 12 normally and 10 in
// preformatted text.
int RelSizeOfFontSize(int Size, bool InPreformatted) {
  return (InPreformatted ? PreformattedSizes : NormalSizes)[std::clamp(Size, 1, 7) - 1];
}

// 12 becomes 14, while 36, the last entry, and 15, not in the table, come back unchanged.
int BigRelSize(int RelSize) {
  auto It = std::find(NormalSizes.begin(), NormalSizes.end(), RelSize);
  return It != NormalSizes.end() && It + 1 != NormalSizes.end() ? *(It + 1) : RelSize;
}

int SmallRelSize(int RelSize) {
  auto It = std::find(NormalSizes.begin(), NormalSizes.end(), RelSize);
  return It != NormalSizes.end() && It != NormalSizes.begin() ? *(It - 1) : RelSize;
}

int ScriptRelSize(int RelSize) {
  return MulDiv(RelSize, 3, 4);
}

}  // namespace vellora
