#include "app/Appearance/DialogFont.h"

namespace vellora {

QFont DialogFont() {
  QFont Font;
  // Arial's metrics, which the setup installs; the desktop's face where it is missing.
  Font.setFamilies(QStringList{"Liberation Sans", "Arial", Font.family()});
  Font.setPixelSize(11);
  return Font;
}

}  // namespace vellora
