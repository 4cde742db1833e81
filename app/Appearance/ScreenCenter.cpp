/*
 * Centres a window in its screen's available geometry, and leaves it alone without a screen.
 */
#include "app/Appearance/ScreenCenter.h"

#include <QScreen>
#include <QWidget>

namespace vellora {

void MoveToScreenCenter(QWidget& Window) {
  if (const QScreen* Screen = Window.screen()) {
    Window.move(Screen->availableGeometry().center() - Window.rect().center());
  }
}

}  // namespace vellora
