/*
 * Turns style-sheet text into tokens, one for each call of Next, which picks the kind from the
 * byte at FPos and a few after it and hands longer tokens to a Consume method. Every method reads
 * through At and moves the shared FPos forward, so the order of calls is the order of the text.
 * Names, strings and addresses are first scanned as plain runs and returned as views into the
 * sheet. Only when an escape or a NUL turns up is the text copied into FDecoded and finished
 * there.
 */
#include "viewer/Htmlstyle/CssTokenizer.h"

#include <cstdlib>

#include "platform/Unicode.h"

namespace vellora {
namespace {

bool IsNewline(int C) {
  return C == '\n' || C == '\r' || C == '\f';
}
bool IsWhitespace(int C) {
  return C == ' ' || C == '\t' || IsNewline(C);
}
bool IsDigit(int C) {
  return C >= '0' && C <= '9';
}
bool IsHexDigit(int C) {
  return IsDigit(C) || (C >= 'a' && C <= 'f') || (C >= 'A' && C <= 'F');
}
// NUL counts as a letter here because it is read as U+FFFD, which is beyond ASCII. The -1 that At
// gives past the end matches none of the tests.
bool IsNameStart(int C) {
  return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_' || C >= 0x80 || C == 0;
}
bool IsName(int C) {
  return IsNameStart(C) || IsDigit(C) || C == '-';
}
// Only for bytes that pass IsHexDigit. Setting bit 0x20 folds the letter's case: 'B' (0x42)
// becomes 'b' (0x62), which gives 1 + 10 = 11.
int HexValue(int C) {
  return IsDigit(C) ? C - '0' : (C | 0x20) - 'a' + 10;
}

TCssToken Make(TCssTokenType Type) {
  TCssToken Token;
  Token.Type = Type;
  return Token;
}

constexpr std::string_view ReplacementUtf8 = "\xEF\xBF\xBD";

// An escape's code point as UTF-8; zero, surrogates and anything past U+10FFFF give U+FFFD.
void AppendEscaped(std::string& Out, uint32_t C) {
  if (C == 0 || (C >= 0xD800 && C <= 0xDFFF) || C > 0x10FFFF)
    Out += ReplacementUtf8;
  else
    AppendUtf8(Out, static_cast<char32_t>(C));
}

}  // namespace

std::string AsciiLower(std::string_view Text) {
  std::string Out(Text);
  for (char& C : Out)
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C + ('a' - 'A'));
  return Out;
}

bool EqualsIgnoringAsciiCase(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t I = 0; I < A.size(); ++I) {
    // The bit is set for letters only, because other pairs of ASCII characters differ by 0x20 too:
    // without the range test '[' would equal '{'.
    const int X = A[I] >= 'A' && A[I] <= 'Z' ? A[I] | 0x20 : A[I];
    const int Y = B[I] >= 'A' && B[I] <= 'Z' ? B[I] | 0x20 : B[I];
    if (X != Y) return false;
  }
  return true;
}

// The cast to unsigned char keeps bytes from 0x80 up positive, so -1 can only mean the end and 0
// can only mean a NUL in the text.
int TCssTokenizer::At(size_t Offset) const {
  return FPos + Offset < FText.size() ? static_cast<unsigned char>(FText[FPos + Offset]) : -1;
}

// A backslash as the last byte counts as an escape, since -1 is no newline; AppendEscape then
// writes U+FFFD for it.
bool TCssTokenizer::StartsEscape(size_t Offset) const {
  return At(Offset) == '\\' && !IsNewline(At(Offset + 1));
}

// A hyphen alone starts no name: "-a", "--x" and a hyphen before an escape do, "-5" does not.
bool TCssTokenizer::StartsIdent(size_t Offset) const {
  const int C = At(Offset);
  if (C == '-')
    return IsNameStart(At(Offset + 1)) || At(Offset + 1) == '-' || StartsEscape(Offset + 1);
  return IsNameStart(C) || StartsEscape(Offset);
}

bool TCssTokenizer::StartsNumber(size_t Offset) const {
  int C = At(Offset);
  if (C == '+' || C == '-') C = At(++Offset);
  if (IsDigit(C)) return true;
  return C == '.' && IsDigit(At(Offset + 1));
}

