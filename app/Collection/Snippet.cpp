#include "app/Collection/Snippet.h"

#include <algorithm>
#include <cstdint>
#include <deque>

#include "app/Collection/CollectionDb.h"

namespace vellora {
namespace {

constexpr std::string_view Ellipsis = "\xE2\x80\xA6";
// Words shown before the first match.
constexpr int WordsBefore = 3;

struct TWord {
  size_t Begin = 0, End = 0;
};

// The code point of the UTF-8 sequence at Text[At] and its length (a stray byte is taken alone).
char32_t CodePoint(std::string_view Text, size_t At, size_t& Length) {
  const auto B = static_cast<uint8_t>(Text[At]);
  Length = B < 0xC0 ? 1 : B < 0xE0 ? 2 : B < 0xF0 ? 3 : 4;
  if (At + Length > Text.size()) Length = 1;
  if (Length == 1) return B;
  char32_t C = B & (0x7F >> Length);
  for (size_t K = 1; K < Length; ++K) C = (C << 6) | (static_cast<uint8_t>(Text[At + K]) & 0x3F);
  return C;
}

// Letters and digits of any script make words; ASCII, Latin-1, general and CJK punctuation
// part them, as the index's tokenizer has it.
bool IsWordChar(char32_t C) {
  if (C < 0x80) return (C >= '0' && C <= '9') || (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
  if (C < 0xC0 || C == 0xD7 || C == 0xF7) return false;
  return !(C >= 0x2000 && C <= 0x206F) && !(C >= 0x3000 && C <= 0x303F) &&
         !(C >= 0xFF00 && C <= 0xFF0F);
}

// The next word of Text at or after At; false when there is none.
bool NextWord(std::string_view Text, size_t& At, TWord& Word) {
  size_t Length = 1;
  while (At < Text.size() && !IsWordChar(CodePoint(Text, At, Length))) At += Length;
  if (At == Text.size()) return false;
  Word.Begin = At;
  while (At < Text.size() && IsWordChar(CodePoint(Text, At, Length))) At += Length;
  Word.End = At;
  return true;
}

// Lower case for ASCII and the Latin-1 capitals.
std::string Folded(std::string_view Word) {
  std::string F(Word);
  for (size_t I = 0; I < F.size(); ++I) {
    const auto B = static_cast<uint8_t>(F[I]);
    if (B >= 'A' && B <= 'Z') {
      F[I] = static_cast<char>(B + 32);
    } else if (B == 0xC3 && I + 1 < F.size()) {
      const auto Next = static_cast<uint8_t>(F[I + 1]);
      if (Next >= 0x80 && Next <= 0x9E && Next != 0x97) F[I + 1] = static_cast<char>(Next + 32);
      ++I;
    }
  }
  return F;
}

struct TTextWord : TWord {
  std::string Folded;
};

// Whether Term ends at Words[Last].
template <typename TWords>
bool EndsAt(const TWords& Words, size_t Last, const TQueryTerm& Term) {
  const size_t N = Term.Words.size();
  if (N == 0 || Last + 1 < N) return false;
  for (size_t K = 0; K < N; ++K) {
    const std::string& Have = Words[Last + 1 - N + K].Folded;
    const std::string& Want = Term.Words[K];
    if (K + 1 == N && Term.Prefix ? !Have.starts_with(Want) : Have != Want) return false;
  }
  return true;
}

// The longest term that ends at Words[Last], in words; 0 for none.
template <typename TWords>
size_t MatchEndingAt(const TWords& Words, size_t Last, const TQueryTerms& Terms) {
  size_t Longest = 0;
  for (const TQueryTerm& Term : Terms)
    if (Term.Words.size() > Longest && EndsAt(Words, Last, Term)) Longest = Term.Words.size();
  return Longest;
}

}  // namespace

TQueryTerms QueryTerms(std::string_view Query) {
  TQueryTerms Terms;
  TQueryTerm Phrase;
  bool Quoted = false;
  size_t At = 0;
  TWord Word;
  for (;;) {
    const size_t From = At;
    const bool More = NextWord(Query, At, Word);
    // Quotes between the last word and this one open or close a phrase.
    const size_t Upto = More ? Word.Begin : Query.size();
    for (size_t I = From; I < Upto; ++I) {
      if (Query[I] != '"') continue;
      if (Quoted && !Phrase.Words.empty()) Terms.push_back(std::move(Phrase));
      Phrase = {};
      Quoted = !Quoted;
    }
    if (!More) break;
    const std::string_view W = Query.substr(Word.Begin, Word.End - Word.Begin);
    const bool Star = At < Query.size() && Query[At] == '*';
    if (!Quoted) {
      if (W == "AND" || W == "OR" || W == "NOT" || W == "NEAR") continue;
      if (At < Query.size() && Query[At] == ':') continue;  // a column's name
      Terms.push_back({{Folded(W)}, Star});
    } else {
      Phrase.Words.push_back(Folded(W));
      Phrase.Prefix = Star;
    }
  }
  if (!Phrase.Words.empty()) Terms.push_back(std::move(Phrase));
  return Terms;
}

std::string MakeSnippet(std::string_view Text, const TQueryTerms& Terms, int Length) {
  size_t Longest = 1;
  for (const TQueryTerm& Term : Terms) Longest = std::max(Longest, Term.Words.size());
  // The words from a few before the first match on; until it, only the last few are kept.
  std::deque<TTextWord> Words;
  size_t At = 0;
  TTextWord Word;
  size_t First = std::string::npos;  // where in Words the first match begins
  bool Dropped = false;
  while (NextWord(Text, At, Word)) {
    Word.Folded = Folded(Text.substr(Word.Begin, Word.End - Word.Begin));
    Words.push_back(std::move(Word));
    if (const size_t N = MatchEndingAt(Words, Words.size() - 1, Terms)) {
      First = Words.size() - N;
      break;
    }
    if (Words.size() > WordsBefore + Longest) {
      Words.pop_front();
      Dropped = true;
    }
  }
  if (First == std::string::npos || Length < 1) return {};
  const size_t Skip = First > WordsBefore ? First - WordsBefore : 0;
  Words.erase(Words.begin(), Words.begin() + static_cast<std::ptrdiff_t>(Skip));
  Dropped = Dropped || Skip > 0;
  while (static_cast<int>(Words.size()) < Length && NextWord(Text, At, Word)) {
    Word.Folded = Folded(Text.substr(Word.Begin, Word.End - Word.Begin));
    Words.push_back(std::move(Word));
  }
  const bool Cut = NextWord(Text, At, Word);

  std::vector<bool> Marked(Words.size(), false);
  for (size_t Last = 0; Last < Words.size(); ++Last)
    for (size_t N = MatchEndingAt(Words, Last, Terms); N > 0; --N) Marked[Last + 1 - N] = true;

  std::string Snippet(Dropped ? Ellipsis : std::string_view());
  for (size_t I = 0; I < Words.size(); ++I) {
    const TTextWord& W = Words[I];
    if (I > 0) {
      const std::string_view Gap = Text.substr(Words[I - 1].End, W.Begin - Words[I - 1].End);
      // A run of matched words parted by blanks is marked as one, as a phrase is.
      const bool Joined =
          Marked[I - 1] && Marked[I] && Gap.find_first_not_of(" \t\r\n") == std::string::npos;
      if (Marked[I - 1] && !Joined) Snippet += SnippetMarkOff;
      Snippet += Gap;
      if (Marked[I] && !Joined) Snippet += SnippetMarkOn;
    } else if (Marked[I]) {
      Snippet += SnippetMarkOn;
    }
    Snippet += Text.substr(W.Begin, W.End - W.Begin);
  }
  if (Marked.back()) Snippet += SnippetMarkOff;
  Snippet += Cut ? Ellipsis : Text.substr(Words.back().End);
  return Snippet;
}

}  // namespace vellora
