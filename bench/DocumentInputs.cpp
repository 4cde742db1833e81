#include "bench/DocumentInputs.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "bench/MarkupGenerator.h"
#include "platform/FileNames.h"

namespace vellora {
namespace {

struct TGeneratedSize {
  const char* Name;
  size_t Bytes;
};

constexpr TGeneratedSize GeneratedSizes[] = {
    {"100KB", 100 << 10}, {"1MB", 1 << 20}, {"10MB", 10 << 20}};

std::string ReadWhole(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

}  // namespace

std::string RealDocumentPath() {
  const char* Path = std::getenv("VELLORA_BENCH_DOCUMENT");
  return Path && *Path ? Path : "/usr/share/doc/bash/bashref.html";
}

std::vector<std::string> BenchInputNames() {
  std::vector<std::string> Names;
  for (const TGeneratedSize& Size : GeneratedSizes) Names.emplace_back(Size.Name);
  Names.push_back(ExtractFileName(RealDocumentPath()));
  return Names;
}

double GeneratedMiB(const std::string& Name) {
  for (const TGeneratedSize& Size : GeneratedSizes)
    if (Name == Size.Name) return static_cast<double>(Size.Bytes) / (1 << 20);
  return 0;
}

TBenchInput MakeBenchInput(const std::string& Name) {
  TBenchInput Input;
  Input.Name = Name;
  for (const TGeneratedSize& Size : GeneratedSizes)
    if (Name == Size.Name) {
      Input.Bytes = GenerateTextDocument(Size.Bytes);
      Input.Text = QString::fromLatin1(Input.Bytes);  // the generator writes ASCII only
      return Input;
    }
  if (Name == AnchorsInput) {
    Input.Bytes = GenerateAnchors(200000);
    Input.Text = QString::fromLatin1(Input.Bytes);
    return Input;
  }
  if (Name != ExtractFileName(RealDocumentPath())) return Input;
  // The manual declares UTF-8; Qt reads it so, our reader takes its bytes as they are.
  Input.Bytes = ReadWhole(RealDocumentPath());
  Input.Text = QString::fromUtf8(Input.Bytes);
  return Input;
}

const TBenchInput& BenchInput(const std::string& Name) {
  static std::map<std::string, TBenchInput> Inputs;
  auto It = Inputs.find(Name);
  if (It == Inputs.end()) It = Inputs.emplace(Name, MakeBenchInput(Name)).first;
  return It->second;
}

}  // namespace vellora
