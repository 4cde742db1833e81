#pragma once
// TControlBox: what text layout and painting need of a form control that takes one position in
// a section's text: the size of its window, where its bottom sits, and moving, showing and
// hiding that window; for the print copy of a document, a copy that draws on paper what the
// window shows. The form-control objects derive from it; their forms own them.
// TFormControlList is a section's list of its controls in text order; it owns none of them.

#include <algorithm>
#include <memory>
#include <vector>

namespace vellora {

class TCanvas;

class TControlBox {
 public:
  virtual ~TControlBox() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Places the window's top-left corner, in document coordinates of the painted surface.
  virtual void MoveWindow(int Left, int Top) = 0;
  virtual void ShowWindow() = 0;
  virtual void HideWindow() = 0;
  // The control as it shows now, of the same size, for a print copy: it has no window and
  // draws itself instead.
  virtual std::unique_ptr<TControlBox> PrintCopy() const = 0;
  // Draws the control with its top-left corner at (Left, Top) of Canvas. A control with a
  // window draws nothing: its window shows itself.
  virtual void Draw(TCanvas&, int /*Left*/, int /*Top*/) const {}

  int TextPos = 0;  // position of its ControlMark in the section's text
  // The window's bottom sits on the baseline (check boxes, radio buttons), else on the bottom
  // of the line's text.
  bool OnBaseline = false;
  // A hidden input has no window and takes no position in the text.
  bool HiddenInput = false;
};

class TFormControlList {
 public:
  void Add(TControlBox* Control) { Items.push_back(Control); }
  int Count() const { return static_cast<int>(Items.size()); }
  TControlBox* operator[](int Index) const { return Items[static_cast<size_t>(Index)]; }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  // The first control at position P, or nullptr.
  TControlBox* FindFormControl(int P) const {
    auto It = FirstFrom(P);
    return It != Items.end() && (*It)->TextPos == P ? *It : nullptr;
  }
  // Characters from P to the first control at or after it; 9999 when there is none.
  int DistanceToNext(int P) const {
    auto It = FirstFrom(P);
    return It != Items.end() ? (*It)->TextPos - P : 9999;
  }
  // Calls Each for every control with From <= TextPos < To, in order.
  template <class F>
  void ForEachIn(int From, int To, F&& Each) const {
    for (auto It = FirstFrom(From); It != Items.end() && (*It)->TextPos < To; ++It) Each(**It);
  }

 private:
  std::vector<TControlBox*>::const_iterator FirstFrom(int P) const {
    return std::lower_bound(Items.begin(), Items.end(), P,
                            [](const TControlBox* C, int Value) { return C->TextPos < Value; });
  }

  std::vector<TControlBox*> Items;
};

}  // namespace vellora
