#pragma once
// TCell: a container of sections, laid out one below the other for a width. It owns its
// sections in order and answers the viewer's questions (link under a point, character under a
// point, point of a character, search, copy) by handing each to the section concerned. A table
// cell is a TCell too; TSectionList is the TCell that holds a whole document.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "viewer/HTMLUn2/FreeList.h"
#include "viewer/Htmlsubs/IndentManager.h"
#include "viewer/Htmlsubs/SectionBase.h"

namespace vellora {

class TCanvas;
class TSectionList;

class TCell : public TFreeList<TSectionBase> {
 public:
  explicit TCell(TSectionList* Master);
  // A copy of Source's sections, each by its own class, belonging to Master.
  TCell(TSectionList* Master, const TCell& Source);
  ~TCell() override = default;

  // Appends a finished section and attaches it to the document; none is ignored.
  void AddSection(std::unique_ptr<TSectionBase> Section);
  void RefreshFonts();
  // The first section whose bottom lies below Y, with its top and index; none past the end.
  TSectionBase* SectionAtY(int Y, int& Top, int& Index) const;

  // Lays the sections out from Y for Width; returns the height, which includes floating
  // images hanging below the last section. A section that fails with EProcessError is
  // reported in an error box and dropped; the others move up.
  virtual int Layout(TCanvas& Canvas, int Y, int Width, int& MaxWidth, int32_t& Pos);
  // The results of the last layout made those of a layout DY lower and DPos further on.
  void ShiftLayout(int DY, int32_t DPos);
  virtual void WidthRange(TCanvas& Canvas, int& MinWidth, int& MaxWidth);
  // Paints the sections that meet ARect; returns Y after the last section. After a layout of
  // more than one section the first of them is found by position, so painting a view costs the
  // same in a document of any length; otherwise every section is asked and decides for itself.
  virtual int Paint(TCanvas& Canvas, const TRect& ARect, int ClipWidth, int X, int Y);
  virtual bool LinkAt(TCanvas& Canvas, int X, int Y, std::string& URL);

  int32_t CaretAt(TCanvas& Canvas, int X, int Y, int& CaretX, int& CaretY, int& CaretHeight,
                  TCell*& InCell);
  int32_t FindText(int32_t From, const std::string& ToFind, bool MatchCase);
  bool CaretPoint(TCanvas& Canvas, int32_t Pos, int& X, int& Y);
  // Every section holding part of the master list's selection appends it to the clip buffer:
  // from the first section ending after the selection's start, up to the first starting at or
  // after its end.
  void CopySelection();

  TSectionList* MasterList;
  int TopY = 0;
  int32_t FirstPos = 0;
  int32_t PosCount = 0;
  int Width = 0;  // of the last layout
  // The boundaries the last layout left (floats, list levels), which painting reads again;
  // null when it left none, as in most table cells, which then need no manager of their own.
  IndentManager* Indents() const {
    return LaidOut && LaidOut->Indents ? &*LaidOut->Indents : nullptr;
  }

 protected:
  // Takes a duplicate of each of Source's sections.
  void AddDuplicates(const TCell& Source);

 private:
  // From the last layout of more than one section, relative to the cell's top: each section's
  // top, and the lowest painted bottom (top + PaintHeight) of it and all sections before it.
  struct TPlace {
    int Top;
    int Bottom;
  };
  // What the last layout left beyond the sections' own results, made only when it left
  // boundaries or laid out more than one section: most table cells keep none of it.
  struct TLaidOut {
    std::optional<IndentManager> Indents;
    std::vector<TPlace> Places;  // one a section, after more than one
    int Height = 0;              // of all sections together
  };
  std::unique_ptr<TLaidOut> LaidOut;
  TLaidOut& MadeLaidOut();
  void RecordPlaces();
};

// A table holds a cell for each of its cells: keep it this small.
static_assert(sizeof(TCell) <= 56);

}  // namespace vellora
