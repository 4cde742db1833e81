/*
 * Converts through the table functions Win1252ToUnicode and UnicodeToWin1252, one byte to one
 * UTF-16 unit and one code point to one byte.
 */
#include "platform/qt/QtWin1252.h"

#include <QList>

#include "platform/Win1252.h"

namespace vellora {

QString Win1252ToQString(const char* Text, int Count) {
  QString Out;
  if (!Text || Count <= 0) return Out;
  Out.resize(Count);
  QChar* Data = Out.data();
  // Without the uint8_t step, bytes above 0x7F would turn negative where char is signed.
  for (int I = 0; I < Count; ++I)
    Data[I] = QChar(static_cast<char16_t>(Win1252ToUnicode(static_cast<uint8_t>(Text[I]))));
  return Out;
}

QString Win1252ToQString(std::string_view Text) {
  return Win1252ToQString(Text.data(), static_cast<int>(Text.size()));
}

std::string QStringToWin1252(const QString& Text) {
  std::string Out;
  Out.reserve(Text.size());
  // toUcs4 joins a surrogate pair, so an emoji gives one '?', not two.
  for (const char32_t C : Text.toUcs4()) {
    const int Byte = UnicodeToWin1252(C);
    Out += Byte < 0 ? '?' : static_cast<char>(Byte);
  }
  return Out;
}

}  // namespace vellora
