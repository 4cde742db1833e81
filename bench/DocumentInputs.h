#pragma once
// The documents both engines are measured on: generated text documents of three sizes and one
// large real manual. Each is kept as bytes for our reader (Windows-1252, the real file's bytes
// as they are) and as text for Qt's, converted once so that no benchmark times the conversion.

#include <QString>
#include <string>
#include <vector>

namespace vellora {

struct TBenchInput {
  std::string Name;  // "100KB", "1MB", "10MB", or the real file's name
  std::string Bytes;
  QString Text;
  // Set for a page on disk whose pictures lie beside it: ours loads it from this file, with
  // images shown; Qt's reads Text with this file as its base, so that it finds them too.
  std::string PagePath;
};

// A page of 200 000 named anchors, measured on our engine alone: not one of the inputs both
// engines are compared on.
inline constexpr const char* AnchorsInput = "200k_anchors";

// The generated sizes, then the real file: its path from VELLORA_BENCH_DOCUMENT, else the
// manual of the shell that scripts/bench.sh installs.
std::vector<std::string> BenchInputNames();
// The nominal size of a generated input in MiB; 0 for the real file.
double GeneratedMiB(const std::string& Name);
// The real file's path.
std::string RealDocumentPath();
// The input of that name, made or read on first use and kept; an unknown name or a missing
// file gives an input with no bytes.
const TBenchInput& BenchInput(const std::string& Name);
// Like BenchInput, but made afresh and owned by the caller (for the memory runs).
TBenchInput MakeBenchInput(const std::string& Name);

}  // namespace vellora
