/*
 * Passes plain text to and from the desktop's clipboard, reading as empty when Qt has none, and
 * supplies a default service.
 */
#include "platform/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/QtText.h"

namespace vellora {

void QtClipboard::SetText(std::string_view Text) {
  if (QClipboard* Board = QGuiApplication::clipboard()) Board->setText(TextToQString(Text));
}

std::string QtClipboard::Text() const {
  const QClipboard* Board = QGuiApplication::clipboard();
  return Board ? QStringToText(Board->text()) : std::string();
}

void UseQtClipboardUnlessSet() {
  if (ClipboardIsSet()) return;
  // Static, because SetClipboard receives only its address.
  static QtClipboard Service;
  SetClipboard(&Service);
}

}  // namespace vellora
