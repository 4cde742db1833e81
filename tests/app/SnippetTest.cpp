// Snippets found beside the index: which words of a query count, and the window shown around
// the first match.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vellora
