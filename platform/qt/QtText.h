#pragma once
// The engine's strings (UTF-8) to and from QString, for widgets, dialogs and the clipboard.

#include <QString>
#include <string>
#include <string_view>

namespace vellora {

QString TextToQString(std::string_view Text);
// Lone surrogates become U+FFFD.
std::string QStringToText(const QString& Text);

}  // namespace vellora
