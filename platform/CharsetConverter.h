#pragma once
// Converts a document's bytes from its character set into the engine's Windows-1252 as they are
// read, a buffer at a time (no copy of the whole file). Characters the code page lacks are
// transliterated where iconv can ("→" becomes "->") and are "?" otherwise; a byte sequence that
// is invalid in the set becomes "?" too and reading goes on. Transliteration follows the "C"
// locale whatever the program's locale, so a document reads the same everywhere.
//
// The output is read as markup again, so a "<", ">" or "&" that only transliteration made (as in
// "->" for "→") would start a tag or an entity: such a character becomes its nearest text
// character instead ("‹", "›", "+"). The stateful sets (ISO-2022-*, UTF-7, HZ), where the markup
// bytes also occur inside characters, are converted whole, without that care.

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
  ~TCharsetConverter();
  TCharsetConverter(const TCharsetConverter&) = delete;
  TCharsetConverter& operator=(const TCharsetConverter&) = delete;

  // Converts what it can of In..InEnd into Out, at most Room bytes (Room >= 8), advancing In
  // past what it used; returns the bytes written. A character cut off at InEnd is left unread
  // for the next call, unless Last says that no input follows: then it becomes "?".
  size_t Convert(const uint8_t*& In, const uint8_t* InEnd, uint8_t* Out, size_t Room, bool Last);

 private:
  enum class TKind { Utf8, Split, Whole };
  TCharsetConverter(iconv_t Descriptor, TKind Kind, size_t UnitSize, bool BigEndian);
  size_t ConvertUtf8(const uint8_t*& In, const uint8_t* InEnd, uint8_t* Out, uint8_t* OutEnd,
                     bool Last);
  size_t ConvertSplit(const uint8_t*& In, const uint8_t* InEnd, uint8_t* Out, uint8_t* OutEnd,
                      bool Last);
  // The markup character (<, > or &) that the unit at P is, or 0.
  uint8_t MarkupUnit(const uint8_t* P) const;
  void ConvertRun(const uint8_t*& In, const uint8_t* InEnd, uint8_t*& Out, uint8_t* OutEnd,
                  bool Last, bool Markless);

  iconv_t Descriptor;
  // Utf8 keeps ASCII and the Latin-1 letters as iconv would give them, without calling it, and
  // hands it the other characters; Split converts the text between the markup characters, which
  // it copies; Whole gives everything to iconv.
  TKind Kind;
  size_t UnitSize;  // one character unit: 2 in UTF-16, 4 in UTF-32, else 1
  bool BigEndian;   // of the units of UTF-16 and UTF-32
};

}  // namespace vellora
