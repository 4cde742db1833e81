#pragma once
// Tokens grouped as the syntax's component values: a token, or a block ("(", "[", "{" or a
// function) from its opening token to its closing one. Selectors, media queries and property
// values are read as sequences of these.

#include <span>
#include <vector>

#include "viewer/Htmlstyle/CssTokenizer.h"

namespace vellora {

using TTokenSpan = std::span<const TCssToken>;

// The closing token of the block that Open starts, or EndOfFile when Open starts none.
TCssTokenType ClosingToken(const TCssToken& Open);

// How many tokens the component value at the start of Tokens takes (0 for no tokens).
size_t ComponentLength(TTokenSpan Tokens);

// The component values of Tokens, blanks between them dropped. An unclosed block runs to the
// end. Nesting is followed without recursion, so any depth is read in one pass.
std::vector<TTokenSpan> Components(TTokenSpan Tokens);

// Tokens without blanks at either end.
TTokenSpan TrimBlanks(TTokenSpan Tokens);

// The tokens inside a block component (without its opening and closing tokens).
TTokenSpan BlockContents(TTokenSpan Block);

}  // namespace vellora
