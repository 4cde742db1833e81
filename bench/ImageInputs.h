#pragma once
// The image benchmark's page and its pictures, written once into a temporary directory that
// goes with this object: PictureFiles distinct pictures of a few hundred kilobytes (half JPEG
// photographs of gradients and grain, half PNG), and a page of PageImages IMG references
// cycling through them, without sizes, so that both engines must decode a picture to lay it
// out. The content is the same on every run.

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "bench/DocumentInputs.h"

namespace vellora {

constexpr int PictureFiles = 40;
constexpr int PageImages = 200;
constexpr int PictureWidth = 600;
constexpr int PictureHeight = 450;

class TImagePage {
 public:
  TImagePage();
  // False when the directory or a file could not be written.
  bool Valid() const { return FValid; }
  // The page, as a TBenchInput with its PagePath.
  const TBenchInput& Page() const { return FPage; }
  // The picture files' names and their total size in bytes.
  const std::vector<std::string>& PictureNames() const { return FNames; }
  long long PictureBytes() const { return FBytes; }

 private:
  QTemporaryDir FDirectory;
  TBenchInput FPage;
  std::vector<std::string> FNames;
  long long FBytes = 0;
  bool FValid = false;
};

}  // namespace vellora
