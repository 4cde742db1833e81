// Files dropped on the window from the desktop: the first one opens, as the location edit would
// open its name. Only files on this host are taken; other URLs are refused while dragged.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "app/Files/FileUrl.h"
#include "app/Simplefm/Simplefm.h"
#include "platform/qt/QtText.h"
#include "viewer/Htmlview/GuardedCall.h"

namespace vellora {
namespace {

// The first dropped file, or empty.
QString DroppedFile(const QMimeData* Data) {
  if (!Data || !Data->hasUrls()) return {};
  const QList<QUrl> Urls = Data->urls();
  return Urls.isEmpty() ? QString() : LocalFileOfUrl(Urls.front());
}

}  // namespace

void TFM_Vellora::dragEnterEvent(QDragEnterEvent* Event) {
  if (!DroppedFile(Event->mimeData()).isEmpty()) Event->acceptProposedAction();
}

void TFM_Vellora::dropEvent(QDropEvent* Event) {
  const QString File = DroppedFile(Event->mimeData());
  if (File.isEmpty()) return;
  Event->acceptProposedAction();
  GuardedCall([&] { OpenLocation(QStringToText(File)); });
}

}  // namespace vellora
