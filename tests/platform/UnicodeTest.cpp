// UTF-8 and UTF-16 conversions, character properties and case folding.

#include "platform/Unicode.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/TextBreaks.h"
#include "platform/Win1252.h"

namespace vellora {
namespace {

TEST(Unicode, InvalidUtf8BecomesOneReplacementPerSequence) {
  const struct {
    std::string In;
    std::u16string Out;
  } Cases[] = {
      {"caf\xC3\xA9", u"caf\u00E9"},
      {"a\xFF"
       "b",
       u"a\uFFFD"
       "b"},  // a stray byte
      {"a\xE2\x82"
       "b",
       u"a\uFFFD"
       "b"},                                              // a cut three-byte sequence
      {"\xF0\x9F\x98\x80", u"\U0001F600"},                // four bytes: a surrogate pair
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate: three bytes
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // an overlong slash
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"a\x80z", u"a\uFFFDz"},                            // a stray continuation byte
      {"\xC3", u"\uFFFD"},                                // cut at the end
      {"\xFF\xFE", u"\uFFFD\uFFFD"},
  };
  for (const auto& C : Cases) EXPECT_EQ(Utf8ToUtf16(C.In), C.Out) << C.In;
  EXPECT_EQ(Utf16ToUtf8(std::u16string{u'a', char16_t{0xDC00}, u'b'}),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(Utf16ToUtf8(u"\u65E5\U0001F600"), "\xE6\x97\xA5\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf8Prefix("\xC3\xA9\xE6\x97\xA5z", 2), "\xC3\xA9\xE6\x97\xA5");
}

TEST(Unicode, CaseFoldingMakesCaseVariantsOne) {
  const char32_t Same[][3] = {
      {U'A', U'a', U'a'},
      {U'\u00C9', U'\u00E9', U'\u00E9'},  // É é
      {U'\u0401', U'\u0451', U'\u0451'},  // Ё ё
      {U'\u03A3', U'\u03C3', U'\u03C2'},  // Σ σ ς
  };
  for (const auto& S : Same) {
    EXPECT_EQ(FoldCase(S[0]), FoldCase(S[1])) << static_cast<unsigned>(S[0]);
    EXPECT_EQ(FoldCase(S[1]), FoldCase(S[2])) << static_cast<unsigned>(S[0]);
  }
  EXPECT_NE(FoldCase(U'e'), FoldCase(U'\u00E9'));
}

TEST(Unicode, ParagraphDirectionFollowsTheFirstStrongCharacter) {
  const struct {
    std::u16string Text;
    bool RightToLeft;
  } Cases[] = {
      {u"abc", false},
      {u"\u05E9\u05DC\u05D5\u05DD", true},            // Hebrew
      {u"123 \u0645\u0631\u062D\u0628\u0627", true},  // digits are weak: Arabic decides
      {u"Arabic: \u0645", false},
      {u"", false},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(StartsRightToLeft(C.Text.data(), static_cast<int>(C.Text.size())), C.RightToLeft);
}

TEST(Unicode, RightToLeftScriptsAreFoundInEveryPlane) {
  const struct {
    std::u16string Text;
    bool RightToLeft;
  } Cases[] = {
      {u"abc éЖ日", false}, {u"x א", true},  // Hebrew
      {u"م", true},                          // Arabic
      {u"ﻻ", true},                          // an Arabic presentation form
      {u"a‏b", true},                      // a right-to-left mark
      {u"𞤢𞥃", true},                   // Adlam
      {u"𐤀", true},                          // Phoenician
      {u"😀𠀀", false},                       // an emoji, a Chinese character beyond the plane
  };
  for (const auto& C : Cases)
    EXPECT_EQ(HasRightToLeft(C.Text.data(), static_cast<int>(C.Text.size())), C.RightToLeft)
        << Utf16ToUtf8(C.Text);
}

// How much of a text one emoji picture takes: a sequence ends where the next picture starts or
// text does; a character shown as text by default, or asked to be, starts none.
TEST(Unicode, EmojiSequencesAreFoundWhole) {
  const struct {
    std::u16string Text;
    int Length;
  } Cases[] = {
      {u"\U0001F600\U0001F600", 2},                       // two faces: the first
      {u"\U0001F469\u200D\U0001F4BB x", 5},               // joined, then text
      {u"\U0001F1EF\U0001F1F5\U0001F1FA\U0001F1F8", 4},   // two flags: the first
      {u"\U0001F1EF", 2},                                 // a lone regional indicator
      {u"\U0001F44D\U0001F3FD\u200D", 4},                 // a joiner with nothing after
      {u"\u2764\uFE0F\u200D\U0001F525", 5},               // asked for as emoji, joined
      {u"\U0001F441\u200D\U0001F5E8", 5},                 // text by default, but joined
      {u"#\u20E3", 2},                                    // a keycap
      {u"\U0001F3F4\U000E0067\U000E0062\U000E007F!", 8},  // a tag sequence
      {u"\u231A", 1},                                     // emoji by default in the BMP
      {u"\u2764", 0},                                     // text by default
      {u"\u00A9", 0},
      {u"1", 0},
      {u"\u2264", 0},                            // not emoji at all
      {u"\U0001F600\uFE0E", 0},                  // asked for as text
      {std::u16string(1, char16_t{0xD83D}), 0},  // a lone surrogate
      {std::u16string{char16_t{0xD83D}, u'\u200D'}, 0},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(EmojiSequenceLength(C.Text.data(), static_cast<int>(C.Text.size())), C.Length)
        << Utf16ToUtf8(C.Text);
  EXPECT_EQ(EmojiSequenceLength(u"", 0), 0);
}

// Where a line may begin, written as "|" before each such character.
std::u16string Breaks(const std::u16string& Text) {
  std::vector<bool> MayStart;
  FindLineBreaks(Text.data(), static_cast<int>(Text.size()), MayStart);
  std::u16string Out;
  for (size_t I = 0; I < Text.size(); ++I) {
    if (I > 0 && MayStart[I]) Out += u'|';
    Out += Text[I];
  }
  return Out;
}

TEST(TextBreaks, LinesBreakByUnicodesRules) {
  const struct {
    std::u16string Text, Broken;
  } Cases[] = {
      {u"two words", u"two |words"},
      // Japanese between characters, never before closing punctuation or after opening.
      {u"\u65E5\u672C\u8A9E\u3002\u300C\u6587\u300D",
       u"\u65E5|\u672C|\u8A9E\u3002|\u300C\u6587\u300D"},
      // Chinese the same, a comma staying with the character before it.
      {u"\u4E2D\u6587\uFF0C\u6C49\u5B57", u"\u4E2D|\u6587\uFF0C|\u6C49|\u5B57"},
      // Thai between words, from the dictionary: "ภาษาไทย" (Thai language) is two.
      {u"\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22",
       u"\u0E20\u0E32\u0E29\u0E32|\u0E44\u0E17\u0E22"},
      // A combining mark stays on its letter, after a space too.
      {u"e\u0301 x", u"e\u0301 |x"},
  };
  for (const auto& C : Cases) EXPECT_EQ(Breaks(C.Text), C.Broken);
}

TEST(TextBreaks, GraphemeClustersAreNeverSplit) {
  // e + acute, a family of three joined emoji, a flag, then "x".
  const std::u16string Text =
      u"e\u0301\U0001F469\u200D\U0001F469\u200D\U0001F467\U0001F1EF\U0001F1F5x";
  const int N = static_cast<int>(Text.size());
  std::vector<int> Forward{0};
  for (int P = 0; P < N;) Forward.push_back(P = NextGraphemeBoundary(Text.data(), N, P));
  EXPECT_EQ(Forward, (std::vector<int>{0, 2, 10, 14, 15}));
  std::vector<int> Back{N};
  for (int P = N; P > 0;) Back.push_back(P = PreviousGraphemeBoundary(Text.data(), N, P));
  EXPECT_EQ(Back, (std::vector<int>{15, 14, 10, 2, 0}));
  EXPECT_EQ(GraphemeStart(Text.data(), N, 1), 0);  // inside e + acute
  EXPECT_EQ(GraphemeStart(Text.data(), N, 3), 2);  // inside a surrogate pair
  EXPECT_EQ(GraphemeStart(Text.data(), N, 10), 10);
}

TEST(TextBreaks, ChineseAndJapaneseWordsAreSpacedForTheIndex) {
  const struct {
    std::string Text, Spaced;
  } Cases[] = {
      {"plain words", "plain words"},
      // 日本語の文章 becomes 日本語 の 文章.
      {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96\x87\xE7\xAB\xA0",
       "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xE3\x81\xAE \xE6\x96\x87\xE7\xAB\xA0"},
      // Other scripts and the text around stay as they are: "a 中文 b".
      {"a \xE4\xB8\xAD\xE6\x96\x87 b \xD0\x96", "a \xE4\xB8\xAD\xE6\x96\x87 b \xD0\x96"},
  };
  for (const auto& C : Cases) EXPECT_EQ(SpacedCjkWords(C.Text), C.Spaced) << C.Text;
}

TEST(Unicode, TextFilesAreUtf8OrElseTheOldCodePage) {
  EXPECT_EQ(TextFileToUtf8("caf\xC3\xA9"), "caf\xC3\xA9");
  EXPECT_EQ(TextFileToUtf8("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(TextFileToUtf8("\xEF\xBF\xBD"), "\xEF\xBF\xBD");  // U+FFFD itself is UTF-8
}

}  // namespace
}  // namespace vellora
