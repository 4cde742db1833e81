/*
 * Filters text into a fixed array through AddText, which alone moves Length forward and keeps it
 * at most Capacity - 1, the place where PutOnClipboard writes its zero.
 */
#include "viewer/HTMLUn2/ClipBuffer.h"

#include <string_view>

#include "platform/Clipboard.h"

namespace vellora {

ClipBuffer::ClipBuffer() : Buffer(std::make_unique<char[]>(Capacity)) {}

void ClipBuffer::AddText(const char* P, int N) {
  // Written as a difference so that no count can overflow the sum.
  if (N >= Capacity - 1 - Length) N = Capacity - Length - 1;
  // A full buffer ends here too: at Length 32499 the clamp makes N 0.
  if (N <= 0 || !P) return;
  for (int I = 0; I < N; ++I) {
    const char C = P[I];
    if (C != ImageMark && C != ControlMark) Buffer[Length++] = C;
  }
}

void ClipBuffer::AddTextLine(const char* P, int N) {
  AddText(P, N);
  AddText("\r\n", 2);
}

void ClipBuffer::JoinLine() {
  if (Length >= 2 && Buffer[Length - 2] == '\r' && Buffer[Length - 1] == '\n') Length -= 2;
}

void ClipBuffer::PutOnClipboard() {
  Buffer[Length] = '\0';
  Clipboard().SetText(std::string_view(Buffer.get(), static_cast<size_t>(Length)));
}

}  // namespace vellora
