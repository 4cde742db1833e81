/*
 * Lengths are passed along, so a NUL inside the text does not end it.
 */
#include "platform/qt/QtText.h"

namespace vellora {

QString TextToQString(std::string_view Text) {
  return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

std::string QStringToText(const QString& Text) {
  return Text.toStdString();
}

}  // namespace vellora
