#include "app/Instance/InstanceLock.h"

#include <QStandardPaths>

namespace vellora {
namespace {

QString LockFileName() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/vellora.lock";
}

}  // namespace

TInstanceLock::TInstanceLock() : Lock(LockFileName()) {
  // Only a lock whose process is gone is stale, however old it is.
  Lock.setStaleLockTime(0);
  // A lock that cannot be made at all (no runtime directory) says nothing about other copies.
  FHeldElsewhere = !Lock.tryLock(0) && Lock.error() == QLockFile::LockFailedError;
}

}  // namespace vellora
