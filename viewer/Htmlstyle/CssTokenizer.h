#pragma once
// The style-sheet tokenizer: UTF-8 text in, one token at a time out, by the CSS syntax's rules
// (comments dropped, escapes decoded, CR, FF and CR LF read as LF, NUL as U+FFFD). It never
// fails: every byte sequence gives tokens, and each call but the last consumes input, so a
// sheet of any size or shape is read in one pass. Bytes from 0x80 up are taken as letters of
// a name, as every character beyond ASCII is. A token's text is a view into the sheet, or, when
// escapes or NULs had to be decoded, into the tokenizer's own copy: tokens are valid while both
// the text and the tokenizer are.

#include <cstdint>
#include <forward_list>
#include <string>
#include <string_view>

namespace vellora {

enum class TCssTokenType : uint8_t {
  Ident,
  Function,   // Value is the name before "("
  AtKeyword,  // Value is the name after "@"
  Hash,       // Value is the name after "#"; HashIsId when it would make an identifier
  String,
  BadString,  // a string cut by a line end
  Url,        // url(...) without quotes; Value is the address
  BadUrl,
  Delim,  // Value is the one character
  Number,
  Percentage,
  Dimension,  // Number with Unit
  Whitespace,
  CDO,  // <!--
  CDC,  // -->
  Colon,
  Semicolon,
  Comma,
  LeftSquare,
  RightSquare,
  LeftParen,
  RightParen,
  LeftCurly,
  RightCurly,
  EndOfFile,
};

struct TCssToken {
  TCssTokenType Type = TCssTokenType::EndOfFile;
  std::string_view Value;  // decoded, UTF-8
  std::string_view Unit;   // of a Dimension, decoded as written
  double Number = 0;
  bool Integer = false;  // a Number, Percentage or Dimension written without "." or exponent
  bool HashIsId = false;

  bool Is(TCssTokenType T) const { return Type == T; }
  bool IsDelim(char C) const {
    return Type == TCssTokenType::Delim && Value.size() == 1 && Value[0] == C;
  }
};

class TCssTokenizer {
 public:
  explicit TCssTokenizer(std::string_view Text) : FText(Text) {}

  // The next token; EndOfFile from the end on, as often as it is asked.
  TCssToken Next();

 private:
  std::string_view FText;
  size_t FPos = 0;
  std::forward_list<std::string> FDecoded;  // the texts of tokens not as the sheet writes them

  int At(size_t Offset) const;  // the byte Offset ahead, -1 past the end
  bool StartsEscape(size_t Offset) const;
  bool StartsIdent(size_t Offset) const;
  bool StartsNumber(size_t Offset) const;
  void SkipNewline();  // one newline: LF, CR, FF or CR LF
  void SkipComments();
  void AppendEscape(std::string& Out);  // after the backslash
  // A token's text that starts at Start, as written up to FPos, to be decoded from there on.
  std::string& Decoded(size_t Start);
  std::string_view ConsumeName();
  void ConsumeNumber(TCssToken& Token);
  TCssToken ConsumeNumeric();
  TCssToken ConsumeIdentLike();
  TCssToken ConsumeString(char Quote);
  TCssToken ConsumeUrl();
  void SkipBadUrl();
};

// ASCII letters folded to lower case, every other byte kept: names of properties, keywords and
// HTML tags compare without regard to ASCII case.
std::string AsciiLower(std::string_view Text);
bool EqualsIgnoringAsciiCase(std::string_view A, std::string_view B);

}  // namespace vellora
