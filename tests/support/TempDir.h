#pragma once
// A directory of its own for one test: a fixed name would be shared with the same test of another
// build running at the same time on the machine.

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace vellora::testing_support {

// A new, empty directory under the system's temporary directory, named Prefix and six random
// characters; empty when none could be made.
inline std::filesystem::path MakeTempDir(const std::string& Prefix) {
  std::string Template = (std::filesystem::temp_directory_path() / (Prefix + "-XXXXXX")).string();
  return mkdtemp(Template.data()) ? std::filesystem::path(Template) : std::filesystem::path();
}

}  // namespace vellora::testing_support
