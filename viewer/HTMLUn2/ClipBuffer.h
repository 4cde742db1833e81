#pragma once
// ClipBuffer: collects the plain text of a selection while the sections append their selected
// parts, then puts it on the clipboard in UTF-8. One buffer serves one copy operation.
//
// The buffer holds at most Capacity - 1 characters, so the terminating zero always fits. Text
// beyond that is dropped without notice. The limit is applied to a chunk's count before its
// object marks are skipped, so a chunk holding marks may stop a few characters short of it.

#include <memory>

#include "viewer/HTMLUn2/Marks.h"

namespace vellora {

class ClipBuffer {
 public:
  static constexpr int Capacity = 32500;

  ClipBuffer();
  ClipBuffer(const ClipBuffer&) = delete;
  ClipBuffer& operator=(const ClipBuffer&) = delete;

  // Appends N characters of P (Windows-1252 bytes or UTF-16 units), leaving out ImageMark and
  // ControlMark.
  void AddText(const char* P, int N);
  void AddText(const char16_t* P, int N);
  // AddText, then a carriage return and line feed.
  void AddTextLine(const char* P, int N);
  void AddTextLine(const char16_t* P, int N);
  // Takes back the line end the text ends with, if it does, so that the next text goes on in
  // the same line.
  void JoinLine();
  // Ends the text with a zero and replaces the clipboard's contents with it.
  void PutOnClipboard();

  std::unique_ptr<char[]> Buffer;  // ByteCapacity bytes of UTF-8
  int Length = 0;                  // bytes collected so far
  int Chars = 0;                   // characters collected so far

 private:
  static constexpr int ByteCapacity = 4 * Capacity;
  template <class TChar, class TDecode>
  void Append(const TChar* P, int N, TDecode Decode);
};

}  // namespace vellora
