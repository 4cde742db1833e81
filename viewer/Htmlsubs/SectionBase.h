#pragma once
// TSectionBase: the one interface through which containers, tables and the viewer treat every
// section of a document alike. A document is a vertical sequence of sections; each takes
// BlockHeight in the flow and paints PaintHeight (more when floating images hang below it).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Geometry.h"
#include "platform/Object.h"

namespace vellora {

class TCanvas;
class TCell;
class TSectionList;
class IndentManager;

// A TObject, so the viewer's anchor list can carry the section an anchor stands in.
class TSectionBase : public TObject {
 public:
  // The virtual copy constructor, for the print copy: content but no layout results. The copy
  // belongs to Master once the container adds it.
  virtual std::unique_ptr<TSectionBase> Duplicate(TSectionList& Master) const;
  // Appends the selected part of the section to the master list's clip buffer.
  virtual void CopySelection();
  // Lays the section out at Y for the indents in force; returns its BlockHeight. MaxWidth gets
  // the width it needs; Pos is the running document position, advanced past the section.
  virtual int Layout(TCanvas& Canvas, int Y, IndentManager& Indents, int& MaxWidth, int32_t& Pos);
  // Turns the results of the last layout into those of laying out again DY lower and DPos
  // positions further on, where the indents in force are the same moved by DY.
  virtual void ShiftLayout(int DY, int32_t DPos);
  // Paints the section with its top at Y and the container's left edge at X; returns the Y
  // where the next section starts. Sections outside ARect draw nothing.
  virtual int Paint(TCanvas& Canvas, const TRect& ARect, IndentManager& Indents, int X, int Y);
  // The link under (X, Y), Y relative to the section's top.
  virtual bool LinkAt(TCanvas& Canvas, int X, int Y, std::string& URL);
  // The document position under (X, Y), or -1, with where the caret goes.
  virtual int32_t CaretAt(TCanvas& Canvas, int X, int Y, int& CaretX, int& CaretY, int& CaretHeight,
                          TCell*& InCell);
  // The document position of the first match at or after From, or -1.
  virtual int32_t FindText(int32_t From, const std::string& ToFind, bool MatchCase);
  // Where the character at document position Pos is drawn.
  virtual bool CaretPoint(TCanvas& Canvas, int32_t Pos, int& X, int& Y);
  virtual void RefreshFonts();
  // Recomputes the sizes that depend on the document's base size.
  virtual void Rescale();
  // The narrowest width without a word overflowing, and the width unbroken.
  virtual void WidthRange(TCanvas& Canvas, int& MinWidth, int& MaxWidth);
  // A container has taken the section, and nothing more is appended to it.
  virtual void Finish() {}

  // Joins a document: sizes that depend on the base size are computed from now on.
  void AttachTo(TSectionList& Master);

  TSectionList* MasterList = nullptr;
  int BlockHeight = 0;
  int PaintHeight = 0;
  int TopY = 0;
  int32_t FirstPos = 0;
  int32_t TextLen = 0;
};

}  // namespace vellora
