#pragma once
// Selectors: type, universal, class, ID, attribute ([a], =, ~=, |=, ^=, $=, *=), the four
// combinators, :first-child, :first-of-type, :nth-child(an+b), :link, :root and :not() of one
// simple selector. Pseudo-classes of states the document never has (:visited, :hover,
// :focus ...), those that need what comes later (:last-child, :only-child, :empty ...) and
// pseudo-elements are read, so that the rule stands, and never match. Anything else makes the
// selector invalid, and with it the whole rule, as the syntax wants.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "viewer/Htmlstyle/ComponentValues.h"
#include "viewer/Htmlstyle/StyleElement.h"

namespace vellora {

struct TAttributeSelector {
  enum TMatch : uint8_t { Exists, Equals, Includes, DashMatch, Prefix, Suffix, Substring };
  std::string Name;  // lower case
  TMatch Match = Exists;
  std::string Value;
  bool IgnoreCase = false;  // the "i" flag
};

struct TPseudoClass {
  enum TKind : uint8_t { FirstChild, FirstOfType, NthChild, Link, Root };
  TKind Kind = FirstChild;
  int A = 0, B = 0;  // of an+b
};

enum class TCombinator : uint8_t { None, Descendant, Child, NextSibling, LaterSibling };

struct TCompoundSelector {
  std::string Tag;  // lower case; empty for any
  std::vector<std::string> Ids;
  std::vector<std::string> Classes;
  uint32_t TagHash = 0;                         // FeatureHash of Tag, 0 for any
  std::vector<uint32_t> IdHashes, ClassHashes;  // of Ids and Classes
  std::vector<TAttributeSelector> Attributes;
  std::vector<TPseudoClass> PseudoClasses;
  std::vector<TCompoundSelector> Negations;  // each of one simple selector
  bool NeverMatches = false;
  // How this compound relates to the one before it (to its left); None for the first.
  TCombinator Combinator = TCombinator::None;
};

// Specificity packed as ids << 20 | classes << 10 | types, each counted up to 1023.
struct TSelector {
  std::vector<TCompoundSelector> Compounds;  // left to right; the subject is the last
  uint32_t Specificity = 0;
};

// More compounds than this make a selector invalid: no page needs them, and matching stays
// bounded.
constexpr size_t MaxCompounds = 128;

// A comma-separated list; nothing when any selector in it is invalid.
std::optional<std::vector<TSelector>> ParseSelectorList(TTokenSpan Tokens);

// Whether Element is the subject of Selector.
bool Matches(const TSelector& Selector, const TStyleElement& Element);
// The same when Element is known to match the last compound.
bool MatchesGivenSubject(const TSelector& Selector, const TStyleElement& Element);

}  // namespace vellora
