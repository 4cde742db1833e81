#pragma once
// Converts a document's bytes from its character set into the engine's UTF-8 as they are
// read, a buffer at a time (no copy of the whole file). A byte sequence that is invalid in the
// set becomes U+FFFD, one for each invalid sequence, and reading goes on. Windows-1252 (and
// the sets read as it) has its own table; UTF-8 is checked and copied; every other set goes
// through glibc's iconv.

#include <iconv.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vellora {

class TCharsetConverter {
 public:
  // Null when iconv knows no set of that name.
  static std::unique_ptr<TCharsetConverter> Open(const std::string& From);
  // For the engine's own sets: Windows-1252, ISO-8859-1, ASCII.
  static std::unique_ptr<TCharsetConverter> OpenWin1252();
  // Bytes in From converted whole into UTF-8; the bytes as they are when iconv knows no From.
  static std::string ToUtf8(std::string_view Bytes, const std::string& From);
  ~TCharsetConverter();
  TCharsetConverter(const TCharsetConverter&) = delete;
  TCharsetConverter& operator=(const TCharsetConverter&) = delete;

  // Converts what it can of In..InEnd into Out, at most Room bytes (Room >= 8), advancing In
  // past what it used; returns the bytes written. A character cut off at InEnd is left unread
  // for the next call, unless Last says that no input follows: then it becomes U+FFFD.
  size_t Convert(const uint8_t*& In, const uint8_t* InEnd, uint8_t* Out, size_t Room, bool Last);
  // Whether ASCII bytes are the same characters in the set wherever they stand (Windows-1252,
  // UTF-8), so that a run of them needs no converting.
  bool KeepsAscii() const { return Kind != TKind::Iconv; }

 private:
  enum class TKind { Win1252, Utf8, Iconv };
  TCharsetConverter(iconv_t Descriptor, TKind Kind, size_t UnitSize);
  size_t ConvertWin1252(const uint8_t*& In, const uint8_t* InEnd, uint8_t* Out, uint8_t* OutEnd);
  size_t ConvertUtf8(const uint8_t*& In, const uint8_t* InEnd, uint8_t* Out, uint8_t* OutEnd,
                     bool Last);
  size_t ConvertIconv(const uint8_t*& In, const uint8_t* InEnd, uint8_t* Out, uint8_t* OutEnd,
                      bool Last);

  iconv_t Descriptor;  // for Iconv only
  TKind Kind;
  size_t UnitSize;  // one character unit: 2 in UTF-16, 4 in UTF-32, else 1
};

}  // namespace vellora
