// The home page: the Home command, the return to it after a time without input, and the
// Home Page dialog's options in [StartUp] of the settings file.
//
// The idle return: every key press, mouse movement and left or right button press anywhere in
// the program stops Timer1; each time the event queue has run empty while GoBack is set, a
// stopped Timer1 starts a full interval again. So the timer only ticks after an interval
// without input, and it keeps ticking while none comes.
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "app/Files/DataFiles.h"
#include "app/Sethome/Sethome.h"
#include "app/Simplefm/Simplefm.h"
#include "app/Startup/ProgramState.h"
#include "platform/FileNames.h"
#include "platform/StringList.h"
#include "viewer/Htmlview/GuardedCall.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

// What a person does, as opposed to what the program does to itself. Keys pressed with Alt
// belong to the menus and do not count; the wheel, which the old mouse did not have, does.
bool IsUserInput(const QEvent& Event) {
  switch (Event.type()) {
    case QEvent::MouseMove:
    case QEvent::Wheel:
      return true;
    case QEvent::MouseButtonPress: {
      const Qt::MouseButton Button = static_cast<const QMouseEvent&>(Event).button();
      return Button == Qt::LeftButton || Button == Qt::RightButton;
    }
    // A key that is a shortcut reaches the program only as ShortcutOverride.
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
      return !(static_cast<const QKeyEvent&>(Event).modifiers() & Qt::AltModifier);
    default:
      return false;
  }
}

}  // namespace

// An empty home page does nothing: there is nothing to go to, and an error box on every tick
// of the idle timer would tell nobody anything.
void TFM_Vellora::BT_HomeClick() {
  const TProgramState& State = Program();
  std::string Name = State.HomePage;
  if (Name <= " ") return;
  if (ExtractFileName(Name) == Name) Name = State.ProgramDir + Name;
  if (CompareText(Viewer->CurrentFileName(), Name) != 0) OpenLocation(Name);
}

// While a dialog or message box is open, the ticks wait for it: a home page that cannot be
// found is reported once, not again in a new box on every tick while the first is up.
void TFM_Vellora::Timer1Timer() {
  if (QApplication::activeModalWidget()) return;
  BT_HomeClick();
}

void TFM_Vellora::InputWatcher(QObject& Watched, QEvent& Event) {
  if ((Watched.isWidgetType() || Watched.isWindowType()) && IsUserInput(Event)) Timer1->stop();
}

void TFM_Vellora::IdleHandler() {
  if (Program().GoBack && !Timer1->isActive()) Timer1->start();
}

// The choices hold for this run at once; a write that fails is reported and leaves the file
// as it was.
void TFM_Vellora::MNU_HomeClick() {
  TProgramState& State = Program();
  int IdleSeconds = Timer1->interval() / 1000;
  if (!EditHomePage(State.LoadHome, State.GoBack, State.HomePage, IdleSeconds)) return;
  Timer1->stop();
  Timer1->setInterval(IdleSeconds * 1000);
  // One replacement of the file: the four keys are saved together or not at all.
  TIniFile Settings = SettingsIni();
  Settings.BeginUpdate();
  Settings.WriteBool("StartUp", "LoadHome", State.LoadHome);
  Settings.WriteString("StartUp", "HOMEPAGE", State.HomePage);
  Settings.WriteBool("StartUp", "GoBack", State.GoBack);
  Settings.WriteInteger("StartUp", "IdleSec", IdleSeconds);
  Settings.CommitUpdate();
}

}  // namespace vellora
