/*
 * Stacks sections by their BlockHeight and passes each question on in coordinates or text
 * positions the section understands. Layout places the sections, numbers their text through Pos,
 * and keeps the float boundaries and a table of places that Paint searches. Adding a section
 * empties that table, and Paint then asks the sections one by one until the next layout. The point
 * lookups use no table: they add up heights from the top.
 */
#include "viewer/Htmlsubs/Cell.h"

#include <algorithm>

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "viewer/Htmlsubs/LayoutPass.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {

TCell::TCell(TSectionList* Master) : MasterList(Master) {}

// The delegated constructor sets MasterList first, since AddDuplicates dereferences it. Layout
// results are not taken over, so the copy needs a layout of its own.
TCell::TCell(TSectionList* Master, const TCell& Source) : TCell(Master) {
  AddDuplicates(Source);
}

void TCell::AddDuplicates(const TCell& Source) {
  for (const auto& Section : Source) AddSection(Section->Duplicate(*MasterList));
}

void TCell::AddSection(std::unique_ptr<TSectionBase> Section) {
  if (!Section) return;
  if (LaidOut) LaidOut->Places.clear();  // the places hold again after the next layout
  TSectionBase* Added = Add(std::move(Section));
  Added->Finish();
  Added->AttachTo(*MasterList);
}

void TCell::RefreshFonts() {
  for (const auto& Section : *this) Section->RefreshFonts();
}

// With heights 20, 0 and 30, Y = 20 gives the third section with Top 20: a bottom equal to Y does
// not count, so empty sections are passed over. A negative Y gives the first section. When none is
// found, Index is left untouched.
TSectionBase* TCell::SectionAtY(int Y, int& Top, int& Index) const {
  int Bottom = 0;
  for (int I = 0; I < Count(); ++I) {
    Top = Bottom;
    Bottom += Get(I)->BlockHeight;
    if (Bottom > Y) {
      Index = I;
      return Get(I);
    }
  }
  return nullptr;
}

int TCell::Layout(TCanvas& Canvas, int Y, int AWidth, int& MaxWidth, int32_t& Pos) {
  IndentManager Laying;
  if (IndentManager* Kept = Indents()) Laying = std::move(*Kept);  // keeps its lists' room
  Laying.Clear();
  Laying.Reset(0, AWidth);
  Laying.Width = Width = AWidth;
  TopY = Y;
  FirstPos = Pos;
  int H = 0;
  MaxWidth = 0;
  for (int I = 0; I < Count();) {
    try {
      int W = 0;
      H += Get(I)->Layout(Canvas, Y + H, Laying, W, Pos);
      MaxWidth = std::max(MaxWidth, W);
      ++I;
    } catch (const EProcessError& E) {
      Dialogs().ShowError(E.Message);
      Delete(I);
      LayoutContentChanged();
    }
  }
  PosCount = Pos - FirstPos;
  RecordPlaces();
  // Floats can reach below the text: with TopY 50, sections 100 high and a float ending at 180,
  // the height is 130. This has to be read before Laying is moved away.
  const int Height = std::max(H, Laying.FloatBottom() - TopY);
  if (!Laying.LeftRecs.empty() || !Laying.RightRecs.empty())
    MadeLaidOut().Indents = std::move(Laying);
  else if (LaidOut)
    LaidOut->Indents.reset();
  if (LaidOut && !LaidOut->Indents && LaidOut->Places.empty()) LaidOut.reset();
  return Height;
}

TCell::TLaidOut& TCell::MadeLaidOut() {
  if (!LaidOut) LaidOut = std::make_unique<TLaidOut>();
  return *LaidOut;
}

void TCell::RecordPlaces() {
  ShrinkToFit();  // a laid-out document is complete: no room for more sections is needed
  if (Count() <= 1) {
    // Swapping with an empty vector gives the memory back, which clear() would not do.
    if (LaidOut) std::vector<TPlace>().swap(LaidOut->Places);
    return;
  }
  TLaidOut& Laid = MadeLaidOut();
  Laid.Places.resize(static_cast<size_t>(Count()));
  Laid.Places.shrink_to_fit();
  int Top = 0;
  int Bottom = 0;
  for (int I = 0; I < Count(); ++I) {
    const TSectionBase& Section = *Get(I);
    // The running maximum keeps Bottom from ever decreasing, as the binary search in Paint
    // requires. Three sections of BlockHeight 20, the first with PaintHeight 60, give {0, 60},
    // {20, 60} and {40, 60}.
    Bottom = std::max(Bottom, Top + Section.PaintHeight);
    Laid.Places[static_cast<size_t>(I)] = {Top, Bottom};
    Top += Section.BlockHeight;
  }
  Laid.Height = Top;
}

// The recorded places need no change, being relative to the cell's top.
void TCell::ShiftLayout(int DY, int32_t DPos) {
  TopY += DY;
  FirstPos += DPos;
  if (IndentManager* Kept = Indents()) Kept->Shift(DY);
  for (const auto& Section : *this) Section->ShiftLayout(DY, DPos);
}

