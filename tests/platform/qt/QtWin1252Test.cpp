/*
 * Checks the conversion between Windows-1252 bytes and QString in both directions, with a question
 * mark for each character the code page lacks.
 */
#include "platform/qt/QtWin1252.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

TEST(QtWin1252Test, EveryByteRoundTripsThroughQString) {
  std::string All;
  for (int B = 0; B < 256; ++B) All += static_cast<char>(B);
  const QString Text = Win1252ToQString(All);
  EXPECT_EQ(Text.size(), 256);
  EXPECT_EQ(Text[0x80], QChar(0x20AC));
  EXPECT_EQ(QStringToWin1252(Text), All);
}

TEST(QtWin1252Test, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // The emoji is two UTF-16 units, yet it gives one question mark.
  EXPECT_EQ(QStringToWin1252(QString::fromUtf8("a\xE4\xB8\xAD\xF0\x9F\x98\x80z")), "a??z");
  QString LoneSurrogate = "x";
  LoneSurrogate += QChar(0xD800);
  EXPECT_EQ(QStringToWin1252(LoneSurrogate), "x?");
}

}  // namespace
}  // namespace vellora
