#include "viewer/HTMLUn2/ClipBuffer.h"

#include <string_view>

#include "platform/Clipboard.h"
#include "platform/Unicode.h"
#include "platform/Win1252.h"

namespace vellora {

ClipBuffer::ClipBuffer() : Buffer(std::make_unique<char[]>(ByteCapacity)) {}

// At most four bytes a character: the character limit keeps the bytes within the buffer.
template <class TChar, class TDecode>
void ClipBuffer::Append(const TChar* P, int N, TDecode Decode) {
  // Written as a difference so that no count can overflow the sum.
  if (N >= Capacity - 1 - Chars) N = Capacity - Chars - 1;
  if (N <= 0 || !P) return;
  std::string Utf8;
  for (int I = 0; I < N;) {
    const char32_t C = Decode(P, N, I);
    if (C == static_cast<char32_t>(ImageMark) || C == static_cast<char32_t>(ControlMark)) continue;
    Utf8.clear();
    AppendUtf8(Utf8, C);
    for (char B : Utf8) Buffer[Length++] = B;
    ++Chars;
  }
}

void ClipBuffer::AddText(const char* P, int N) {
  Append(P, N, [](const char* T, int, int& I) {
    return Win1252ToUnicode(static_cast<uint8_t>(T[I++]));
  });
}

void ClipBuffer::AddText(const char16_t* P, int N) {
  Append(P, N, NextCodePoint);
}

void ClipBuffer::AddTextLine(const char* P, int N) {
  AddText(P, N);
  AddText("\r\n", 2);
}

void ClipBuffer::AddTextLine(const char16_t* P, int N) {
  AddText(P, N);
  AddText("\r\n", 2);
}

void ClipBuffer::JoinLine() {
  if (Length >= 2 && Buffer[Length - 2] == '\r' && Buffer[Length - 1] == '\n') {
    Length -= 2;
    Chars -= 2;
  }
}

void ClipBuffer::PutOnClipboard() {
  Buffer[Length] = '\0';
  Clipboard().SetText(std::string_view(Buffer.get(), static_cast<size_t>(Length)));
}

}  // namespace vellora
