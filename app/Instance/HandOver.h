#pragma once
// Handing a file to the copy that runs. Started with a file while another copy runs, the program
// gives the file's name to that copy, which shows it in its window, and ends; the designed second
// copy, with a window of its own, is what a start without a file (or with a running copy that
// takes no names) still gives. The name goes over a local socket in the user's runtime
// directory, beside the instance lock, as the absolute name, so that it means the same file to
// a copy started elsewhere. The socket is the system's own, watched by the message loop: the
// program needs no network library to start.

#include <functional>
#include <map>
#include <memory>
#include <string>

class QSocketNotifier;

namespace vellora {

// Kept by the first copy: every name handed over goes to OnFile, in the message loop.
class TFileReceiver {
 public:
  explicit TFileReceiver(std::function<void(const std::string&)> OnFile);
  ~TFileReceiver();
  TFileReceiver(const TFileReceiver&) = delete;
  TFileReceiver& operator=(const TFileReceiver&) = delete;

 private:
  void Accept();
  void Read(int Peer);
  void Drop(int Peer);

  std::function<void(const std::string&)> OnFile;
  int Listener = -1;
  std::unique_ptr<QSocketNotifier> Listening;
  // What each sender has written so far, with the notifier that reads the rest.
  struct TPeer {
    std::string Name;
    std::unique_ptr<QSocketNotifier> Readable;
  };
  std::map<int, TPeer> Peers;
};

// Gives Location (a file name, relative to the current directory, or a file:// URL) to the
// copy that runs; false when no copy takes it.
bool HandOverToRunningCopy(const std::string& Location);

}  // namespace vellora
