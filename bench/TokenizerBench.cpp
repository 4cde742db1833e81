// The reader's throughput over 10 MB of ordinary markup, beside two references on the same
// buffer: a byte loop that counts '<' (the floor) and libxml2's HTML parser.

#include <benchmark/benchmark.h>
#include <libxml/HTMLparser.h>

#include <string>

#include "bench/MarkupGenerator.h"
#include "viewer/Htmlparse/HtmlReader.h"

namespace {

const std::string& Document() {
  static const std::string Html = vellora::GenerateMarkup(10 << 20);
  return Html;
}

void BM_Reader(benchmark::State& State) {
  const std::string& Html = Document();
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
BENCHMARK(BM_Reader)->Unit(benchmark::kMillisecond);

void BM_ByteLoopFloor(benchmark::State& State) {
  const std::string& Html = Document();
  for (auto _ : State) {
    size_t Count = 0;
    const volatile char* P = Html.data();
    for (size_t I = 0; I < Html.size(); ++I) Count += P[I] == '<';
    benchmark::DoNotOptimize(Count);
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Html.size()));
}
BENCHMARK(BM_ByteLoopFloor)->Unit(benchmark::kMillisecond);

void BM_Libxml2HtmlParser(benchmark::State& State) {
  const std::string& Html = Document();
  for (auto _ : State) {
    htmlDocPtr Doc = htmlReadMemory(Html.data(), static_cast<int>(Html.size()), nullptr, "ISO-8859-1",
                                    HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
    benchmark::DoNotOptimize(Doc);
    xmlFreeDoc(Doc);
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Html.size()));
}
BENCHMARK(BM_Libxml2HtmlParser)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
