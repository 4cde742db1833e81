#pragma once
// The documents both engines are measured on: generated text documents of three sizes and one
// large real manual, and the table inputs: a large generated table, generated tables nested
// 12 and 24 deep, and a large real page that is all tables. Each is kept as bytes for our
// reader (the files' bytes as they are) and as text for Qt's, converted
// once so that no benchmark times the conversion.

#include <QString>
#include <string>
#include <vector>

namespace vellora {

struct TBenchInput {
  std::string Name;  // "100KB", "1MB", "10MB", "table_2000x6", ..., or a real file's name
  std::string Bytes;
  QString Text;
  // Set for a page on disk whose pictures lie beside it: ours loads it from this file, with
  // images shown; Qt's reads Text with this file as its base, so that it finds them too.
  std::string PagePath;
  // Set for the mixed scripts, whose two layouts differ in height: both engines paint the
  // viewport from the top of the paragraph that begins with this text (the middle one's
  // number), so that both show the same text. Else each paints its own document halfway down.
  std::string PaintFrom;
};

// A page of 200 000 named anchors, measured on our engine alone: not one of the inputs both
// engines are compared on.
inline constexpr const char* AnchorsInput = "200k_anchors";

inline constexpr const char* LargeTableInput = "table_2000x6";
// About 1 MB of UTF-8 in thirteen scripts, with links, bold text and lists.
inline constexpr const char* MixedScriptsInput = "mixed_scripts_1MB";
// The same table, longer: load and layout per row, and painting one viewport, should not grow
// with the rows.
inline constexpr const char* LongTableInput = "table_10000x6";
inline constexpr const char* LongestTableInput = "table_100000x6";
// The rows of a generated table input; 0 for any other input.
int TableInputRows(const std::string& Name);
inline constexpr const char* Nested12Input = "nested_12";
// A generated document of today of 1 MB and 20 000 elements with a STYLE element of 2 000 rules
// (100 KB), and the same document without the sheet: the difference is the style work.
inline constexpr const char* StyledInput = "styled_1MB";
inline constexpr const char* UnstyledInput = "styled_1MB_nosheet";
inline constexpr const char* Nested24Input = "nested_24";

// The generated sizes, the mixed scripts, the styled document with and without its sheet, then
// the real manual: its path from VELLORA_BENCH_DOCUMENT, else the manual of the shell that
// scripts/bench.sh installs; then the real page with linked sheets (VELLORA_BENCH_STYLED_PAGE,
// else Python's library/stdtypes.html), which both engines read from its file's directory.
std::vector<std::string> BenchInputNames();
// The generated tables, then the real page of tables: its path from
// VELLORA_BENCH_TABLE_DOCUMENT, else the general index of the scripting language's
// documentation that scripts/bench.sh installs.
std::vector<std::string> TableInputNames();
// Whether Qt's engine is measured on the input too. Not on the anchors, and not on tables
// nested 24 deep: its layout of nested tables doubles with every level (about 0.1 s at depth
// 12, over 8 minutes for one load at depth 24), so depth 24 is held to our own depth 12. Nor
// on the table of 100 000 rows, which it takes many seconds to load: that one is held to our
// own table of 2000 rows.
bool ComparedWithQt(const std::string& Name);
// The name the real page of tables goes by among the inputs.
std::string RealTableInputName();
// The nominal size of a generated input in MiB; 0 for the others.
double GeneratedMiB(const std::string& Name);
// The file a real input is read from; empty for a generated one.
std::string RealDocumentPath(const std::string& Name);
// The input of that name, made or read on first use and kept; an unknown name or a missing
// file gives an input with no bytes.
const TBenchInput& BenchInput(const std::string& Name);
// Like BenchInput, but made afresh and owned by the caller (for the memory runs).
TBenchInput MakeBenchInput(const std::string& Name);

}  // namespace vellora