void TCssTokenizer::SkipNewline() {
  FPos += At(0) == '\r' && At(1) == '\n' ? 2 : 1;
}

void TCssTokenizer::SkipComments() {
  while (At(0) == '/' && At(1) == '*') {
    const size_t End = FText.find("*/", FPos + 2);
    FPos = End == std::string_view::npos ? FText.size() : End + 2;
  }
}

void TCssTokenizer::AppendEscape(std::string& Out) {
  const int C = At(0);
  if (C < 0) {
    Out += ReplacementUtf8;
    return;
  }
  // One byte is enough even for a character beyond ASCII: its remaining bytes are all 0x80 or
  // more, and the caller's loop copies them as ordinary text. Callers have already ruled out a
  // newline here.
  if (!IsHexDigit(C)) {
    if (C == 0)
      Out += ReplacementUtf8;
    else
      Out += static_cast<char>(C);
    ++FPos;
    return;
  }
  // At most six hex digits are read, so Value cannot overflow. One blank after them belongs to the
  // escape and is dropped: "\41 B" gives "AB".
  uint32_t Value = 0;
  for (int Digits = 0; Digits < 6 && IsHexDigit(At(0)); ++Digits, ++FPos)
    Value = Value * 16 + static_cast<uint32_t>(HexValue(At(0)));
  if (IsWhitespace(At(0))) {
    if (IsNewline(At(0)))
      SkipNewline();
    else
      ++FPos;
  }
  AppendEscaped(Out, Value);
}

// A forward_list never moves its strings, so views held by earlier tokens stay valid as more are
// added. A caller may take its own view only once the string is complete, since appending can move
// the characters.
std::string& TCssTokenizer::Decoded(size_t Start) {
  return FDecoded.emplace_front(FText.substr(Start, FPos - Start));
}

std::string_view TCssTokenizer::ConsumeName() {
  const size_t Start = FPos;
  while (At(0) > 0 && IsName(At(0))) ++FPos;
  // The plain run ended at something that is neither NUL nor an escape, so the name can stay a
  // view into the sheet.
  if (At(0) != 0 && !StartsEscape(0)) return FText.substr(Start, FPos - Start);
  std::string& Name = Decoded(Start);
  for (;;) {
    const int C = At(0);
    if (C == 0) {
      Name += ReplacementUtf8;
      ++FPos;
    } else if (IsName(C)) {
      const size_t From = FPos;
      while (At(0) > 0 && IsName(At(0))) ++FPos;
      Name.append(FText.substr(From, FPos - From));
    } else if (StartsEscape(0)) {
      ++FPos;
      AppendEscape(Name);
    } else {
      return Name;
    }
  }
}

// The caller has checked that a number starts here. A dot or an "e" is taken only when digits
// follow, so "1em" stops after the 1 and leaves "em" as the unit, while "1.5e3" is read whole as
// 1500.
void TCssTokenizer::ConsumeNumber(TCssToken& Token) {
  const size_t Start = FPos;
  Token.Integer = true;
  if (At(0) == '+' || At(0) == '-') ++FPos;
  while (IsDigit(At(0))) ++FPos;
  if (At(0) == '.' && IsDigit(At(1))) {
    Token.Integer = false;
    FPos += 2;
    while (IsDigit(At(0))) ++FPos;
  }
  const int E = At(0);
  if ((E == 'e' || E == 'E') &&
      (IsDigit(At(1)) || ((At(1) == '+' || At(1) == '-') && IsDigit(At(2))))) {
    Token.Integer = false;
    FPos += 2;
    while (IsDigit(At(0))) ++FPos;
  }
  // The copy ends where the number does; a huge value becomes infinity, which the value
  // readers refuse.
  char Short[64];
  const std::string_view Written = FText.substr(Start, FPos - Start);
  std::string Long;
  const char* Digits = Short;
  // strtod needs a terminated string and would read on past the number: from "0x10" it would make
  // 16, where the syntax has 0 with the unit "x10". Up to 63 characters fit the local buffer with
  // their terminator.
  if (Written.size() < sizeof Short) {
    Written.copy(Short, Written.size());
    Short[Written.size()] = 0;
  } else {
    Long = Written;
    Digits = Long.c_str();
  }
  Token.Number = std::strtod(Digits, nullptr);
}

