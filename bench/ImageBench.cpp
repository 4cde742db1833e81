// Pictures, ours beside Qt's QTextDocument in the same run: a page of 200 IMG references to 40
// distinct JPEG and PNG files of a few hundred kilobytes, (a) loaded, laid out and its first
// viewport painted by an engine that has seen none of them, (b) loaded again into the same
// engine. Our decodes are counted through a decoder that forwards to the Qt one: each distinct
// picture must be decoded once on the first load and not at all on the reload, while the
// viewer's image cache keeps it. The summary gives the figures against their targets.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "bench/DocumentEngines.h"
#include "bench/DocumentSummary.h"
#include "bench/ImageInputs.h"
#include "platform/ImageDecoder.h"
#include "platform/qt/QtImageDecoder.h"

namespace vellora {
namespace {

constexpr double FirstLoadRatioTarget = 1.0;  // ours / Qt
constexpr double ReloadShareTarget = 0.1;     // reload / first load, ours

class TCountingDecoder : public TImageDecoder {
 public:
  int Decode(TImageFormat Format, const std::string& Path, int DisplayDepth,
             const TPalette* Palette, std::unique_ptr<TBitmap>& Bitmap,
             const TDecodeYield& Yield) override {
    ++Count;
    return Qt.Decode(Format, Path, DisplayDepth, Palette, Bitmap, Yield);
  }

  long Count = 0;

 private:
  TQtImageDecoder Qt;
};

TCountingDecoder Decoder;
const TImagePage* Page = nullptr;

// Every picture laid out at its size, one below the other: fewer pixels mean some were not.
void CheckPicturesLaidOut(benchmark::State& State, const TDocumentEngine& E) {
  State.counters["height"] = E.DocumentHeight();
  if (E.DocumentHeight() < PageImages * PictureHeight)
    State.SkipWithError("the pictures were not laid out at their size");
}

void CountDecodes(benchmark::State& State, long Before) {
  State.counters["decodes"] = benchmark::Counter(static_cast<double>(Decoder.Count - Before),
                                                 benchmark::Counter::kAvgIterations);
}

void BM_FirstLoad(benchmark::State& State, TEngineKind Kind) {
  std::unique_ptr<TDocumentEngine> E;
  const long Before = Decoder.Count;
  for (auto _ : State) {
    State.PauseTiming();
    E.reset();
    E = MakeEngine(Kind, true);
    State.ResumeTiming();
    E->Load(Page->Page());
    E->PaintViewport();
  }
  if (Kind == TEngineKind::Ours) CountDecodes(State, Before);
  CheckPicturesLaidOut(State, *E);
}

void BM_Reload(benchmark::State& State, TEngineKind Kind) {
  const std::unique_ptr<TDocumentEngine> E = MakeEngine(Kind, true);
  E->Load(Page->Page());
  E->PaintViewport();
  const long Before = Decoder.Count;
  for (auto _ : State) {
    E->Load(Page->Page());
    E->PaintViewport();
  }
  if (Kind == TEngineKind::Ours) CountDecodes(State, Before);
  CheckPicturesLaidOut(State, *E);
}

// The median of each benchmark's repetitions, with its decodes, for the summary.
class TImageSummary : public benchmark::ConsoleReporter {
 public:
  TImageSummary() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

  void ReportRuns(const std::vector<Run>& Runs) override {
    ConsoleReporter::ReportRuns(Runs);
    for (const Run& R : Runs) {
      if (R.error_occurred || R.run_type != Run::RT_Aggregate || R.aggregate_name != "median")
        continue;
      TResult& Result = Results[R.run_name.function_name];
      Result.Seconds = R.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(R.time_unit);
      if (const auto It = R.counters.find("decodes"); It != R.counters.end())
        Result.Decodes = It->second.value;
    }
  }

  void Print() const {
    const TResult* OursFirst = Find("first_load", "ours");
    const TResult* QtFirst = Find("first_load", "qt");
    const TResult* OursReload = Find("reload", "ours");
    const TResult* QtReload = Find("reload", "qt");
    std::printf("\n%d IMG references to %d pictures (%.1f MB of JPEG and PNG), viewer 800 x 600:\n",
                PageImages, PictureFiles, static_cast<double>(Page->PictureBytes()) / 1e6);
    std::printf("  %-34s %10s %10s\n", "median", "ours", "qt");
    const auto Line = [](const char* Label, const TResult* Ours, const TResult* Qt) {
      if (!Ours || !Qt) return;
      std::printf("  %-34s %7.2f ms %7.2f ms   ours/qt %.3f\n", Label, Ours->Seconds * 1e3,
                  Qt->Seconds * 1e3, Ours->Seconds / Qt->Seconds);
    };
    Line("(a) load, layout, first viewport", OursFirst, QtFirst);
    Line("(b) reload into the same engine", OursReload, QtReload);
    if (OursFirst && QtFirst)
      std::printf("  first load ours/qt <= %.1f: %s\n", FirstLoadRatioTarget,
                  Verdict(OursFirst->Seconds <= FirstLoadRatioTarget * QtFirst->Seconds));
    if (OursFirst && OursReload)
      std::printf("  ours reload / first load = %.3f, <= %.1f: %s\n",
                  OursReload->Seconds / OursFirst->Seconds, ReloadShareTarget,
                  Verdict(OursReload->Seconds <= ReloadShareTarget * OursFirst->Seconds));
    if (OursFirst && OursReload)
      std::printf(
          "  our decodes per load: first %.0f (%d expected), reload %.0f (0 expected): %s\n",
          OursFirst->Decodes, PictureFiles, OursReload->Decodes,
          Verdict(OursFirst->Decodes == PictureFiles && OursReload->Decodes == 0));
  }

 private:
  struct TResult {
    double Seconds = 0;
    double Decodes = 0;
  };

  static const char* Verdict(bool Met) { return Met ? "met" : "MISSED"; }

  const TResult* Find(const char* Measurement, const char* Engine) const {
    const auto It = Results.find(BenchName(Measurement, Engine, Page->Page().Name));
    return It == Results.end() ? nullptr : &It->second;
  }

  std::map<std::string, TResult> Results;
};

void RegisterAll() {
  using Fn = void (*)(benchmark::State&, TEngineKind);
  for (const auto& [Measurement, Function] :
       {std::pair<const char*, Fn>{"first_load", BM_FirstLoad}, {"reload", BM_Reload}})
    for (TEngineKind Kind : {TEngineKind::Ours, TEngineKind::Qt})
      benchmark::RegisterBenchmark(
          BenchName(Measurement, EngineName(Kind), Page->Page().Name).c_str(), Function, Kind)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime()
          ->Repetitions(5)
          ->ReportAggregatesOnly(true);
}

}  // namespace
}  // namespace vellora

int main(int argc, char** argv) {
  using namespace vellora;
  TBenchApplication App(argc, argv);
  // Ours, counting, in place of the Qt decoder the viewer would install, with the screen's
  // depth as that one takes it.
  SetImageDecoder(&Decoder);
  if (const QScreen* Screen = QGuiApplication::primaryScreen())
    SetScreenBitsPerPixel(Screen->depth());
  const TImagePage Pictures;
  if (!Pictures.Valid()) {
    std::fprintf(stderr, "could not write the pictures into a temporary directory\n");
    return 1;
  }
  Page = &Pictures;
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TImageSummary Summary;
  benchmark::RunSpecifiedBenchmarks(&Summary);
  Summary.Print();
  benchmark::Shutdown();
  SetImageDecoder(nullptr);
  return 0;
}
