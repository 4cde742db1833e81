// Feeds arbitrary bytes through the whole document path as the viewer loads them: the builder
// reads them into a document with the viewer's defaults (what an open comment leaves stands),
// then the document is laid out and painted on the fixed-metrics canvas at a window's width and
// at a narrow one, whole and as one strip from its middle. Nothing may fail but the reader's
// open comment.

#include <cstddef>
#include <cstdint>

#include "platform/Exceptions.h"
#include "platform/FixedMetricsCanvas.h"
#include "platform/StringList.h"
#include "tools/htmlinspect/DocumentDump.h"
#include "viewer/Htmlparse/Builder.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace {

constexpr int Widths[] = {800, 120};
constexpr int LeftMargin = 10;
constexpr int StripHeight = 600;  // a window's worth
constexpr int ClipWidth = 1300;

vellora::FixedMetricsCanvas& Screen() {
  static vellora::FixedMetricsCanvas Canvas;
  static const bool Set = (vellora::SetScreenCanvas(&Canvas), true);
  (void)Set;
  return Canvas;
}

void Paint(vellora::TSectionList& Doc, vellora::FixedMetricsCanvas& Canvas, int Width, int Top,
           int Bottom) {
  Doc.Paint(Canvas, {LeftMargin, Top, LeftMargin + Width, Bottom}, ClipWidth, LeftMargin, 0);
  Canvas.ClearCalls();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  vellora::FixedMetricsCanvas& Canvas = Screen();
  vellora::TSectionList Doc;
  vellora::TStringList Names;
  vellora::SetViewerDefaults(Doc);
  try {
    vellora::ParseHtmlBuffer(Doc, Names, reinterpret_cast<const char*>(Data), Size);
  } catch (const vellora::EParseError&) {
  }
  for (const int Width : Widths) {
    int MaxWidth = 0;
    int32_t Pos = 0;
    const int Height = Doc.Layout(Canvas, 0, Width, MaxWidth, Pos);
    Paint(Doc, Canvas, Width, 0, Height);
    Paint(Doc, Canvas, Width, Height / 2, Height / 2 + StripHeight);
  }
  return 0;
}
