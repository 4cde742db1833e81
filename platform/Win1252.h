#pragma once
// Windows-1252, the code page of old documents and of the text sections that need no more. The five
// bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control
// characters of the same number, so every byte survives a round trip.

#include <cstdint>
#include <string>
#include <string_view>

namespace vellora {

// The Unicode code point of a byte.
char32_t Win1252ToUnicode(uint8_t Byte);
// The byte of a code point, or -1 when the code page has none.
int UnicodeToWin1252(char32_t CodePoint);

std::string Win1252ToUtf8(std::string_view Text);

// A text file's bytes as UTF-8: as they are when they are UTF-8, else read as the Windows-1252
// that files of the design's time hold.
std::string TextFileToUtf8(std::string Bytes);

// The upper-case letter of a byte: a-z and the accented letters of the code page.
uint8_t Win1252UpperCase(uint8_t Byte);

}  // namespace vellora
