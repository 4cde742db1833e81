#include "app/FileUrl.h"

#include <QUrl>

#include "platform/qt/QtText.h"

namespace vellora {

std::string FileNameOfLocation(const std::string& Location) {
  if (Location.size() < 7 || QString::fromLatin1(Location.substr(0, 7)).toLower() != "file://")
    return Location;
  const QUrl Url(TextToQString(Location));
  if (!Url.isValid() || !Url.isLocalFile()) return Location;
  QString Name = Url.toLocalFile();
  if (Url.hasFragment()) Name += "#" + Url.fragment();
  return QStringToText(Name);
}

}  // namespace vellora
