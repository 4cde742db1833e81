#pragma once
// A parsed style sheet: its @import rules, then its style rules in source order, each with the
// @media blocks it stands in. Parsing follows the syntax's error recovery: a rule whose
// selector cannot be read, an unknown at-rule, or a declaration that cannot be read is
// skipped to its end, and the rest of the sheet stands. @charset and @namespace are read and
// dropped, as are @font-face, @page, @keyframes, @supports and the other at-rules with blocks.

#include <string>
#include <string_view>
#include <vector>

#include "viewer/Htmlstyle/Declarations.h"
#include "viewer/Htmlstyle/MediaQueries.h"
#include "viewer/Htmlstyle/Selectors.h"

namespace vellora {

struct TStyleRule {
  std::vector<TSelector> Selectors;
  TDeclarationList Declarations;
  int Media = -1;  // the innermost @media it stands in (index into Media), -1 for none
};

struct TMediaCondition {
  TMediaList List;
  int Parent = -1;  // the @media around this one, -1 for none
};

struct TImportRule {
  std::string Url;
  TMediaList Media;
};

// Bounds that no real sheet reaches, so that any input is read in bounded memory: style rules
// beyond MaxRules and @media blocks nested deeper than MaxMediaDepth are read and dropped, and
// so is a selector or a declaration of more than MaxRuleTokens tokens.
constexpr size_t MaxRules = 100000;
constexpr int MaxMediaDepth = 32;
constexpr size_t MaxRuleTokens = 20000;

struct TStyleSheet {
  std::vector<TImportRule> Imports;
  std::vector<TMediaCondition> Media;
  std::vector<TStyleRule> Rules;

  // Whether the rule's @media blocks all hold.
  bool Applies(const TStyleRule& Rule, const TMediaContext& Context) const;
  // Whether any of its @media or @import lists depends on the width.
  bool DependsOnWidth() const;
};

TStyleSheet ParseStyleSheet(std::string_view Text);

// The declarations of a STYLE attribute.
TDeclarationList ParseStyleAttribute(std::string_view Text);

}  // namespace vellora
