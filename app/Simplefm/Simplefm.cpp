/*
 * Builds the main window in code and starts it up. The constructor makes the bars, viewer, status
 * panel and menu, then the dialog settings and the idle timer, and last runs FormCreate, which
 * needs them all: it fills the history menu and directory buttons, reads bookmarks and settings,
 * and starts watching input. Opening a document waits for the first show event, which queues
 * FormActivate. User actions reach the handlers through Wire, the viewer's callbacks and event
 * filters, and state outside the window is shared through Program().
 */
#include "app/Simplefm/Simplefm.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Appearance/Pictures.h"
#include "app/Simplefm/EventHook.h"
#include "app/Simplefm/Wiring.h"
#include "app/Splash/Splash.h"
#include "app/Startup/ProgramState.h"
#include "platform/FileNames.h"
#include "platform/qt/QtText.h"
#include "viewer/Htmlview/GuardedCall.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

// The location edit is kept this much narrower than its bar.
constexpr int LocationEditMargin = 150;

// The bars are raised panels; places on them count from the panel's outer edge, as designed.
constexpr int BarFrame = 1;

// A layout on the panel starts inside its frame, which is why the rows below subtract BarFrame
// from their margins: 6 from the outer edge is 5 in the layout plus 1 of frame.
QFrame* Bar(QWidget* Parent) {
  auto* Panel = new QFrame(Parent);
  Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel->setLineWidth(BarFrame);
  return Panel;
}

// The size is a minimum, so a longer caption or a larger font widens the button instead of being
// cut off.
QToolButton* ToolButton(QWidget* Bar, const char* Caption, TToolPicture Picture) {
  auto* Button = new QToolButton(Bar);
  Button->setText(Caption);
  Button->setIcon(ToolPicture(Picture));
  Button->setIconSize(QSize(24, 24));
  Button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  Button->setAutoRaise(true);
  Button->setMinimumSize(45, 40);
  // Tool buttons leave the keyboard focus where it is, on the viewer or the location.
  Button->setFocusPolicy(Qt::NoFocus);
  return Button;
}

}  // namespace

// Each part must exist before a later step uses it. The viewer's callbacks write to the status
// panel and the menu items, so no document may be loaded until both are made.
TFM_Vellora::TFM_Vellora(QWidget* Parent) : QMainWindow(Parent) {
  setWindowTitle("Vellora");
  // Place and size for a settings file that lacks them: ReadINISettings passes the current values
  // as its defaults. With no settings file a first copy is centred instead.
  move(96, 115);
  resize(640, 444);
  setAcceptDrops(true);

  auto* Client = new QWidget(this);
  auto* Column = new QVBoxLayout(Client);
  Column->setContentsMargins(0, 0, 0, 0);
  Column->setSpacing(0);
  setCentralWidget(Client);
  CreateToolBar();
  CreateLocationBar();
  CreateDirectoryBar();
  CreateViewer();
  CreateStatusPanel();
  // The order of this list is the order from top to bottom. Only the viewer has a stretch factor,
  // so it takes the height that the bars and the status panel leave, also when a bar is hidden.
  for (QWidget* Control : {PA_ToolBar, PA_Location, PA_DIRBTN, static_cast<QWidget*>(Viewer),
                           static_cast<QWidget*>(PA_URL)}) {
    Column->addWidget(Control, Control == Viewer ? 1 : 0);
  }
  CreateMainMenu();

  // The first filter is today's, for the three extensions together (in any case, as the
  // dialog matches patterns).
  OpenDialog = {
      "HTML documents|*.htm;*.html;*.htx|"
      "HTM files|*.htm|HTML files|*.html|HTX Files|*.htx|All Files|*.*",
      "htm", ""};
  SaveDialog1 = {"HTM Files|*.HTM|HTML Files|*.HTML|All Files|*.*", "", ""};
  Timer1 = new QTimer(this);
  // Five seconds, unless IdleSec in the settings file says otherwise. The timer is not started
  // here; IdleHandler does that when GoBack is set.
  Timer1->setInterval(5000);
  Wire(*this, Timer1, &QTimer::timeout, &TFM_Vellora::Timer1Timer);

  // Menu shortcuts come before the focused control's own use of the key.
  ApplicationHooks.AddEventFilter([this](QObject& Watched, QEvent& Event) {
    // The order of the tests matters: the type is checked before either cast. Comparing window()
    // with this leaves out keys pressed in dialogs, which are windows of their own even when this
    // one is their parent.
    return Event.type() == QEvent::ShortcutOverride && Watched.isWidgetType() &&
           static_cast<QWidget&>(Watched).window() == this &&
           IsMenuShortcut(static_cast<QKeyEvent&>(Event));
  });

  FormCreate();
}

