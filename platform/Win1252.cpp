/*
 * Converts between Windows-1252 and Unicode through one 32-entry table, indexed by byte one way
 * and searched the other, so both directions agree.
 */
#include "platform/Win1252.h"

#include "platform/Unicode.h"

namespace vellora {
namespace {

// 0x80..0x9F; the rest of the code page is Latin-1.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

}  // namespace

char32_t Win1252ToUnicode(uint8_t Byte) {
  return Byte >= 0x80 && Byte <= 0x9F ? HighControls[Byte - 0x80] : Byte;
}

int UnicodeToWin1252(char32_t CodePoint) {
  // Code points 0x80..0x9F go on to the table search: 0x81 is found at index 1 and gives 0x81, but
  // 0x85 is not there and gives -1.
  if (CodePoint < 0x80 || (CodePoint >= 0xA0 && CodePoint <= 0xFF))
    return static_cast<int>(CodePoint);
  for (int I = 0; I < 32; ++I)
    if (HighControls[I] == CodePoint) return 0x80 + I;
  return -1;
}

std::string Win1252ToUtf8(std::string_view Text) {
  std::string Out;
  // Only a lower bound: bytes from 0x80 up grow, 0x80 (U+20AC) to three.
  Out.reserve(Text.size());
  for (char C : Text) AppendUtf8(Out, Win1252ToUnicode(static_cast<uint8_t>(C)));
  return Out;
}

std::string TextFileToUtf8(std::string Bytes) {
  // Decided for the text as a whole: one ill-formed sequence makes every byte be read as
  // Windows-1252.
  return IsValidUtf8(Bytes) ? Bytes : Win1252ToUtf8(Bytes);
}

uint8_t Win1252UpperCase(uint8_t Byte) {
  if (Byte >= 'a' && Byte <= 'z') return Byte - 0x20;
  // Subtracting 0x20 would turn 0xF7 into the multiplication sign 0xD7 and 0xFF into 0xDF (ß).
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
