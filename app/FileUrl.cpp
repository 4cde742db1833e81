#include "app/FileUrl.h"

#include <QUrl>

#include "platform/qt/QtWin1252.h"

namespace vellora {

std::string FileNameOfLocation(const std::string& Location) {
  if (Location.size() < 7 || QString::fromLatin1(Location.substr(0, 7)).toLower() != "file://")
    return Location;
  const QUrl Url(Win1252ToQString(Location));
  if (!Url.isValid() || !Url.isLocalFile()) return Location;
  QString Name = Url.toLocalFile();
  // toLocalFile leaves the fragment out.
  if (Url.hasFragment()) Name += "#" + Url.fragment();
  return QStringToWin1252(Name);
}

}  // namespace vellora
