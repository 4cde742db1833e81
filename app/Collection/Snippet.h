#pragma once
// Snippets made beside the index: the words around the first word of a text that a query's
// terms match, found in time linear in how far into the text it comes. The index's own
// snippets weigh every match against every other, which takes minutes over one large file of
// many matches; these take a pass up to the first match and a few words beyond.

#include <string>
#include <string_view>
#include <vector>

namespace vellora {

// The terms of a query in the index's syntax, folded as the index compares them: a word, or the
// words of a "phrase"; the last word written with a trailing * is a prefix. Operators and
// column names are no terms.
struct TQueryTerm {
  std::vector<std::string> Words;
  bool Prefix = false;
};
using TQueryTerms = std::vector<TQueryTerm>;

TQueryTerms QueryTerms(std::string_view Query);

// Up to Length words of Text from a few before its first match of a term, the matches between
// SnippetMarkOn and SnippetMarkOff (a run of them marked as one), and "…" where the text goes
// on; empty when no term matches.
std::string MakeSnippet(std::string_view Text, const TQueryTerms& Terms, int Length = 16);

}  // namespace vellora