TCssToken TCssTokenizer::ConsumeNumeric() {
  TCssToken Token;
  ConsumeNumber(Token);
  if (StartsIdent(0)) {
    Token.Type = TCssTokenType::Dimension;
    Token.Unit = ConsumeName();
  } else if (At(0) == '%') {
    ++FPos;
    Token.Type = TCssTokenType::Percentage;
  } else {
    Token.Type = TCssTokenType::Number;
  }
  return Token;
}

TCssToken TCssTokenizer::ConsumeIdentLike() {
  TCssToken Token;
  Token.Value = ConsumeName();
  if (At(0) != '(') {
    Token.Type = TCssTokenType::Ident;
    return Token;
  }
  ++FPos;
  if (EqualsIgnoringAsciiCase(Token.Value, "url")) {
    // Blanks are only looked over, not consumed, until it is clear that no quote follows. A quoted
    // address stays a Function token, and its blanks, string and closing parenthesis come as
    // tokens of their own.
    size_t Ahead = 0;
    while (IsWhitespace(At(Ahead))) ++Ahead;
    if (At(Ahead) != '"' && At(Ahead) != '\'') {
      FPos += Ahead;
      return ConsumeUrl();
    }
  }
  Token.Type = TCssTokenType::Function;
  return Token;
}

// Starts after the opening quote. The end of the text closes a string as a quote would, giving
// String; only a bare newline gives BadString.
TCssToken TCssTokenizer::ConsumeString(char Quote) {
  TCssToken Token;
  Token.Type = TCssTokenType::String;
  const size_t Start = FPos;
  for (int C = At(0); C > 0 && C != Quote && C != '\\' && !IsNewline(C); C = At(0)) ++FPos;
  if (At(0) < 0 || At(0) == Quote) {
    Token.Value = FText.substr(Start, FPos - Start);
    if (At(0) == Quote) ++FPos;
    return Token;
  }
  std::string& Value = Decoded(Start);
  for (;;) {
    const int C = At(0);
    if (C < 0 || C == Quote) {
      if (C >= 0) ++FPos;
      Token.Value = Value;
      return Token;
    }
    if (IsNewline(C)) {  // left for the next token, as the syntax wants
      Token.Type = TCssTokenType::BadString;
      Token.Value = Value;
      return Token;
    }
    if (C == '\\') {
      ++FPos;
      // A backslash at the very end adds nothing, and one before a newline joins the two lines.
      if (At(0) < 0) continue;
      if (IsNewline(At(0)))
        SkipNewline();
      else
        AppendEscape(Value);
    } else if (C == 0) {
      Value += ReplacementUtf8;
      ++FPos;
    } else {
      Value += static_cast<char>(C);
      ++FPos;
    }
  }
}

namespace {

// Whether C ends the plain run of a url(...) address: its end, blanks, or what needs a closer
// look (escapes, NULs, and what makes the address bad).
bool EndsPlainUrl(int C) {
  return C <= ' ' || C == ')' || C == '"' || C == '\'' || C == '(' || C == '\\' || C == 0x7F;
}

}  // namespace

TCssToken TCssTokenizer::ConsumeUrl() {
  TCssToken Token;
  Token.Type = TCssTokenType::Url;
  const size_t Start = FPos;
  while (At(0) >= 0 && !EndsPlainUrl(At(0))) ++FPos;
  if (At(0) < 0 || At(0) == ')') {
    Token.Value = FText.substr(Start, FPos - Start);
    if (At(0) == ')') ++FPos;
    return Token;
  }
  std::string& Value = Decoded(Start);
  for (;;) {
    const int C = At(0);
    if (C < 0) break;
    if (C == ')') {
      ++FPos;
      break;
    }
    if (IsWhitespace(C)) {
      while (IsWhitespace(At(0))) ++FPos;
      // Blanks may stand only before the closing parenthesis or the end, which the next round
      // handles. Anything else after them spoils the address.
      if (At(0) == ')' || At(0) < 0) continue;
      SkipBadUrl();
      return Make(TCssTokenType::BadUrl);
    }
    if (C == '"' || C == '\'' || C == '(' || (C < 0x20 && C != '\t' && C != 0) || C == 0x7F) {
      SkipBadUrl();
      return Make(TCssTokenType::BadUrl);
    }
    if (C == '\\') {
      if (!StartsEscape(0)) {
        SkipBadUrl();
        return Make(TCssTokenType::BadUrl);
      }
      ++FPos;
      AppendEscape(Value);
    } else if (C == 0) {
      Value += ReplacementUtf8;
      ++FPos;
    } else {
      Value += static_cast<char>(C);
      ++FPos;
    }
  }
  Token.Value = Value;
  return Token;
}

