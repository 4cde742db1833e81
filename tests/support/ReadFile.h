#pragma once
// The whole of a file as bytes; empty when it cannot be read. For fixtures and expected dumps.

#include <fstream>
#include <sstream>
#include <string>

namespace vellora::testing_support {

inline std::string ReadFile(const std::string& Name) {
  std::ifstream In(Name, std::ios::binary);
  std::ostringstream S;
  S << In.rdbuf();
  return S.str();
}

}  // namespace vellora::testing_support
