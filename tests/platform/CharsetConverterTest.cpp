// Converting into Windows-1252 in pieces of any size, and back out into a document's own set.

#include <gtest/gtest.h>

#include <string>

#include "platform/CharsetConverter.h"

namespace vellora {
namespace {

// Converts In fed Piece bytes at a time, as the reader's buffers cut it.
std::string ConvertInPieces(const std::string& Charset, const std::string& In, size_t Piece) {
  const auto Converter = TCharsetConverter::Open(Charset);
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
      // Latin-1 letters, punctuation of the code page, a transliterated arrow whose ">" must
      // not start a tag, a character with no likeness, invalid and cut sequences.
      {"UTF-8", "a\xc3\xa9\xe2\x80\x94\xe2\x86\x92<\xe6\x97\xa5\xff\xc3", "a\xe9\x97-\x9b<??\?"},
      {"UTF-16LE", std::string("<\0\xe9\0\x14\x20\x3d\xd8\x00\xde", 10), "<\xe9\x97?"},
      {"UTF-16BE", std::string("\0<\0\xe9\x20\x14\xd8\x3d", 8), "<\xe9\x97?"},
      {"KOI8-R", "\xf0\xd2\xc9<", "Pri<"},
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
