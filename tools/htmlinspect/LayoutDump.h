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
//
// A table goes on with its own numbers and, below it, its columns, its caption (when it has
// one) and rows; the sections of every cell and of the caption follow their cell, two more
// spaces in for each level of nesting:
//
//   section 1 ThtmlTable top=18 height=40 paint=40 pos=4 len=2 cols=2 width=60 body=60
//     bodyheight=40 caption=0 indent=0 bodyindent=0 border=1 padding=2 spacing=3
//     percent=0                                                         (on one line)
//     columns widths=30,30 percents=0,0
//     caption top height=22
//       section 0 THeadingSpace ...
//     row 0 height=34
//       cell 0 span=1x1 width=30 height=34 content=18 voffset=5 valign=1 bg=$FF0000
//         section 0 TSection ...
//       cell 1 placeholder rowspan=0
//
// width is the table's TotalWidth, body its BodyWidth, indent and bodyindent its AlignIndent
// and BodyIndent, padding and spacing the stored values (one more than the attributes),
// percent its WIDTH percentage. A cell gives its column and row span, the width and height
// it spans, its content's height, VOffset, VAlign and background (none without one).

#include <functional>
#include <iosfwd>
#include <string>

#include "platform/Color.h"

namespace vellora {

class TCanvas;
class TCell;
class TSection;
class TSectionList;

// What follows a text section's lines; Indent is the section line's.
using TSectionExtras =
    std::function<void(const TSection& Section, const std::string& Indent, std::ostream& Out)>;

void DumpLayout(const TCell& Cell, std::ostream& Out, const TSectionExtras& Extras = {});

// Red, green and blue in hexadecimal ("$RRGGBB"); a system colour as its negative number.
std::string ColorText(TColor Color);

// Lays Doc out from the top for Width on Canvas, then dumps it.
void LayOutAndDump(TSectionList& Doc, TCanvas& Canvas, int Width, std::ostream& Out);

}  // namespace vellora
