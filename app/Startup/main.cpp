// vellora [FILE]: the browser, showing FILE, or else the home page when one is set to show at
// start. The options of vellora --help need no display.
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/Appearance/ProgramStyle.h"
#include "app/Instance/HandOver.h"
#include "app/Simplefm/Simplefm.h"
#include "app/Startup/Headless.h"
#include "app/Startup/ProgramState.h"
#include "app/Startup/Vellora.h"
#include "platform/Dialogs.h"
#include "platform/qt/QtDialogs.h"

namespace {

bool DisplayNamed() {
  return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
         qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

void SayNoDisplay(const char* Why) {
  std::fprintf(stderr,
               "vellora: cannot open its window: %s.\n"
               "Start it from a desktop session, or under a virtual display (xvfb-run vellora).\n",
               Why);
}

// Qt ends the program with a fatal message (and a core dump) when the display it was given
// cannot be reached; say so plainly and leave instead.
QtMessageHandler QtDefaultHandler = nullptr;
void ReportMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
  if (Type != QtFatalMsg) {
    QtDefaultHandler(Type, Context, Message);
    return;
  }
  QtDefaultHandler(QtWarningMsg, Context, Message);
  SayNoDisplay("the display it was given cannot be reached");
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vellora;
  if (HeadlessRequested(argc, argv)) return RunHeadless(argc, argv);
  if (!DisplayNamed()) {
    SayNoDisplay("no display is set (neither DISPLAY nor WAYLAND_DISPLAY)");
    return EXIT_FAILURE;
  }
  // Reading the font configuration is a fifth of the start-up and needs nothing of Qt: it goes
  // on beside the making of the application object, which would read it later otherwise.
  std::thread FontConfiguration([] { FcInit(); });
  QtDefaultHandler = qInstallMessageHandler(ReportMessage);
  QApplication App(argc, argv);
  FontConfiguration.join();
  qInstallMessageHandler(QtDefaultHandler);

  QApplication::setStyle(new TProgramStyle(QApplication::style()));
  TQtDialogs QtDialogs;
  SetDialogs(&QtDialogs);
  TProgramState& State = Program();
  State.ProgramDir = QCoreApplication::applicationDirPath().toStdString() + "/";
  // Qt has taken its own options out of argv.
  State.Arguments.assign(argv + 1, argv + argc);
  // Beyond the design: a copy that runs shows the file, instead of a second copy.
  if (!State.Arguments.empty() && HandOverToRunningCopy(State.Arguments.front())) return 0;

  int Result;
  {
    TVelloraProgram Vellora;
    Vellora.MainWindow().show();
    Result = QApplication::exec();
  }
  SetDialogs(nullptr);
  return Result;
}
