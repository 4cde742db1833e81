#pragma once
// Document text (Windows-1252 bytes) to and from QString, through the one conversion table.

#include <QString>
#include <string>
#include <string_view>

namespace vellora {

QString Win1252ToQString(std::string_view Text);
QString Win1252ToQString(const char* Text, int Count);
// Characters the code page lacks, and lone surrogates, become '?'.
std::string QStringToWin1252(const QString& Text);

}  // namespace vellora
