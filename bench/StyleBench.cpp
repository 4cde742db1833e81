// The style work of documents of today beside the documents' own load and layout:
//   generated - 1 MB of markup, 20000 elements, a sheet of 2000 rules (about 120 KB), the mix
//               of the manuals' sheets on this system (StyleInputs);
//   python    - Python's library/stdtypes.html (python3-doc) with the sheets it links.
// The style work is all of it: each sheet read and parsed, its rules indexed for the screen, and
// every element styled as the builder opens it (the elements are read from the markup first,
// outside the measurement). Load and layout is the same markup read and laid out 800 wide on the
// screen's fonts without a sheet. The summary holds the style work to at most the load and
// layout.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "bench/ElementEvents.h"
#include "bench/StyleInputs.h"
#include "platform/Canvas.h"
#include "platform/StringList.h"
#include "tools/htmlinspect/DocumentDump.h"
#include "tools/htmlinspect/Render.h"
#include "viewer/Htmlparse/Builder.h"
#include "viewer/Htmlstyle/SheetSources.h"
#include "viewer/Htmlstyle/StyleStack.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

constexpr const char* PythonPage = "/usr/share/doc/python3-doc/html/library/stdtypes.html";

struct TPage {
  std::string Markup;
  TPageElements Elements;
  std::string Sheet;      // the generated page's, read from memory
  std::string Directory;  // what the page's links are relative to
  bool Missing = false;
};

const TPage& Generated() {
  static const TPage Page = [] {
    const TStyledInput Input = GenerateStyledInput(1 << 20, 20000, 2000);
    TPage P{Input.Markup, ReadElementEvents(Input.Markup), Input.Sheet, ".", false};
    return P;
  }();
  return Page;
}

const TPage& Python() {
  static const TPage Page = [] {
    TPage P;
    std::ifstream File(PythonPage, std::ios::binary);
    std::stringstream Text;
    Text << File.rdbuf();
    P.Markup = Text.str();
    P.Missing = P.Markup.empty();
    P.Elements = ReadElementEvents(P.Markup);
    P.Directory = std::string(PythonPage).substr(0, std::string(PythonPage).rfind('/'));
    return P;
  }();
  return Page;
}

const TMediaContext Screen{TMedium::Screen, 800, 16};

void StyleElements(const TStyleSet& Styles, const TPage& Page, benchmark::State& State) {
  TStyleStack Stack(Styles);
  double Hidden = 0;
  for (const TElementEvent& E : Page.Elements.Events) {
    if (!E.Opens) {
      Stack.Close();
      continue;
    }
    Hidden += Stack.Open(E.Tag, E.Attributes, E.IsLink).Display == TCssDisplay::None;
  }
  State.counters["elements"] = Page.Elements.Elements;
  State.counters["rules"] = static_cast<double>(Styles.RuleCount());
  State.counters["hidden"] = Hidden;
}

// Every sheet of the page, read anew (a cache of its own each time), in document order.
void AddSheets(TStyleSet& Styles, const TPage& Page) {
  TSheetCache Cache;
  if (!Page.Sheet.empty())
    Styles.AddSheet(std::make_shared<const TStyleSheet>(ParseStyleSheet(Page.Sheet)));
  for (const std::string& Href : Page.Elements.LinkedSheets) {
    const std::string Path = ResolveLocalSheet(Href, Page.Directory);
    const size_t Slash = Path.rfind('/');
    AddSheetAndImports(Styles, Cache.Load(Path), {}, Path, Path.substr(0, Slash), Cache);
  }
  for (const std::string& Text : Page.Elements.StyleTexts)
    AddSheetAndImports(Styles, std::make_shared<const TStyleSheet>(ParseStyleSheet(Text)), {}, "",
                       Page.Directory, Cache);
}

void BM_StyleWork(benchmark::State& State, const TPage& (*Page)()) {
  if (Page().Missing) return State.SkipWithError("the page is not installed (python3-doc)");
  for (auto _ : State) {
    TStyleSet Styles(Screen);
    AddSheets(Styles, Page());
    StyleElements(Styles, Page(), State);
  }
}
BENCHMARK_CAPTURE(BM_StyleWork, generated, Generated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StyleWork, python, Python)->Unit(benchmark::kMillisecond);

void BM_LoadAndLayout(benchmark::State& State, const TPage& (*Page)()) {
  if (Page().Missing) return State.SkipWithError("the page is not installed (python3-doc)");
  const std::string& Html = Page().Markup;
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
BENCHMARK_CAPTURE(BM_LoadAndLayout, generated, Generated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadAndLayout, python, Python)->Unit(benchmark::kMillisecond);

// The parts of the generated page's style work: the sheet, the styling with the rules, and the
// stack alone with no rule to match.
void BM_SheetParse(benchmark::State& State) {
  for (auto _ : State) benchmark::DoNotOptimize(ParseStyleSheet(Generated().Sheet));
  State.counters["rules"] = ParseStyleSheet(Generated().Sheet).Rules.size();
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Generated().Sheet.size()));
}
BENCHMARK(BM_SheetParse)->Unit(benchmark::kMillisecond);

void BM_StyleElements(benchmark::State& State) {
  TStyleSet Styles(Screen);
  AddSheets(Styles, Generated());
  for (auto _ : State) StyleElements(Styles, Generated(), State);
}
BENCHMARK(BM_StyleElements)->Unit(benchmark::kMillisecond);

void BM_StyleElementsWithoutRules(benchmark::State& State) {
  const TStyleSet Styles(Screen);
  for (auto _ : State) StyleElements(Styles, Generated(), State);
}
BENCHMARK(BM_StyleElementsWithoutRules)->Unit(benchmark::kMillisecond);

class TStyleSummary : public benchmark::ConsoleReporter {
 public:
  TStyleSummary() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

  void ReportRuns(const std::vector<Run>& Runs) override {
    ConsoleReporter::ReportRuns(Runs);
    for (const Run& R : Runs)
      if (!R.error_occurred && R.run_type == Run::RT_Iteration)
        Seconds[R.benchmark_name()] = R.GetAdjustedRealTime() / 1e3;
  }

  void Print() const {
    std::printf("\nStyle work beside load + layout (target: at most 1):\n");
    for (const char* Page : {"generated", "python"}) {
      const double Style = Find(std::string("BM_StyleWork/") + Page);
      const double Load = Find(std::string("BM_LoadAndLayout/") + Page);
      if (Style <= 0 || Load <= 0) continue;
      std::printf("  %-10s style %6.2f ms, load + layout %6.2f ms: %.2f %s\n", Page, Style * 1e3,
                  Load * 1e3, Style / Load, Style <= Load ? "met" : "MISSED");
    }
  }

 private:
  double Find(const std::string& Name) const {
    const auto It = Seconds.find(Name);
    return It == Seconds.end() ? 0 : It->second;
  }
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
