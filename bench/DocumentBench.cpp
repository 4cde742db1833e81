// Whole documents, ours beside Qt's own HTML engine (QTextDocument) on the same inputs in the
// same run: (a) load and layout of generated documents of 100 KB, 1 MB and 10 MB and of a real
// manual, (b) layout again after a width change of the 1 MB document, (c) painting one
// viewport, (g) printing the whole 1 MB document into a PDF file; and the same three of the table
// inputs: a table of 2000 rows of 6 cells, tables nested 12 and 24 deep and a real page of tables.
// The summary after the usual table gives the ratios (ours / Qt) against their targets and the peak
// memory of each engine, measured in a process of its own:
//
//   document_bench --memory --engine=ours|qt --input=1MB
//
// prints one line "memory ENGINE INPUT baseline=N peak=N retained=N painted_peak=N document=N"
// (KiB): the resident size of the empty viewer (or empty QTextDocument), then beyond it the peak
// and what stays after load and layout, the peak once one viewport has been painted too, and
// the heap the document itself keeps: loaded again after it was dropped, once the engine has
// its fonts and whatever else it keeps between documents.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "bench/DocumentEngines.h"
#include "bench/DocumentInputs.h"
#include "bench/DocumentSummary.h"
#include "bench/MemoryProbe.h"

namespace vellora {
namespace {

// One engine at a time, with the input it holds laid out at the full viewer width, so that
// the benchmarks of one engine share a load and a large document is not held twice.
class TEngineSlot {
 public:
  TDocumentEngine& Engine(TEngineKind Kind) {
    if (!FEngine || FKind != Kind) {
      FEngine.reset();
      FEngine = MakeEngine(Kind);
      FKind = Kind;
      FLoaded.clear();
    }
    return *FEngine;
  }

  TDocumentEngine& Loaded(TEngineKind Kind, const TBenchInput& Input) {
    TDocumentEngine& E = Engine(Kind);
    if (FLoaded != Input.Name) {
      E.Load(Input);
      FLoaded = Input.Name;
    }
    return E;
  }

  void SetLoaded(const std::string& Name) { FLoaded = Name; }

  // The engine's widgets must go before the application does, not with this static slot.
  void Release() {
    FEngine.reset();
    FLoaded.clear();
  }

 private:
  std::unique_ptr<TDocumentEngine> FEngine;
  TEngineKind FKind = TEngineKind::Ours;
  std::string FLoaded;
};

TEngineSlot Slot;

const TBenchInput* InputOrSkip(benchmark::State& State, const std::string& Name) {
  const TBenchInput& Input = BenchInput(Name);
  if (!Input.Bytes.empty()) return &Input;
  State.SkipWithError(("no document " + RealDocumentPath(Name) + ": run scripts/bench.sh").c_str());
  return nullptr;
}

void SetShape(benchmark::State& State, const TDocumentEngine& E) {
  State.counters["width"] = E.LayoutWidth();
  State.counters["height"] = E.DocumentHeight();
}

void BM_LoadLayout(benchmark::State& State, TEngineKind Kind, const std::string& Name) {
  const TBenchInput* Input = InputOrSkip(State, Name);
  if (!Input) return;
  TDocumentEngine& E = Slot.Engine(Kind);
  for (auto _ : State) E.Load(*Input);
  Slot.SetLoaded(Name);
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Input->Bytes.size()));
  SetShape(State, E);
}

// Every iteration is a change: the width goes back and forth between the two.
void BM_Relayout(benchmark::State& State, TEngineKind Kind, const std::string& Name) {
  const TBenchInput* Input = InputOrSkip(State, Name);
  if (!Input) return;
  TDocumentEngine& E = Slot.Loaded(Kind, *Input);
  bool Narrow = false;
  for (auto _ : State) {
    Narrow = !Narrow;
    E.SetViewerWidth(Narrow ? NarrowViewerWidth : ViewerWidth);
  }
  if (Narrow) E.SetViewerWidth(ViewerWidth);
  SetShape(State, E);
}

// Where the painted viewport begins: at the paragraph the input names, else halfway down the
// document; -1 when the paragraph is not there.
int PaintTop(const TDocumentEngine& E, const TBenchInput& Input) {
  return Input.PaintFrom.empty() ? E.DocumentHeight() / 2 : E.ParagraphTop(Input.PaintFrom);
}

// The text a viewport from a numbered paragraph shows, by the paragraphs' numbers: it ends in
// paragraph Last, the fraction Into of that paragraph's height down.
struct TShownText {
  int Last = 0;
  double Into = 0;
};
std::map<std::string, TShownText> OursShown;  // by input, for Qt's engine to show the same

