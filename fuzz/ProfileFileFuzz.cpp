// Feeds arbitrary bytes to the profile-file reader and writer as a settings file on disk: every
// section and key name the bytes seem to hold is read, then a key is written into the first
// section and read back, every other value must read as before, and the section is erased.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/ProfileFile.h"
#include "platform/StringList.h"

namespace {

constexpr size_t MaxNames = 64;
constexpr std::string_view WrittenKey = "FuzzKey";
constexpr std::string_view WrittenValue = "written 42";

std::string_view Trimmed(std::string_view S) {
  const size_t First = S.find_first_not_of(" \t");
  if (First == std::string_view::npos) return {};
  return S.substr(First, S.find_last_not_of(" \t") - First + 1);
}

bool IsWrittenKey(std::string_view Key) {
  if (Key.size() != WrittenKey.size()) return false;
  for (size_t I = 0; I < Key.size(); ++I)
    if ((Key[I] | 0x20) != (WrittenKey[I] | 0x20)) return false;
  return true;
}

// "[Section]" and "Key=" lines, roughly as the reader sees them: the names to ask for.
struct TNames {
  std::vector<std::string> Sections;
  std::vector<std::pair<std::string, std::string>> Keys;  // section, key
};

TNames NamesIn(std::string_view Text) {
  TNames Names;
  std::string Section;
  while (!Text.empty() && Names.Keys.size() < MaxNames) {
    const size_t End = Text.find_first_of("\r\n");
    const std::string_view Line = Trimmed(Text.substr(0, End));
    Text.remove_prefix(End == std::string_view::npos ? Text.size() : End + 1);
    if (Line.starts_with('[')) {
      Section = Trimmed(Line.substr(1, Line.find(']') - 1));
      if (Names.Sections.size() < MaxNames) Names.Sections.push_back(Section);
    } else if (const size_t Equals = Line.find('='); Equals != std::string_view::npos) {
      Names.Keys.emplace_back(Section, Trimmed(Line.substr(0, Equals)));
    }
  }
  return Names;
}

const std::string& FileName() {
  static const std::string Name = (std::filesystem::temp_directory_path() /
                                   ("vellora-profile-fuzz-" + std::to_string(::getpid()) + ".ini"))
                                      .string();
  return Name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
  (void)vellora::ProfileInteger(Text);
  std::ofstream(FileName(), std::ios::binary | std::ios::trunc).write(Text.data(), Size);

  const TNames Names = NamesIn(Text);
  vellora::TIniFile Ini(FileName());
  vellora::TStringList List;
  for (const std::string& Section : Names.Sections) {
    Ini.ReadSection(Section, List);
    Ini.ReadSectionValues(Section, List);
    (void)Ini.SectionExists(Section);
  }
  std::vector<std::string> Before;
  for (const auto& [Section, Key] : Names.Keys) {
    (void)Ini.ReadInteger(Section, Key, 0);
    (void)Ini.ValueExists(Section, Key);
    Before.push_back(Ini.ReadString(Section, Key, "-"));
  }

  const std::string Target = Names.Sections.empty() ? "Fuzz" : Names.Sections.front();
  try {
    Ini.WriteString(Target, WrittenKey, WrittenValue);
  } catch (const vellora::EInOutError&) {
    return 0;  // the temporary directory refused the write: nothing to check
  }
  if (Ini.ReadString(Target, WrittenKey, "-") != WrittenValue) std::abort();
  for (size_t I = 0; I < Names.Keys.size(); ++I) {
    const auto& [Section, Key] = Names.Keys[I];
    if (IsWrittenKey(Key)) continue;
    if (Ini.ReadString(Section, Key, "-") != Before[I]) std::abort();
  }
  Ini.EraseSection(Target);
  if (Ini.SectionExists(Target) || Ini.ValueExists(Target, WrittenKey)) std::abort();
  return 0;
}
