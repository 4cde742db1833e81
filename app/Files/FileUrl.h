#pragma once
// Today's desktop names files as file:// URLs: file managers, dropped files, desktop entries and
// people typing what they saw elsewhere. The program speaks file names.

#include <QString>
#include <string>

class QUrl;

namespace vellora {

// The file a file:// URL names on this host, where "file://localhost/" is "file:///"; empty
// for any other URL.
QString LocalFileOfUrl(const QUrl& Url);

// The file a file:// URL names, with its "#" anchor if it has one ("file:///doc/a%20b.htm#x" is
// "/doc/a b.htm#x"); any other location as it is.
std::string FileNameOfLocation(const std::string& Location);

}  // namespace vellora
