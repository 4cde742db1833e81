#pragma once
// ClipBuffer: collects the plain text of a selection while the sections append their selected
// parts, then puts it on the clipboard. One buffer serves one copy operation.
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

  // Appends N characters of P, leaving out ImageMark and ControlMark.
  void AddText(const char* P, int N);
  // AddText, then a carriage return and line feed.
  void AddTextLine(const char* P, int N);
  // Takes back the line end the text ends with, if it does, so that the next text goes on in
  // the same line.
  void JoinLine();
  // Ends the text with a zero and replaces the clipboard's contents with it.
  void PutOnClipboard();

  std::unique_ptr<char[]> Buffer;  // Capacity bytes
  int Length = 0;                  // characters collected so far
};

}  // namespace vellora
