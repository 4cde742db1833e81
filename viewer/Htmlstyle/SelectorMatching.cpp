// Matching runs from the subject leftwards. A failed step tells the step to its right where
// trying again can still help, so that a descendant or later-sibling combinator does not try
// every ancestor again for each failure further left: matching stays linear in the depth of
// the document times the length of the selector.

#include <algorithm>

#include "viewer/Htmlstyle/Selectors.h"

namespace vellora {
namespace {

// What a failed step tells the step to its right. RestartFromLaterSibling: this element did not
// fit, and any other candidate may. RestartFromDescendant: candidates among the same siblings
// would fail too, but one further up may fit. NotMatchedGlobally: the ancestors ran out, so no
// candidate further up can do better.
enum class TResult { Matched, RestartFromLaterSibling, RestartFromDescendant, NotMatchedGlobally };

bool HasWord(std::string_view List, std::string_view Word) {
  bool Found = false;
  ForEachWord(List, [&](std::string_view W) { Found = Found || W == Word; });
  return Found;
}

bool AttributeMatches(const TAttributeSelector& A, const TStyleElement& E) {
  const std::string* Found = E.Attribute(A.Name);
  if (!Found) return false;
  if (A.Match == TAttributeSelector::Exists) return true;
  const std::string Actual = A.IgnoreCase ? AsciiLower(*Found) : *Found;
  const std::string Wanted = A.IgnoreCase ? AsciiLower(A.Value) : A.Value;
  const std::string_view V = Actual;
  switch (A.Match) {
    case TAttributeSelector::Equals:
      return V == Wanted;
    case TAttributeSelector::Includes:
      return !Wanted.empty() && Wanted.find_first_of(" \t\n\r\f") == std::string::npos &&
             HasWord(V, Wanted);
    case TAttributeSelector::DashMatch:
      // With "en" this takes "en" and "en-US" but not "english"; the size is tested first so that
      // the index stays in range.
      return V == Wanted ||
             (V.starts_with(Wanted) && V.size() > Wanted.size() && V[Wanted.size()] == '-');
    case TAttributeSelector::Prefix:
      // An empty string is a prefix, suffix and substring of everything, so without this test an
      // empty value would match whatever the attribute holds.
      return !Wanted.empty() && V.starts_with(Wanted);
    case TAttributeSelector::Suffix:
      return !Wanted.empty() && V.ends_with(Wanted);
    case TAttributeSelector::Substring:
      return !Wanted.empty() && V.find(Wanted) != std::string_view::npos;
    case TAttributeSelector::Exists:
      break;
  }
  return true;
}

bool IsFirstOfType(const TStyleElement& E) {
  for (const TStyleElement* S = E.PreviousSibling; S; S = S->PreviousSibling)
    if (S->TagHash == E.TagHash && S->Tag == E.Tag) return false;
  return true;
}

bool NthMatches(int A, int B, int Index) {
  if (A == 0) return Index == B;
  // With A 2 and B 1, index 3 gives Steps 2, and 2 / 2 has no remainder: a match. With A -1 and B
  // 3, index 5 gives 2 / -1 = -2 and fails, which leaves indexes 1 to 3. Division truncates, so
  // Steps -1 with A 2 gives 0, and only the remainder rejects it. The wider type keeps the
  // subtraction from overflowing.
  const long long Steps = static_cast<long long>(Index) - B;
  return Steps / A >= 0 && Steps % A == 0;
}

bool PseudoMatches(const TPseudoClass& P, const TStyleElement& E) {
  switch (P.Kind) {
    case TPseudoClass::FirstChild:
      return E.SiblingIndex == 1;
    case TPseudoClass::FirstOfType:
      return IsFirstOfType(E);
    case TPseudoClass::NthChild:
      return NthMatches(P.A, P.B, E.SiblingIndex);
    case TPseudoClass::Link:
      return E.IsLink;
    case TPseudoClass::Root:
      return E.Parent == nullptr;
  }
  return false;
}

bool CompoundMatches(const TCompoundSelector& C, const TStyleElement& E) {
  if (C.NeverMatches || (C.TagHash && (C.TagHash != E.TagHash || C.Tag != E.Tag))) return false;
  for (size_t I = 0; I < C.Ids.size(); ++I)
    if (C.IdHashes[I] != E.IdHash || C.Ids[I] != E.Id) return false;
  for (size_t I = 0; I < C.Classes.size(); ++I) {
    bool Found = false;
    for (size_t K = 0; K < E.Classes.size() && !Found; ++K)
      Found = C.ClassHashes[I] == E.ClassHashes[K] && C.Classes[I] == E.Classes[K];
    if (!Found) return false;
  }
  for (const TAttributeSelector& A : C.Attributes)
    if (!AttributeMatches(A, E)) return false;
  for (const TPseudoClass& P : C.PseudoClasses)
    if (!PseudoMatches(P, E)) return false;
  // A negated compound marked NeverMatches fails the inner call, so :not(:hover) holds for any
  // element.
  for (const TCompoundSelector& N : C.Negations)
    if (CompoundMatches(N, E)) return false;
  return true;
}

// Declared ahead because the two functions call each other. Each round moves one compound to the
// left, so the recursion is no deeper than the selector is long.
TResult MatchFrom(const std::vector<TCompoundSelector>& Compounds, size_t I,
                  const TStyleElement& E);

// The compounds left of compound I, which E matches.
TResult MatchLeftOf(const std::vector<TCompoundSelector>& Compounds, size_t I,
                    const TStyleElement& E) {
  if (I == 0) return TResult::Matched;
  const TCombinator Combinator = Compounds[I].Combinator;
  const bool Sibling =
      Combinator == TCombinator::NextSibling || Combinator == TCombinator::LaterSibling;
  const TStyleElement* Next = Sibling ? E.PreviousSibling : E.Parent;
  for (; Next; Next = Sibling ? Next->PreviousSibling : Next->Parent) {
    const TResult R = MatchFrom(Compounds, I - 1, *Next);
    // A next-sibling step has a single candidate, so its result is passed on unchanged.
    if (R == TResult::Matched || R == TResult::NotMatchedGlobally ||
        Combinator == TCombinator::NextSibling)
      return R;
    // Siblings of E have the same parent and would repeat this failure; only an element further up
    // has another parent to test.
    if (Combinator == TCombinator::Child) return TResult::RestartFromDescendant;
    // The failure lies above this row of siblings, and the earlier ones share those ancestors, so
    // going on would be wasted.
    if (R == TResult::RestartFromDescendant && Combinator == TCombinator::LaterSibling) return R;
  }
  // Running out of siblings still leaves elements further up to try. Running out of ancestors is
  // final, as a higher start has only some of the same ancestors.
  return Sibling ? TResult::RestartFromDescendant : TResult::NotMatchedGlobally;
}

TResult MatchFrom(const std::vector<TCompoundSelector>& Compounds, size_t I,
                  const TStyleElement& E) {
  if (!CompoundMatches(Compounds[I], E)) return TResult::RestartFromLaterSibling;
  return MatchLeftOf(Compounds, I, E);
}

}  // namespace

bool Matches(const TSelector& Selector, const TStyleElement& Element) {
  return !Selector.Compounds.empty() &&
         MatchFrom(Selector.Compounds, Selector.Compounds.size() - 1, Element) == TResult::Matched;
}

// Leaves out the test of the last compound: the caller must already know that Element matches it.
bool MatchesGivenSubject(const TSelector& Selector, const TStyleElement& Element) {
  return !Selector.Compounds.empty() &&
         MatchLeftOf(Selector.Compounds, Selector.Compounds.size() - 1, Element) ==
             TResult::Matched;
}

}  // namespace vellora
