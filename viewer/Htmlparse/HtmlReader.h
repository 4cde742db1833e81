#pragma once
// THtmlReader: turns the bytes of an HTML file or buffer into the token stream of the builder.
//
// Characters are read one at a time with one character of look-ahead, which stays in the read
// buffer until it is taken (a NUL there is dropped instead). Line ends (CR, LF, CR LF, LF CR)
// become one CR; a tab becomes a space; comments and <!...> declarations are removed below the
// token level, everywhere. Byte 26 (Ctrl+Z) ends the input wherever it stands. The content of
// SCRIPT, STYLE and TEMPLATE goes with their start tag: it never shows. The reader never
// rejects a document: whatever it cannot read becomes UnknownTag, UnknownAttribute, OtherChar or
// literal text. Its only error is EParseError for a comment still open at the end of the input.
//
// Before the first byte is read, the source's character set is decided (platform/Charset.h),
// and the source is converted from it into UTF-8 on the way into the read buffer: the reader
// reads UTF-8, whose multi-byte characters pass through it byte by byte, and every text it hands
// over is UTF-8 (limits such as a run's 100 characters count characters, never cutting one).
// Whether the document is of today is decided from the same bytes (TodayDocument.h): in a
// document of today, and only in it, hexadecimal references decode and numeric references name
// Unicode characters (in the others they name Windows-1252 bytes).
//
// One document is read at a time; the builder owns one reader and shares its state.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "viewer/HTMLUn2/Attributes.h"
#include "viewer/HTMLUn2/HtmlSymbol.h"

namespace vellora {

class TCharsetConverter;

constexpr uint8_t EndOfInputChar = 26;
constexpr uint8_t LineEndChar = 13;
// Stands in for a rejected numeric character reference.
constexpr uint8_t ReplacementChar = 1;

constexpr size_t MaxTokenText = 150;
constexpr size_t MaxTextRun = 100;
// A character takes at most four bytes of UTF-8.
constexpr size_t MaxTextRunBytes = 4 * MaxTextRun;
// A STYLE element's text is kept up to this (as large as a sheet file may be).
constexpr size_t MaxStyleText = 32 << 20;

// The reader upper-cases a..z only.
constexpr uint8_t UpperCaseOf(uint8_t C) {
  return C >= 'a' && C <= 'z' ? C - ('a' - 'A') : C;
}

class THtmlReader {
 public:
  THtmlReader();
  ~THtmlReader();
  THtmlReader(const THtmlReader&) = delete;
  THtmlReader& operator=(const THtmlReader&) = delete;

  // Read from a file through a 2000-byte buffer. Failing to open or read raises EInOutError;
  // a name that is missing or no regular file (a FIFO, a device, a directory) raises it with
  // "Can't locate file: " and the file part of the name, without waiting on the file.
  void OpenFileSource(const std::string& FileName);
  // Read Length bytes of memory, which must outlive the reading; character 26 follows them.
  void OpenBufferSource(const char* Buffer, size_t Length);
  // Closes the file and frees the read buffer; the reader then yields only character 26.
  void CloseSource();

  // Advance to the next character, comments removed; sets CurrentChar and CurrentUpper.
  // Inline for the common byte that needs no look-ahead: not a control character, not "<".
  void AdvanceChar() {
    if (Next != Limit && PlainUpper[*Next] != 0) {
      CurrentUpper = PlainUpper[*Next];
      CurrentChar = *Next++;
    } else {
      AdvanceCharSlow();
    }
  }
  // Skip spaces and line ends (tabs have become spaces).
  void SkipBlanks() {
    while (CurrentChar == ' ' || CurrentChar == LineEndChar) AdvanceChar();
  }
  // Read the next token into Token, TokenText, HeadingLevel and, for the tags that collect
  // attributes, Attributes.
  void NextToken();
  // The same inside a TEXTAREA: no entities, and every tag but the end tag arrives as text.
  void NextTextAreaToken();

  uint8_t CurrentChar = EndOfInputChar;
  uint8_t CurrentUpper = EndOfInputChar;
  HtmlSymbol Token = HtmlSymbol::EndOfInput;
  std::string TokenText;    // at most MaxTokenText characters
  bool TokenAscii = false;  // a text run's bytes are all ASCII, as reading it found
  int HeadingLevel = 0;
  TAttributeList Attributes;
  bool InPreformatted = false;  // set by the builder inside PRE: no white-space collapsing
  // The ID of a tag read (on any tag), kept until the reader's user takes it and empties it;
  // so the reading of every token need not clear it.
  std::string TagId;
  // The source's character set when it was converted, as the file named it or detection found
  // it; empty for a source read as it is.
  std::string SourceCharset;
  bool TodayDocument = false;  // IsTodayDocument, decided as the source opens

