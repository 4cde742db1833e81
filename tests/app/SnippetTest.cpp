// Snippets found beside the index: which words of a query count, and the window shown around
// the first match.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/Collection/Snippet.h"

namespace vellora {
namespace {

std::string Numbered(int Count) {
  std::string Text;
  for (int I = 0; I < Count; ++I) Text += (I ? " w" : "w") + std::to_string(I);
  return Text;
}

TEST(Snippet, MarksTheFirstMatchOfTheQuerysTerms) {
  const struct {
    std::string Text;
    const char* Query;
    std::string Snippet;  // [ and ] for the marks
  } Cases[] = {
      {"the quick brown fox jumps", "\"quick brown\"", "the [quick brown] fox jumps"},
      // A phrase counts where its words come together, not at its first word alone.
      {"a shell here and a shell variable there", "\"shell variable\"",
       "\xE2\x80\xA6here and a [shell variable] there"},
      {"Walruses and WALRUS.", "wal*", "[Walruses] and [WALRUS]."},
      {"CAF\xC3\x89 au lait", "caf\xC3\xA9", "[CAF\xC3\x89] au lait"},
      {"the \xE2\x80\x9C"
       "apple\xE2\x80\x9D pie",
       "apple", "the \xE2\x80\x9C[apple]\xE2\x80\x9D pie"},
      {"not and or title", "title:foo OR bar AND NOT baz", ""},
      {"dog and fox", "fox NOT dog", "[dog] and [fox]"},  // NOT's word is in no match here
      {Numbered(30), "w10",
       "\xE2\x80\xA6w7 w8 w9 [w10] w11 w12 w13 w14 w15 w16 w17 w18 w19 w20 w21 "
       "w22\xE2\x80\xA6"},
      {"", "apple", ""},
      {"apple", "\"\"", ""},
  };
  for (const auto& C : Cases) {
    std::string Got = MakeSnippet(C.Text, QueryTerms(C.Query));
    for (char& Ch : Got) {
      if (Ch == '\x02') Ch = '[';
      if (Ch == '\x03') Ch = ']';
    }
    EXPECT_EQ(Got, C.Snippet) << C.Query;
  }
}

// Any bytes, as a file or a query: a snippet of the text's own bytes, or none.
TEST(Snippet, AnyBytesGiveASnippetOfTheText) {
  std::mt19937 Random(25);
  const std::string_view Pieces[] = {"a",    "A",    "\"",   "*",        ":",
                                     " ",    "\xC3", "\x89", "\xE2\x80", "\xF0",
                                     "\xFF", "OR",   "NOT",  "ab*",      "\xE2\x80\x9C"};
  const auto Bytes = [&] {
    std::string S;
    for (int I = Random() % 60; I > 0; --I) S += Pieces[Random() % std::size(Pieces)];
    return S;
  };
  for (int Round = 0; Round < 2000; ++Round) {
    const std::string Text = Bytes(), Query = Bytes();
    std::string Snippet = MakeSnippet(Text, QueryTerms(Query), 1 + Random() % 20);
    if (Snippet.empty()) continue;
    // Without its marks and the ellipses at its ends (no piece makes one), a piece of the text.
    EXPECT_NE(Snippet.find('\x02'), std::string::npos);
    std::erase(Snippet, '\x02');
    std::erase(Snippet, '\x03');
    const std::string_view Ellipsis = "\xE2\x80\xA6";
    if (Snippet.starts_with(Ellipsis)) Snippet.erase(0, Ellipsis.size());
    if (Snippet.ends_with(Ellipsis)) Snippet.resize(Snippet.size() - Ellipsis.size());
    EXPECT_NE(Text.find(Snippet), std::string::npos) << Text << " / " << Query;
  }
}

}  // namespace
}  // namespace vellora
