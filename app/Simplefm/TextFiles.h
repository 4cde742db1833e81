#pragma once
// The text-file work behind Save As and the plain-text export. Files are bytes, copied in the
// code page they were written in; a character 26 (Ctrl+Z) ends a text file, as it did on the
// old system.

#include <string>
#include <string_view>

namespace vellora {

// Reads the text file Name whole, up to its first Ctrl+Z. Raises EInOutError("Cannot open
// file " + Name) when it is no regular file or cannot be read (an empty name included).
std::string ReadTextFile(const std::string& Name);

// Copies the text file Source to Destination up to its first Ctrl+Z, line ends unchanged. The
// copy is written beside Destination and renamed over it only when complete, so a failure
// leaves an existing Destination whole. Copying a file onto itself (the same file under any
// name) leaves it as it is. Raises ReadTextFile's error for Source, and EInOutError("Unable
// to write to " + Destination) when the copy cannot be written.
void CopyTextFile(const std::string& Source, const std::string& Destination);

// Line without its markup: everything from a "<" up to and including the next ">", and every
// ">" outside a tag too. InTag says, in and out, whether the line starts (ends) inside a tag.
// Entity references stay as they are.
std::string StripTags(std::string_view Line, bool& InTag);

// The plain text of an HTML text: each of its lines stripped of markup and followed by CR LF,
// so the text has exactly the lines of the source, markup-only ones empty. A line ends at a
// line feed, a carriage return, or a carriage return followed by a line feed; a line break at
// the very end starts no further line. Lines are kept whole, however long.
std::string PlainText(std::string_view Html);

}  // namespace vellora
