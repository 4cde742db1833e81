/*
 * Gives the gaps and the rule their heights, their duplicates and their share of copied text, and
 * draws the rule. Rescale sets BlockHeight, from which THorzLine::Paint places its frame and works
 * out where the next section starts. A duplicate takes the height over as it stands.
 */
#include "viewer/Htmlsubs/BlockSections.h"

#include "platform/Canvas.h"
#include "platform/MulDiv.h"
#include "viewer/HTMLUn2/ClipBuffer.h"
#include "viewer/Htmlsubs/Background.h"
#include "viewer/Htmlsubs/Fonts.h"
#include "viewer/Htmlsubs/IndentManager.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

// A block section copies as one empty line.
void CopyEmptyLine(TSectionList* Master) {
  if (Master && Master->ClipBuf) Master->ClipBuf->AddTextLine("", 0);
}

// Starts from the fixed pixel count, not the current height, so repeated rescaling adds up no
// rounding error: 14 at base size 18 gives 21. Without a list the count stands unscaled.
int Scaled(const TSectionList* Master, int Pixels) {
  return Master ? MulDiv(Pixels, Master->BaseSize, 12) : Pixels;
}

int HeadingSpacePixels(int Level) {
  switch (Level) {
    case 1: return 16;
    case 2: return 12;
    case 3: return 10;
    case 4: return 8;
    case 5: return 6;
    case 6: return 4;
    // Level 0 lands here.
    default: return 8;
  }
}

template <class T>
std::unique_ptr<TSectionBase> DuplicateBlock(const T& Source, std::unique_ptr<T> Copy) {
  // Copies only the height; whatever else a class holds must go through its constructor, as Level
  // and Opens do.
  Copy->BlockHeight = Source.BlockHeight;
  return Copy;
}

constexpr TColor Silver = 0xC0C0C0;

}  // namespace

std::unique_ptr<TSectionBase> TParagraphSpace::Duplicate(TSectionList&) const {
  return DuplicateBlock(*this, std::make_unique<TParagraphSpace>());
}

void TParagraphSpace::CopySelection() { CopyEmptyLine(MasterList); }

void TParagraphSpace::Rescale() { BlockHeight = Scaled(MasterList, 14); }

std::unique_ptr<TSectionBase> THeadingSpace::Duplicate(TSectionList&) const {
  return DuplicateBlock(*this, std::make_unique<THeadingSpace>(Level, Opens));
}

void THeadingSpace::CopySelection() { CopyEmptyLine(MasterList); }

void THeadingSpace::Rescale() { BlockHeight = Scaled(MasterList, HeadingSpacePixels(Level)); }

std::unique_ptr<TSectionBase> THorzLine::Duplicate(TSectionList&) const {
  return DuplicateBlock(*this, std::make_unique<THorzLine>());
}

void THorzLine::CopySelection() { CopyEmptyLine(MasterList); }

void THorzLine::Rescale() { BlockHeight = Scaled(MasterList, 20); }

int THorzLine::Paint(TCanvas& Canvas, const TRect& ARect, IndentManager& Indents, int, int Y) {
  // Recorded before the visibility test, so a rule outside ARect still knows its place.
  TopY = Y;
  const int Next = Y + BlockHeight;
  if (Next < ARect.Top || Y >= ARect.Bottom) return Next;

  const int M = Y + BlockHeight / 2;
  const int L = Indents.LeftAt(Y) + 10;
  const int R = Indents.RightAt(Y) - 10;
  Canvas.SetPenColor(clBtnShadow);
  Canvas.MoveTo(L, M + 2);
  Canvas.LineTo(L, M);
  Canvas.LineTo(R, M);
  // A white highlight would vanish on a white page: silver takes its place there.
  Canvas.SetPenColor(MasterList && IsPlainWhitePage(*MasterList) ? Silver : clBtnHighlight);
  // Goes on from (R, M), where the shadow ended; a move in between would break the frame.
  Canvas.LineTo(R, M + 2);
  Canvas.LineTo(L, M + 2);
  return Next;
}

}  // namespace vellora
