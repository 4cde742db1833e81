#pragma once
// Letter case of ASCII only, for the markup and names read from a document's first bytes before
// its character set is known: any other byte is left as it is.

#include <algorithm>
#include <string_view>

namespace vellora {

constexpr char AsciiLowerCase(char C) {
  return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

// Whether S starts with LowerPrefix, which is written in lower case, in any letter case.
inline bool StartsWithNoCase(std::string_view S, std::string_view LowerPrefix) {
  return S.size() >= LowerPrefix.size() &&
         std::equal(LowerPrefix.begin(), LowerPrefix.end(), S.begin(),
                    [](char P, char C) { return P == AsciiLowerCase(C); });
}

}  // namespace vellora
