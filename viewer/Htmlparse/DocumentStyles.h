#pragma once
// What a document's style sheets are applied for, and what the build found out about them.
// Each thread builds for its own medium and width (the viewer's on screen, the paper's in
// print); only documents of today are styled.

#include <string>

#include "viewer/Htmlstyle/MediaQueries.h"

namespace vellora {

// For the documents this thread builds next: the medium and the width in pixels.
void SetStyleMedium(TMedium Medium, int Width);

// Whether the document this thread built last took any style (a sheet or a STYLE attribute),
// and whether a change of width alone could change which rules apply (then it is built again
// for the new width).
bool ParsedStyled();
bool ParsedDependsOnWidth();

// While Out is set, each styled element of the documents built appends a line: its depth
// in spaces, its tag and DescribeStyle of what its declarations set. Null stops it.
void TraceStyles(std::string* Out);

}  // namespace vellora
