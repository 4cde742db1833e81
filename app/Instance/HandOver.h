#pragma once
// Handing a file to the copy that runs. Started with a file while another copy runs, the program
// gives the file's name to that copy, which shows it in its window, and ends; the designed second
// copy, with a window of its own, is what a start without a file (or with a running copy that
// takes no names) still gives. The name goes over a local socket in the user's runtime
// directory, beside the instance lock, as the absolute name, so that it means the same file to
// a copy started elsewhere.

#include <QLocalServer>
#include <functional>
#include <string>

namespace vellora {

// Kept by the first copy: every name handed over goes to OnFile, in the message loop.
class TFileReceiver {
 public:
  explicit TFileReceiver(std::function<void(const std::string&)> OnFile);

 private:
  QLocalServer Server;
  std::function<void(const std::string&)> OnFile;
};

// Gives Location (a file name, relative to the current directory, or a file:// URL) to the
// copy that runs; false when no copy takes it.
bool HandOverToRunningCopy(const std::string& Location);

}  // namespace vellora