int NumberedTop(const TDocumentEngine& E, int Number) {
  return E.ParagraphTop(std::to_string(Number) + " ");
}

TShownText ShownText(const TDocumentEngine& E, int First, int Bottom) {
  TShownText Shown{First, 0};
  while (NumberedTop(E, Shown.Last + 1) >= 0 && NumberedTop(E, Shown.Last + 1) < Bottom)
    ++Shown.Last;
  const int From = NumberedTop(E, Shown.Last), To = NumberedTop(E, Shown.Last + 1);
  Shown.Into = To > From ? static_cast<double>(Bottom - From) / (To - From) : 0;
  return Shown;
}

int ShownBottom(const TDocumentEngine& E, const TShownText& Shown) {
  const int From = NumberedTop(E, Shown.Last), To = NumberedTop(E, Shown.Last + 1);
  return From + static_cast<int>(Shown.Into * std::max(0, To - From) + 0.5);
}

// The viewport from the input's paragraph, or halfway down. From a paragraph, ours paints its
// viewer's view and records the text it showed; Qt's engine, whose lines stand further apart,
// paints a viewport as high as it needs to show the same text.
void BM_Paint(benchmark::State& State, TEngineKind Kind, const std::string& Name) {
  const TBenchInput* Input = InputOrSkip(State, Name);
  if (!Input) return;
  TDocumentEngine& E = Slot.Loaded(Kind, *Input);
  const int Top = PaintTop(E, *Input);
  if (Top < 0) return State.SkipWithError(("no paragraph begins with " + Input->PaintFrom).c_str());
  int Height = ViewerHeight;
  if (!Input->PaintFrom.empty()) {
    const int First = std::stoi(Input->PaintFrom);
    const auto Ours = OursShown.find(Name);
    if (Kind == TEngineKind::Ours)
      OursShown[Name] = ShownText(E, First, Top + ViewerHeight);
    else if (Ours != OursShown.end())
      Height = ShownBottom(E, Ours->second) - Top;
    else
      return State.SkipWithError("paint ours first: it decides the text shown");
  }
  E.SetViewportHeight(Height);
  E.ScrollTo(Top);
  State.counters["top"] = Top;
  State.counters["viewport_height"] = Height;
  for (auto _ : State) E.PaintViewport();
  if (!E.ViewportShown()) State.SkipWithError("the painted viewport never reached the screen");
  E.SetViewportHeight(ViewerHeight);
  SetShape(State, E);
}

// Every iteration writes the same file afresh.
void BM_Print(benchmark::State& State, TEngineKind Kind, const std::string& Name) {
  const TBenchInput* Input = InputOrSkip(State, Name);
  if (!Input) return;
  TDocumentEngine& E = Slot.Loaded(Kind, *Input);
  const QTemporaryDir Dir;
  const std::string Pdf = Dir.filePath("print.pdf").toStdString();
  for (auto _ : State) E.PrintToPdf(Pdf);
  State.counters["pdf_bytes"] = static_cast<double>(QFileInfo(QString::fromStdString(Pdf)).size());
  SetShape(State, E);
}

void RegisterAll(const std::vector<std::string>& Inputs,
                 const std::vector<std::string>& TableInputs) {
  using Fn = void (*)(benchmark::State&, TEngineKind, const std::string&);
  const auto Register = [](const char* Measurement, Fn Function, const std::string& Input,
                           benchmark::TimeUnit Unit) {
    for (TEngineKind Kind : {TEngineKind::Ours, TEngineKind::Qt})
      if (Kind == TEngineKind::Ours || ComparedWithQt(Input))
        benchmark::RegisterBenchmark(BenchName(Measurement, EngineName(Kind), Input).c_str(),
                                     Function, Kind, Input)
            ->Unit(Unit)
            ->UseRealTime();
  };
  for (const std::string& Input : Inputs)
    Register("load_layout", BM_LoadLayout, Input, benchmark::kMillisecond);
  Register("load_layout", BM_LoadLayout, AnchorsInput, benchmark::kMillisecond);
  Register("relayout", BM_Relayout, "1MB", benchmark::kMillisecond);
  for (const std::string& Input : Inputs)
    Register("paint", BM_Paint, Input, benchmark::kMicrosecond);
  Register("print", BM_Print, "1MB", benchmark::kMillisecond);
  for (const std::string& Input : TableInputs) {
    Register("load_layout", BM_LoadLayout, Input, benchmark::kMillisecond);
    Register("relayout", BM_Relayout, Input, benchmark::kMillisecond);
    Register("paint", BM_Paint, Input, benchmark::kMicrosecond);
  }
}

