#pragma once
// The program's commands that need no display: printing a file into a PDF, painting it into
// a PNG as the viewer shows it, indexing and searching the collection, and the list of
// options.

namespace vellora {

// Whether the arguments ask for one of these commands (or for the list of options).
bool HeadlessRequested(int argc, char** argv);
// Runs it without showing a window, on Qt's offscreen platform unless another is named: 0 on
// success, 2 with the error on standard error otherwise.
int RunHeadless(int argc, char** argv);

}  // namespace vellora
