#pragma once
// Files that are read whole and replaced whole: the settings, access and bookmark files.

#include <string>

namespace vellora {

// Reads the regular file HostPath into Data. A missing file gives true and no data; one that
// is there but cannot be read (or is no regular file) gives false.
bool ReadWholeFile(const std::string& HostPath, std::string& Data);

// Writes Data to a new file in the same directory, synced, then renames it over FileName
// (through a symbolic link to its target), so the old file stays whole whatever fails. The
// file keeps its permissions. A failure raises EInOutError("Unable to write to " + FileName)
// and leaves the old file and the directory as they were.
void ReplaceFile(const std::string& FileName, const std::string& Data);

}  // namespace vellora
