#pragma once
// The document benchmarks' summary: the usual console table, then ours beside Qt's for every
// measurement with the ratio (ours / Qt) and the target it is held to, how load and layout
// grow with size, the same for the table inputs, and the peak memory each engine took in a
// process of its own.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace vellora {

// What one engine's memory run found, in KiB: the empty engine, and beyond it.
struct TMemoryRun {
  long BaselineKiB = 0;
  long LoadedPeakKiB = 0;   // peak of load and layout
  long LoadedKiB = 0;       // resident after them
  long PaintedPeakKiB = 0;  // peak once a viewport has been painted as well
  long DocumentKiB = 0;     // heap the document keeps, the engine's fonts already made
};

// Benchmarks are named "MEASUREMENT/ENGINE/INPUT".
std::string BenchName(const std::string& Measurement, const std::string& Engine,
                      const std::string& Input);

class TDocumentSummary : public benchmark::ConsoleReporter {
 public:
  TDocumentSummary();
  void ReportRuns(const std::vector<Run>& Runs) override;

  // Memory figures by engine and input.
  using TMemoryTable = std::map<std::string, std::map<std::string, TMemoryRun>>;
  void Print(const std::vector<std::string>& Inputs, const std::vector<std::string>& TableInputs,
             const TMemoryTable& Memory) const;

 private:
  struct TResult {
    double Seconds = 0;  // a single iteration, median where repetitions give one
    double Height = 0;
    double Width = 0;
    double ViewportHeight = 0;  // a paint's
  };
  const TResult* Find(const std::string& Name) const;
  // One line of ours beside Qt's (when Qt's ran): held to a ratio (ours / Qt) at most
  // MaxRatio, or, when that is 0, to ours under MaxOursSeconds; to nothing when both are 0.
  void PrintPair(const std::string& Label, const std::string& Measurement, const std::string& Input,
                 double MaxRatio, double MaxOursSeconds) const;
  void PrintLinearity(const std::vector<std::string>& Inputs) const;
  void PrintTables(const std::vector<std::string>& TableInputs) const;
  void PrintShapes(const std::vector<std::string>& Inputs) const;
  void PrintMemory(const std::vector<std::string>& Inputs, const TMemoryTable& Memory) const;

  std::map<std::string, TResult> Results;
  std::map<std::string, bool> HasMedian;
};

}  // namespace vellora
