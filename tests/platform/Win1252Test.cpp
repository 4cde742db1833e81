#include "platform/Win1252.h"

#include <gtest/gtest.h>

#include "platform/Unicode.h"

namespace vellora {
namespace {

TEST(Win1252Test, EveryByteRoundTripsThroughUnicode) {
  std::string All;
  for (int B = 0; B < 256; ++B) {
    All += static_cast<char>(B);
    EXPECT_EQ(UnicodeToWin1252(Win1252ToUnicode(static_cast<uint8_t>(B))), B) << B;
  }
  EXPECT_EQ(Utf8Length(Win1252ToUtf8(All)), 256u);
}

TEST(Win1252Test, MapsTheHighControlRangeAsTheCodePage) {
  EXPECT_EQ(Win1252ToUnicode(0x80), U'\u20AC');  // euro sign
  EXPECT_EQ(Win1252ToUnicode(0x93), U'\u201C');  // left double quotation mark
  EXPECT_EQ(Win1252ToUnicode(0x9F), U'\u0178');  // Y with diaeresis
  EXPECT_EQ(Win1252ToUnicode(0x81), U'\u0081');  // undefined: the control of that number
  EXPECT_EQ(Win1252ToUnicode(0xE9), U'\u00E9');
  EXPECT_EQ(Win1252ToUtf8("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
}

TEST(Win1252Test, UpperCasesLettersOfTheCodePage) {
  EXPECT_EQ(Win1252UpperCase('a'), 'A');
  EXPECT_EQ(Win1252UpperCase('Z'), 'Z');
  EXPECT_EQ(Win1252UpperCase('1'), '1');
  EXPECT_EQ(Win1252UpperCase(0xE9), 0xC9);  // e acute
  EXPECT_EQ(Win1252UpperCase(0xFF), 0x9F);  // y diaeresis
  EXPECT_EQ(Win1252UpperCase(0x9A), 0x8A);  // s caron
  EXPECT_EQ(Win1252UpperCase(0xF7), 0xF7);  // division sign
  EXPECT_EQ(Win1252UpperCase(0xDF), 0xDF);  // sharp s has no capital here
}

}  // namespace
}  // namespace vellora
