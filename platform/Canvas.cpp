#include "platform/Canvas.h"

#include <string>

#include "platform/Unicode.h"
#include "platform/Win1252.h"

namespace vellora {
namespace {

// Extents grow with the count, so the answer is found by halving. The count only grows to a
// prefix that was measured to fit, so its extent is the last one that did.
template <class TChar>
int FitByHalving(TCanvas& Canvas, const TChar* Text, int Count, int Room, int& Extent) {
  int Lo = 0, Hi = Count - 1;
  Extent = 0;
  while (Lo <= Hi) {
    const int Mid = (Lo + Hi) / 2;
    const int Width = Canvas.TextExtent(Text, Mid + 1);
    if (Width > Room) {
      Hi = Mid - 1;
    } else {
      Lo = Mid + 1;
      Extent = Width;
    }
  }
  return Lo;
}

// Text in the form the canvas takes it: Windows-1252 bytes (Narrow) or UTF-16 (Wide).
struct TCanvasText {
  explicit TCanvasText(std::string_view Utf8) {
    for (size_t I = 0; I < Utf8.size();) {
      const char32_t C = NextUtf8(Utf8, I);
      const int Byte = C == ReplacementCharacter ? -1 : UnicodeToWin1252(C);
      if (Byte < 0) {
        Narrow.clear();
        Wide = Utf8ToUtf16(Utf8);
        IsWide = true;
        return;
      }
      Narrow += static_cast<char>(Byte);
    }
  }
  int Count() const { return static_cast<int>(IsWide ? Wide.size() : Narrow.size()); }

  std::string Narrow;
  std::u16string Wide;
  bool IsWide = false;
};

}  // namespace

int TCanvas::TextExtentUtf8(std::string_view Text) {
  const TCanvasText T(Text);
  return T.IsWide ? TextExtent(T.Wide.data(), T.Count()) : TextExtent(T.Narrow.data(), T.Count());
}

void TCanvas::TextOutUtf8(int X, int Y, std::string_view Text) {
  const TCanvasText T(Text);
  if (T.IsWide)
    TextOut(X, Y, T.Wide.data(), T.Count());
  else
    TextOut(X, Y, T.Narrow.data(), T.Count());
}

void TCanvas::TextOutClippedUtf8(int X, int Y, const TRect& Clip, std::string_view Text) {
  const TCanvasText T(Text);
  if (T.IsWide)
    TextOutClipped(X, Y, Clip, T.Wide.data(), T.Count());
  else
    TextOutClipped(X, Y, Clip, T.Narrow.data(), T.Count());
}

int TCanvas::FitCount(const char* Text, int Count, int Room, int& Extent) {
  return FitByHalving(*this, Text, Count, Room, Extent);
}

int TCanvas::FitCount(const char16_t* Text, int Count, int Room, int& Extent) {
  return FitByHalving(*this, Text, Count, Room, Extent);
}

}  // namespace vellora
