#pragma once
// What the document builder is in the middle of, as text sections read it when they make font
// marks. One document is built at a time in each thread; the builder resets this at the start
// of each.

#include <array>
#include <cstdint>

#include "platform/Font.h"

namespace vellora {

class TCanvas;
class TFontPool;
class TMeasuredFont;

// A pooled font that a section took for text in a builder's font, and everything else it
// depended on. A font's stamp changes with its description, so an equal key finds the pooled
// font again without making and comparing the description: the builder switches between the
// same few fonts thousands of times.
struct TStyledFont {
  struct TKey {
    uint64_t Stamp = 0;  // of the builder's font; never 0
    uint64_t PoolSerial = 0;
    const TCanvas* Screen = nullptr;
    int RelSize = 0;
    int BaseSize = 0;  // the document's, in a subscript or superscript; else 0
    TFontStyles Style = 0;
    uint8_t Script = 0;
    bool Fixed = false;
    bool operator==(const TKey&) const = default;
  };
  TKey Key;
  const TMeasuredFont* Font = nullptr;
};

struct TBuilderState {
  TFontStyles CurrentStyle = 0;   // bold, italic and underline added to every new font
  uint8_t CurrentScript = 0;      // 0 normal, 1 subscript, 2 superscript
  TFontPool* FontPool = nullptr;  // the document's, for the sections made while it is built
  std::array<TStyledFont, 4> StyledFonts{};  // the last ones taken
  uint8_t NextStyledFont = 0;                // the oldest of them, replaced next
};

TBuilderState& BuilderState();

}  // namespace vellora
