// vellora_icons DIR: writes the program's icon, as the program draws it, into DIR as the icon
// theme's files (DIR/hicolor/NxN/apps/vellora.png), one for each size it is drawn at. The build
// runs it, so that the installed desktop entry shows the same icon as the window.
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

#include "app/Appearance/Pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: vellora_icons DIR\n", stderr);
    return 2;
  }
  QGuiApplication App(argc, argv);
  const QIcon Icon = vellora::ProgramIcon();
  for (const QSize Size : Icon.availableSizes()) {
    const QString Dir =
        QString("%1/hicolor/%2x%3/apps").arg(argv[1]).arg(Size.width()).arg(Size.height());
    if (!QDir().mkpath(Dir) || !Icon.pixmap(Size).save(Dir + "/vellora.png", "PNG")) {
      std::fprintf(stderr, "vellora_icons: cannot write %s\n", qPrintable(Dir));
      return 1;
    }
  }
  return 0;
}
