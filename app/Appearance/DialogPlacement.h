#pragma once
// A dialog's control placed where its design puts it: top-left corner, and size when one is
// given.

namespace vellora {

template <typename TControl>
TControl* Place(TControl* Control, int Left, int Top, int Width = 0, int Height = 0) {
  Control->move(Left, Top);
  if (Width > 0) Control->resize(Width, Height);
  return Control;
}

}  // namespace vellora
