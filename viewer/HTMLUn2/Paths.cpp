#include "viewer/HTMLUn2/Paths.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/FileNames.h"
#include "platform/StringList.h"

namespace vellora {
namespace {

constexpr size_t MaxPathText = 255;

// Lower case in the Windows-1252 code page, as the old system lowered names.
constexpr std::array<char, 256> LowerTable = [] {
  std::array<char, 256> T{};
  for (int C = 0; C < 256; ++C) {
    int L = C;
    // 0xD7 is the multiplication sign, which has no lower case.
    if ((C >= 'A' && C <= 'Z') || (C >= 0xC0 && C <= 0xDE && C != 0xD7)) L = C + 32;
    if (C == 0x8A || C == 0x8C || C == 0x8E) L = C + 16;  // S, OE, Z with caron or ligature
    if (C == 0x9F) L = 0xFF;                              // Y with diaeresis
    T[C] = static_cast<char>(L);
  }
  return T;
}();

std::string Lower(std::string S) {
  for (char& C : S) C = LowerTable[static_cast<uint8_t>(C)];
  return S;
}

int HexDigit(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

}  // namespace

std::string LinkToDosPath(std::string_view Name) {
  std::string S(Name);
  // Done before the slash test, so plain names are shortened too. Lower keeps the length, so a
  // position found in the lowered copy fits S.
  if (const size_t P = Lower(S).find(".html"); P != std::string::npos) S.erase(P + 4, 1);
  if (S.find('/') != std::string::npos) {
    S = Lower(std::move(S));
    if (const size_t P = S.find("file:///"); P != std::string::npos)
      S.erase(P, 8);
    else if (const size_t P7 = S.find("file://"); P7 != std::string::npos)
      S.erase(P7, 7);
    // Follows the prefix removal, which still needs the forward slashes to match.
    std::replace(S.begin(), S.end(), '|', ':');
    std::replace(S.begin(), S.end(), '/', '\\');
  }
  if (S.size() > MaxPathText) S.resize(MaxPathText);
  return S;
}

std::string LinkFileName(std::string_view Link, const std::string& Base,
                         const std::string& CurrentFile) {
  const std::string Name = LinkToDosPath(Link);
  if (Name.size() >= 2 && Name[1] == ':') return Name;
  // A link from the root keeps it, rather than being hung below the document's directory.
  if (!Name.empty() && (Name[0] == '\\' || Name[0] == '/')) return Name;
  if (CompareText(Base, "DosPath") == 0) return Name;
  // No separator is put between: Base "docs/" and "a.html" give docs\a.htm. The 255 limit applies
  // to each part, not to the joined name.
  if (!Base.empty()) return LinkToDosPath(Base) + Name;
  return ExtractFilePath(CurrentFile) + Name;
}

std::string DecodePercent(std::string_view Name) {
  std::string Result;
  Result.reserve(Name.size());
  for (size_t I = 0; I < Name.size(); ++I) {
    const int High = I + 2 < Name.size() && Name[I] == '%' ? HexDigit(Name[I + 1]) : -1;
    const int Low = High >= 0 ? HexDigit(Name[I + 2]) : -1;
    // "%00" would end the name on the host: it stays as written.
    if (Low < 0 || High + Low == 0) {
      Result += Name[I];
      continue;
    }
    Result += static_cast<char>(High * 16 + Low);
    I += 2;
  }
  return Result;
}

// A file whose name holds a "%" itself is still found as it is written.
std::string FindLinkFile(std::string_view DosName) {
  const std::string HostName = ResolveFileName(DosName);
  if (!HostName.empty() || DosName.find('%') == std::string_view::npos) return HostName;
  return ResolveFileName(DecodePercent(DosName));
}

std::string ExpandLinkName(std::string_view Link, const std::string& Base,
                           const std::string& CurrentFile) {
  const std::string Name = LinkFileName(Link, Base, CurrentFile);
  const std::string HostName = FindLinkFile(Name);
  return HostName.empty() ? ExpandFileName(Name) : HostName;
}

}  // namespace vellora
