/*
 * Hands the bars' extension buttons a picture chosen by icon kind and reading direction, and
 * leaves the other standard icons to QProxyStyle.
 */
#include "app/Appearance/ProgramStyle.h"

#include <QGuiApplication>
#include <QStyleOption>

#include "app/Appearance/Pictures.h"

namespace vellora {

QIcon TProgramStyle::standardIcon(StandardPixmap Which, const QStyleOption* Option,
                                  const QWidget* Widget) const {
  // A caller may pass no Option; the application's own direction then decides.
  const bool RightToLeft =
      Option ? Option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
  switch (Which) {
    case SP_ToolBarHorizontalExtensionButton:
      return ExtensionPicture(RightToLeft ? Qt::LeftArrow : Qt::RightArrow);
    case SP_ToolBarVerticalExtensionButton:
      return ExtensionPicture(Qt::DownArrow);
    default:
      return QProxyStyle::standardIcon(Which, Option, Widget);
  }
}

}  // namespace vellora
