/*
 * Checks that MulDiv multiplies, divides and rounds as a table of cases says, including signs,
 * zero divisors and large products.
 */
#include "platform/MulDiv.h"

#include <gtest/gtest.h>

#include <climits>

namespace vellora {
namespace {

TEST(MulDivTest, RoundsToNearestWithHalvesAwayFromZero) {
  struct Case {
    int Number, Numerator, Denominator, Expected;
  };
  // 7 * 1 / 2 is 3.5 and gives 4, while 1 / 3 gives 0. A zero divisor gives -1, which is also a
  // possible true result. INT_MAX * 2 does not fit an int, so the product must be held wider until
  // the division.
  const Case Cases[] = {
      {12, 4, 3, 16},
      {10, 4, 3, 13},
      {11, 4, 3, 15},  // 14.67 rounds up
      {14, 18, 12, 21},
      {12, 9, 12, 9},
      {5, 1, 2, 3},  // halves away from zero
      {-5, 1, 2, -3},
      {5, -1, 2, -3},
      {5, 1, -2, -3},
      {-5, -1, -2, -3},
      {-5, 1, -2, 3},
      {7, 1, 2, 4},
      {-7, 1, 2, -4},
      {1, 1, 3, 0},
      {-1, 1, 3, 0},
      {2, 1, 3, 1},
      {0, 5, 7, 0},
      {1, 1, 0, -1},
      {0, 0, 0, -1},
      {-9, 7, 0, -1},                    // zero divisor
      {100000, 100000, 100000, 100000},  // product beyond 32 bits
      {INT_MAX, 2, 2, INT_MAX},
      {INT_MIN, 2, 2, INT_MIN},
      {2000000000, 3, 4, 1500000000},
      {65536, 65536, 131072, 32768},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(MulDiv(C.Number, C.Numerator, C.Denominator), C.Expected)
        << C.Number << " * " << C.Numerator << " / " << C.Denominator;
}

}  // namespace
}  // namespace vellora