TFM_Vellora::~TFM_Vellora() = default;

// Open and Edit are created hidden, and the row gives a hidden button no room, though the fixed
// spacings around them stay.
void TFM_Vellora::CreateToolBar() {
  PA_ToolBar = Bar(this);
  BT_Prev = ToolButton(PA_ToolBar, "Prev", TToolPicture::Prev);
  BT_Prev->setAccessibleDescription("Previous Document");
  BT_Next = ToolButton(PA_ToolBar, "Next", TToolPicture::Next);
  BT_Next->setAccessibleDescription("Next Document");
  BT_Home = ToolButton(PA_ToolBar, "Home", TToolPicture::Home);
  BT_Home->setToolTip("Go to Home Page");
  Reload = ToolButton(PA_ToolBar, "Refresh", TToolPicture::Refresh);
  BT_Open = ToolButton(PA_ToolBar, "Open", TToolPicture::Open);
  BT_Open->setToolTip("Load HTML File");
  BT_Open->hide();
  BT_Print = ToolButton(PA_ToolBar, "Print", TToolPicture::Print);
  BT_Print->setToolTip("Print the current document");
  BT_Edit = ToolButton(PA_ToolBar, "Edit", TToolPicture::Edit);
  BT_Edit->setToolTip("Edit the current HTML File");
  BT_Edit->hide();
  BT_EXIT = ToolButton(PA_ToolBar, "Exit", TToolPicture::Exit);
  BT_EXIT->setToolTip("Exit Vellora");

  // Three groups, as on the old bar: moving, the document, leaving.
  auto* Row = new QHBoxLayout(PA_ToolBar);
  Row->setContentsMargins(6 - BarFrame, 5 - BarFrame, 6 - BarFrame, 5 - BarFrame);
  Row->setSpacing(1);
  for (QToolButton* Button : {BT_Prev, BT_Next, BT_Home}) Row->addWidget(Button);
  Row->addSpacing(24);
  for (QToolButton* Button : {Reload, BT_Open, BT_Print}) Row->addWidget(Button);
  Row->addSpacing(24);
  Row->addWidget(BT_Edit);
  Row->addSpacing(4);
  Row->addWidget(BT_EXIT);
  Row->addStretch();

  // Prev and Next share one handler, which tells them apart by the sender: BT_Prev moves one entry
  // towards the older documents, the other one towards the newer.
  Wire(*this, BT_Prev, &QToolButton::clicked, &TFM_Vellora::BT_PrevClick);
  Wire(*this, BT_Next, &QToolButton::clicked, &TFM_Vellora::BT_PrevClick);
  Wire(*this, BT_Home, &QToolButton::clicked, &TFM_Vellora::BT_HomeClick);
  Wire(*this, Reload, &QToolButton::clicked, &TFM_Vellora::ReloadClick);
  Wire(*this, BT_Open, &QToolButton::clicked, &TFM_Vellora::MNU_OpenClick);
  Wire(*this, BT_Print, &QToolButton::clicked, &TFM_Vellora::BT_PrintClick);
  Wire(*this, BT_Edit, &QToolButton::clicked, &TFM_Vellora::BT_EditClick);
  Wire(*this, BT_EXIT, &QToolButton::clicked, &TFM_Vellora::BT_EXITClick);
}

