#pragma once
// Text of the code page (a section's Windows-1252 bytes) as QString, through the one
// conversion table.

#include <QString>

namespace vellora {

QString Win1252ToQString(const char* Text, int Count);

}  // namespace vellora
