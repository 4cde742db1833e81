#pragma once
// TProgramStyle: the desktop's widget style, with the extension buttons of menu and tool bars
// drawn by the program. The style's own are picture files, and reading the first picture file
// makes the image reader load every image format's plugin to ask whether it reads it: a
// thirtieth of the start-up, for a button that a window of ordinary width never shows.

#include <QProxyStyle>

namespace vellora {

class TProgramStyle final : public QProxyStyle {
 public:
  // Takes Base, the style the application would use, over.
  explicit TProgramStyle(QStyle* Base) : QProxyStyle(Base) {}

  QIcon standardIcon(StandardPixmap Which, const QStyleOption* Option,
                     const QWidget* Widget) const override;
};

}  // namespace vellora
