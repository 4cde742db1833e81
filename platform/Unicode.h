#pragma once
// Unicode text outside the Windows-1252 code page: the engine's strings are UTF-8, the text of a
// section that holds a character beyond the code page is UTF-16 (TSection). These are the
// conversions between the two and the character properties that measuring, breaking and
// finding need, from ICU's tables.

#include <cstdint>
#include <string>
#include <string_view>

namespace vellora {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// The code point at Text[I], advancing I past it; a lone surrogate gives U+FFFD.
char32_t NextCodePoint(const char16_t* Text, int Count, int& I);
// UTF-16 of UTF-8; each maximal ill-formed subsequence becomes one U+FFFD.
std::u16string Utf8ToUtf16(std::string_view Text);
// UTF-8 of UTF-16; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view Text);
void AppendUtf8(std::string& Out, char32_t C);
// The code point at Text[I] of UTF-8, advancing I past it; a maximal ill-formed subsequence
// gives one U+FFFD.
char32_t NextUtf8(std::string_view Text, size_t& I);
// How many of Text's first bytes are ASCII; how many of N bytes at P continue a character of
// UTF-8 (10xxxxxx). Both take eight bytes a step: they see every byte of a document.
size_t AsciiPrefix(std::string_view Text);
size_t ContinuationBytes(const char* P, size_t N);
// The first MaxChars characters of UTF-8 Text (all of it when it holds fewer).
std::string_view Utf8Prefix(std::string_view Text, size_t MaxChars);
// Whether Text is well-formed UTF-8.
bool IsValidUtf8(std::string_view Text);
// How many characters UTF-8 Text holds.
size_t Utf8Length(std::string_view Text);

// Characters a fixed-width cell font draws twice as wide (East Asian wide and fullwidth).
bool IsWideCharacter(char32_t C);
// Characters drawn on the one before them or not at all: combining marks, joiners, variation
// selectors and other format characters.
bool IsZeroWidthCharacter(char32_t C);
// Whether Text needs shaping to be drawn: a script whose letters join or reorder, combining
// marks, or a character beyond the Basic Multilingual Plane (emoji sequences among them).
bool NeedsShaping(const char16_t* Text, int Count);
// The UTF-16 units of the emoji sequence Text starts with, which a colour emoji face draws as
// one picture: a character shown as emoji (by default, or asked for by U+FE0F) with its
// skin-tone modifier, keycap or tags, a flag's two regional indicators, and such pictures
// joined by U+200D; 0 when Text starts with none (U+FE0E asks for a character as text).
int EmojiSequenceLength(const char16_t* Text, int Count);
// Whether an emoji sequence may start Text (Count > 0): a cheap test for every character of
// text before the exact one, true for symbols, the planes' emoji blocks and a character with a
// variation selector or keycap after it.
inline bool MayStartEmoji(const char16_t* Text, int Count) {
  const char16_t U = Text[0];
  return (U >= 0x2190 && U < 0x2C00) || (U >= 0xD83C && U <= 0xD83E) ||
         (Count > 1 && (Text[1] == 0xFE0F || Text[1] == 0x20E3));
}
// Whether Text holds a character of a right-to-left script (Hebrew, Arabic, Syriac, Thaana, NKo
// and their presentation forms, and those beyond the Basic Multilingual Plane, Adlam among them).
bool HasRightToLeft(const char16_t* Text, int Count);
// Whether the first character with a strong direction in Text is right to left (Hebrew,
// Arabic and their kin): the paragraph's direction by the bidirectional algorithm.
bool StartsRightToLeft(const char16_t* Text, int Count);

// Simple case folding, which equates the upper, lower and title case of a letter (Σ, σ, ς).
char32_t FoldCase(char32_t C);

}  // namespace vellora
