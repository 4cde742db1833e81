#pragma once
// MulDiv as the old platform computes it: a 64-bit product divided with rounding to the nearest
// integer, halves away from zero; -1 for a zero divisor. Layout scales every size through it.

#include <cstdint>

namespace vellora {

constexpr int MulDiv(int Number, int Numerator, int Denominator) {
  if (Denominator == 0) return -1;
  const int64_t Product = static_cast<int64_t>(Number) * Numerator;
  const bool Negative = (Product < 0) != (Denominator < 0);
  const uint64_t P = static_cast<uint64_t>(Product < 0 ? -Product : Product);
  const uint64_t D = static_cast<uint64_t>(Denominator < 0 ? -static_cast<int64_t>(Denominator)
                                                           : Denominator);
  const uint64_t Q = (P + D / 2) / D;
  return static_cast<int>(Negative ? -static_cast<int64_t>(Q) : static_cast<int64_t>(Q));
}

static_assert(MulDiv(12, 9, 12) == 9 && MulDiv(14, 18, 12) == 21 && MulDiv(12, 4, 3) == 16);
static_assert(MulDiv(5, 1, 2) == 3 && MulDiv(-5, 1, 2) == -3 && MulDiv(1, 1, 0) == -1);

}  // namespace vellora
