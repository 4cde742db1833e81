#pragma once
// The largest picture a document is painted into for a PNG file: PNG writers take at most a
// million rows and columns, and such a picture holds at most 1 GiB of pixels. Both the
// inspector and the program's own rendering refuse a larger one before anything is made.

#include <string>

namespace vellora {

constexpr int MaxPictureSide = 1000000;
constexpr long long MaxPictureBytes = 1LL << 30;

// Whether a picture Width x Height logical pixels, Scale device pixels to each, fits.
bool PictureFits(int Width, int Height, int Scale = 1);

// "a picture of W x H at scale S pixels is larger than PNG or memory allows (at most ...)".
std::string PictureTooLargeText(int Width, int Height, int Scale = 1);

}  // namespace vellora
