#pragma once
// What the document builder is in the middle of, as text sections read it when they make font
// marks. One document is built at a time in each thread; the builder resets this at the start
// of each.

#include <cstdint>

#include "platform/Font.h"

namespace vellora {

class TFontPool;

struct TBuilderState {
  TFontStyles CurrentStyle = 0;   // bold, italic, underline, strike-out added to every new font
  uint8_t CurrentScript = 0;      // 0 normal, 1 subscript, 2 superscript
  bool CurrentNoWrap = false;     // new text may not wrap at its spaces
  TFontPool* FontPool = nullptr;  // the document's, for the sections made while it is built
};

TBuilderState& BuilderState();

}  // namespace vellora
