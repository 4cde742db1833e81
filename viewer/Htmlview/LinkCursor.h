#pragma once
// The cursor shown over links: a 32 x 32 monochrome hand with the index finger raised, its hot
// spot at the finger tip (13, 9). Drawn from a pixel pattern here rather than shipped as a
// file, so the viewer control carries it wherever it goes.

#include <QCursor>

namespace vellora {

inline constexpr int LinkCursorSize = 32;
inline constexpr int LinkCursorHotX = 13;
inline constexpr int LinkCursorHotY = 9;

// Made once, on first use (a cursor needs the GUI application), and kept for the program's life.
const QCursor& LinkCursor();

}  // namespace vellora
