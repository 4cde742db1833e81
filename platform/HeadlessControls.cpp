// Control windows that live in memory only: each keeps its size, place and state as a real one
// would, so a document's forms reset and submit without a screen. A list box or text area has
// a frame of 2 pixels on each side, a text area scroll bars of 16; a drop-down list is as high
// as its font's characters and 8 more, as the old drop-down lists were.

#include <algorithm>

#include "platform/ControlWindow.h"
#include "platform/Font.h"
#include "platform/MulDiv.h"

namespace vellora {
namespace {

constexpr int FrameWidth = 2;
constexpr int ScrollBarWidth = 16;

class THeadlessWindow : public TControlWindow {
 public:
  explicit THeadlessWindow(TControlKind AKind) : Kind(AKind) {}

  int Width() const override { return W; }
  int Height() const override { return H; }
  void SetSize(int AWidth, int AHeight) override {
    W = AWidth;
    H = AHeight;
  }
  void SetClientSize(int AWidth, int AHeight) override {
    SetClientWidth(AWidth);
    H = AHeight + (Framed() ? 2 * FrameWidth : 0) +
        (Kind == TControlKind::TextArea ? ScrollBarWidth : 0);
  }
  void SetClientWidth(int AWidth) override {
    W = AWidth + (Framed() ? 2 * FrameWidth : 0) +
        (Kind == TControlKind::TextArea ? ScrollBarWidth : 0);
  }
  void Move(int, int) override {}
  void SetVisible(bool Value) override { Shown = Value; }
  bool Visible() const override { return Shown; }
  void SetFont(const TFont& Font) override {
    if (Kind == TControlKind::ComboBox) H = MulDiv(Font.Size(), 4, 3) + 8;
  }

  std::string Text() const override { return FText; }
  void SetText(const std::string& Value) override {
    FText = MaxLength > 0 ? Value.substr(0, static_cast<size_t>(MaxLength)) : Value;
  }
  void SetMaxLength(int Value) override { MaxLength = std::max(Value, 0); }

  bool Checked() const override { return FChecked; }
  void SetChecked(bool Value) override { FChecked = Value; }

  void SetItems(const std::vector<std::string>& Items) override {
    Selected.assign(Items.size(), false);
    Current = -1;
  }
  int ItemCount() const override { return static_cast<int>(Selected.size()); }
  bool ItemSelected(int I) const override {
    return Kind == TControlKind::MultiListBox ? InRange(I) && Selected[static_cast<size_t>(I)]
                                              : InRange(I) && I == Current;
  }
  void SetItemSelected(int I, bool Value) override {
    if (InRange(I)) Selected[static_cast<size_t>(I)] = Value;
  }
  int CurrentItem() const override { return Current; }
  void SetCurrentItem(int I) override { Current = InRange(I) ? I : -1; }

  std::vector<std::string> Lines() const override { return FLines; }
  void SetLines(const std::vector<std::string>& Value) override { FLines = Value; }

 private:
  bool Framed() const {
    return Kind == TControlKind::ListBox || Kind == TControlKind::MultiListBox ||
           Kind == TControlKind::TextArea;
  }
  bool InRange(int I) const { return I >= 0 && I < ItemCount(); }

  TControlKind Kind;
  int W = 0;
  int H = 0;
  bool Shown = false;
  std::string FText;
  int MaxLength = 0;
  bool FChecked = false;
  std::vector<bool> Selected;
  int Current = -1;
  std::vector<std::string> FLines;
};

class THeadlessSurface : public TControlSurface {
 public:
  THeadlessSurface() {
    Default.SetName("MS Sans Serif");
    Default.SetSize(8);
    System.SetName("System");
    System.SetSize(10);
  }
  std::unique_ptr<TControlWindow> CreateWindow(TControlKind Kind) override {
    return std::make_unique<THeadlessWindow>(Kind);
  }
  const TFont& DefaultFont() const override { return Default; }
  const TFont& SystemFont() const override { return System; }

 private:
  TFont Default;
  TFont System;
};

}  // namespace

TControlSurface& HeadlessControls() {
  static THeadlessSurface Surface;
  return Surface;
}

}  // namespace vellora
