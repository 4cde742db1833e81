#pragma once
// The laid-out document as text: one line per section in document order, and under each text
// section one line per line of text, indented two spaces.
//
//   section 0 TSection top=0 height=36 paint=36 pos=0 len=12 level=0 align=1 clear=0
//     line start=0 count=6 x=0 above=0 text=18 descent=4 below=0 extent=18
//   section 1 TParagraphSpace top=36 height=14 paint=14 pos=12 len=0
//
// top is where the section starts in its container (the running sum of the heights before
// it), height its BlockHeight, paint its PaintHeight, pos its first document position and len
// the positions it holds. Block sections stop after len.

#include <iosfwd>

namespace vellora {

class TCanvas;
class TCell;
class TSectionList;

void DumpLayout(const TCell& Cell, std::ostream& Out);

// Lays Doc out from the top for Width on Canvas, then dumps it.
void LayOutAndDump(TSectionList& Doc, TCanvas& Canvas, int Width, std::ostream& Out);

}  // namespace vellora