void TFM_Vellora::CreateLocationBar() {
  // No layout here: the edit's width is FormResize's, always the bar's less 150 pixels.
  PA_Location = Bar(this);
  LB_Location = new QLabel("Location", PA_Location);
  ED_Location = new QLineEdit(PA_Location);
  const QSize Label = LB_Location->sizeHint();
  const int EditHeight = ED_Location->sizeHint().height();
  // The bar grows with the font: an edit 22 high leaves the bar at 31 and sits 4 from the top,
  // while one 30 high makes it 38.
  const int Height = std::max(31, EditHeight + 8);
  PA_Location->setFixedHeight(Height);
  LB_Location->setGeometry(8, (Height - Label.height()) / 2, Label.width(), Label.height());
  // The edit starts at 64, or further right when the label needs it: a label 40 wide ends at 48
  // and changes nothing, one 60 wide pushes the edit to 76.
  ED_Location->move(std::max(64, 8 + Label.width() + 8), (Height - EditHeight) / 2);
  ED_Location->resize(ED_Location->width(), EditHeight);
  LB_Location->setBuddy(ED_Location);

  // The hook belongs to the bar and is deleted with it. It returns false, so the bar still handles
  // its own resize.
  PA_Location->installEventFilter(new TEventHook(
      [this](QObject&, QEvent& Event) {
        if (Event.type() == QEvent::Resize) GuardedCall([this] { FormResize(); });
        return false;
      },
      PA_Location));
  ED_Location->installEventFilter(new TEventHook(
      [this](QObject&, QEvent& Event) {
        if (Event.type() != QEvent::KeyPress) return false;
        // Keys without text, such as the arrows, are skipped. Return arrives as character 13, the
        // one ED_LocationKeyPress acts on. The edit has not handled this key yet, but it already
        // holds everything typed before it.
        const std::string Typed = QStringToText(static_cast<QKeyEvent&>(Event).text());
        if (!Typed.empty()) GuardedCall([&] { ED_LocationKeyPress(Typed[0]); });
        return false;
      },
      ED_Location));
}

void TFM_Vellora::CreateDirectoryBar() {
  PA_DIRBTN = Bar(this);
  BT_CfgDirBtn = new QToolButton(PA_DIRBTN);
  BT_CfgDirBtn->setIcon(ToolPicture(TToolPicture::ConfigDirBar));
  BT_CfgDirBtn->setIconSize(QSize(16, 16));
  BT_CfgDirBtn->setMinimumSize(25, 25);
  BT_CfgDirBtn->setAutoRaise(true);
  BT_CfgDirBtn->setFocusPolicy(Qt::NoFocus);
  BT_CfgDirBtn->setToolTip("Config Directory Bar");
  Wire(*this, BT_CfgDirBtn, &QToolButton::clicked, &TFM_Vellora::BT_CfgDirBtnClick);

  // The directory buttons go in front of the configuration button (FormCreate).
  auto* Row = new QHBoxLayout(PA_DIRBTN);
  Row->setContentsMargins(10 - BarFrame, 3 - BarFrame, 6 - BarFrame, 3 - BarFrame);
  Row->setSpacing(0);
  // FormCreate inserts its buttons at index 0 and up, so this gap ends up between the last of them
  // and the configuration button.
  Row->addSpacing(4);
  Row->addWidget(BT_CfgDirBtn);
  Row->addStretch();
}

void TFM_Vellora::CreateViewer() {
  Viewer = new THTMLViewer(this);
  // These fonts are the starting values; ReadINISettings replaces the first when the settings file
  // holds a FontName.
  Viewer->SetDefFontName("Times New Roman");
  Viewer->SetDefPreFontName("Courier New");
  Viewer->SetViewImages(true);
  Viewer->SetBorderStyle(TBorderStyle::bsSingle);
  Viewer->OnHotSpotCovered = [this](THTMLViewer& Sender, const std::string& SRC) {
    ViewerHotSpotCovered(Sender, SRC);
  };
  Viewer->OnHotSpotClick = [this](THTMLViewer& Sender, const std::string& SRC, bool& Handled) {
    ViewerHotSpotClick(Sender, SRC, Handled);
  };
  Viewer->OnHistoryChange = [this](THTMLViewer& Sender) { ViewerHistoryChange(Sender); };
  Viewer->OnProcessing = [this](THTMLViewer& Sender, bool ProcessingOn) {
    ViewerProcessing(Sender, ProcessingOn);
  };
}

void TFM_Vellora::CreateStatusPanel() {
  PA_URL = new QLabel(this);
  PA_URL->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PA_URL->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  PA_URL->setIndent(2);
  PA_URL->setFixedHeight(std::max(22, PA_URL->fontMetrics().height() + 8));
}

// Looks through the window's own actions. A disabled item does not count, so while
// ViewerProcessing has an item switched off, its key is left to the focused control.
bool TFM_Vellora::IsMenuShortcut(const QKeyEvent& Key) const {
  const QKeySequence Pressed(Key.keyCombination());
  const QList<QAction*> Items = actions();
  return std::any_of(Items.begin(), Items.end(), [&](const QAction* Item) {
    return Item->isEnabled() && Item->shortcuts().contains(Pressed);
  });
}

