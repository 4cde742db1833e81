// Converting into UTF-8 in pieces of any size.

#include <gtest/gtest.h>

#include <string>

#include "platform/CharsetConverter.h"

namespace vellora {
namespace {

// Converts In fed Piece bytes at a time, as the reader's buffers cut it.
std::string ConvertInPieces(const std::string& Charset, const std::string& In, size_t Piece) {
  const auto Converter =
      Charset.empty() ? TCharsetConverter::OpenWin1252() : TCharsetConverter::Open(Charset);
  std::string Out;
  std::string Pending;
  for (size_t At = 0; At <= In.size(); At += Piece) {
    Pending += In.substr(At, Piece);
    const bool Last = At + Piece > In.size();
    const auto* P = reinterpret_cast<const uint8_t*>(Pending.data());
    const uint8_t* End = P + Pending.size();
    for (;;) {
      uint8_t Buffer[8];
      const size_t N = Converter->Convert(P, End, Buffer, sizeof Buffer, Last);
      Out.append(reinterpret_cast<char*>(Buffer), N);
      if (N == 0) break;
    }
    Pending.erase(0, P - reinterpret_cast<const uint8_t*>(Pending.data()));
  }
  return Out;
}

TEST(CharsetConverter, AnyPieceSizeGivesTheSameText) {
  struct TCase {
    const char* Charset;
    std::string In;
    std::string Out;
  };
  const TCase Cases[] = {
      // Letters, punctuation, an arrow, a CJK character, an invalid byte and a cut sequence:
      // one U+FFFD each.
      {"UTF-8", "a\xc3\xa9\xe2\x80\x94\xe2\x86\x92<\xe6\x97\xa5\xff\xc3",
       "a\xc3\xa9\xe2\x80\x94\xe2\x86\x92<\xe6\x97\xa5\xef\xbf\xbd\xef\xbf\xbd"},
      // A surrogate pair, and one cut off at the end.
      {"UTF-16LE", std::string("<\0\xe9\0\x14\x20\x3d\xd8\x00\xde", 10),
       "<\xc3\xa9\xe2\x80\x94\xf0\x9f\x98\x80"},
      {"UTF-16BE", std::string("\0<\0\xe9\x20\x14\xd8\x3d", 8), "<\xc3\xa9\xe2\x80\x94\xef\xbf\xbd"},
      {"KOI8-R", "\xf0\xd2\xc9<", "\xd0\x9f\xd1\x80\xd0\xb8<"},
      // Windows-1252, the engine's own set: every byte is a character.
      {"", "\x80\xe9\x81" "a", "\xe2\x82\xac\xc3\xa9\xc2\x81" "a"},
  };
  for (const TCase& C : Cases) {
    for (size_t Piece : {1u, 2u, 3u, 1000u}) {
      EXPECT_EQ(ConvertInPieces(C.Charset, C.In, Piece), C.Out) << C.Charset << " " << Piece;
    }
  }
}

TEST(CharsetConverter, UnknownSetsOpenNothing) {
  EXPECT_EQ(TCharsetConverter::Open("x-no-such-set"), nullptr);
}

}  // namespace
}  // namespace vellora
