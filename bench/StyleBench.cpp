// The style work of a document of today beside the document's own load and layout: a 1 MB
// document of 20000 elements with a sheet of 2000 rules (about 100 KB). The sheet is parsed,
// its rules indexed for the medium, and every element styled as the builder opens it; load and
// layout is the same markup read and laid out 800 wide on the screen's fonts without a sheet.
// The summary holds the style work to at most the load and layout.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <map>
#include <memory>

#include "bench/StyleInputs.h"
#include "platform/Canvas.h"
#include "platform/StringList.h"
#include "tools/htmlinspect/DocumentDump.h"
#include "tools/htmlinspect/Render.h"
#include "viewer/Htmlparse/Builder.h"
#include "viewer/Htmlstyle/StyleStack.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

const TStyledInput& Input() {
  static const TStyledInput I = GenerateStyledInput(1 << 20, 20000, 2000);
  return I;
}

const TMediaContext Screen{TMedium::Screen, 800, 16};

void StyleAll(const TStyleSet& Styles, benchmark::State& State) {
  TStyleStack Stack(Styles);
  double Hidden = 0;
  for (const TElementEvent& E : Input().Events) {
    if (!E.Opens) {
      Stack.Close();
      continue;
    }
    const TComputedStyle& S = Stack.Open(E.Tag, E.Attributes, E.IsLink);
    Hidden += S.Display == TCssDisplay::None;
  }
  State.counters["hidden"] = Hidden;
}

void BM_SheetParse(benchmark::State& State) {
  for (auto _ : State) benchmark::DoNotOptimize(ParseStyleSheet(Input().Sheet));
  State.counters["rules"] = ParseStyleSheet(Input().Sheet).Rules.size();
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Input().Sheet.size()));
}
BENCHMARK(BM_SheetParse)->Unit(benchmark::kMillisecond);

void BM_StyleElements(benchmark::State& State) {
  const auto Sheet = std::make_shared<const TStyleSheet>(ParseStyleSheet(Input().Sheet));
  for (auto _ : State) {
    TStyleSet Styles(Screen);
    Styles.AddSheet(Sheet);
    StyleAll(Styles, State);
  }
  State.counters["elements"] = Input().Elements;
}
BENCHMARK(BM_StyleElements)->Unit(benchmark::kMillisecond);

// The stack alone: elements made and styled with no rule to match.
void BM_StyleElementsWithoutRules(benchmark::State& State) {
  for (auto _ : State) StyleAll(TStyleSet(Screen), State);
}
BENCHMARK(BM_StyleElementsWithoutRules)->Unit(benchmark::kMillisecond);

// All of it: what a document with this sheet costs beyond its load and layout.
void BM_StyleWork(benchmark::State& State) {
  for (auto _ : State) {
    TStyleSet Styles(Screen);
    Styles.AddSheet(std::make_shared<const TStyleSheet>(ParseStyleSheet(Input().Sheet)));
    StyleAll(Styles, State);
  }
}
BENCHMARK(BM_StyleWork)->Unit(benchmark::kMillisecond);

void BM_LoadAndLayout(benchmark::State& State) {
  const std::string& Html = Input().Markup;
  for (auto _ : State) {
    TSectionList Doc;
    TStringList Names;
    SetViewerDefaults(Doc);
    ParseHtmlBuffer(Doc, Names, Html.data(), Html.size());
    int MaxWidth = 0;
    int32_t Pos = 0;
    benchmark::DoNotOptimize(Doc.Layout(ScreenCanvas(), 0, LayoutWidthFor(800), MaxWidth, Pos));
  }
  State.counters["bytes"] = static_cast<double>(Html.size());
}
BENCHMARK(BM_LoadAndLayout)->Unit(benchmark::kMillisecond);

class TStyleSummary : public benchmark::ConsoleReporter {
 public:
  TStyleSummary() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

  void ReportRuns(const std::vector<Run>& Runs) override {
    ConsoleReporter::ReportRuns(Runs);
    for (const Run& R : Runs)
      if (!R.error_occurred && R.run_type == Run::RT_Iteration)
        Seconds[R.run_name.function_name] = R.GetAdjustedRealTime() / 1e3;
  }

  void Print() const {
    const double Style = Seconds.count("BM_StyleWork") ? Seconds.at("BM_StyleWork") : 0;
    const double Load = Seconds.count("BM_LoadAndLayout") ? Seconds.at("BM_LoadAndLayout") : 0;
    std::printf("\n%.1f KB of sheet (%d rules), %.1f MB of markup (%d elements):\n",
                Input().Sheet.size() / 1024.0, Input().Rules, Input().Markup.size() / 1048576.0,
                Input().Elements);
    std::printf("  style work %.1f ms, load + layout %.1f ms", Style * 1e3, Load * 1e3);
    if (Style > 0 && Load > 0)
      std::printf(": ratio %.2f (target <= 1) %s", Style / Load, Style <= Load ? "met" : "MISSED");
    std::printf("\n");
  }

 private:
  std::map<std::string, double> Seconds;
};

}  // namespace
}  // namespace vellora

int main(int Argc, char** Argv) {
  // Fonts are measured as the viewer measures them.
  const vellora::TQtScreen Screen;
  benchmark::Initialize(&Argc, Argv);
  if (benchmark::ReportUnrecognizedArguments(Argc, Argv)) return 1;
  vellora::TStyleSummary Summary;
  benchmark::RunSpecifiedBenchmarks(&Summary);
  Summary.Print();
  benchmark::Shutdown();
  return 0;
}
