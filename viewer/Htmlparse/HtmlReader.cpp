#include "viewer/Htmlparse/HtmlReader.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/Charset.h"
#include "platform/CharsetConverter.h"
#include "platform/Exceptions.h"
#include "platform/FileNames.h"
#include "platform/RegularFile.h"
#include "platform/Unicode.h"
#include "platform/Win1252.h"
#include "viewer/Htmlparse/Html4Entities.h"
#include "viewer/Htmlparse/SymbolTables.h"
#include "viewer/Htmlparse/TodayDocument.h"

namespace vellora {
namespace {

constexpr const char* OpenCommentMessage = "Open Comment at End of HTML File";

// Characters that may belong to a text run: all but the control characters other than the line
// end, and the three that start entities and delimit tags.
constexpr std::array<bool, 256> TextCharTable = [] {
  std::array<bool, 256> T{};
  for (int C = 0; C < 256; ++C) T[C] = C >= 32 || C == LineEndChar;
  T['&'] = T['<'] = T['>'] = false;
  return T;
}();

// Text characters that need neither the character step's care nor white-space collapsing; in
// PRE the space is one of them. They are ASCII: the bytes of other characters take the
// character step, which counts characters, not bytes, against a run's length.
constexpr std::array<bool, 256> PreTextTable = [] {
  std::array<bool, 256> T = TextCharTable;
  for (int C = 0; C < ' '; ++C) T[C] = false;
  for (int C = 0x80; C < 256; ++C) T[C] = false;
  return T;
}();
constexpr std::array<bool, 256> PlainTextTable = [] {
  std::array<bool, 256> T = PreTextTable;
  T[' '] = false;
  return T;
}();

// Sixteen bytes tested at once; a test gives 0xFF in each byte that passes, 0 in the others.
using TBytes16 = uint8_t __attribute__((vector_size(16)));

TBytes16 LoadBytes16(const uint8_t* P) {
  TBytes16 V;
  std::memcpy(&V, P, sizeof V);
  return V;
}

// The bytes of V that end the part of a text run copied as it is (see CopyPlainText); After
// holds the bytes one further on.
TBytes16 TextStops(TBytes16 V, TBytes16 After, bool Preformatted) {
  const auto NotPlain = [Preformatted](TBytes16 W) -> TBytes16 {
    const uint8_t Below = Preformatted ? ' ' : ' ' + 1;
    return (W < Below) | (W >= uint8_t{0x80}) | (W == uint8_t{'<'}) | (W == uint8_t{'&'}) |
           (W == uint8_t{'>'});
  };
  if (Preformatted) return NotPlain(V);
  const TBytes16 Spaces = V == uint8_t{' '};
  return (NotPlain(V) & ~Spaces) | (Spaces & NotPlain(After));
}

// The first of the sixteen bytes that passed, or 16.
size_t FirstPassed(TBytes16 Flags) {
  uint64_t Half[2];
  std::memcpy(Half, &Flags, sizeof Half);
  constexpr bool Little = std::endian::native == std::endian::little;
  for (size_t H = 0; H < 2; ++H)
    if (Half[H] != 0)
      return H * 8 + (Little ? std::countr_zero(Half[H]) : std::countl_zero(Half[H])) / 8;
  return 16;
}

// The bytes of UTF-8 after a character's first.
bool IsContinuation(uint8_t C) {
  return (C & 0xC0) == 0x80;
}

bool IsLetter(uint8_t Upper) {
  return Upper >= 'A' && Upper <= 'Z';
}
bool IsDigit(uint8_t C) {
  return C >= '0' && C <= '9';
}
bool IsBlank(uint8_t C) {
  return C == ' ' || C == LineEndChar || C == '\t';
}

// A signed decimal 32-bit number and nothing else.
bool StrToInt32(std::string_view S, int32_t& Result) {
  size_t I = 0;
  bool Negative = false;
  if (I < S.size() && (S[I] == '+' || S[I] == '-')) Negative = S[I++] == '-';
  if (I == S.size()) return false;
  int64_t N = 0;
  for (; I < S.size(); ++I) {
    if (!IsDigit(static_cast<uint8_t>(S[I]))) return false;
    N = N * 10 + (S[I] - '0');
    if (N > int64_t{1} << 31) return false;
  }
  if (Negative) N = -N;
  if (N > INT32_MAX || N < INT32_MIN) return false;
  Result = static_cast<int32_t>(N);
  return true;
}

int32_t NumberOr0(std::string_view S) {
  int32_t N = 0;
  return StrToInt32(S, N) ? N : 0;
}

}  // namespace

THtmlReader::THtmlReader() {
  TokenText.reserve(MaxTokenText);
}

THtmlReader::~THtmlReader() {
  CloseSource();
}

void THtmlReader::StartSource() {
  CommentOpen = false;
  OpenCommentPending = false;
  CurrentChar = CurrentUpper = EndOfInputChar;
  Token = HtmlSymbol::EndOfInput;
  TokenText.clear();
  HeadingLevel = 0;
  Attributes.Clear();
  SpareAttributes.clear();
  TagId.clear();
  SourceCharset.clear();
  TodayDocument = false;
}

void THtmlReader::ChooseCharset(const uint8_t* Head, size_t Length, size_t& MarkLength) {
  const TCharsetChoice Choice = DecideCharset(Head, Length);
  TodayDocument =
      IsTodayDocument(Choice, std::string_view(reinterpret_cast<const char*>(Head), Length));
  MarkLength = Choice.MarkLength;
  if (!Choice.Convert.empty()) Converter = TCharsetConverter::Open(Choice.Convert);
  if (Converter)
    SourceCharset = Choice.Name;
  else  // the engine's own sets, and one that iconv does not know, are read as Windows-1252
    Converter = TCharsetConverter::OpenWin1252();
  FileBuffer = std::make_unique<uint8_t[]>(FileBufferSize);
  Next = Limit = FileBuffer.get();
}

void THtmlReader::OpenFileSource(const std::string& AFileName) {
  CloseSource();
  StartSource();
  const TOpenedFile File = OpenRegularFile(AFileName);
  if (File.Result == TOpenResult::Failed)
    throw EInOutError("Cannot open file " + AFileName + ": " + std::strerror(File.Error));
  // What is no regular file is reported as the viewer reports a missing one.
  if (File.Result != TOpenResult::Opened)
    throw EInOutError("Can't locate file: " + ExtractFileName(AFileName));
  FileHandle = File.Descriptor;
  FileName = AFileName;

  // The head is read again as part of the text, from the start or after a byte-order mark.
  std::vector<uint8_t> Head(CharsetHeadSize);
  size_t HeadLength = 0;
  while (HeadLength < Head.size()) {
    ssize_t N;
    do N = ::read(FileHandle, Head.data() + HeadLength, Head.size() - HeadLength);
    while (N < 0 && errno == EINTR);
    if (N < 0) throw EInOutError("Cannot read file " + FileName + ": " + std::strerror(errno));
    if (N == 0) break;
    HeadLength += N;
  }
  size_t MarkLength = 0;
  ChooseCharset(Head.data(), HeadLength, MarkLength);
  if (::lseek(FileHandle, static_cast<off_t>(MarkLength), SEEK_SET) < 0)
    throw EInOutError("Cannot read file " + FileName + ": " + std::strerror(errno));
  RawBuffer = std::make_unique<uint8_t[]>(RawBufferSize);
  RawNext = RawLimit = RawBuffer.get();
  RawEnded = false;
}

void THtmlReader::OpenBufferSource(const char* Buffer, size_t Length) {
  CloseSource();
  StartSource();
  const auto* Bytes = reinterpret_cast<const uint8_t*>(Buffer);
  size_t MarkLength = 0;
  ChooseCharset(Bytes, std::min(Length, CharsetHeadSize), MarkLength);
  RawNext = Bytes + MarkLength;
  RawLimit = Bytes + Length;
  RawEnded = true;
}

void THtmlReader::CloseSource() {
  if (FileHandle >= 0) ::close(FileHandle);
  FileHandle = -1;
  FileBuffer.reset();
  Next = Limit = nullptr;
  Converter.reset();
  RawBuffer.reset();
  RawNext = RawLimit = nullptr;
}

// The raw bytes are read and converted a buffer at a time.
//
// Moves the bytes not yet converted to the front of the raw buffer and reads more behind them;
// false at the end of the file.
bool THtmlReader::ReadRaw() {
  uint8_t* Start = RawBuffer.get();
  const size_t Kept = RawLimit - RawNext;
  std::copy(RawNext, RawLimit, Start);
  ssize_t N;
  do N = ::read(FileHandle, Start + Kept, RawBufferSize - Kept);
  while (N < 0 && errno == EINTR);
  if (N < 0) throw EInOutError("Cannot read file " + FileName + ": " + std::strerror(errno));
  RawNext = Start;
  RawLimit = Start + Kept + N;
  return N > 0;
}

bool THtmlReader::Refill() {
  if (!Converter) return false;
  for (;;) {
    // ASCII that the set keeps as it is, most of a document, is read where it lies.
    if (Converter->KeepsAscii()) {
      const size_t Ascii = AsciiPrefix(std::string_view(reinterpret_cast<const char*>(RawNext),
                                                        static_cast<size_t>(RawLimit - RawNext)));
      if (Ascii > 0) {
        Next = RawNext;
        Limit = RawNext += Ascii;
        return true;
      }
    }
    const size_t N =
        Converter->Convert(RawNext, RawLimit, FileBuffer.get(), FileBufferSize, RawEnded);
    if (N != 0) {
      Next = FileBuffer.get();
      Limit = Next + N;
      return true;
    }
    if (RawEnded) break;
    if (!ReadRaw()) RawEnded = true;
  }
  EndReached();
  return false;
}

// Character 26 ends the input wherever it occurs: nothing after it is read.
void THtmlReader::EndReached() {
  if (FileHandle >= 0) ::close(FileHandle);
  FileHandle = -1;
  Next = Limit = nullptr;
  Converter.reset();
  RawNext = RawLimit = nullptr;
}

uint8_t THtmlReader::NormaliseControl(uint8_t C) {
  if (C == 13 || C == 10) {
    const uint8_t Other = C == 13 ? 10 : 13;
    const uint8_t B = PeekByte();
    if (B == Other || B == 0) ++Next;  // a NUL after a line end is dropped
    return LineEndChar;
  }
  if (C == '\t') return ' ';
  if (C == EndOfInputChar) {
    EndReached();
    if (CommentOpen) throw EParseError(OpenCommentMessage);
  }
  return C;
}

void THtmlReader::AdvanceCharBasic() {
  uint8_t C = RawByte();
  if (C < 32) C = NormaliseControl(C);
  CurrentChar = C;
  CurrentUpper = UpperCaseOf(C);
}

void THtmlReader::AdvanceCharSlow() {
  for (;;) {
    AdvanceCharBasic();
    if (CurrentChar != '<') return;
    const uint8_t B = PeekByte();
    if (B != '!') {
      if (B == 0) ++Next;  // a NUL after "<" is dropped
      return;
    }
    ++Next;
    SkipComment();
  }
}

// Called after "<!". A dash comment ends at two dashes, optional blanks and ">"; a declaration
// (anything else) at the first ">".
void THtmlReader::SkipComment() {
  CommentOpen = true;
  AdvanceCharBasic();
  bool Dashes = false;
  if (CurrentChar == '-') {
    AdvanceCharBasic();
    Dashes = CurrentChar == '-';
  }
  if (Dashes) {
    AdvanceCharBasic();  // off the opening dashes, so "<!---->" is a whole comment
    for (;;) {
      while (CurrentChar != '-') AdvanceCharBasic();
      AdvanceCharBasic();
      if (CurrentChar != '-') continue;
      do AdvanceCharBasic();
      while (CurrentChar == ' ' || CurrentChar == LineEndChar);
      if (CurrentChar == '>') break;
    }
  } else {
    while (CurrentChar != '>') AdvanceCharBasic();
  }
  CommentOpen = false;
}

void THtmlReader::NextToken() {
  if (OpenCommentPending) {
    OpenCommentPending = false;
    throw EParseError(OpenCommentMessage);
  }
  TokenText.clear();
  TokenAscii = false;
  HeadingLevel = 0;
  if (CurrentChar == EndOfInputChar) {
    Token = HtmlSymbol::EndOfInput;
  } else if (CurrentChar == '<') {
    ReadTag();
  } else if (CurrentChar == '&') {
    ReadEntity();
  } else {
    ReadTextRun();
  }
}

// Copies to Out, at most Room of them, the bytes ahead that the character step would hand over
// as they are and that Accept takes; returns how many. Readers of long runs take these straight
// from the buffer.
template <class TAccept>
size_t THtmlReader::CopyPlainBytes(char* Out, size_t Room, TAccept Accept) {
  const uint8_t* P = Next;
  const uint8_t* End = P + std::min<size_t>(Limit - P, Room);
  char* O = Out;
  while (P != End && PlainUpper[*P] != 0 && Accept(*P)) *O++ = static_cast<char>(*P++);
  Next = P;
  return O - Out;
}

void THtmlReader::AppendValueByte(uint8_t C) {
  if (!IsContinuation(C)) {
    TakingChar = ValueChars < MaxAttributeText;
    ValueChars += TakingChar;
  }
  if (TakingChar) Value[ValueLength++] = static_cast<char>(C);
}

// Each byte copied adds at most one character, so the room in characters bounds the bytes.
template <class TAccept>
void THtmlReader::CopyValueBytes(TAccept Accept) {
  const size_t N = CopyPlainBytes(Value + ValueLength, MaxAttributeText - ValueChars, Accept);
  ValueChars += N - ContinuationBytes(Value + ValueLength, N);
  ValueLength += N;
}

// Letters A..Z in either case, stored upper-cased; those beyond the 150th are skipped.
size_t THtmlReader::ReadName(char (&Name)[MaxTokenText]) {
  size_t Length = 0;
  while (IsLetter(CurrentUpper)) {
    if (Length < MaxTokenText) Name[Length++] = static_cast<char>(CurrentUpper);
    // The letters ahead in the buffer need no character step.
    const uint8_t* P = Next;
    while (P != Limit && IsLetter(PlainUpper[*P]) && Length < MaxTokenText)
      Name[Length++] = static_cast<char>(PlainUpper[*P++]);
    Next = P;
    AdvanceChar();
  }
  return Length;
}

void THtmlReader::ReadTag() {
  AdvanceChar();
  const bool EndTag = CurrentUpper == '/';
  if (EndTag) AdvanceChar();
  Token = HtmlSymbol::UnknownTag;

  char Name[MaxTokenText];
  const size_t NameLength = ReadName(Name);
  const int Index = LookupTag(std::string_view(Name, NameLength));
  if (Index >= 0) {
    if (!EndTag)
      Token = StartKindOfTag(Index);
    else if (Index < EndTagCount)
      Token = EndKindOfTag(Index);
  } else if (const int Today = LookupTodayTag(std::string_view(Name, NameLength)); Today >= 0) {
    if (!EndTag)
      Token = StartKindOfTodayTag(Today);
    else if (Today < TodayEndTagCount)
      Token = EndKindOfTodayTag(Today);
  }

  SkipBlanks();
  if ((Token == HtmlSymbol::HTag || Token == HtmlSymbol::HEndTag) && CurrentChar >= '1' &&
      CurrentChar <= '6') {
    HeadingLevel = CurrentChar - '0';
    AdvanceChar();
  }

  const bool Collect = !EndTag && CollectsAttributes(Token);
  if (Collect) ClearAttributes();
  if (ReadsStyleTags) StartStyleTag(std::string_view(Name, NameLength), EndTag);
  SkipBlanks();
  while (IsLetter(CurrentUpper)) {
    ReadAttribute(Collect);
    SkipBlanks();
  }
  while (CurrentChar != '>' && CurrentChar != EndOfInputChar) AdvanceChar();
  if (!EndTag && (Token == HtmlSymbol::ScriptTag || Token == HtmlSymbol::StyleTag ||
                  Token == HtmlSymbol::TemplateTag)) {
    SkipHiddenContent(std::string_view(Name, NameLength));
    return;
  }
  AdvanceChar();
}

void THtmlReader::StartStyleTag(std::string_view UpperName, bool EndTag) {
  StyleTag.Fresh = true;
  StyleTag.End = EndTag;
  StyleTag.Name.assign(UpperName);
  for (char& C : StyleTag.Name) C = static_cast<char>(C - 'A' + 'a');
  if (HeadingLevel > 0) StyleTag.Name += static_cast<char>('0' + HeadingLevel);  // "h1" .. "h6"
  StyleTag.Attributes.clear();
  StyleTag.Content.clear();
}

// The content of SCRIPT, STYLE and TEMPLATE never shows: from the start tag's ">" on, it is
// passed over up to the element's end tag and past that tag's ">", or to the end of the input.
// The basic character step reads it, so that a "<!--" in a script opens no comment.
void THtmlReader::SkipHiddenContent(std::string_view UpperName) {
  size_t Matched = 0;  // characters of "</" and the name matched so far
  const auto Expected = [UpperName](size_t I) { return I < 2 ? "</"[I] : UpperName[I - 2]; };
  // A STYLE element's text is kept for the sheets; the end tag's part read is taken off after.
  std::string* Keep = ReadsStyleTags && UpperName == "STYLE" ? &StyleTag.Content : nullptr;
  while (CurrentChar != EndOfInputChar && Matched < UpperName.size() + 2) {
    if (Keep && CurrentChar != EndOfInputChar && Keep->size() < MaxStyleText)
      Keep->push_back(static_cast<char>(CurrentChar));
    AdvanceCharBasic();
    if (CurrentUpper == Expected(Matched))
      ++Matched;
    else
      Matched = CurrentChar == '<' ? 1 : 0;
  }
  if (Keep) {
    // The start tag's ">" came first; the end tag's "</STYLE" but its last letter came last.
    if (!Keep->empty()) Keep->erase(0, 1);
    if (Matched == UpperName.size() + 2)
      Keep->resize(Keep->size() - std::min(Keep->size(), Matched - 1));
  }
  while (CurrentChar != '>' && CurrentChar != EndOfInputChar) AdvanceCharBasic();
  AdvanceChar();
}

// Called at the first letter of the attribute's name.
void THtmlReader::ReadAttribute(bool Collect) {
  char Name[MaxTokenText];
  const size_t Length = ReadName(Name);
  const HtmlSymbol Kind = LookupAttribute(std::string_view(Name, Length));
  SkipBlanks();

  ValueLength = ValueChars = 0;
  TakingChar = false;
  int32_t Number = Kind == HtmlSymbol::BorderAttr ? 1 : 0;
  if (CurrentChar == '=') {
    AdvanceChar();
    SkipBlanks();
    if (CurrentChar == '"' || CurrentChar == '\'')
      Number = ReadQuotedValue();
    else if (CurrentChar == '+' || CurrentChar == '-' || IsDigit(CurrentChar))
      Number = ReadNumberValue();
    else
      ReadUnquotedValue();
  }
  if (Collect) AddAttribute(Kind, Number);
  if (ReadsStyleTags && !StyleTag.End) {
    std::string Lower(Name, Length);
    for (char& C : Lower) C = static_cast<char>(C - 'A' + 'a');
    StyleTag.Attributes.emplace_back(std::move(Lower), ValueText());
  }
  // ID names an anchor on any tag; it is no attribute of the designed table.
  if (Length == 2 && Name[0] == 'I' && Name[1] == 'D') TagId.assign(ValueText());
}

// The attributes of a tag are kept for reuse by the next collecting tag, so that reading them
// costs no allocation once a document has shown its longest attribute list.
void THtmlReader::ClearAttributes() {
  while (!Attributes.Empty()) SpareAttributes.push_back(Attributes.Delete(Attributes.Count() - 1));
}

void THtmlReader::AddAttribute(HtmlSymbol Kind, int32_t Number) {
  if (SpareAttributes.empty()) {
    Attributes.Add(std::make_unique<TAttribute>(Kind, Number, ValueText()));
    return;
  }
  std::unique_ptr<TAttribute> Attribute = std::move(SpareAttributes.back());
  SpareAttributes.pop_back();
  Attribute->Symbol = Kind;
  Attribute->Number = Number;
  Attribute->Text.assign(ValueText());
  Attributes.Add(std::move(Attribute));
}

// A value in quotes keeps its case and drops line ends; it ends at the quote, at ">" or after
// 255 characters. Its number ignores one trailing "%".
int32_t THtmlReader::ReadQuotedValue() {
  const uint8_t Quote = CurrentChar;
  AdvanceChar();
  while (CurrentChar != Quote && CurrentChar != '>' && CurrentChar != EndOfInputChar) {
    if (CurrentChar != LineEndChar) {
      AppendValueByte(CurrentChar);
      CopyValueBytes([Quote](uint8_t B) { return B != Quote && B != '>'; });
    }
    AdvanceChar();
    if (ValueChars >= MaxAttributeText && !IsContinuation(CurrentChar)) break;
  }
  if (CurrentChar == Quote) AdvanceChar();

  std::string_view Copy = ValueText();
  if (!Copy.empty() && Copy.back() == '%' && Copy.find('%') == Copy.size() - 1)
    Copy.remove_suffix(1);
  return NumberOr0(Copy);
}

// A sign and hexadecimal digits, so that colours such as 00FF00 are read whole; a "%" after
// optional blanks is dropped, except in a document of today, where it stays in the text: there
// a length without it is pixels.
int32_t THtmlReader::ReadNumberValue() {
  if (CurrentChar == '+' || CurrentChar == '-') {
    Value[ValueLength++] = static_cast<char>(CurrentChar);
    AdvanceChar();
  }
  while (IsDigit(CurrentUpper) || (CurrentUpper >= 'A' && CurrentUpper <= 'F')) {
    if (ValueLength < MaxAttributeText) Value[ValueLength++] = static_cast<char>(CurrentUpper);
    AdvanceChar();
  }
  SkipBlanks();
  const int32_t Number = NumberOr0(ValueText());
  if (CurrentChar == '%') {
    if (TodayDocument && ValueLength < MaxAttributeText) Value[ValueLength++] = '%';
    AdvanceChar();
  }
  return Number;
}

void THtmlReader::ReadUnquotedValue() {
  while (!IsBlank(CurrentUpper) && CurrentUpper != '>' && CurrentUpper != EndOfInputChar) {
    AppendValueByte(CurrentChar);
    if (TakingChar) CopyValueBytes([](uint8_t B) { return B != ' ' && B != '>'; });
    AdvanceChar();
  }
}

// "&name;" and "&#ddd;". What does not read as a reference stays literal text, and the
// character that ended it is left for the next token.
void THtmlReader::ReadEntity() {
  Token = HtmlSymbol::Text;
  AdvanceChar();
  if (CurrentChar == '#') {
    AdvanceChar();
    if (TodayDocument)
      ReadTodayNumericReference();
    else
      ReadNumericReference();
  } else {
    ReadNamedReference();
  }
}

// At most three decimal digits, for codes up to 255.
void THtmlReader::ReadNumericReference() {
  char Digits[3];
  size_t N = 0;
  for (;;) {
    if (CurrentChar == ';') {
      AdvanceChar();
      int Code = 0;
      for (size_t I = 0; I < N; ++I) Code = Code * 10 + (Digits[I] - '0');
      const bool Accepted = N > 0 && (Code == 9 || Code == 10 || (Code >= 32 && Code <= 255));
      AppendUtf8(TokenText,
                 Accepted ? Win1252ToUnicode(static_cast<uint8_t>(Code)) : ReplacementChar);
      return;
    }
    if (IsDigit(CurrentChar) && N < 3) {
      Digits[N++] = static_cast<char>(CurrentChar);
      AdvanceChar();
      continue;
    }
    AppendLiteral("&#", Digits, N);
    return;
  }
}

// Decimal or, after "x", hexadecimal: a Unicode character, U+FFFD for a surrogate or a number
// beyond Unicode. Below 256 the number names the Windows-1252 byte, as old documents meant it.
void THtmlReader::ReadTodayNumericReference() {
  const bool Hex = CurrentUpper == 'X';
  const char Opening[] = {'&', '#', static_cast<char>(CurrentChar)};
  if (Hex) AdvanceChar();
  const auto IsDigitHere = [Hex](uint8_t Upper) {
    return IsDigit(Upper) || (Hex && Upper >= 'A' && Upper <= 'F');
  };
  char Digits[8];
  size_t N = 0;
  for (;;) {
    if (CurrentChar == ';') {
      AdvanceChar();
      long Code = 0;
      for (size_t I = 0; I < N; ++I) {
        const uint8_t D = UpperCaseOf(static_cast<uint8_t>(Digits[I]));
        Code = Code * (Hex ? 16 : 10) + (IsDigit(D) ? D - '0' : D - 'A' + 10);
      }
      if (N == 0 || (Code < 32 && Code != 9 && Code != 10)) {
        TokenText.push_back(static_cast<char>(ReplacementChar));
      } else if (Code <= 255) {
        AppendUtf8(TokenText, Win1252ToUnicode(static_cast<uint8_t>(Code)));
      } else {
        const bool Valid = Code <= 0x10FFFF && (Code < 0xD800 || Code > 0xDFFF);
        AppendUtf8(TokenText, Valid ? static_cast<char32_t>(Code) : ReplacementCharacter);
      }
      return;
    }
    if (IsDigitHere(CurrentUpper) && N < std::size(Digits)) {
      Digits[N++] = static_cast<char>(CurrentChar);
      AdvanceChar();
      continue;
    }
    AppendLiteral(std::string_view(Opening, Hex ? 3 : 2), Digits, N);
    return;
  }
}

// Letters and digits ("frac12"), at most eight ("thetasym"): the reader's own 71 names, then the
// rest of HTML 4's, in every document. A name neither knows stays literal text, as does one cut
// short, and the character after it is left for the next token.
void THtmlReader::ReadNamedReference() {
  char Name[8];
  size_t N = 0;
  for (;;) {
    if (CurrentChar == ';') {
      AdvanceChar();
      const std::string_view Read(Name, N);
      if (const int Code = LookupEntity(Read); Code >= 0) {
        AppendUtf8(TokenText, Win1252ToUnicode(static_cast<uint8_t>(Code)));
      } else if (const long Unicode = LookupHtml4Entity(Read); Unicode >= 0) {
        AppendUtf8(TokenText, static_cast<char32_t>(Unicode));
      } else {
        AppendLiteral("&", Name, N);
        TokenText.push_back(';');
      }
      return;
    }
    if ((IsLetter(CurrentUpper) || IsDigit(CurrentChar)) && N < std::size(Name)) {
      Name[N++] = static_cast<char>(CurrentChar);
      AdvanceChar();
      continue;
    }
    AppendLiteral("&", Name, N);
    return;
  }
}

// A reference that did not read as one stays text: its opening and the characters read.
void THtmlReader::AppendLiteral(std::string_view Opening, const char* Read, size_t N) {
  char Literal[16];
  Opening.copy(Literal, Opening.size());
  std::copy(Read, Read + N, Literal + Opening.size());
  TokenText.append(Literal, Opening.size() + N);
}

// Up to 100 characters of text; outside PRE every run of spaces and line ends becomes one space.
// The run is built on the stack and appended to the empty TokenText once. A character that
// cannot start text is a token of its own.
void THtmlReader::ReadTextRun() {
  char Run[MaxTextRunBytes];
  size_t Length = 0;
  size_t Room = MaxTextRun;  // characters the run may still take
  bool Ascii = true;         // the plain text copied is ASCII: only the character step brings more
  try {
    while (Room > 0 && TextCharTable[CurrentChar]) {
      if (InPreformatted || !IsBlank(CurrentChar)) {
        const size_t Before = Length;
        Run[Length++] = static_cast<char>(CurrentChar);
        Ascii = Ascii && CurrentChar < 0x80;
        if (CurrentChar >= 0xC0) {
          // A character beyond ASCII: its bytes come through the character step, and the run
          // takes them all.
          AdvanceChar();
          for (int K = 0; K < 3 && IsContinuation(CurrentChar); ++K) {
            Run[Length++] = static_cast<char>(CurrentChar);
            AdvanceChar();
          }
          --Room;
          continue;
        }
        Length = CopyPlainText(Run, Length, Room - 1);
        Room -= Length - Before;
        AdvanceChar();
      } else {
        Run[Length++] = ' ';
        --Room;
        SkipBlanks();
      }
    }
  } catch (const EParseError&) {
    // The text before an unterminated comment is part of the document read so far.
    if (Length == 0) throw;
    OpenCommentPending = true;
  }
  if (Length == 0) {
    Token = HtmlSymbol::OtherChar;
    TokenText.push_back(static_cast<char>(CurrentChar));
    AdvanceChar();
    return;
  }
  Token = HtmlSymbol::Text;
  TokenText.append(Run, Length);
  TokenAscii = Ascii;
}

// Copies straight from the buffer the ASCII bytes that the character step would hand over
// unchanged and the text run would append as they are: most of a document's text; at most Room
// of them. Outside PRE that takes in a single space between two such bytes, which collapsing
// leaves as it is.
size_t THtmlReader::CopyPlainText(char* Run, size_t Length, size_t Room) {
  const auto& Plain = InPreformatted ? PreTextTable : PlainTextTable;
  const uint8_t* P = Next;
  const uint8_t* End = Next + std::min<size_t>(Limit - Next, Room);
  // Sixteen bytes a step while a seventeenth is in reach, which tells whether a space that ends
  // them is followed by a plain byte. Run has room for the sixteen: End bounds its length too.
  while (End - P > 16) {
    const size_t Taken = FirstPassed(TextStops(LoadBytes16(P), LoadBytes16(P + 1), InPreformatted));
    std::memcpy(Run + Length, P, 16);
    P += Taken;
    Length += Taken;
    if (Taken != 16) break;
  }
  for (;;) {
    if (P != End && Plain[*P]) {
      Run[Length++] = static_cast<char>(*P++);
    } else if (End - P >= 2 && P[0] == ' ' && Plain[P[1]]) {
      Run[Length++] = ' ';
      Run[Length++] = static_cast<char>(P[1]);
      P += 2;
    } else {
      break;
    }
  }
  Next = P;
  return Length;
}

bool THtmlReader::IsTextAreaEnd(std::string_view S) {
  constexpr std::string_view TextAreaEnd = "</TEXTAREA";
  if (S.size() != TextAreaEnd.size()) return false;
  for (size_t I = 0; I < S.size(); ++I)
    if (UpperCaseOf(static_cast<uint8_t>(S[I])) != static_cast<uint8_t>(TextAreaEnd[I]))
      return false;
  return true;
}

void THtmlReader::NextTextAreaToken() {
  TokenText.clear();
  TokenAscii = false;
  HeadingLevel = 0;
  if (CurrentChar == EndOfInputChar) {
    Token = HtmlSymbol::EndOfInput;
  } else if (CurrentChar == LineEndChar) {
    Token = HtmlSymbol::TextAreaLineEnd;
    AdvanceChar();
  } else if (CurrentChar == '<') {
    TokenText.push_back('<');
    AdvanceChar();
    size_t Chars = 1;
    bool Taking = true;
    while (!IsBlank(CurrentChar) && CurrentChar != '>' && CurrentChar != EndOfInputChar) {
      if (!IsContinuation(CurrentChar)) {
        Taking = Chars < MaxTokenText;
        Chars += Taking;
      }
      if (Taking) TokenText.push_back(static_cast<char>(CurrentChar));
      AdvanceChar();
    }
    Token = IsTextAreaEnd(TokenText) ? HtmlSymbol::TextAreaEndTag : HtmlSymbol::UnknownTag;
  } else {
    size_t Chars = 0;
    while (CurrentChar != LineEndChar && CurrentChar != EndOfInputChar && CurrentChar != '<' &&
           (Chars < MaxTextRun || IsContinuation(CurrentChar))) {
      Chars += !IsContinuation(CurrentChar);
      TokenText.push_back(static_cast<char>(CurrentChar));
      AdvanceChar();
    }
    Token = HtmlSymbol::Text;
  }
}

}  // namespace vellora
