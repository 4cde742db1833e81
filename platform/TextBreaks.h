#pragma once
// Where Unicode's rules let UTF-16 text break: lines (UAX #14: between words, between Chinese
// and Japanese characters, between Thai words from a dictionary, never before closing
// punctuation) and grapheme clusters (a letter with its combining marks, an emoji sequence),
// from ICU's break iterators, one of each kept per thread.

#include <string>
#include <string_view>
#include <vector>

namespace vellora {

// LineMayStart[Q] for Q in 0..Count: whether a line may begin at Q (0 and Count are not
// asked). Every such place is a grapheme boundary.
void FindLineBreaks(const char16_t* Text, int Count, std::vector<bool>& LineMayStart);
// The grapheme boundary after Pos (Count at the end), and the one before it (0 at the start).
int NextGraphemeBoundary(const char16_t* Text, int Count, int Pos);
int PreviousGraphemeBoundary(const char16_t* Text, int Count, int Pos);
// Pos when it is a grapheme boundary, else the boundary before it.
int GraphemeStart(const char16_t* Text, int Count, int Pos);

// UTF-8 Text with a space between the words of its Chinese and Japanese runs (ICU's words, from
// its dictionary), so that a word index finds a word of those scripts; all else as it was.
std::string SpacedCjkWords(std::string_view Text);

}  // namespace vellora
