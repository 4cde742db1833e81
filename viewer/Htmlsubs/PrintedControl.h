#pragma once
// TPrintedControl: a form control in the print copy of a document. Paper has no windows: it
// draws what the control's window showed when the copy was made, at the window's size, in
// the window's font: an edit box's text (asterisks for a password), a button's caption, a
// check box's tick and a radio button's dot, a list's items from its top with the selected
// ones marked, a drop-down list's current item beside its arrow, a text area's lines from its
// top between its scroll bars.

#include <memory>
#include <string>
#include <vector>

#include "platform/ControlWindow.h"
#include "platform/Font.h"
#include "viewer/Htmlsubs/ControlBox.h"

namespace vellora {

// What a control's window shows.
struct TControlLook {
  TControlLook() = default;
  TControlLook(const TControlLook& Source);
  TControlLook& operator=(const TControlLook&) = delete;

  TControlKind Kind = TControlKind::Edit;
  TFont Font;
  int Width = 0;
  int Height = 0;
  // The text of an edit box, a button or a drop-down list (one row), a list's items or a text
  // area's lines.
  std::vector<std::string> Rows;
  std::vector<bool> Selected;  // a list's selected items
  bool Checked = false;
};

class TPrintedControl : public TControlBox {
 public:
  // Sits on the baseline as Shown does.
  TPrintedControl(const TControlBox& Shown, const TControlLook& ALook);

  int Width() const override { return Look.Width; }
  int Height() const override { return Look.Height; }
  void MoveWindow(int, int) override {}
  void ShowWindow() override {}
  void HideWindow() override {}
  std::unique_ptr<TControlBox> PrintCopy() const override;
  void Draw(TCanvas& Canvas, int Left, int Top) const override;

  const TControlLook Look;
};

}  // namespace vellora
