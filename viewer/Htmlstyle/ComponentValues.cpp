/*
 * Splits runs of tokens into component values by matching brackets on an explicit stack; the
 * results are views into the caller's tokens, which must outlive them.
 */
#include "viewer/Htmlstyle/ComponentValues.h"

#include <algorithm>

namespace vellora {

TCssTokenType ClosingToken(const TCssToken& Open) {
  switch (Open.Type) {
    case TCssTokenType::Function:
    case TCssTokenType::LeftParen:
      return TCssTokenType::RightParen;
    case TCssTokenType::LeftSquare:
      return TCssTokenType::RightSquare;
    case TCssTokenType::LeftCurly:
      return TCssTokenType::RightCurly;
    default:
      return TCssTokenType::EndOfFile;
  }
}

size_t ComponentLength(TTokenSpan Tokens) {
  if (Tokens.empty()) return 0;
  if (ClosingToken(Tokens[0]) == TCssTokenType::EndOfFile) return 1;  // most are one token
  std::vector<TCssTokenType> Closers;
  for (size_t I = 0; I < Tokens.size(); ++I) {
    const TCssToken& T = Tokens[I];
    // Only the innermost open block can be closed: in "( [ ) ]" the ")" is passed over as content,
    // the "]" closes the square bracket, and the outer block runs to the end.
    if (!Closers.empty() && T.Type == Closers.back())
      Closers.pop_back();
    else if (const TCssTokenType Close = ClosingToken(T); Close != TCssTokenType::EndOfFile)
      Closers.push_back(Close);
    if (Closers.empty()) return I + 1;
  }
  return Tokens.size();
}

std::vector<TTokenSpan> Components(TTokenSpan Tokens) {
  std::vector<TTokenSpan> Out;
  Out.reserve(std::min<size_t>(Tokens.size(), 8));
  for (size_t I = 0; I < Tokens.size();) {
    if (Tokens[I].Is(TCssTokenType::Whitespace)) {
      ++I;
      continue;
    }
    // The length is at least 1 here, so the loop always advances; a stray closing token becomes a
    // component of its own.
    const size_t Length = ComponentLength(Tokens.subspan(I));
    Out.push_back(Tokens.subspan(I, Length));
    I += Length;
  }
  return Out;
}

TTokenSpan TrimBlanks(TTokenSpan Tokens) {
  while (!Tokens.empty() && Tokens.front().Is(TCssTokenType::Whitespace))
    Tokens = Tokens.subspan(1);
  while (!Tokens.empty() && Tokens.back().Is(TCssTokenType::Whitespace))
    Tokens = Tokens.first(Tokens.size() - 1);
  return Tokens;
}

TTokenSpan BlockContents(TTokenSpan Block) {
  if (Block.empty()) return Block;
  // A block cut off by the end of the tokens loses only its opening token, so its last real token
  // is kept.
  const bool Closed = Block.size() > 1 && Block.back().Type == ClosingToken(Block.front());
  return Block.subspan(1, Block.size() - (Closed ? 2 : 1));
}

}  // namespace vellora
