#include "app/Files/FileUrl.h"

#include <QUrl>

#include "platform/qt/QtText.h"

namespace vellora {

QString LocalFileOfUrl(const QUrl& Url) {
  if (!Url.isValid() || !Url.isLocalFile()) return {};
  if (Url.host().compare("localhost", Qt::CaseInsensitive) != 0) return Url.toLocalFile();
  // With a host set, toLocalFile gives a network path, "//localhost/doc/a.htm"; with it cleared,
  // "/doc/a.htm".
  QUrl ThisHost = Url;
  ThisHost.setHost({});
  return ThisHost.toLocalFile();
}

std::string FileNameOfLocation(const std::string& Location) {
  if (Location.size() < 7 || QString::fromLatin1(Location.substr(0, 7)).toLower() != "file://")
    return Location;
  const QUrl Url(TextToQString(Location));
  QString Name = LocalFileOfUrl(Url);
  if (Name.isEmpty()) return Location;
  if (Url.hasFragment()) Name += "#" + Url.fragment();
  return QStringToText(Name);
}

}  // namespace vellora
