#include "app/Instance/HandOver.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>

#include "app/Files/FileUrl.h"

namespace vellora {
namespace {

constexpr int WaitMilliseconds = 2000;

QString SocketName() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/vellora.socket";
}

}  // namespace

TFileReceiver::TFileReceiver(std::function<void(const std::string&)> AOnFile)
    : OnFile(std::move(AOnFile)) {
  // Only the copy holding the instance lock listens, so a socket left there is a dead copy's.
  QLocalServer::removeServer(SocketName());
  Server.setSocketOptions(QLocalServer::UserAccessOption);
  Server.listen(SocketName());
  QObject::connect(&Server, &QLocalServer::newConnection, &Server, [this] {
    while (QLocalSocket* Peer = Server.nextPendingConnection()) {
      // The name is all the sender writes; it has been read when the sender hangs up.
      QObject::connect(Peer, &QLocalSocket::disconnected, Peer, [this, Peer] {
        const QByteArray Name = Peer->readAll();
        Peer->deleteLater();
        if (!Name.isEmpty()) OnFile(Name.toStdString());
      });
    }
  });
}

bool HandOverToRunningCopy(const std::string& Location) {
  std::string Name = FileNameOfLocation(Location);
  // The argument's bytes as they were given; only a relative name gains the directory.
  if (!Name.empty() && Name.front() != '/')
    Name = QFile::encodeName(QDir::currentPath()).toStdString() + "/" + Name;
  QLocalSocket Socket;
  Socket.connectToServer(SocketName());
  if (!Socket.waitForConnected(WaitMilliseconds)) return false;
  Socket.write(Name.data(), static_cast<qint64>(Name.size()));
  if (!Socket.waitForBytesWritten(WaitMilliseconds)) return false;
  Socket.disconnectFromServer();
  return Socket.state() == QLocalSocket::UnconnectedState ||
         Socket.waitForDisconnected(WaitMilliseconds);
}

}  // namespace vellora
