#pragma once
// TFont: a font description (face, size in points, colour, styles, pitch) that notifies a
// change. Canvases turn it into a real font when it is selected; the document engine derives
// its own font class from it.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Color.h"

namespace vellora {

enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint8_t;  // a set of TFontStyle bits

enum class TFontPitch : uint8_t { Default, Fixed, Variable };

class TFont {
 public:
  TFont() : FStamp(NextStamp()) {}
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;
  virtual ~TFont() = default;

  const std::string& Name() const { return FName; }
  int Size() const { return FSize; }
  TColor Color() const { return FColor; }
  TFontStyles Style() const { return FStyle; }
  TFontPitch Pitch() const { return FPitch; }
  // Changes whenever the description changes and is never shared by two fonts, so a canvas can
  // remember what it made of a font without comparing faces and sizes.
  uint64_t Stamp() const { return FStamp; }

  // Each setter fires OnChange when the value really changes.
  void SetName(const std::string& Name);
  void SetSize(int Points);
  void SetColor(TColor Color);
  void SetStyle(TFontStyles Style);
  void SetPitch(TFontPitch Pitch);

  // Copies face, size, colour, style and pitch, firing OnChange once if anything changed.
  virtual void Assign(const TFont& Source);

  std::function<void()> OnChange;

 protected:
  void Changed() {
    FStamp = NextStamp();
    if (OnChange) OnChange();
  }

 private:
  std::string FName = "Times New Roman";
  int FSize = 12;
  TColor FColor = 0;
  TFontStyles FStyle = 0;
  TFontPitch FPitch = TFontPitch::Default;
  uint64_t FStamp;

  // Fonts are made and changed on every building thread (the window's, the indexer's workers).
  static uint64_t NextStamp() {
    static std::atomic<uint64_t> Last = 0;
    return Last.fetch_add(1, std::memory_order_relaxed) + 1;
  }
};

}  // namespace vellora
