/*
 * Turns Windows-1252 bytes into as many UTF-16 units; null text or a count below one gives an
 * empty string.
 */
#include "platform/qt/QtWin1252.h"

#include "platform/Win1252.h"

namespace vellora {

QString Win1252ToQString(const char* Text, int Count) {
  QString Out;
  if (!Text || Count <= 0) return Out;
  Out.resize(Count);
  QChar* Data = Out.data();
  // Through uint8_t, since a signed char would make bytes from 0x80 up negative.
  for (int I = 0; I < Count; ++I)
    Data[I] = QChar(static_cast<char16_t>(Win1252ToUnicode(static_cast<uint8_t>(Text[I]))));
  return Out;
}

}  // namespace vellora
