#include "platform/Unicode.h"

#include <unicode/uchar.h>

#include <unicode/uscript.h>
#include <bit>
#include <cstring>

namespace vellora {
namespace {

bool IsLead(char16_t U) {
  return U >= 0xD800 && U <= 0xDBFF;
}
bool IsTrail(char16_t U) {
  return U >= 0xDC00 && U <= 0xDFFF;
}

void AppendUtf16(std::u16string& Out, char32_t C) {
  if (C < 0x10000) {
    Out += static_cast<char16_t>(C);
  } else {
    Out += static_cast<char16_t>(0xD7C0 + (C >> 10));
    Out += static_cast<char16_t>(0xDC00 | (C & 0x3FF));
  }
}

// Text that Qt draws from its per-character advances as well as shaped: Latin, Greek, Cyrillic,
// general punctuation and symbols, kana, CJK ideographs, Hangul syllables, fullwidth forms.
bool DrawnUnshaped(char16_t U) {
  if (U < 0x0300) return true;
  if (U < 0x0370) return false;  // combining diacritics
  if (U < 0x0483) return true;
  if (U < 0x048A) return false;  // Cyrillic combining marks
  if (U < 0x0590) return true;
  if (U >= 0x1E00 && U < 0x2000) return true;
  if (U >= 0x2000 && U < 0x2E00)
    return !(U >= 0x200B && U <= 0x200F) && !(U >= 0x202A && U <= 0x202E) &&
           !(U >= 0x2060 && U <= 0x206F) && !(U >= 0x20D0 && U <= 0x20FF);
  if (U >= 0x3000 && U < 0xA000) return !(U >= 0x302A && U <= 0x302F) && U != 0x3099 && U != 0x309A;
  if (U >= 0xAC00 && U <= 0xD7A3) return true;
  if (U >= 0xF900 && U < 0xFB00) return true;
  if (U >= 0xFF00 && U < 0xFFF0) return true;
  return false;
}

}  // namespace

char32_t NextCodePoint(const char16_t* Text, int Count, int& I) {
  const char16_t U = Text[I++];
  if (IsLead(U) && I < Count && IsTrail(Text[I]))
    return 0x10000 + ((char32_t{U} - 0xD800) << 10) + (Text[I++] - 0xDC00);
  return IsLead(U) || IsTrail(U) ? ReplacementCharacter : U;
}

void AppendUtf8(std::string& Out, char32_t C) {
  if (C < 0x80) {
    Out += static_cast<char>(C);
  } else if (C < 0x800) {
    Out += static_cast<char>(0xC0 | (C >> 6));
    Out += static_cast<char>(0x80 | (C & 0x3F));
  } else if (C < 0x10000) {
    Out += static_cast<char>(0xE0 | (C >> 12));
    Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (C & 0x3F));
  } else {
    Out += static_cast<char>(0xF0 | (C >> 18));
    Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
    Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (C & 0x3F));
  }
}

// A malformed sequence advances past its maximal ill-formed prefix, as Unicode recommends for
// substitution.
char32_t NextUtf8(std::string_view Text, size_t& I) {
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
    return ReplacementCharacter;
  }
  for (int K = 1; K < Length; ++K) {
    if (I >= Text.size()) return ReplacementCharacter;
    const uint8_t B = static_cast<uint8_t>(Text[I]);
    if (B < Low || B > High) return ReplacementCharacter;
    Low = 0x80;
    High = 0xBF;
    C = (C << 6) | (B & 0x3F);
    ++I;
  }
  return C;
}

std::u16string Utf8ToUtf16(std::string_view Text) {
  std::u16string Out;
  Out.reserve(Text.size());
  for (size_t I = 0; I < Text.size();) AppendUtf16(Out, NextUtf8(Text, I));
  return Out;
}

std::string Utf16ToUtf8(std::u16string_view Text) {
  std::string Out;
  Out.reserve(Text.size());
  const int Count = static_cast<int>(Text.size());
  for (int I = 0; I < Count;) AppendUtf8(Out, NextCodePoint(Text.data(), Count, I));
  return Out;
}

size_t AsciiPrefix(std::string_view Text) {
  size_t I = 0;
  constexpr uint64_t High = 0x8080808080808080u;
  uint64_t Eight[2];
  for (; I + 16 <= Text.size(); I += 16) {
    std::memcpy(Eight, Text.data() + I, sizeof Eight);
    if ((Eight[0] | Eight[1]) & High) break;
  }
  if (I + 8 <= Text.size()) {
    std::memcpy(Eight, Text.data() + I, sizeof Eight[0]);
    if (!(Eight[0] & High)) I += 8;
  }
  while (I < Text.size() && !(Text[I] & 0x80)) ++I;
  return I;
}

size_t ContinuationBytes(const char* P, size_t N) {
  constexpr uint64_t High = 0x8080808080808080u;
  size_t Count = 0, I = 0;
  for (uint64_t Eight; I + 8 <= N; I += 8) {
    std::memcpy(&Eight, P + I, sizeof Eight);
    // The top bit set and the one below it clear.
    if (Eight & High) Count += static_cast<size_t>(std::popcount(Eight & ~(Eight << 1) & High));
  }
  for (; I < N; ++I) Count += (static_cast<uint8_t>(P[I]) & 0xC0) == 0x80;
  return Count;
}

std::string_view Utf8Prefix(std::string_view Text, size_t MaxChars) {
  size_t I = 0;
  while (I < Text.size() && MaxChars-- > 0) NextUtf8(Text, I);
  return Text.substr(0, I);
}

