/*
 * Converts text between Windows-1252 bytes and UTF-8, and upper-cases single bytes. Both
 * directions pass through code points and share one table, HighControls, indexed by byte on the
 * way out and searched on the way back, so the two cannot disagree. Going to UTF-8 has no failure
 * case, while coming back marks whatever has no byte.
 */
#include "platform/Win1252.h"

namespace vellora {
namespace {

// 0x80..0x9F; the rest of the code page is Latin-1.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

// Three bytes are enough, as the table and Latin-1 hold nothing above U+FFFF: the euro sign,
// 0x20AC, becomes E2 82 AC.
void AppendUtf8(std::string& Out, char32_t C) {
  if (C < 0x80) {
    Out += static_cast<char>(C);
  } else if (C < 0x800) {
    Out += static_cast<char>(0xC0 | (C >> 6));
    Out += static_cast<char>(0x80 | (C & 0x3F));
  } else {
    Out += static_cast<char>(0xE0 | (C >> 12));
    Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (C & 0x3F));
  }
}

// Decodes one UTF-8 sequence at Text[I], advancing I. A malformed sequence yields -1 and
// advances past its maximal ill-formed prefix, as Unicode recommends for substitution.
int32_t DecodeUtf8(std::string_view Text, size_t& I) {
  const uint8_t Lead = static_cast<uint8_t>(Text[I++]);
  if (Lead < 0x80) return Lead;
  int Length;
  uint8_t Low = 0x80, High = 0xBF;  // allowed range of the second byte
  char32_t C;
  if (Lead >= 0xC2 && Lead <= 0xDF) {
    Length = 2;
    C = Lead & 0x1F;
  } else if (Lead >= 0xE0 && Lead <= 0xEF) {
    Length = 3;
    C = Lead & 0x0F;
    if (Lead == 0xE0) Low = 0xA0;   // overlong
    if (Lead == 0xED) High = 0x9F;  // surrogates
  } else if (Lead >= 0xF0 && Lead <= 0xF4) {
    Length = 4;
    C = Lead & 0x07;
    if (Lead == 0xF0) Low = 0x90;   // overlong
    if (Lead == 0xF4) High = 0x8F;  // beyond U+10FFFF
  } else {
    return -1;
  }
  for (int K = 1; K < Length; ++K) {
    if (I >= Text.size()) return -1;
    const uint8_t B = static_cast<uint8_t>(Text[I]);
    if (B < Low || B > High) return -1;
    Low = 0x80;
    High = 0xBF;
    C = (C << 6) | (B & 0x3F);
    ++I;
  }
  return static_cast<int32_t>(C);
}

}  // namespace

char32_t Win1252ToUnicode(uint8_t Byte) {
  return Byte >= 0x80 && Byte <= 0x9F ? HighControls[Byte - 0x80] : Byte;
}

// 0x80..0x9F is left out of the short cut because most of those bytes mean something else: U+0081
// is found in the table, U+0080 is not and gives -1.
int UnicodeToWin1252(char32_t CodePoint) {
  if (CodePoint < 0x80 || (CodePoint >= 0xA0 && CodePoint <= 0xFF))
    return static_cast<int>(CodePoint);
  for (int I = 0; I < 32; ++I)
    if (HighControls[I] == CodePoint) return 0x80 + I;
  return -1;
}

std::string Win1252ToUtf8(std::string_view Text) {
  std::string Out;
  Out.reserve(Text.size());
  for (char C : Text) AppendUtf8(Out, Win1252ToUnicode(static_cast<uint8_t>(C)));
  return Out;
}

std::string Utf8ToWin1252(std::string_view Text) {
  std::string Out;
  // Each pass consumes at least one byte and adds exactly one, so this is never outgrown.
  Out.reserve(Text.size());
  size_t I = 0;
  while (I < Text.size()) {
    const int32_t C = DecodeUtf8(Text, I);
    const int Byte = C < 0 ? -1 : UnicodeToWin1252(static_cast<char32_t>(C));
    Out += Byte < 0 ? '?' : static_cast<char>(Byte);
  }
  return Out;
}

uint8_t Win1252UpperCase(uint8_t Byte) {
  if (Byte >= 'a' && Byte <= 'z') return Byte - 0x20;
  // 0xFF is kept out because its capital is not 0x20 below it but at 0x9F.
  if (Byte >= 0xE0 && Byte != 0xF7 && Byte != 0xFF) return Byte - 0x20;  // à..þ but ÷
  switch (Byte) {
    case 0x9A:
      return 0x8A;  // š
    case 0x9C:
      return 0x8C;  // œ
    case 0x9E:
      return 0x8E;  // ž
    case 0xFF:
      return 0x9F;  // ÿ
    default:
      return Byte;
  }
}

}  // namespace vellora
