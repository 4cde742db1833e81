#pragma once
// TImageBox: what layout needs to know of an image's box to float it. The inline image object
// derives from it; the indent manager places floats through this interface alone.

namespace vellora {

// ImageAlign values. Left and right take the image out of the line and float it against the
// container's boundary; the others align it within the line.
constexpr int ImageAlignTop = 0;
constexpr int ImageAlignMiddle = 1;
constexpr int ImageAlignBottom = 2;
constexpr int ImageAlignLeft = 3;
constexpr int ImageAlignRight = 4;

class TImageBox {
 public:
  virtual ~TImageBox() = default;

  int BoxWidth = 0;
  int BoxHeight = 0;
  int ImageAlign = ImageAlignBottom;
  // A floating image's x from the container's left edge, written at each layout.
  int FloatX = 0;
};

}  // namespace vellora
