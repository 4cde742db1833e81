// The yardstick for start-up: the least a Qt program needs to show an HTML file, a
// QTextBrowser in a window of the viewer's size, titled with the document's title.
//
//   minimal_text_browser FILE

#include <QApplication>
#include <QTextBrowser>
#include <QUrl>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  if (argc < 2) return 2;
  QTextBrowser Browser;
  Browser.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
  Browser.setWindowTitle(Browser.documentTitle());
  Browser.resize(800, 600);
  Browser.show();
  return QApplication::exec();
}
