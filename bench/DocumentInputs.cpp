/*
 * Turns an input's name into the bytes and text the engines are run on. A name is tried first
 * against the generated inputs, whose markup is made at fixed sizes, then against the file names
 * of three real documents, whose paths come from the environment or a default. MakeBenchInput does
 * this work on each call, while BenchInput keeps the result in a map that later calls share. The
 * listed names come from the same size table and paths, so listing and lookup agree as long as the
 * environment stays unchanged.
 */
#include "bench/DocumentInputs.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "bench/MarkupGenerator.h"
#include "bench/StyleInputs.h"
#include "platform/FileNames.h"

namespace vellora {
namespace {

struct TGeneratedSize {
  const char* Name;
  size_t Bytes;
};

// Binary sizes: 100 << 10 is 102400 bytes, which GeneratedMiB turns into 102400 / 1048576, about
// 0.098.
constexpr TGeneratedSize GeneratedSizes[] = {
    {"100KB", 100 << 10}, {"1MB", 1 << 20}, {"10MB", 10 << 20}};

// A real file: its path from the environment variable, else the default.
struct TRealDocument {
  const char* Variable;
  const char* DefaultPath;
};

constexpr TRealDocument Manual = {"VELLORA_BENCH_DOCUMENT", "/usr/share/doc/bash/bashref.html"};
// 1.7 MB, every entry in one of 28 two-column tables whose cells hold long nested lists.
constexpr TRealDocument TablePage = {"VELLORA_BENCH_TABLE_DOCUMENT",
                                     "/usr/share/doc/python3/html/genindex-all.html"};

// About 400 KB with the sheets it links beside it.
constexpr TRealDocument StyledPage = {"VELLORA_BENCH_STYLED_PAGE",
                                      "/usr/share/doc/python3-doc/html/library/stdtypes.html"};

// An empty variable counts as unset. It is read again on each call, so changing it during a run
// would change the names the real inputs are found under.
std::string PathOf(const TRealDocument& Document) {
  const char* Path = std::getenv(Document.Variable);
  return Path && *Path ? Path : Document.DefaultPath;
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadWhole(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

std::string Generate(const std::string& Name) {
  for (const TGeneratedSize& Size : GeneratedSizes)
    if (Name == Size.Name) return GenerateTextDocument(Size.Bytes);
  if (Name == AnchorsInput) return GenerateAnchors(200000);
  if (Name == MixedScriptsInput) return GenerateMixedScripts(1 << 20);
  // A row count of 0 means the name is no generated table, and the tests below go on.
  if (const int Rows = TableInputRows(Name)) return GenerateTable(Rows, 6);
  if (Name == Nested12Input) return GenerateNestedTables(12);
  if (Name == Nested24Input) return GenerateNestedTables(24);
  if (Name == StyledInput || Name == UnstyledInput) {
    TStyledInput Styled = GenerateStyledInput(1 << 20, 20000, 2000);
    if (Name == UnstyledInput) return Styled.Markup;
    const std::string Head = "</head>";
    // The sheet goes in just before the head's end tag. The generated markup must contain that
    // tag: inserting at npos would throw std::out_of_range.
    return Styled.Markup.insert(Styled.Markup.find(Head), "<style>" + Styled.Sheet + "</style>");
  }
  return {};
}

}  // namespace

int TableInputRows(const std::string& Name) {
  if (Name == LargeTableInput) return 2000;
  if (Name == LongTableInput) return 10000;
  if (Name == LongestTableInput) return 100000;
  return 0;
}

std::string RealDocumentPath(const std::string& Name) {
  // With the defaults, "bashref.html" finds the manual. If two paths end in the same file name,
  // the first in this order wins.
  for (const TRealDocument* Document : {&Manual, &TablePage, &StyledPage})
    if (Name == ExtractFileName(PathOf(*Document))) return PathOf(*Document);
  return {};
}

std::vector<std::string> BenchInputNames() {
  std::vector<std::string> Names;
  for (const TGeneratedSize& Size : GeneratedSizes) Names.emplace_back(Size.Name);
  Names.emplace_back(MixedScriptsInput);
  Names.emplace_back(StyledInput);
  Names.emplace_back(UnstyledInput);
  Names.push_back(ExtractFileName(PathOf(Manual)));
  Names.push_back(ExtractFileName(PathOf(StyledPage)));
  return Names;
}

std::vector<std::string> TableInputNames() {
  return {LargeTableInput, LongTableInput, LongestTableInput,
          Nested12Input,   Nested24Input,  RealTableInputName()};
}

bool ComparedWithQt(const std::string& Name) {
  return Name != AnchorsInput && Name != Nested24Input && Name != LongestTableInput;
}

std::string RealTableInputName() {
  return ExtractFileName(PathOf(TablePage));
}

double GeneratedMiB(const std::string& Name) {
  for (const TGeneratedSize& Size : GeneratedSizes)
    if (Name == Size.Name) return static_cast<double>(Size.Bytes) / (1 << 20);
  return 0;
}

TBenchInput MakeBenchInput(const std::string& Name) {
  TBenchInput Input;
  Input.Name = Name;
  Input.Bytes = Generate(Name);
  // Empty bytes mean that Generate did not know the name, so only then is it looked up among the
  // real files.
  if (!Input.Bytes.empty()) {
    Input.Text = QString::fromUtf8(Input.Bytes);  // ASCII, or UTF-8 for the mixed scripts
    if (Name == MixedScriptsInput) Input.PaintFrom = MixedScriptsParagraphStart(Input.Bytes);
    return Input;
  }
  const std::string Path = RealDocumentPath(Name);
  if (Path.empty()) return Input;
  // The real files declare UTF-8; Qt reads them so, our reader takes their bytes as they are.
  Input.Bytes = ReadWhole(Path);
  Input.Text = QString::fromUtf8(Input.Bytes);
  // Its sheets are linked: both engines find them from the file's place.
  if (Path == PathOf(StyledPage)) Input.PagePath = Path;
  return Input;
}

const TBenchInput& BenchInput(const std::string& Name) {
  static std::map<std::string, TBenchInput> Inputs;
  auto It = Inputs.find(Name);
  // Adding to a std::map does not move its entries, so references handed out earlier stay valid
  // while more inputs are made.
  if (It == Inputs.end()) It = Inputs.emplace(Name, MakeBenchInput(Name)).first;
  return It->second;
}

}  // namespace vellora
