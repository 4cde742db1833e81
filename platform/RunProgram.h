#pragma once
// RunProgram: starts a helper program on one file, the way the old program-start call did, but
// without a shell. The program gets exactly one argument, byte for byte, whatever blanks,
// quotes or shell signs it holds; nothing is split, expanded or interpreted.
//
// Finding the program:
// - A name holding a separator ("/", "\" or ":") is a file name (DOS names allowed), found on
//   the host as files are (each component exactly, else without regard to case).
// - A plain name is looked for in each directory of PATH, in order (an empty entry is the
//   current directory), exactly, else without regard to case.
// - The old text editor NOTEPAD, named bare ("notepad" or "notepad.exe", any case, without a
//   directory), is, when no program of that name is found, the desktop's handler for files
//   (xdg-open on the PATH). A path to a missing notepad is not found, like any other.
//
// The program runs detached: it is not a child of this process, is never waited for, and
// inherits no descriptor beyond the standard three.

#include <string>

namespace vellora {

enum class TRunResult {
  Started,
  NotFound,     // no such program, or it names a directory
  SystemError,  // found but could not be started (not executable, not a program, no memory)
};

TRunResult RunProgram(const std::string& Program, const std::string& Argument);

// The host file the program name stands for, by the rules above; empty when there is none.
std::string FindProgram(const std::string& Program);

}  // namespace vellora
