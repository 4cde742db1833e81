/*
 * Collects benchmark results as they are reported and prints them as comparisons of the two
 * engines. ReportRuns passes the runs on to the console table and keeps one result per benchmark
 * name in Results. Print, called once the runs are over, looks those results up by names built
 * with BenchName and sets ours beside Qt's, with a verdict where a target applies. A measurement
 * that was not run leaves its line or column out, so a filtered run still gives a summary. The
 * memory figures do not pass through ReportRuns: the caller hands them to Print.
 */
#include "bench/DocumentSummary.h"

#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "bench/DocumentInputs.h"

namespace vellora {
namespace {

// The ratio targets are ours divided by Qt's, so 0.2 lets ours take at most a fifth of Qt's time.
// Lowering one makes it stricter.
constexpr double LoadRatioTarget = 0.2;
constexpr double RelayoutRatioTarget = 0.2;
// In seconds, like TResult::Seconds; PrintPair shows it as 2 ms.
constexpr double PaintSecondsTarget = 0.002;
constexpr double PrintRatioTarget = 0.5;
// 4 << 10 is 4096 KiB, or 4 MiB, held against what stays resident beyond the empty engine.
constexpr long MemoryKiBTarget = 4 << 10;  // for the 1 MB document
// The mixed scripts against Qt's engine: load and layout, one viewport, what stays.
constexpr double MixedLoadRatioTarget = 0.1;
constexpr double MixedPaintRatioTarget = 0.5;
constexpr double MixedMemoryRatioTarget = 0.1;
constexpr double LargeTableLoadRatioTarget = 0.2;
constexpr double Nested12LoadRatioTarget = 0.05;
// Depth 24 against our own depth 12: nesting may cost no more than linearly in the depth.
constexpr double Nested24OverNested12Target = 3;
// Applies to the real page of tables only; the other table inputs are re-laid out without a
// target.
constexpr double TablePageRelayoutRatioTarget = 0.2;
// A row of a longer generated table may cost at most this much more to load and lay out than
// a row of the 2000-row one.
constexpr double TableRowGrowthTarget = 1.3;
// Held against the LoadedKiB of both engines on the 2000-row table.
constexpr double LargeTableMemoryRatioTarget = 0.2;
// Load and layout grow linearly when a MiB of the large document costs no more than this
// much more than a MiB of the 1 MB one.
constexpr double LinearSlack = 1.2;

const char* Verdict(bool Met) {
  return Met ? "met" : "MISSED";
}

}  // namespace

// The summary finds results by this exact string, such as "load_layout/ours/1MB". A benchmark
// registered under a differently built name would still run but be left out of the comparisons.
std::string BenchName(const std::string& Measurement, const std::string& Engine,
                      const std::string& Input) {
  return Measurement + "/" + Engine + "/" + Input;
}

// Colours are used only when standard output is a terminal, so redirected output has no escape
// codes.
TDocumentSummary::TDocumentSummary()
    : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

// Called by the benchmark library with batches of runs, possibly several for one name. Until a
// median arrives, the latest single run stands as the result; the median then replaces it and
// later single runs are ignored. Other aggregates, such as the mean or the deviation, are never
// stored, and neither are failed runs.
void TDocumentSummary::ReportRuns(const std::vector<Run>& Runs) {
  ConsoleReporter::ReportRuns(Runs);
  for (const Run& R : Runs) {
    if (R.error_occurred) continue;
    const bool Median = R.run_type == Run::RT_Aggregate && R.aggregate_name == "median";
    if (!Median && R.run_type == Run::RT_Aggregate) continue;
    // The function name is without the suffix that marks an aggregate, so a median lands on the
    // same key as the runs it was taken from.
    const std::string& Name = R.run_name.function_name;
    if (!Median && HasMedian[Name]) continue;
    TResult& Result = Results[Name];
    // The adjusted time is per iteration and in the run's own unit; dividing by the unit's
    // multiplier gives seconds. A run of 2.5 ms reported in milliseconds becomes 2.5 / 1000 =
    // 0.0025.
    Result.Seconds = R.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(R.time_unit);
    // Counters are optional: a benchmark that does not set one leaves the field as it was, 0 at
    // first.
    if (const auto It = R.counters.find("height"); It != R.counters.end())
      Result.Height = It->second.value;
    if (const auto It = R.counters.find("width"); It != R.counters.end())
      Result.Width = It->second.value;
    if (const auto It = R.counters.find("viewport_height"); It != R.counters.end())
      Result.ViewportHeight = It->second.value;
    // Once set, the mark stays set for this name.
    HasMedian[Name] = HasMedian[Name] || Median;
  }
}

// Gives null for a benchmark that did not run or failed, which callers must check. The pointer
// leads into Results and needs its entry to stay there.
const TDocumentSummary::TResult* TDocumentSummary::Find(const std::string& Name) const {
  const auto It = Results.find(Name);
  return It == Results.end() ? nullptr : &It->second;
}

// Prints nothing without a result of ours. With ours at 12 ms, Qt's at 80 ms and MaxRatio 0.2, the
// ratio is 0.150 and the verdict "met".
void TDocumentSummary::PrintPair(const std::string& Label, const std::string& Measurement,
                                 const std::string& Input, double MaxRatio,
                                 double MaxOursSeconds) const {
  const TResult* Ours = Find(BenchName(Measurement, "ours", Input));
  const TResult* Qt = Find(BenchName(Measurement, "qt", Input));
  if (!Ours) return;
  // A time of 0 for Qt is treated like no run, which also keeps the division below from dividing
  // by zero.
  const bool HasQt = Qt && Qt->Seconds > 0;
  const double Ratio = HasQt ? Ours->Seconds / Qt->Seconds : 0;
  char Target[32] = "-", QtTime[32] = "not run", RatioText[16] = "-";
  const char* Result = "";
  if (HasQt) {
    std::snprintf(QtTime, sizeof QtTime, "%.3f ms", Qt->Seconds * 1e3);
    std::snprintf(RatioText, sizeof RatioText, "%.3f", Ratio);
  }
  // Without Qt's result the target is still shown, but no verdict. The limit in seconds needs ours
  // alone, so it is judged either way.
  if (MaxRatio > 0) {
    std::snprintf(Target, sizeof Target, "ratio <= %.2f", MaxRatio);
    if (HasQt) Result = Verdict(Ratio <= MaxRatio);
  } else if (MaxOursSeconds > 0) {
    std::snprintf(Target, sizeof Target, "ours < %.0f ms", MaxOursSeconds * 1e3);
    Result = Verdict(Ours->Seconds < MaxOursSeconds);
  }
  std::printf("  %-16s %-18s %10.3f ms %13s %8s   %-14s %s\n", Label.c_str(), Input.c_str(),
              Ours->Seconds * 1e3, QtTime, RatioText, Target, Result);
}

void TDocumentSummary::PrintLinearity(const std::vector<std::string>& Inputs) const {
  std::printf("\nLoad + layout per MiB of generated input (ms/MiB):\n");
  for (const char* Engine : {"ours", "qt"}) {
    std::printf("  %-5s", Engine);
    // Made anew for each engine, so that one engine's growth is never worked out from the other's
    // times.
    std::map<std::string, double> PerMiB;
    for (const std::string& Input : Inputs) {
      const TResult* R = Find(BenchName("load_layout", Engine, Input));
      const double MiB = GeneratedMiB(Input);
      // Inputs without a nominal size, such as the real files and the mixed scripts, have no
      // figure per MiB.
      if (!R || MiB == 0) continue;
      PerMiB[Input] = R->Seconds * 1e3 / MiB;
      std::printf("  %s %8.2f", Input.c_str(), PerMiB[Input]);
    }
    if (PerMiB.count("1MB") && PerMiB.count("10MB")) {
      // If 1 MB takes 50 ms and 10 MB takes 550 ms, the figures are 50 and 55 ms/MiB and Growth is
      // 1.1. It prints as 11.0 times and counts as linear, since the slack allows up to 12.
      const double Growth = PerMiB["10MB"] / PerMiB["1MB"];
      std::printf("   10 MB takes %.1f times 1 MB (10 is linear): %s", 10 * Growth,
                  Growth <= LinearSlack ? "linear" : "faster than linear");
    }
    std::printf("\n");
  }
}

void TDocumentSummary::PrintTables(const std::vector<std::string>& TableInputs) const {
  std::printf("\nTables, ours beside Qt's (viewer 800 x 600):\n");
  std::printf("  %-16s %-18s %13s %13s %8s   %-14s\n", "measurement", "input", "ours", "qt",
              "ours/qt", "target");
  const std::string RealPage = RealTableInputName();
  // A target of 0 makes PrintPair show the times and the ratio without judging them.
  for (const std::string& Input : TableInputs)
    PrintPair("(d) load+layout", "load_layout", Input,
              Input == LargeTableInput ? LargeTableLoadRatioTarget
              : Input == Nested12Input ? Nested12LoadRatioTarget
                                       : 0,
              0);
  for (const std::string& Input : TableInputs)
    PrintPair("(e) re-layout", "relayout", Input,
              Input == RealPage ? TablePageRelayoutRatioTarget : 0, 0);
  for (const std::string& Input : TableInputs)
    PrintPair("(f) paint", "paint", Input, 0, PaintSecondsTarget);
  const TResult* Base = Find(BenchName("load_layout", "ours", LargeTableInput));
  for (const std::string& Input : TableInputs) {
    const TResult* Longer = Find(BenchName("load_layout", "ours", Input));
    const int Rows = TableInputRows(Input);
    // Skips the 2000-row table itself, which is the base, and inputs that are not generated tables
    // and so have no row count.
    if (!Base || !Longer || Input == LargeTableInput || Rows == 0 || Base->Seconds <= 0) continue;
    const double BaseRows = TableInputRows(LargeTableInput);
    // Compares times per row: 2000 rows in 40 ms are 20 us a row, 10000 rows in 240 ms are 24 us,
    // so Growth is 1.2 and within the 1.3 allowed.
    const double Growth = Longer->Seconds / Rows / (Base->Seconds / BaseRows);
    std::printf(
        "  ours loads and lays out a row of %s in %.2f times one of %s (%.1f us a row)"
        "   (<= %.1f: %s)\n",
        Input.c_str(), Growth, LargeTableInput, 1e6 * Longer->Seconds / Rows, TableRowGrowthTarget,
        Verdict(Growth <= TableRowGrowthTarget));
  }
  const TResult* Depth12 = Find(BenchName("load_layout", "ours", Nested12Input));
  const TResult* Depth24 = Find(BenchName("load_layout", "ours", Nested24Input));
  // Both depths are ours, so this check works although Qt is not measured at depth 24.
  if (Depth12 && Depth24 && Depth12->Seconds > 0) {
    const double Growth = Depth24->Seconds / Depth12->Seconds;
    std::printf("  ours loads and lays out depth 24 in %.2f times depth 12   (<= %.0f: %s)\n",
                Growth, Nested24OverNested12Target, Verdict(Growth <= Nested24OverNested12Target));
  }
}

// Shows the sizes both engines laid out, so that a time can be read against the layout it paid
// for. They come from the counters of the load benchmark.
void TDocumentSummary::PrintShapes(const std::vector<std::string>& Inputs) const {
  for (const std::string& Input : Inputs) {
    const TResult* Ours = Find(BenchName("load_layout", "ours", Input));
    const TResult* Qt = Find(BenchName("load_layout", "qt", Input));
    if (!Ours) continue;
    std::printf("  %-18s ours %4.0f / %9.0f", Input.c_str(), Ours->Width, Ours->Height);
    if (Qt) std::printf("   qt %4.0f / %9.0f", Qt->Width, Qt->Height);
    std::printf("\n");
  }
}

// One line for each input and engine that has a memory run; pairs without one are passed over. The
// notes at a line's end depend on the input and the engine.
void TDocumentSummary::PrintMemory(const std::vector<std::string>& Inputs,
                                   const TMemoryTable& Memory) const {
  for (const std::string& Input : Inputs)
    for (const char* Engine : {"ours", "qt"}) {
      const auto E = Memory.find(Engine);
      if (E == Memory.end()) continue;
      const auto R = E->second.find(Input);
      if (R == E->second.end()) continue;
      const TMemoryRun& M = R->second;
      std::printf("  %-18s %-5s %10ld %10ld %10ld %14ld %10ld", Input.c_str(), Engine,
                  M.BaselineKiB, M.LoadedPeakKiB, M.LoadedKiB, M.PaintedPeakKiB, M.DocumentKiB);
      // Engine is a plain character pointer, so it is compared as a string_view: == between two
      // pointers would compare addresses, not text.
      if (Input == "1MB" && Engine == std::string_view("ours"))
        std::printf("   loaded <= %ld KiB: %s", MemoryKiBTarget,
                    Verdict(M.LoadedKiB <= MemoryKiBTarget));
      // LoadedKiB is in KiB, hence the 1024: 4000 KiB for 2000 rows are 2048 bytes a row.
      if (const int Rows = TableInputRows(Input); Rows > 0)
        std::printf("   %.0f bytes a row", 1024.0 * static_cast<double>(M.LoadedKiB) / Rows);
      // Ours against Qt's on the same input, where Qt was measured.
      const auto QtRatio = [&](long TMemoryRun::*Figure) -> double {
        // Figure picks the TMemoryRun field to compare. A result of 0 means there is no ratio to
        // show, because Qt has no run for this input or its figure is not above 0.
        const auto Qt = Memory.find("qt");
        if (Qt == Memory.end()) return 0;
        const auto Q = Qt->second.find(Input);
        if (Q == Qt->second.end() || Q->second.*Figure <= 0) return 0;
        return static_cast<double>(M.*Figure) / static_cast<double>(Q->second.*Figure);
      };
      if (Engine == std::string_view("ours")) {
        // Ratio stays in scope in the else branch too, so both inputs with a memory target use the
        // same value.
        if (const double Ratio = QtRatio(&TMemoryRun::LoadedKiB);
            Ratio > 0 && Input == MixedScriptsInput)
          std::printf("   loaded %.3f of qt's (<= %.1f): %s, the document %.3f of qt's", Ratio,
                      MixedMemoryRatioTarget, Verdict(Ratio <= MixedMemoryRatioTarget),
                      QtRatio(&TMemoryRun::DocumentKiB));
        else if (Ratio > 0 && Input == LargeTableInput)
          std::printf("   %.2f x qt (<= %.1f: %s)", Ratio, LargeTableMemoryRatioTarget,
                      Verdict(Ratio <= LargeTableMemoryRatioTarget));
      }
      std::printf("\n");
    }
}

void TDocumentSummary::Print(const std::vector<std::string>& Inputs,
                             const std::vector<std::string>& TableInputs,
                             const TMemoryTable& Memory) const {
  std::printf("\nOurs beside Qt's QTextDocument, same inputs, same run (viewer 800 x 600):\n");
  std::printf("  %-16s %-18s %13s %13s %8s   %-14s\n", "measurement", "input", "ours", "qt",
              "ours/qt", "target");
  for (const std::string& Input : Inputs)
    PrintPair("(a) load+layout", "load_layout", Input,
              Input == MixedScriptsInput ? MixedLoadRatioTarget : LoadRatioTarget, 0);
  PrintPair("(b) re-layout", "relayout", "1MB", RelayoutRatioTarget, 0);
  // The mixed scripts pass both limits, and PrintPair then judges them by the ratio alone; the
  // other inputs are held to the time.
  for (const std::string& Input : Inputs)
    PrintPair("(c) paint", "paint", Input, Input == MixedScriptsInput ? MixedPaintRatioTarget : 0,
              PaintSecondsTarget);
  for (const std::string& Input : Inputs) {
    const TResult* Ours = Find(BenchName("paint", "ours", Input));
    const TResult* Qt = Find(BenchName("paint", "qt", Input));
    // Differing heights mean the engines painted stretches of different length in pixels, so the
    // note explains what the two times cover.
    if (Ours && Qt && Ours->ViewportHeight != Qt->ViewportHeight)
      std::printf(
          "  %s: both paint the same text, from one paragraph down to where our view of "
          "%.0f px ends, %.0f px of Qt's layout\n",
          Input.c_str(), Ours->ViewportHeight, Qt->ViewportHeight);
  }
  // Compares each engine with itself: 0.5 ms for 100 KB and 0.6 ms for 10 MB print as 1.20.
  for (const char* Engine : {"ours", "qt"}) {
    const TResult* Small = Find(BenchName("paint", Engine, "100KB"));
    const TResult* Large = Find(BenchName("paint", Engine, "10MB"));
    if (Small && Large && Small->Seconds > 0)
      std::printf(
          "  %-5s paints a viewport of 10 MB in %.2f times the time of 100 KB (1 is "
          "independent of size)\n",
          Engine, Large->Seconds / Small->Seconds);
  }
  PrintPair("(g) print to PDF", "print", "1MB", PrintRatioTarget, 0);

  PrintLinearity(Inputs);
  PrintTables(TableInputs);

  std::printf("\nLaid out (px), width / height:\n");
  PrintShapes(Inputs);
  PrintShapes(TableInputs);

  // Without memory runs the summary ends here, with no empty table.
  if (Memory.empty()) return;
  std::printf(
      "\nMemory in KiB, each engine in a process of its own: the resident size of the empty\n"
      "viewer (or empty QTextDocument), then beyond it the peak (VmHWM) and what stays (VmRSS)\n"
      "after load and layout, and the peak once a viewport has been painted too; then the heap\n"
      "the document itself keeps (loaded again once the engine has its fonts):\n");
  std::printf("  %-18s %-5s %10s %10s %10s %14s %10s\n", "input", "", "baseline", "peak",
              "retained", "peak+paint", "document");
  PrintMemory(Inputs, Memory);
  PrintMemory(TableInputs, Memory);
}

}  // namespace vellora
