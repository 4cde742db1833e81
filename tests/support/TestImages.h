#pragma once
// Picture files for the image tests, made on the spot: a temporary directory, and GIFs built
// byte by byte, so that each test shows the header it depends on.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempDir.h"

namespace vellora::testing_support {

class TTempDir {
 public:
  TTempDir() : Path(MakeTempDir("vellora-images")) {}
  ~TTempDir() { std::filesystem::remove_all(Path); }
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  std::string operator/(const std::string& Name) const { return (Path / Name).string(); }
  std::string Write(const std::string& Name, const std::string& Bytes) const {
    std::ofstream(Path / Name, std::ios::binary) << Bytes;
    return *this / Name;
  }

  std::filesystem::path Path;
};

struct TGifShape {
  const char* Version = "89a";
  bool ControlExtension = true;  // a graphic control extension, transparent index 1
  bool CommentFirst = false;     // a comment extension between the table and the control one
};

// A 2 x 1 GIF: a global table of two colours, red (index 0) and green (index 1), and the
// pixels red, green.
inline std::string TwoPixelGif(const TGifShape& Shape = {}) {
  std::string G = std::string("GIF") + Shape.Version;
  G += std::string("\x02\x00\x01\x00\x80\x00\x00", 7);  // 2 x 1, a table of 2 entries
  G += std::string("\xFF\x00\x00\x00\xFF\x00", 6);
  if (Shape.CommentFirst) G += std::string("\x21\xFE\x01x\x00", 5);
  if (Shape.ControlExtension) G += std::string("\x21\xF9\x04\x01\x00\x00\x01\x00", 8);
  G += std::string("\x2C\x00\x00\x00\x00\x02\x00\x01\x00\x00", 10);
  G += std::string("\x02\x02\x44\x0A\x00\x3B", 6);  // LZW: clear, 0, 1, end
  return G;
}

}  // namespace vellora::testing_support