  // What style sheets look at, read only while ReadsStyleTags is set (by the builder, in a
  // document of today): every tag's name in lower case and, for a start tag, its attributes
  // (names in lower case, values as read) and a STYLE element's text. Fresh is set by each tag
  // read; the reader's user clears it.
  struct TStyleTag {
    bool Fresh = false;
    bool End = false;
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::string Content;
  };
  bool ReadsStyleTags = false;
  TStyleTag StyleTag;

 private:
  static constexpr size_t FileBufferSize = 2000;
  // The upper case of each byte that the character step hands over as it is; 0 for the others
  // (control characters and "<").
  static constexpr std::array<uint8_t, 256> PlainUpper = [] {
    std::array<uint8_t, 256> T{};
    for (int C = ' '; C < 256; ++C) T[C] = C == '<' ? 0 : UpperCaseOf(static_cast<uint8_t>(C));
    return T;
  }();

  static constexpr size_t RawBufferSize = 4096;

  void StartSource();
  // Decides the character set from the first bytes and makes the converter into UTF-8.
  void ChooseCharset(const uint8_t* Head, size_t Length, size_t& MarkLength);
  uint8_t RawByte() { return Next != Limit || Refill() ? *Next++ : EndOfInputChar; }
  // The next raw byte, left unread.
  uint8_t PeekByte() { return Next != Limit || Refill() ? *Next : EndOfInputChar; }
  // Makes the read buffer non-empty; false at the end of the input.
  bool Refill();
  bool ReadRaw();
  void AdvanceCharSlow();
  void AdvanceCharBasic();
  uint8_t NormaliseControl(uint8_t C);
  void EndReached();
  void SkipComment();
  template <class TAccept>
  size_t CopyPlainBytes(char* Out, size_t Room, TAccept Accept);
  size_t ReadName(char (&Name)[MaxTokenText]);
  void ReadTag();
  void SkipHiddenContent(std::string_view UpperName);
  void ReadAttribute(bool Collect);
  void StartStyleTag(std::string_view UpperName, bool EndTag);
  void ClearAttributes();
  void AddAttribute(HtmlSymbol Kind, int32_t Number);
  int32_t ReadQuotedValue();
  int32_t ReadNumberValue();
  void ReadUnquotedValue();
  // Out of line, so that NextToken saves no registers for the other tokens.
  [[gnu::noinline]] void ReadEntity();
  void ReadNumericReference();
  void ReadTodayNumericReference();
  void ReadNamedReference();
  void AppendLiteral(std::string_view Opening, const char* Read, size_t N);
  void ReadTextRun();
  size_t CopyPlainText(char* Run, size_t Length, size_t Room);
  static bool IsTextAreaEnd(std::string_view S);

  const uint8_t* Next = nullptr;
  const uint8_t* Limit = nullptr;
  int FileHandle = -1;
  std::string FileName;
  std::unique_ptr<uint8_t[]> FileBuffer;
  // A converted source: the converter and the bytes still to convert, from the raw buffer (a
  // file) or from the memory given (a buffer source).
  std::unique_ptr<TCharsetConverter> Converter;
  std::unique_ptr<uint8_t[]> RawBuffer;
  const uint8_t* RawNext = nullptr;
  const uint8_t* RawLimit = nullptr;
  bool RawEnded = false;
  bool CommentOpen = false;
  // The open comment was met while text was being collected: that text is handed over first,
  // and the error comes with the next token.
  bool OpenCommentPending = false;
  // Appends a byte of the value being read while it is one of its first 255 characters.
  void AppendValueByte(uint8_t C);
  template <class TAccept>
  void CopyValueBytes(TAccept Accept);
  // The attribute value being read, no longer than an attribute's text may be.
  char Value[4 * MaxAttributeText];
  size_t ValueLength = 0;  // bytes
  size_t ValueChars = 0;
  bool TakingChar = false;  // the value takes the character whose bytes are being read
  std::string_view ValueText() const { return {Value, ValueLength}; }
  std::vector<std::unique_ptr<TAttribute>> SpareAttributes;
};

}  // namespace vellora