// Show events also come when a hidden window is shown again; Activated lets only the first one
// start FormActivate.
void TFM_Vellora::showEvent(QShowEvent* Event) {
  QMainWindow::showEvent(Event);
  // The first document is shown once the message loop has shown the window.
  if (Activated) return;
  Activated = true;
  // With this window as the context object, Qt drops the queued call if the window is destroyed
  // before it runs.
  QMetaObject::invokeMethod(
      this, [this] { GuardedCall([this] { FormActivate(); }); }, Qt::QueuedConnection);
}

// The settings path must be set before LoadDirButtons and ReadINISettings, and the button captions
// must be loaded before the buttons are made from them.
void TFM_Vellora::FormCreate() {
  TProgramState& State = Program();
  OpenDialog.InitialDir = State.ProgramDir;
  Viewer->SetHistoryMaxCount(10);
  for (int I = 0; I < static_cast<int>(HistoryItems.size()); ++I) {
    QAction* Item = HistoryMenuItem->addAction(QString());
    Item->setVisible(false);
    Item->setCheckable(true);
    // The item's index in the viewer's history, which HistoryClick reads back to set the history
    // cursor.
    Item->setData(I);
    Wire(*this, Item, &QAction::triggered, &TFM_Vellora::HistoryClick);
    HistoryItems[I] = Item;
  }
  // The names are joined without a separator, so ConfigDir has to end with one.
  State.SettingsFile = State.ConfigDir + "VELLORA.INI";
  LoadDirButtons();
  auto* Row = static_cast<QHBoxLayout*>(PA_DIRBTN->layout());
  for (int I = 0; I < static_cast<int>(DirButtons.size()); ++I) {
    auto* Button = new QPushButton(TextToQString(State.ButtonCaption[I]), PA_DIRBTN);
    Button->setFixedWidth(95);
    Button->setMinimumHeight(25);
    // DirButtonClick reads this property, by the same name, as the index into ButtonFile and
    // ButtonLocal.
    Button->setProperty("Tag", I);
    Wire(*this, Button, &QPushButton::clicked, &TFM_Vellora::DirButtonClick);
    Row->insertWidget(I, Button);
    DirButtons[I] = Button;
  }
  State.BookmarkFile = State.ConfigDir + "BOOKMARK.TXT";
  // One that cannot be read gives no bookmarks; adding one then says so.
  ReadBookmarkFile(State.BookmarkFile, Bookmarks);
  ReadINISettings();
  // Returning false lets every event go on to its receiver: input is only observed here, to stop
  // Timer1. The idle call below starts it again once the queue is empty.
  ApplicationHooks.AddEventFilter([this](QObject& Watched, QEvent& Event) {
    GuardedCall([&] { InputWatcher(Watched, Event); });
    return false;
  });
  ApplicationHooks.AddIdleCall([this] { GuardedCall([this] { IdleHandler(); }); });
}

// A command-line argument wins over the home page, and only the first one is opened. With neither
// an argument nor LoadHome the viewer stays empty.
void TFM_Vellora::FormActivate() {
  const TProgramState& State = Program();
  // A first document that cannot be shown is reported; the bookmarks still come.
  GuardedCall([&] {
    if (!State.Arguments.empty()) {
      OpenLocation(State.Arguments.front());
    } else if (State.LoadHome) {
      // A bare name, as the Home Page dialog stores it, is looked for in the current directory
      // first, then where Home looks: a program started from the desktop's menu has no
      // useful current directory.
      std::string Name = State.HomePage;
      // A name with a directory part is left alone. A bare INDEX.HTM gets ProgramDir in front only
      // if it is missing in the current directory and present there; if it is in neither, it stays
      // bare.
      if (ExtractFileName(Name) == Name && !FileExists(Name) && FileExists(State.ProgramDir + Name))
        Name = State.ProgramDir + Name;
      OpenLocation(Name);
    }
  });
  GenerateBMList();
}

// A bar 640 wide gives an edit of 490; below 150 the width stops at 0 instead of going negative.
void TFM_Vellora::FormResize() {
  ED_Location->resize(std::max(0, PA_Location->width() - LocationEditMargin),
                      ED_Location->height());
}

void TFM_Vellora::BT_EXITClick() {
  close();
}

// The splash form serves as the About box, with its OK button shown. A new one is made on each
// call, so the prefix is added to the version text just once.
void TFM_Vellora::ShowAboutBox() {
  TFM_Splash About(this);
  About.Version->setText("16 bit " + About.Version->text());
  About.BT_OK->show();
  About.exec();
}

}  // namespace vellora
