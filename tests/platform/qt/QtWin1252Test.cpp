/*
 * Checks the conversion to QString against Win1252ToUnicode for all 256 byte values, so the two
 * cannot differ unnoticed.
 */
#include "platform/qt/QtWin1252.h"

#include <gtest/gtest.h>

#include "platform/Win1252.h"

namespace vellora {
namespace {

TEST(QtWin1252Test, EveryByteBecomesItsCharacter) {
  std::string All;
  for (int B = 0; B < 256; ++B) All += static_cast<char>(B);
  const QString Text = Win1252ToQString(All.data(), static_cast<int>(All.size()));
  ASSERT_EQ(Text.size(), 256);
  for (int B = 0; B < 256; ++B)
    EXPECT_EQ(Text[B].unicode(), Win1252ToUnicode(static_cast<uint8_t>(B))) << B;
  // A null pointer gives empty text even with a length of 3.
  EXPECT_TRUE(Win1252ToQString(nullptr, 3).isEmpty());
}

}  // namespace
}  // namespace vellora
