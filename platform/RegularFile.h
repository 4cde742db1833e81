#pragma once
// Opening a file that is read whole - a document, the settings, a picture, the bookmarks. Only
// a regular file counts as one: a name may also stand for a FIFO, whose open waits for a
// writer that may never come, for a device such as /dev/zero, which never ends, or for a
// directory, and each of those is taken as no file at all. The open does not block, and the
// check is made on the opened descriptor itself, so nothing can take the file's place between
// the check and the reading.

#include <string>

namespace vellora {

enum class TOpenResult {
  Opened,
  Missing,     // nothing of that name (or a component on the way is no directory)
  NotRegular,  // there, but a FIFO, device, socket or directory
  Failed,      // there, but the open failed otherwise (Error tells why)
};

struct TOpenedFile {
  TOpenResult Result = TOpenResult::Failed;
  // Opened: a blocking, close-on-exec descriptor for reading, which the caller closes.
  // Otherwise -1.
  int Descriptor = -1;
  int Error = 0;  // errno of the failed open
};

TOpenedFile OpenRegularFile(const std::string& HostPath);

// Whether HostPath (following symbolic links) is a regular file now, for a check before the
// open; never blocks and opens nothing.
bool IsRegularFile(const std::string& HostPath);

}  // namespace vellora
