#pragma once
// What a document's style sheets are applied for, and what the build found out about them.
// Each thread builds for its own medium and width (the viewer's on screen, the paper's in
// print); only documents of today are styled.

#include <memory>
#include <string>

#include "viewer/Htmlstyle/StyleSet.h"

namespace vellora {

// For the documents this thread builds next: the medium and the width in pixels.
void SetStyleMedium(TMedium Medium, int Width);

// Whether the document this thread built last took any style (a sheet or a STYLE attribute).
bool ParsedStyled();
// Its style sheets when a change of width alone could change which rules apply; null when no
// width can. Where SameRulesFor a new width fails, the document is built again for it.
std::shared_ptr<const TStyleSet> ParsedWidthDependentStyles();

// While Out is set, each styled element of the documents built appends a line: its depth
// in spaces, its tag and DescribeStyle of what its declarations set. Null stops it.
void TraceStyles(std::string* Out);

}  // namespace vellora