void TCell::WidthRange(TCanvas& Canvas, int& MinWidth, int& MaxWidth) {
  MinWidth = 0;
  MaxWidth = 0;
  for (const auto& Section : *this) {
    int Min = 0, Max = 0;
    Section->WidthRange(Canvas, Min, Max);
    MinWidth = std::max(MinWidth, Min);
    MaxWidth = std::max(MaxWidth, Max);
  }
}

int TCell::Paint(TCanvas& Canvas, const TRect& ARect, int ClipWidth, int X, int Y) {
  IndentManager None;  // for a cell whose layout left no boundaries
  IndentManager& Painting = Indents() ? *Indents() : None;
  Painting.Reset(X, X + Width);
  Painting.ClipWidth = ClipWidth;
  MasterList->PageBottom = ARect.Bottom;
  if (!LaidOut || LaidOut->Places.empty() ||
      LaidOut->Places.size() != static_cast<size_t>(Count())) {
    for (const auto& Section : *this) Y = Section->Paint(Canvas, ARect, Painting, X, Y);
    return Y;
  }
  // Sections before the first whose painted area reaches ARect, and from the first that starts
  // below it, would draw nothing.
  const TPlace* const Begin = LaidOut->Places.data();
  const TPlace* const End = Begin + LaidOut->Places.size();
  // ARect.Top - Y is the top of the view relative to the cell. With bottoms 60, 60, 60 and 80, a
  // value of 50 starts at the first section, whose float still shows, and 61 starts at the fourth.
  const TPlace* First =
      std::lower_bound(Begin, End, ARect.Top - Y,
                       [](const TPlace& Place, int Value) { return Place.Bottom < Value; });
  for (const TPlace* It = First; It != End; ++It) {
    if (Y + It->Top >= ARect.Bottom) break;
    Get(static_cast<int>(It - Begin))->Paint(Canvas, ARect, Painting, X, Y + It->Top);
  }
  // The full height is returned even when the loop stopped early, so the caller gets the same Y as
  // from the loop over all sections.
  return Y + LaidOut->Height;
}

bool TCell::LinkAt(TCanvas& Canvas, int X, int Y, std::string& URL) {
  // PaintHeight, so that a floating image hanging below its section answers for its own area.
  int Top = 0;
  for (const auto& Section : *this) {
    // Painted areas may overlap, so a section without a link at the point does not end the search.
    // If the first section has BlockHeight 20 and PaintHeight 60, Y = 30 asks it first and then
    // the one below.
    if (Top <= Y && Y < Top + Section->PaintHeight && Section->LinkAt(Canvas, X, Y - Top, URL))
      return true;
    Top += Section->BlockHeight;
  }
  return false;
}

int32_t TCell::CaretAt(TCanvas& Canvas, int X, int Y, int& CaretX, int& CaretY, int& CaretHeight,
                       TCell*& InCell) {
  int Top = 0, Index = 0;
  TSectionBase* Section = SectionAtY(Y, Top, Index);
  if (!Section) return -1;
  const int32_t Result = Section->CaretAt(Canvas, X, Y - Top, CaretX, CaretY, CaretHeight, InCell);
  CaretY += Top;
  // A section that has already named a cell of its own keeps it, so the innermost cell wins.
  // InCell must therefore come in null.
  if (Result >= 0 && !InCell) InCell = this;
  return Result;
}

int32_t TCell::FindText(int32_t From, const std::string& ToFind, bool MatchCase) {
  for (int I = 0; I < Count(); ++I) {
    int32_t Found = Get(I)->FindText(From, ToFind, MatchCase);
    if (Found >= 0) return Found;
    // A full section and its continuation are one run of text: a match may straddle them.
    const auto* Next = I + 1 < Count() ? dynamic_cast<const TSection*>(Get(I + 1)) : nullptr;
    const auto* Full = dynamic_cast<const TSection*>(Get(I));
    // Tried after the section's own text and before the next section's, so that matches are found
    // in text order.
    if (Next && Full && Next->Continues != ctNone) {
      Found = Full->FindAcross(*Next, From, ToFind, MatchCase);
      if (Found >= 0) return Found;
    }
  }
  return -1;
}

bool TCell::CaretPoint(TCanvas& Canvas, int32_t Pos, int& X, int& Y) {
  for (const auto& Section : *this)
    if (Section->CaretPoint(Canvas, Pos, X, Y)) return true;
  return false;
}

void TCell::CopySelection() {
  if (!MasterList || MasterList->SelEnd <= MasterList->SelStart) return;
  for (const auto& Section : *this) {
    // Stopping here relies on FirstPos rising from section to section. For a selection from 10 to
    // 20, a section covering 0 to 10 is skipped and one starting at 20 ends the loop.
    if (Section->FirstPos >= MasterList->SelEnd) break;
    if (Section->FirstPos + Section->TextLen > MasterList->SelStart) Section->CopySelection();
  }
}

}  // namespace vellora
