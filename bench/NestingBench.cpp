// Documents nested 100000 deep (tables: 12 and 24 deep, and the builder's bound), each read, laid
// out for a viewer 800 wide and painted as the viewer paints a window of it (600 high, at the top
// and at the bottom, where the deepest level is), on the screen's own fonts. The time of each
// iteration is the whole road; the counters split it into reading, layout and painting.

#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <string>

#include "platform/Canvas.h"
#include "platform/StringList.h"
#include "platform/qt/QtCanvas.h"
#include "tools/htmlinspect/DocumentDump.h"
#include "tools/htmlinspect/Render.h"
#include "viewer/Htmlparse/Builder.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace {

constexpr int Depth = 100000;
constexpr int ViewerWidth = 800;
constexpr int ViewerHeight = 600;

std::string Repeat(const std::string& S, int N) {
  std::string R;
  R.reserve(S.size() * static_cast<size_t>(N));
  for (int I = 0; I < N; ++I) R += S;
  return R;
}

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point From, Clock::time_point To) {
  return std::chrono::duration<double, std::milli>(To - From).count();
}

// One window of the document with its top at Top, painted off-screen as the viewer paints.
void PaintWindow(vellora::TSectionList& Doc, QImage& Window, int Top) {
  vellora::QtCanvas Canvas(Window);
  Canvas.SetWindowOrigin({0, Top});
  Canvas.SetBrushColor(Doc.Background);
  Canvas.FillRect({0, Top, ViewerWidth, Top + ViewerHeight});
  Doc.Paint(Canvas, {10, Top, ViewerWidth - 20, Top + ViewerHeight}, ViewerWidth, 10, 0);
}

void BM_DeepDocument(benchmark::State& State, const std::string& Html) {
  QImage Window(ViewerWidth, ViewerHeight, QImage::Format_RGB32);
  double Reading = 0, Layout = 0, Painting = 0;
  int Sections = 0;
  for (auto _ : State) {
    vellora::TSectionList Doc;
    vellora::TStringList Names;
    vellora::SetViewerDefaults(Doc);
    const auto Start = Clock::now();
    vellora::ParseHtmlBuffer(Doc, Names, Html.data(), Html.size());
    const auto Read = Clock::now();
    int MaxWidth = 0;
    int32_t Pos = 0;
    const int Height =
        Doc.Layout(vellora::ScreenCanvas(), 0, vellora::LayoutWidthFor(ViewerWidth), MaxWidth, Pos);
    const auto LaidOut = Clock::now();
    PaintWindow(Doc, Window, 0);
    PaintWindow(Doc, Window, std::max(0, Height - ViewerHeight));
    const auto Painted = Clock::now();
    Reading += Milliseconds(Start, Read);
    Layout += Milliseconds(Read, LaidOut);
    Painting += Milliseconds(LaidOut, Painted);
    Sections = Doc.Count();
    benchmark::DoNotOptimize(Window.constBits());
  }
  const auto PerIteration = [&](double Ms) {
    return benchmark::Counter(Ms / static_cast<double>(State.iterations()));
  };
  State.counters["read_ms"] = PerIteration(Reading);
  State.counters["layout_ms"] = PerIteration(Layout);
  State.counters["paint_ms"] = PerIteration(Painting);
  State.counters["sections"] = Sections;
}

const std::string ListItems = Repeat("<UL><LI>item", Depth) + Repeat("</UL>", Depth) + "end";
const std::string BareLists = Repeat("<UL>", Depth) + "x" + Repeat("</UL>", Depth);
const std::string BlockQuotes = Repeat("<BLOCKQUOTE>quoted", Depth);
const std::string OrderedItems = Repeat("<OL><LI>item", Depth);
// Each cell holds a line of text and the next table.
std::string NestedTables(int N) {
  return Repeat("<TABLE BORDER><TR><TD>a line of text in the cell", N) + "the innermost" +
         Repeat("</TABLE>", N);
}

BENCHMARK_CAPTURE(BM_DeepDocument, ul_li, ListItems)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeepDocument, bare_ul, BareLists)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeepDocument, blockquote, BlockQuotes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeepDocument, ol_li_unclosed, OrderedItems)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeepDocument, tables_12, NestedTables(12))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeepDocument, tables_24, NestedTables(24))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeepDocument, tables_100, NestedTables(100))->Unit(benchmark::kMillisecond);

}  // namespace

int main(int Argc, char** Argv) {
  // One application and screen for every benchmark: fonts are measured as they are painted.
  const vellora::TQtScreen Screen;
  benchmark::Initialize(&Argc, Argv);
  if (benchmark::ReportUnrecognizedArguments(Argc, Argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