// Skips through the closing parenthesis so that the rest of a bad address does not come out as
// tokens. An escape is stepped over whole, so "\)" does not end it. A final backslash puts FPos
// one past the end, which At still reports as the end.
void TCssTokenizer::SkipBadUrl() {
  for (;;) {
    const int C = At(0);
    if (C < 0) return;
    if (C == ')') {
      ++FPos;
      return;
    }
    FPos += StartsEscape(0) ? 2 : 1;
  }
}

TCssToken TCssTokenizer::Next() {
  // A comment gives no token but still separates: blanks on both sides of one come out as two
  // Whitespace tokens in a row.
  SkipComments();
  const int C = At(0);
  if (C < 0) return {};
  auto Simple = [this](TCssTokenType Type, size_t Length = 1) {
    FPos += Length;
    return Make(Type);
  };
  auto Delim = [this]() {
    TCssToken Token = Make(TCssTokenType::Delim);
    Token.Value = FText.substr(FPos++, 1);
    return Token;
  };
  if (IsWhitespace(C)) {
    while (IsWhitespace(At(0))) ++FPos;
    return Make(TCssTokenType::Whitespace);
  }
  if (IsDigit(C)) return ConsumeNumeric();
  if (IsNameStart(C)) return ConsumeIdentLike();
  switch (C) {
    case '"':
    case '\'':
      ++FPos;
      return ConsumeString(static_cast<char>(C));
    case '#':
      if (IsName(At(1)) || StartsEscape(1)) {
        ++FPos;
        TCssToken Token = Make(TCssTokenType::Hash);
        // Must be asked before ConsumeName moves FPos. "#fff" could be an identifier, "#123" could
        // not, though both are Hash tokens.
        Token.HashIsId = StartsIdent(0);
        Token.Value = ConsumeName();
        return Token;
      }
      return Delim();
    case '(':
      return Simple(TCssTokenType::LeftParen);
    case ')':
      return Simple(TCssTokenType::RightParen);
    case '[':
      return Simple(TCssTokenType::LeftSquare);
    case ']':
      return Simple(TCssTokenType::RightSquare);
    case '{':
      return Simple(TCssTokenType::LeftCurly);
    case '}':
      return Simple(TCssTokenType::RightCurly);
    case ',':
      return Simple(TCssTokenType::Comma);
    case ':':
      return Simple(TCssTokenType::Colon);
    case ';':
      return Simple(TCssTokenType::Semicolon);
    case '+':
    case '.':
      if (StartsNumber(0)) return ConsumeNumeric();
      return Delim();
    case '-':
      if (StartsNumber(0)) return ConsumeNumeric();
      // Tested before StartsIdent, which would also accept the two hyphens and make a name of
      // them.
      if (At(1) == '-' && At(2) == '>') return Simple(TCssTokenType::CDC, 3);
      if (StartsIdent(0)) return ConsumeIdentLike();
      return Delim();
    case '<':
      if (At(1) == '!' && At(2) == '-' && At(3) == '-') return Simple(TCssTokenType::CDO, 4);
      return Delim();
    case '@':
      if (StartsIdent(1)) {
        ++FPos;
        TCssToken Token = Make(TCssTokenType::AtKeyword);
        Token.Value = ConsumeName();
        return Token;
      }
      return Delim();
    case '\\':
      if (StartsEscape(0)) return ConsumeIdentLike();
      return Delim();
    default:
      return Delim();
  }
}

}  // namespace vellora
