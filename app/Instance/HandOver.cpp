#include "app/Instance/HandOver.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

#include "app/Files/FileUrl.h"

namespace vellora {
namespace {

constexpr int WaitMilliseconds = 2000;
// A file name is far shorter; a sender that writes more is not one of ours.
constexpr std::size_t LongestName = 64 * 1024;

// The socket's address; false when the runtime directory's name leaves no room for it.
bool SocketAddress(sockaddr_un& Address) {
  const QByteArray Name = QFile::encodeName(
      QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/vellora.socket");
  Address = {};
  Address.sun_family = AF_UNIX;
  if (static_cast<std::size_t>(Name.size()) >= sizeof Address.sun_path) return false;
  std::memcpy(Address.sun_path, Name.constData(), static_cast<std::size_t>(Name.size()));
  return true;
}

// A connection of the hand-over: the receiver's never wait, the sender's wait so long at most.
int LocalSocket(bool Waiting) {
  const int Socket =
      ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (Waiting ? 0 : SOCK_NONBLOCK), 0);
  const timeval Limit{WaitMilliseconds / 1000, 0};
  if (Socket >= 0 && Waiting) ::setsockopt(Socket, SOL_SOCKET, SO_SNDTIMEO, &Limit, sizeof Limit);
  return Socket;
}

// Closes the sender's socket however the hand-over ends.
struct TClosing {
  int Socket;
  ~TClosing() {
    if (Socket >= 0) ::close(Socket);
  }
};

}  // namespace

TFileReceiver::TFileReceiver(std::function<void(const std::string&)> AOnFile)
    : OnFile(std::move(AOnFile)) {
  sockaddr_un Address;
  if (!SocketAddress(Address)) return;
  Listener = LocalSocket(false);
  if (Listener < 0) return;
  // Only the copy holding the instance lock listens, so a socket left there is a dead copy's.
  ::unlink(Address.sun_path);
  if (::bind(Listener, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0 ||
      ::chmod(Address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(Listener, SOMAXCONN) != 0) {
    ::close(Listener);
    Listener = -1;
    return;
  }
  Listening = std::make_unique<QSocketNotifier>(Listener, QSocketNotifier::Read);
  QObject::connect(Listening.get(), &QSocketNotifier::activated, Listening.get(),
                   [this] { Accept(); });
}

TFileReceiver::~TFileReceiver() {
  for (auto& [Peer, Sender] : Peers) {
    Sender.Readable.reset();
    ::close(Peer);
  }
  if (Listener < 0) return;
  Listening.reset();
  ::close(Listener);
  sockaddr_un Address;
  if (SocketAddress(Address)) ::unlink(Address.sun_path);
}

void TFileReceiver::Accept() {
  int Peer;
  while ((Peer = ::accept4(Listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) {
    auto* Readable = new QSocketNotifier(Peer, QSocketNotifier::Read);
    Peers[Peer] = {std::string(), std::unique_ptr<QSocketNotifier>(Readable)};
    QObject::connect(Readable, &QSocketNotifier::activated, Readable, [this, Peer] { Read(Peer); });
  }
}

// The name is all the sender writes; it has been read when the sender hangs up.
void TFileReceiver::Read(int Peer) {
  std::string& Name = Peers[Peer].Name;
  char Buffer[4096];
  for (;;) {
    const ssize_t Got = ::read(Peer, Buffer, sizeof Buffer);
    if (Got > 0 && Name.size() + static_cast<std::size_t>(Got) <= LongestName) {
      Name.append(Buffer, static_cast<std::size_t>(Got));
    } else if (Got < 0 && errno == EINTR) {
      continue;
    } else if (Got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      return;
    } else {
      // Hung up: the name is whole; failed or too long: nothing to show.
      const std::string Whole = Got == 0 ? std::move(Name) : std::string();
      Drop(Peer);
      if (!Whole.empty()) OnFile(Whole);
      return;
    }
  }
}

// Called from the peer's notifier, which therefore goes only once its signal has returned.
void TFileReceiver::Drop(int Peer) {
  const auto Found = Peers.find(Peer);
  Found->second.Readable->setEnabled(false);
  Found->second.Readable.release()->deleteLater();
  Peers.erase(Found);
  ::close(Peer);
}

bool HandOverToRunningCopy(const std::string& Location) {
  std::string Name = FileNameOfLocation(Location);
  // The argument's bytes as they were given; only a relative name gains the directory.
  if (!Name.empty() && Name.front() != '/')
    Name = QFile::encodeName(QDir::currentPath()).toStdString() + "/" + Name;
  sockaddr_un Address;
  if (!SocketAddress(Address)) return false;
  const TClosing Socket{LocalSocket(true)};
  if (Socket.Socket < 0 ||
      ::connect(Socket.Socket, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0)
    return false;
  for (std::size_t Sent = 0; Sent < Name.size();) {
    const ssize_t Wrote =
        ::send(Socket.Socket, Name.data() + Sent, Name.size() - Sent, MSG_NOSIGNAL);
    if (Wrote > 0)
      Sent += static_cast<std::size_t>(Wrote);
    else if (Wrote < 0 && errno != EINTR)
      return false;
  }
  return true;
}

}  // namespace vellora
