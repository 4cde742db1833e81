#pragma once
// The two codes that stand in a section's text for an object taking one position. They never
// occur as document text, so copying text leaves them out.

namespace vellora {

constexpr char ControlMark = 2;  // a form control
constexpr char ImageMark = 4;    // an inline or floating image

}  // namespace vellora