bool IsValidUtf8(std::string_view Text) {
  for (size_t I = AsciiPrefix(Text); I < Text.size();) {
    const size_t From = I;
    if (NextUtf8(Text, I) == ReplacementCharacter && Text.substr(From, I - From) != "\xEF\xBF\xBD")
      return false;
  }
  return true;
}

size_t Utf8Length(std::string_view Text) {
  return Text.size() - ContinuationBytes(Text.data(), Text.size());
}

bool IsWideCharacter(char32_t C) {
  const auto Width = u_getIntPropertyValue(static_cast<UChar32>(C), UCHAR_EAST_ASIAN_WIDTH);
  return Width == U_EA_WIDE || Width == U_EA_FULLWIDTH;
}

bool IsZeroWidthCharacter(char32_t C) {
  const int8_t Type = u_charType(static_cast<UChar32>(C));
  return Type == U_NON_SPACING_MARK || Type == U_ENCLOSING_MARK || Type == U_FORMAT_CHAR ||
         u_hasBinaryProperty(static_cast<UChar32>(C), UCHAR_VARIATION_SELECTOR);
}

bool NeedsShaping(const char16_t* Text, int Count) {
  for (int I = 0; I < Count; ++I)
    if (!DrawnUnshaped(Text[I])) return true;
  return false;
}

namespace {

constexpr char32_t TextSelector = 0xFE0E, EmojiSelector = 0xFE0F, Joiner = 0x200D, Keycap = 0x20E3,
                   FirstTag = 0xE0020, CancelTag = 0xE007F;

bool Has(char32_t C, UProperty Property) {
  return u_hasBinaryProperty(static_cast<UChar32>(C), Property);
}

// The code point at Text[I] without moving past it; 0 at the end.
char32_t PeekCodePoint(const char16_t* Text, int Count, int I) {
  return I < Count ? NextCodePoint(Text, Count, I) : 0;
}

// Reads one picture of an emoji sequence at Text[I] (a character with what modifies it),
// moving I past it; false, with I unspecified, where none starts or U+FE0E asks for text.
// Joined says a joiner came before, which makes a pictograph an emoji whatever its default.
bool ReadEmojiElement(const char16_t* Text, int Count, int& I, bool Joined) {
  const char32_t C = NextCodePoint(Text, Count, I);
  if (Has(C, UCHAR_REGIONAL_INDICATOR)) {
    if (Has(PeekCodePoint(Text, Count, I), UCHAR_REGIONAL_INDICATOR)) NextCodePoint(Text, Count, I);
    return true;
  }
  if (!Has(C, UCHAR_EMOJI) && !Has(C, UCHAR_EXTENDED_PICTOGRAPHIC)) return false;
  bool Emoji = Joined || Has(C, UCHAR_EMOJI_PRESENTATION);
  char32_t Next = PeekCodePoint(Text, Count, I);
  if (Next == TextSelector) return false;
  if (Next == EmojiSelector) {
    Emoji = true;
    NextCodePoint(Text, Count, I);
    Next = PeekCodePoint(Text, Count, I);
  }
  if (Next == Keycap || Has(Next, UCHAR_EMOJI_MODIFIER)) {
    Emoji = true;
    NextCodePoint(Text, Count, I);
    Next = PeekCodePoint(Text, Count, I);
  }
  // A subdivision's flag: its tag characters up to the cancel tag.
  while (Next >= FirstTag && Next <= CancelTag) {
    Emoji = true;
    NextCodePoint(Text, Count, I);
    if (Next == CancelTag) break;
    Next = PeekCodePoint(Text, Count, I);
  }
  // A pictograph shown as text by default still starts a joined sequence.
  if (!Emoji && PeekCodePoint(Text, Count, I) == Joiner) {
    int J = I + 1;
    Emoji = J < Count && ReadEmojiElement(Text, Count, J, true);
  }
  return Emoji;
}

}  // namespace

int EmojiSequenceLength(const char16_t* Text, int Count) {
  if (Count <= 0 || !MayStartEmoji(Text, Count)) return 0;
  int I = 0;
  if (!ReadEmojiElement(Text, Count, I, false)) return 0;
  while (I + 1 < Count && Text[I] == Joiner) {
    int J = I + 1;
    if (!ReadEmojiElement(Text, Count, J, true)) break;
    I = J;
  }
  return I;
}

bool HasRightToLeft(const char16_t* Text, int Count) {
  for (int I = 0; I < Count; ++I) {
    const char16_t U = Text[I];
    if ((U >= 0x0590 && U < 0x0900) || (U >= 0xFB1D && U < 0xFE00) || (U >= 0xFE70 && U < 0xFF00) ||
        (U >= 0x200E && U <= 0x200F) || (U >= 0x202A && U <= 0x202E) ||
        (U >= 0x2066 && U <= 0x2069) ||
        // Beyond the Basic Multilingual Plane, the leads of U+10800-10FFF (Phoenician,
        // Kharoshthi, Old Turkic, Hanifi Rohingya...) and U+1E800-1EFFF (Adlam, Mende Kikakui).
        (U >= 0xD802 && U <= 0xD803) || (U >= 0xD83A && U <= 0xD83B))
      return true;
  }
  return false;
}

bool StartsRightToLeft(const char16_t* Text, int Count) {
  for (int I = 0; I < Count;) {
    const auto Direction = u_charDirection(static_cast<UChar32>(NextCodePoint(Text, Count, I)));
    if (Direction == U_LEFT_TO_RIGHT) return false;
    if (Direction == U_RIGHT_TO_LEFT || Direction == U_RIGHT_TO_LEFT_ARABIC) return true;
  }
  return false;
}

char32_t FoldCase(char32_t C) {
  return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(C), U_FOLD_CASE_DEFAULT));
}

}  // namespace vellora
