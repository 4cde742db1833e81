#pragma once
// The two pictures the viewer shows in place of an image: one while images are switched off,
// one for an image whose picture is unavailable. Both are made once, on first use, and live
// until the program ends; image objects compare against them by address.

#include "platform/Bitmap.h"

namespace vellora {

// 32 x 32: a blue-and-olive globe on a background split diagonally into grey and white.
const TBitmap& ImagesOffPicture();
// 27 x 30: a yellow rounded square with a black exclamation mark and a grey shadow; what lies
// outside the square and its shadow is transparent.
const TBitmap& BrokenImagePicture();

}  // namespace vellora