// The memory run: everything before the probe (the input, the empty engine shown once) is the
// baseline; the figures are read after load and layout, and again after one painted viewport.
int RunMemory(TEngineKind Kind, const std::string& Name) {
  const TBenchInput Input = MakeBenchInput(Name);
  if (Input.Bytes.empty()) {
    std::fprintf(stderr, "no input %s\n", Name.c_str());
    return 1;
  }
  std::unique_ptr<TDocumentEngine> E = MakeEngine(Kind);
  QCoreApplication::processEvents();
  const TMemoryProbe Probe;
  E->Load(Input);
  const TMemoryFigures Loaded = Probe.Read();
  E->ScrollTo(std::max(0, PaintTop(*E, Input)));
  E->PaintViewport();
  const TMemoryFigures Painted = Probe.Read();
  E->Unload();
  QCoreApplication::processEvents();
  const long Unloaded = HeapInUseKiB();
  E->Load(Input);
  const long Document = HeapInUseKiB() - Unloaded;
  std::printf("memory %s %s baseline=%ld peak=%ld retained=%ld painted_peak=%ld document=%ld%s\n",
              EngineName(Kind), Name.c_str(), Loaded.BaselineKiB, Loaded.PeakKiB,
              Loaded.RetainedKiB, Painted.PeakKiB, Document,
              Probe.PeakReset() ? "" : " (peak not reset)");
  return 0;
}

// Runs this program's memory mode for every engine and input, one process each.
TDocumentSummary::TMemoryTable MeasureMemory(const std::vector<std::string>& Inputs) {
  TDocumentSummary::TMemoryTable Table;
  for (const std::string& Input : Inputs)
    for (TEngineKind Kind : {TEngineKind::Ours, TEngineKind::Qt}) {
      if (Kind == TEngineKind::Qt && !ComparedWithQt(Input)) continue;
      QProcess Child;
      Child.start(QCoreApplication::applicationFilePath(),
                  {"--memory", QString("--engine=") + EngineName(Kind),
                   QString::fromStdString("--input=" + Input)});
      if (!Child.waitForFinished(-1) || Child.exitCode() != 0) continue;
      TMemoryRun Run;
      char Engine[8] = {}, Name[256] = {};
      const QByteArray Line = Child.readAllStandardOutput();
      if (std::sscanf(Line.constData(),
                      "memory %7s %255s baseline=%ld peak=%ld retained=%ld painted_peak=%ld "
                      "document=%ld",
                      Engine, Name, &Run.BaselineKiB, &Run.LoadedPeakKiB, &Run.LoadedKiB,
                      &Run.PaintedPeakKiB, &Run.DocumentKiB) == 7)
        Table[Engine][Name] = Run;
    }
  return Table;
}

// The value of "--Key=value" in argv (removed from it), or nullptr.
const char* TakeOption(int& Argc, char** Argv, const char* Key) {
  const size_t Length = std::strlen(Key);
  for (int I = 1; I < Argc; ++I)
    if (std::strncmp(Argv[I], Key, Length) == 0 &&
        (Argv[I][Length] == '=' || Argv[I][Length] == '\0')) {
      const char* Value = Argv[I][Length] == '=' ? Argv[I] + Length + 1 : "";
      for (int J = I; J < Argc; ++J) Argv[J] = Argv[J + 1];
      --Argc;
      return Value;
    }
  return nullptr;
}

}  // namespace
}  // namespace vellora

int main(int argc, char** argv) {
  using namespace vellora;
  const bool Memory = TakeOption(argc, argv, "--memory") != nullptr;
  const char* EngineOption = TakeOption(argc, argv, "--engine");
  const char* InputOption = TakeOption(argc, argv, "--input");
  const bool SkipMemory = TakeOption(argc, argv, "--no-memory") != nullptr;
  TBenchApplication App(argc, argv);

  if (Memory) {
    TEngineKind Kind;
    if (!EngineOption || !EngineByName(EngineOption, Kind) || !InputOption) {
      std::fprintf(stderr, "usage: %s --memory --engine=ours|qt --input=NAME\n", argv[0]);
      return 2;
    }
    return RunMemory(Kind, InputOption);
  }

  const std::vector<std::string> Inputs = BenchInputNames();
  const std::vector<std::string> TableInputs = TableInputNames();
  RegisterAll(Inputs, TableInputs);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TDocumentSummary Summary;
  benchmark::RunSpecifiedBenchmarks(&Summary);
  Slot.Release();
  std::vector<std::string> Measured = Inputs;
  Measured.insert(Measured.end(), TableInputs.begin(), TableInputs.end());
  Summary.Print(Inputs, TableInputs,
                SkipMemory ? TDocumentSummary::TMemoryTable() : MeasureMemory(Measured));
  benchmark::Shutdown();
  return 0;
}
