// The main window's menu bar: every item with its caption, shortcut, first state and handler.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <utility>

#include "app/Simplefm/Simplefm.h"
#include "app/Simplefm/Wiring.h"

namespace vellora {
namespace {

// An item of Menu, and of the window, so that its shortcut reaches the window from anywhere.
QAction* Item(TFM_Vellora& Form, QMenu* Menu, const char* Caption, QKeySequence Shortcut = {}) {
  QAction* Action = Menu->addAction(Caption);
  Action->setShortcut(Shortcut);
  Form.addAction(Action);
  return Action;
}

// The mark is set before any handler is wired, and setChecked does not emit triggered, so giving
// an item its first state runs no command.
QAction* CheckedItem(TFM_Vellora& Form, QMenu* Menu, const char* Caption,
                     QKeySequence Shortcut = {}) {
  QAction* Action = Item(Form, Menu, Caption, Shortcut);
  Action->setCheckable(true);
  Action->setChecked(true);
  return Action;
}

void Hide(std::initializer_list<QAction*> Items) {
  for (QAction* Action : Items) Action->setVisible(false);
}

}  // namespace

// The order of the calls is the order of the menus in the bar. AddDesktopShortcuts comes last
// because it extends the shortcuts of Refresh1 and MNU_FindF2, and it needs the Prev and Next
// buttons to exist already.
void TFM_Vellora::CreateMainMenu() {
  MainMenu = menuBar();
  CreateFileMenu();
  CreateSearchMenu();
  CreateBookmarkMenu();
  CreateOptionsMenu();
  CreateHistoryAndAboutMenus();
  AddDesktopShortcuts();
}

void TFM_Vellora::CreateFileMenu() {
  MNU_File = MainMenu->addMenu("&File");
  MNU_Open = Item(*this, MNU_File, "&Open File", Qt::Key_F3);
  MNU_SAVE = Item(*this, MNU_File, "&Save As");
  Refresh1 = Item(*this, MNU_File, "&Refresh File", Qt::CTRL | Qt::Key_R);
  GoHome1 = Item(*this, MNU_File, "&Go Home", Qt::CTRL | Qt::Key_H);
  MNU_ExportASCII = Item(*this, MNU_File, "&Export as plain text");
  MNU_CloseFile = Item(*this, MNU_File, "&Close File");
  N3 = MNU_File->addSeparator();
  MNU_Print = Item(*this, MNU_File, "&Print", Qt::CTRL | Qt::Key_P);
  MNU_PrintSetup = Item(*this, MNU_File, "Printer &Setup");
  BAR_Print = MNU_File->addSeparator();
  MNU_Exit = Item(*this, MNU_File, "E&xit", Qt::CTRL | Qt::Key_X);
  // Qt disables a hidden action as well, so F3 and Ctrl+P do nothing until their items are shown.
  // Refresh, Go Home and Exit are there from the start, with N3 between them.
  Hide({MNU_Open, MNU_SAVE, MNU_ExportASCII, MNU_CloseFile, MNU_Print, MNU_PrintSetup, BAR_Print});
  // No document is shown yet. ViewerProcessing enables Print once one is, provided the item is
  // visible by then.
  MNU_Print->setEnabled(false);

  Wire(*this, MNU_Open, &QAction::triggered, &TFM_Vellora::MNU_OpenClick);
  Wire(*this, MNU_SAVE, &QAction::triggered, &TFM_Vellora::SaveAs1Click);
  Wire(*this, Refresh1, &QAction::triggered, &TFM_Vellora::ReloadClick);
  // The idle timer runs the same handler, so the item too does nothing when no home page is set or
  // it is already shown.
  Wire(*this, GoHome1, &QAction::triggered, &TFM_Vellora::BT_HomeClick);
  Wire(*this, MNU_ExportASCII, &QAction::triggered, &TFM_Vellora::MNU_ExportASCIIClick);
  Wire(*this, MNU_CloseFile, &QAction::triggered, &TFM_Vellora::MNU_CloseFileClick);
  Wire(*this, MNU_Print, &QAction::triggered, &TFM_Vellora::MNU_PrintClick);
  Wire(*this, MNU_PrintSetup, &QAction::triggered, &TFM_Vellora::MNU_PrintSetupClick);
  Wire(*this, MNU_Exit, &QAction::triggered, &TFM_Vellora::BT_EXITClick);
}

void TFM_Vellora::CreateSearchMenu() {
  MNU_Find = MainMenu->addMenu("&Search");
  // EnableSearch switches these three items along with the menu. Disabling the menu alone would
  // leave their keys working, since the window holds the actions too.
  MNU_FindF2 = Item(*this, MNU_Find, "&Find", Qt::Key_F2);
  Copy1 = Item(*this, MNU_Find, "&Copy", Qt::CTRL | Qt::Key_C);
  SelectAll1 = Item(*this, MNU_Find, "Select All", Qt::CTRL | Qt::Key_A);
  Wire(*this, MNU_FindF2, &QAction::triggered, &TFM_Vellora::MNU_FindF2Click);
  Wire(*this, Copy1, &QAction::triggered, &TFM_Vellora::Copy1Click);
  Wire(*this, SelectAll1, &QAction::triggered, &TFM_Vellora::SelectAll1Click);
  // Needs MNU_Find, and adds its separator and two items below the ones above.
  CreateCollectionItems();
}

// GenerateBMList keeps the first three actions of this menu and removes the rest before listing
// the bookmarks. A fourth fixed item here would stand at index 3 and be deleted with them unless
// FixedItems grows too.
void TFM_Vellora::CreateBookmarkMenu() {
  MNU_BookMark = MainMenu->addMenu("&Bookmark");
  AddBookmark1 = Item(*this, MNU_BookMark, "&Add Bookmark");
  BookmarkManager1 = Item(*this, MNU_BookMark, "&Bookmark Manager");
  MNU_BMBAR = MNU_BookMark->addSeparator();
  // With no bookmarks there is nothing to part off; GenerateBMList and AddBookmark1Click show the
  // line when there is.
  MNU_BMBAR->setVisible(false);
  Wire(*this, AddBookmark1, &QAction::triggered, &TFM_Vellora::AddBookmark1Click);
  Wire(*this, BookmarkManager1, &QAction::triggered, &TFM_Vellora::BookmarkManager1Click);
}

void TFM_Vellora::CreateOptionsMenu() {
  options1 = MainMenu->addMenu("&Options");
  MNU_Home = Item(*this, options1, "&Home Page");
  Fonts = Item(*this, options1, "&Viewer Preference");
  MNU_Helper = Item(*this, options1, "&Helper Applications");
  MNU_Helper->setVisible(false);
  N4 = options1->addSeparator();
  MNU_ViewToolBar = CheckedItem(*this, options1, "Show &Tool Bar", Qt::CTRL | Qt::Key_T);
  MNU_ShowLocation = CheckedItem(*this, options1, "Show &Location", Qt::CTRL | Qt::Key_L);
  MNU_DirBtn = CheckedItem(*this, options1, "Show &Directory Buttons", Qt::CTRL | Qt::Key_D);
  // ViewerHistoryChange reads this mark: while it is off, the History menu stays hidden even when
  // the history has entries.
  MNU_MenuBar = CheckedItem(*this, options1, "Show &Menu Options", Qt::CTRL | Qt::Key_M);
  N1 = options1->addSeparator();
  MNU_DisplayImg = CheckedItem(*this, options1, "Display Images");
  MNU_ImgCache = CheckedItem(*this, options1, "Enable Image Cache");
  N5 = options1->addSeparator();
  SaveWindowSizePosition1 = Item(*this, options1, "&Save Options", Qt::CTRL | Qt::Key_O);

  Wire(*this, MNU_Home, &QAction::triggered, &TFM_Vellora::MNU_HomeClick);
  Wire(*this, Fonts, &QAction::triggered, &TFM_Vellora::FontsClick);
  Wire(*this, MNU_Helper, &QAction::triggered, &TFM_Vellora::MNU_HelperClick);
  // The three bars share one handler. Qt reverses the mark before it emits triggered, so a handler
  // finds the new state in isChecked.
  for (QAction* Show : {MNU_ViewToolBar, MNU_ShowLocation, MNU_DirBtn}) {
    Wire(*this, Show, &QAction::triggered, &TFM_Vellora::MNU_ShowDirClick);
  }
  Wire(*this, MNU_MenuBar, &QAction::triggered, &TFM_Vellora::MNU_MenuBarClick);
  Wire(*this, MNU_DisplayImg, &QAction::triggered, &TFM_Vellora::MNU_DisplayImgClick);
  Wire(*this, MNU_ImgCache, &QAction::triggered, &TFM_Vellora::MNU_ImgCacheClick);
  Wire(*this, SaveWindowSizePosition1, &QAction::triggered,
       &TFM_Vellora::SaveWindowSizePosition1Click);
}

void TFM_Vellora::CreateHistoryAndAboutMenus() {
  // The history items are made by FormCreate.
  HistoryMenuItem = MainMenu->addMenu("&History");
  About1 = MainMenu->addMenu("&About");
  AboutVellora1 = Item(*this, About1, "&About Vellora");
  Wire(*this, AboutVellora1, &QAction::triggered, &TFM_Vellora::ShowAboutBox);
}

// Today's desktop keys beside the designed ones, where they clash with none of them: Alt+Left and
// Alt+Right for Prev and Next, F5 for Refresh, Ctrl+F for Find as well as F2.
void TFM_Vellora::AddDesktopShortcuts() {
  // setShortcuts replaces the whole list, so the designed key is read back and put first, where it
  // remains the one the menu shows: Ctrl+R, then F5.
  Refresh1->setShortcuts({Refresh1->shortcut(), QKeySequence(Qt::Key_F5)});
  MNU_FindF2->setShortcuts({MNU_FindF2->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F)});
  // The keys click the buttons instead of moving the history themselves, because BT_PrevClick
  // tells the direction by its sender: from BT_Prev the cursor goes from 0 to 1, from BT_Next back
  // to 0.
  for (auto [Button, Key] : {std::pair{BT_Prev, Qt::Key_Left}, std::pair{BT_Next, Qt::Key_Right}}) {
    QAction* Move = new QAction(this);
    Move->setShortcut(Qt::ALT | Key);
    // These actions are in no menu; without a widget to hold them their shortcuts would never
    // fire.
    addAction(Move);
    // A disabled button ignores the click, as it ignores the mouse.
    connect(Move, &QAction::triggered, Button, &QToolButton::click);
  }
}

}  // namespace vellora
