// The reader's throughput over 10 MB of ordinary markup, beside two references on the same
// buffer: a count of the '<' bytes as fast as the compiler makes it (the floor: the least time
// any pass over the bytes takes) and libxml2's HTML parser driven through its SAX interface with
// empty callbacks, so that it too only reads the markup and builds nothing; and over 10 MB of
// UTF-8 markup, which the reader converts as it reads. A summary after the usual table puts the
// figures side by side.

#include <benchmark/benchmark.h>
#include <libxml/HTMLparser.h>
#include <libxml/parserInternals.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/MarkupGenerator.h"
#include "viewer/Htmlparse/HtmlReader.h"

namespace {

// ASCII: entities spell every other character.
const std::string& Document() {
  static const std::string Html = vellora::GenerateMarkup(10 << 20);
  return Html;
}

const std::string& Utf8Document() {
  static const std::string Html = vellora::GenerateUtf8Markup(10 << 20);
  return Html;
}

void ReadAll(benchmark::State& State, const std::string& Html) {
  vellora::THtmlReader Reader;
  size_t Tokens = 0;
  for (auto _ : State) {
    Reader.OpenBufferSource(Html.data(), Html.size());
    Reader.AdvanceChar();
    do {
      Reader.NextToken();
      ++Tokens;
    } while (Reader.Token != vellora::HtmlSymbol::EndOfInput);
    benchmark::DoNotOptimize(Tokens);
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Html.size()));
  State.counters["tokens"] = benchmark::Counter(static_cast<double>(Tokens) / State.iterations());
}

void BM_Reader(benchmark::State& State) {
  ReadAll(State, Document());
}
BENCHMARK(BM_Reader)->Unit(benchmark::kMillisecond);

void BM_ReaderUtf8(benchmark::State& State) {
  ReadAll(State, Utf8Document());
}
BENCHMARK(BM_ReaderUtf8)->Unit(benchmark::kMillisecond);

// Plain std::count, which the compiler vectorises (this file is built with -O3 for it).
void BM_ByteCountFloor(benchmark::State& State) {
  const std::string& Html = Document();
  for (auto _ : State) {
    benchmark::DoNotOptimize(Html.data());
    const auto Count = std::count(Html.begin(), Html.end(), '<');
    benchmark::DoNotOptimize(Count);
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Html.size()));
}
BENCHMARK(BM_ByteCountFloor)->Unit(benchmark::kMillisecond);

// Callbacks that take what the parser hands over and only count the elements (to show the
// whole input was read); without a startDocument handler no tree is made. The input is ASCII,
// so as UTF-8 it is read unconverted.
void BM_Libxml2HtmlSax(benchmark::State& State) {
  const std::string& Html = Document();
  htmlSAXHandler Sax{};
  Sax.startElement = [](void* Elements, const xmlChar*, const xmlChar**) {
    ++*static_cast<size_t*>(Elements);
  };
  Sax.endElement = [](void*, const xmlChar*) {};
  Sax.characters = [](void*, const xmlChar*, int) {};
  Sax.ignorableWhitespace = Sax.characters;
  Sax.comment = [](void*, const xmlChar*) {};
  size_t Elements = 0;
  for (auto _ : State) {
    htmlParserCtxtPtr Context =
        htmlCreateMemoryParserCtxt(Html.data(), static_cast<int>(Html.size()));
    *Context->sax = Sax;
    Context->userData = &Elements;
    htmlCtxtUseOptions(Context, HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
    xmlSwitchEncoding(Context, XML_CHAR_ENCODING_UTF8);
    htmlParseDocument(Context);
    benchmark::DoNotOptimize(Context->myDoc);
    htmlFreeParserCtxt(Context);
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Html.size()));
  State.counters["elements"] =
      benchmark::Counter(static_cast<double>(Elements) / State.iterations());
}
BENCHMARK(BM_Libxml2HtmlSax)->Unit(benchmark::kMillisecond);

// The console table, and each benchmark's throughput kept for the summary: the median where
// repetitions give one, else the plain run.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  SummaryReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

  void ReportRuns(const std::vector<Run>& Runs) override {
    ConsoleReporter::ReportRuns(Runs);
    for (const Run& R : Runs) {
      const auto Rate = R.counters.find("bytes_per_second");
      if (R.error_occurred || Rate == R.counters.end()) continue;
      const bool Median = R.run_type == Run::RT_Aggregate && R.aggregate_name == "median";
      if (!Median && R.run_type == Run::RT_Aggregate) continue;
      const std::string& Name = R.run_name.function_name;
      if (Median || !HasMedian[Name]) Throughput[Name] = Rate->second.value;
      HasMedian[Name] = HasMedian[Name] || Median;
    }
  }

  // MiB/s (2^20 bytes a second), the unit of the table above.
  void PrintSummary() const {
    const double Reader = MiBPerSecond("BM_Reader");
    const double Utf8 = MiBPerSecond("BM_ReaderUtf8");
    const double Floor = MiBPerSecond("BM_ByteCountFloor");
    const double Libxml2 = MiBPerSecond("BM_Libxml2HtmlSax");
    std::printf("\nThroughput over %.1f MiB of generated markup (MiB/s):\n",
                static_cast<double>(Document().size()) / (1 << 20));
    std::printf("  reader          %8.1f\n", Reader);
    std::printf("  byte-count floor %7.1f\n", Floor);
    std::printf("  libxml2 SAX     %8.1f\n", Libxml2);
    if (Reader > 0 && Libxml2 > 0) std::printf("  reader / libxml2 SAX  %.1fx\n", Reader / Libxml2);
    if (Reader > 0 && Floor > 0) std::printf("  reader / floor    %.2f\n", Reader / Floor);
    std::printf("  reader, UTF-8 converted %8.1f over %.1f MiB\n", Utf8,
                static_cast<double>(Utf8Document().size()) / (1 << 20));
    if (Reader > 0 && Utf8 > 0) std::printf("  converted / plain %.2f\n", Utf8 / Reader);
  }

 private:
  double MiBPerSecond(const std::string& Name) const {
    const auto It = Throughput.find(Name);
    return It == Throughput.end() ? 0 : It->second / (1 << 20);
  }

  std::map<std::string, double> Throughput;  // bytes a second
  std::map<std::string, bool> HasMedian;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  Reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
