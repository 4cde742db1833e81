/*
 * Default behaviour for a section that is only a block of fixed height: layout and painting pass
 * over BlockHeight, and the queries report no hit. Kinds with content of their own override what
 * they need.
 */
#include "viewer/Htmlsubs/SectionBase.h"

#include "viewer/Htmlsubs/IndentManager.h"

namespace vellora {

std::unique_ptr<TSectionBase> TSectionBase::Duplicate(TSectionList&) const {
  auto Copy = std::make_unique<TSectionBase>();
  Copy->BlockHeight = BlockHeight;
  return Copy;
}

void TSectionBase::CopySelection() {}

// Pos is recorded but not advanced, since this kind adds no characters: the next section starts at
// the same document position.
int TSectionBase::Layout(TCanvas&, int, IndentManager& Indents, int& MaxWidth, int32_t& Pos) {
  FirstPos = Pos;
  PaintHeight = BlockHeight;
  MaxWidth = Indents.Width;
  return BlockHeight;
}

// Layout sets no Y here: TopY is where the last painting put the section.
void TSectionBase::ShiftLayout(int, int32_t DPos) {
  FirstPos += DPos;
}

int TSectionBase::Paint(TCanvas&, const TRect&, IndentManager&, int, int Y) {
  TopY = Y;
  return Y + BlockHeight;
}

bool TSectionBase::LinkAt(TCanvas&, int, int, std::string&) {
  return false;
}

int32_t TSectionBase::CaretAt(TCanvas&, int, int, int&, int&, int&, TCell*&) {
  return -1;
}

int32_t TSectionBase::FindText(int32_t, const std::string&, bool) {
  return -1;
}

bool TSectionBase::CaretPoint(TCanvas&, int32_t, int&, int&) {
  return false;
}

void TSectionBase::RefreshFonts() {
  Rescale();
}

void TSectionBase::Rescale() {}

void TSectionBase::WidthRange(TCanvas&, int& MinWidth, int& MaxWidth) {
  MinWidth = 0;
  MaxWidth = 0;
}

// The pointer is set first so that an override of Rescale can reach the document's base size
// through it.
void TSectionBase::AttachTo(TSectionList& Master) {
  MasterList = &Master;
  Rescale();
}

}  // namespace vellora
