/*
 * Feeds CSS text to the tokenizer and checks the kinds, values and order of the tokens it yields,
 * malformed input included. Tokens drains a tokenizer with Next until EndOfFile and prints what it
 * read on one line, which the tables compare with the expected text. The remaining tests call Next
 * themselves, one to see that values already read outlast later reads, the other to see that
 * reading ends on any bytes.
 */
#include "viewer/Htmlstyle/CssTokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellora {
namespace {

// Tokens as one line: kinds and values, e.g. "ident(a) ws delim(.)".
std::string Tokens(std::string_view Text) {
  // Indexed by the numeric value of TCssTokenType, so the names must keep the order of that
  // enumeration; a kind inserted there without a name here shifts the ones after it.
  static const char* const Names[] = {
      "ident",  "function", "at",        "hash", "string", "bad-string", "url", "bad-url", "delim",
      "number", "percent",  "dimension", "ws",   "cdo",    "cdc",        ":",   ";",       ",",
      "[",      "]",        "(",         ")",    "{",      "}",          "eof"};
  TCssTokenizer Tokenizer(Text);
  std::string Out;
  for (TCssToken T = Tokenizer.Next(); !T.Is(TCssTokenType::EndOfFile); T = Tokenizer.Next()) {
    if (!Out.empty()) Out += ' ';
    Out += Names[static_cast<int>(T.Type)];
    switch (T.Type) {
      case TCssTokenType::Number:
      case TCssTokenType::Percentage:
      case TCssTokenType::Dimension: {
        char Number[32];
        std::snprintf(Number, sizeof Number, "%g", T.Number);
        // An "f" marks a number not written as an integer, even if its value is whole: "1e3px"
        // prints as 1000fpx and "+.5e2" as 50f.
        Out += "(" + std::string(Number) + (T.Integer ? "" : "f") + std::string(T.Unit) + ")";
        break;
      }
      // A hash counts as an id only if its name could be an identifier: #main does, #1x does not.
      case TCssTokenType::Hash:
        Out += "(" + std::string(T.Value) + (T.HashIsId ? ",id" : "") + ")";
        break;
      default:
        // A token with an empty value prints its kind alone, so a quote that opens at the very end
        // of the text shows as a bare "string".
        if (!T.Value.empty()) Out += "(" + std::string(T.Value) + ")";
    }
  }
  return Out;
}

TEST(CssTokenizer, TokensOfTheSyntax) {
  const struct {
    std::string_view Text, Expected;
  } Cases[] = {
      {"p.note > a:hover", "ident(p) delim(.) ident(note) ws delim(>) ws ident(a) : ident(hover)"},
      {"#main #1x", "hash(main,id) ws hash(1x)"},
      {"12 -3.5 +.5e2 10% 2em 1e3px",
       "number(12) ws number(-3.5f) ws number(50f) ws percent(10) "
       "ws dimension(2em) ws dimension(1000fpx)"},
      {"1.e2", "number(1) delim(.) ident(e2)"},
      {"@media{}", "at(media) { }"},
      {"rgb(1,2)", "function(rgb) number(1) , number(2) )"},
      {"<!-- a -->", "cdo ws ident(a) ws cdc"},
      {"a/* note */b /* open", "ident(a) ident(b) ws"},
      {"'it''s' \"a\\\"b\"", "string(it) string(s) ws string(a\"b)"},
      {"'cut\nnext'", "bad-string(cut) ws ident(next) string"},
      {"'line\\\ncontinued'", "string(linecontinued)"},
      {"url( x.png ) url(a b) url('q')", "url(x.png) ws bad-url ws function(url) string(q) )"},
      {"URL(x\\)y)", "url(x)y)"},
      {"-moz-x --var -", "ident(-moz-x) ws ident(--var) ws delim(-)"},
      {"a\r\nb\fc", "ident(a) ws ident(b) ws ident(c)"},
  };
  for (const auto& C : Cases) EXPECT_EQ(Tokens(C.Text), C.Expected) << C.Text;
}

// One space after the hex digits belongs to the escape, so "\41 B" is AB. Zero, surrogates and
// values above 10FFFF become U+FFFD, and so does a backslash at the end of the text. Before a
// newline, outside a string, a backslash escapes nothing and stands as a delimiter. The text with
// a zero byte gives its length, as it would otherwise end at that byte.
TEST(CssTokenizer, EscapesDecodeToUtf8AndOutOfRangeOnesBecomeTheReplacementCharacter) {
  const struct {
    std::string_view Text, Expected;
  } Cases[] = {
      {"\\41 B", "ident(AB)"},
      {"\\e9t\\E9", "ident(\xC3\xA9t\xC3\xA9)"},
      {"\\1F600", "ident(\xF0\x9F\x98\x80)"},
      {"\\110000", "ident(\xEF\xBF\xBD)"},
      {"\\FFFFFF", "ident(\xEF\xBF\xBD)"},
      {"\\D800", "ident(\xEF\xBF\xBD)"},
      {"\\0", "ident(\xEF\xBF\xBD)"},
      {"a\\", "ident(a\xEF\xBF\xBD)"},
      {"\\.x", "ident(.x)"},
      {"\\\n", "delim(\\) ws"},
      {std::string_view("a\0b", 3),
       "ident(a\xEF\xBF\xBD"
       "b)"},
  };
  for (const auto& C : Cases) EXPECT_EQ(Tokens(C.Text), C.Expected) << C.Text;
}

// Tokens are views of the sheet or of the tokenizer's decoded copies: those read early stay
// as they were while later ones are decoded.
TEST(CssTokenizer, DecodedTokensStayValidWhileMoreAreRead) {
  // Escaped and plain tokens alternate. The text is a named variable because the plain ones point
  // into it and it has to outlive them.
  const std::string Text = "a\\62 c 'x\\79' url(q\\72) plain #\\31 0 \"s\"";
  TCssTokenizer Tokenizer(Text);
  std::vector<TCssToken> Kept;
  for (TCssToken T = Tokenizer.Next(); !T.Is(TCssTokenType::EndOfFile); T = Tokenizer.Next())
    if (!T.Is(TCssTokenType::Whitespace)) Kept.push_back(T);
  // Values are copied only after the last token is read; copying them in the loop would hide a
  // decoded value that a later one overwrote.
  std::vector<std::string> Values;
  for (const TCssToken& T : Kept) Values.emplace_back(T.Value);
  EXPECT_EQ(Values, (std::vector<std::string>{"abc", "xy", "qr", "plain", "10", "s"}));
}

TEST(CssTokenizer, EveryByteSequenceEndsAndTheEndRepeats) {
  std::string Bytes;
  for (int I = 0; I < 256; ++I) Bytes += static_cast<char>(I);
  Bytes += "\\";
  // Doubling puts a backslash before a zero byte in the middle and another at the very end, 514
  // bytes in all. The bound on Count below turns a tokenizer that stops advancing into a failure
  // instead of an endless loop.
  Bytes += Bytes;
  TCssTokenizer Tokenizer(Bytes);
  size_t Count = 0;
  while (!Tokenizer.Next().Is(TCssTokenType::EndOfFile)) ASSERT_LT(++Count, Bytes.size());
  EXPECT_TRUE(Tokenizer.Next().Is(TCssTokenType::EndOfFile));
}

}  // namespace
}  // namespace vellora
