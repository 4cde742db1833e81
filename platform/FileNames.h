#pragma once
// File names as the system speaks them (DOS style: "\", drive letters, ".HTM") on a POSIX host.
// The name functions work on the text alone and take "/", "\" and ":" alike as separators;
// ResolveFileName finds on the host what a name stands for. Names are bytes: case is compared
// for the ASCII letters only, since host names are not in the document's code page.
//   ExtractFilePath("C:\DOCS\A.HTM") -> "C:\DOCS\"    ExtractFileName("C:A.HTM") -> "A.HTM"
//   ExtractFileExt("dir.x\readme") -> ""               ExpandFileName("C:\a\..\B.htm") -> "/B.htm"

#include <string>
#include <string_view>

namespace vellora {

bool IsPathSeparator(char C);

// Up to and including the last separator; empty when there is none.
std::string ExtractFilePath(std::string_view Name);
// After the last separator.
std::string ExtractFileName(std::string_view Name);
// The file part from its last "." on, the dot included; empty when the file part has none.
std::string ExtractFileExt(std::string_view Name);

// The absolute host form of Name, from its text alone: separators become "/", a drive prefix
// ("C:") stands for the root, a relative name is taken from the current directory, "." and ".."
// components and repeated separators go. A trailing separator stays; case is kept.
std::string ExpandFileName(std::string_view Name);

// The existing host path Name stands for: ExpandFileName, then each component matched on the
// host exactly, else without regard to case (the old file system ignored it); a last component
// ending in ".htm" that exists in no case may be found as ".html". Empty when nothing is found.
// This is the name CurrentFileName holds and "the same file" compares.
std::string ResolveFileName(std::string_view Name);

// Whether Name resolves to a regular file: not a directory, nor a FIFO or device, which could
// not be read as a file (see RegularFile.h). Opens nothing.
bool FileExists(std::string_view Name);

}  // namespace vellora
