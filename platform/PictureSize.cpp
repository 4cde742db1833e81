/*
 * Checks a scaled picture size against the side and byte limits, and words the refusal from the
 * same constants.
 */
#include "platform/PictureSize.h"

namespace vellora {
namespace {

constexpr int BytesPerPixel = 4;  // 32-bit RGB, as pictures are painted

}  // namespace

bool PictureFits(int Width, int Height, int Scale) {
  if (Width <= 0 || Height <= 0 || Scale <= 0) return false;
  const long long W = static_cast<long long>(Width) * Scale;
  const long long H = static_cast<long long>(Height) * Scale;
  // The side checks come first and keep the byte product within 4 * 10^12, so it cannot overflow;
  // 16384 x 16384 at scale 1 takes exactly 2^30 bytes and still fits.
  return W <= MaxPictureSide && H <= MaxPictureSide && W * H * BytesPerPixel <= MaxPictureBytes;
}

std::string PictureTooLargeText(int Width, int Height, int Scale) {
  return "a picture of " + std::to_string(Width) + " x " + std::to_string(Height) + " at scale " +
         std::to_string(Scale) + " pixels is larger than PNG or memory allows (at most " +
         std::to_string(MaxPictureSide) + " pixels a side and " +
         std::to_string(MaxPictureBytes >> 20) + " MiB)";
}

}  // namespace vellora
