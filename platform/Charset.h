#pragma once
// Which character set a document's bytes are in, decided from its first bytes before the reader
// sees any: a byte-order mark; else a META declaration in the first 1024 bytes (the http-equiv
// form or the short CHARSET= form); else, when the bytes are not plain ASCII, detection. The
// engine reads Windows-1252: a file in it, in ISO-8859-1 or in ASCII is read as it is, every other
// set is converted (TCharsetConverter).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vellora {

// How many of a document's first bytes the decision looks at.
constexpr size_t CharsetHeadSize = 64 * 1024;
// A META declaration counts only within this many bytes.
constexpr size_t DeclarationWindow = 1024;

struct TCharsetChoice {
  // The set to convert from, as iconv names it; empty when the bytes are read as they are.
  std::string Convert;
  // The set as the file gave it or detection found it; empty for an undeclared file read as it is.
  std::string Name;
  size_t MarkLength = 0;  // the byte-order mark, which is no part of the text
  // Declared (by a mark or META) or read as UTF-8: the entity rules of today's documents apply.
  bool Today = false;
};

TCharsetChoice DecideCharset(const uint8_t* Head, size_t Length);

// The set a META tag in the first 1024 bytes names, or empty.
std::string DeclaredCharset(std::string_view Head);

// Windows-1252, ISO-8859-1 and ASCII under any of their usual names: read as they are.
bool IsEngineCharset(std::string_view Name);

}  // namespace vellora
