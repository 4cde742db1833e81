#pragma once
// The windows of form controls, as the document engine sees them: a control window of a kind
// (edit box, push button, check box, radio button, list box, drop-down list, text area) made
// on a surface, with its size, place, font and the state the user changes. The viewer's
// surface makes real widgets on its paint panel (platform/qt/QtControlWindows); without one,
// the headless surface keeps the same state in memory, for tests and the inspector.
//
// Text is Windows-1252, as all document text. Places are document coordinates of the painted
// surface; sizes are whole windows, frames and scroll bars included, unless said otherwise.
// A window answers only for what its kind has: a list's items mean nothing to an edit box,
// which keeps the base's empty answers.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vellora {

class TFont;

enum class TControlKind : uint8_t {
  Edit,
  Password,  // an edit box showing each character as an asterisk
  Button,
  CheckBox,
  RadioButton,  // in a borderless panel of its own, so no other radio button excludes it
  ListBox,
  MultiListBox,  // multiple and extended (range) selection
  ComboBox,      // a drop-down list: its edit part cannot be typed in
  TextArea,      // multi-line, with both scroll bars
};

class TControlWindow {
 public:
  virtual ~TControlWindow() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetSize(int Width, int Height) = 0;
  // Sizes the area inside the frame and scroll bars; the window is that much larger.
  virtual void SetClientSize(int Width, int Height) = 0;
  virtual void SetClientWidth(int Width) = 0;
  virtual void Move(int Left, int Top) = 0;
  virtual void SetVisible(bool Visible) = 0;
  virtual bool Visible() const = 0;
  // Face and size; later measuring of the window's text uses it.
  virtual void SetFont(const TFont& Font) = 0;

  // An edit box's text, a button's caption.
  virtual std::string Text() const { return {}; }
  virtual void SetText(const std::string&) {}
  // 0: no limit.
  virtual void SetMaxLength(int) {}

  // Check boxes and radio buttons.
  virtual bool Checked() const { return false; }
  virtual void SetChecked(bool) {}

  // List boxes and drop-down lists. Setting the items leaves none selected and none current;
  // the current item is -1 when there is none.
  virtual void SetItems(const std::vector<std::string>&) {}
  virtual int ItemCount() const { return 0; }
  virtual bool ItemSelected(int) const { return false; }
  virtual void SetItemSelected(int, bool) {}
  virtual int CurrentItem() const { return -1; }
  virtual void SetCurrentItem(int) {}
  virtual void ScrollToTop() {}

  // A text area's lines; setting them puts the caret at the start.
  virtual std::vector<std::string> Lines() const { return {}; }
  virtual void SetLines(const std::vector<std::string>&) {}

  // A button pushed, a check box or radio button clicked by the user.
  std::function<void()> OnClick;
  // A key pressed in the window, by its old virtual-key code (13 is Enter).
  std::function<void(int Key)> OnKeyDown;
};

// Where control windows are made: the document's drawing surface.
class TControlSurface {
 public:
  virtual ~TControlSurface() = default;
  // A new window of Kind, hidden, out of sight above the document.
  virtual std::unique_ptr<TControlWindow> CreateWindow(TControlKind Kind) = 0;
  // The font windows keep unless given another (buttons), and the system font of a screen
  // device context.
  virtual const TFont& DefaultFont() const = 0;
  virtual const TFont& SystemFont() const = 0;
};

// Windows kept in memory, for documents shown on no screen.
TControlSurface& HeadlessControls();

}  // namespace vellora
