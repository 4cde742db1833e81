#pragma once
// TFM_Vellora: the main window. One viewer with the bars around it (from the top: tool bar,
// location bar, directory-button bar; below it the status panel showing the link under the
// mouse) and the main menu. Every command of the browser is a handler of this window.
//
// Controls and menu items carry their designed names. Every menu item is also an action of
// the window itself, so its shortcut works wherever the focus is in the window (also in the
// location edit, whose own Ctrl+C and Ctrl+X give way to the menu's) and while the menu bar is
// hidden; a hidden or disabled item's shortcut does nothing. Qt reverses the mark of a
// checkable item before its handler runs.

#include <QMainWindow>
#include <array>
#include <string>

#include "app/Bmmgr/BookmarkFile.h"
#include "app/Simplefm/ApplicationHooks.h"
#include "platform/Dialogs.h"

class QAction;
class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class QToolButton;

namespace vellora {

class TFM_BMMgr;
class THTMLViewer;

class TFM_Vellora : public QMainWindow {
 public:
  explicit TFM_Vellora(QWidget* Parent = nullptr);
  ~TFM_Vellora() override;

  // Tool bar.
  QWidget* PA_ToolBar;
  QToolButton* BT_Prev;
  QToolButton* BT_Next;
  QToolButton* BT_Home;
  QToolButton* Reload;
  QToolButton* BT_Open;
  QToolButton* BT_Print;
  QToolButton* BT_Edit;
  QToolButton* BT_EXIT;
  // Location bar.
  QWidget* PA_Location;
  QLabel* LB_Location;
  QLineEdit* ED_Location;
  // Directory-button bar; the six buttons are made by FormCreate.
  QWidget* PA_DIRBTN;
  std::array<QPushButton*, 6> DirButtons{};
  QToolButton* BT_CfgDirBtn;

  THTMLViewer* Viewer;
  QLabel* PA_URL;

  QMenuBar* MainMenu;
  QMenu* MNU_File;
  QAction* MNU_Open;
  QAction* MNU_SAVE;
  QAction* Refresh1;
  QAction* GoHome1;
  QAction* MNU_ExportASCII;
  QAction* MNU_CloseFile;
  QAction* N3;
  QAction* MNU_Print;
  QAction* MNU_PrintSetup;
  QAction* BAR_Print;
  QAction* MNU_Exit;
  QMenu* MNU_Find;
  QAction* MNU_FindF2;
  QAction* Copy1;
  QAction* SelectAll1;
  QMenu* MNU_BookMark;
  QAction* AddBookmark1;
  QAction* BookmarkManager1;
  QAction* MNU_BMBAR;  // the bookmark items follow it
  QMenu* options1;
  QAction* MNU_Home;
  QAction* Fonts;
  QAction* MNU_Helper;
  QAction* N4;
  QAction* MNU_ViewToolBar;
  QAction* MNU_ShowLocation;
  QAction* MNU_DirBtn;
  QAction* MNU_MenuBar;
  QAction* N1;
  QAction* MNU_DisplayImg;
  QAction* MNU_ImgCache;
  QAction* N5;
  QAction* SaveWindowSizePosition1;
  QMenu* HistoryMenuItem;
  std::array<QAction*, 10> HistoryItems{};  // made by FormCreate
  QMenu* About1;
  QAction* AboutVellora1;

  TFileDialogSetup OpenDialog;
  TFileDialogSetup SaveDialog1;
  TFindDialogSetup FindDialog;
  TPrintDialogSetup PrintDialog1;
  // The idle time of the home page; not running at start.
  QTimer* Timer1;

  // The bookmarks of the file, read at start-up, in file order, and the manager that edits
  // them (none in a window made alone).
  TBookmarkList Bookmarks;
  TFM_BMMgr* BookmarkManager = nullptr;

  // Shows the file or location Name (a file:// URL names its file); a name that sorts before a
  // blank does nothing.
  void OpenLocation(const std::string& Name);
  // The helper program of [Helpers] in the settings file for an extension such as ".txt";
  // empty when there is none.
  std::string GetHelperApp(const std::string& Extension) const;
  // Starts Program on the one argument; a program that is missing or cannot be started is
  // reported in an error box.
  void RunProgram(const std::string& Program, const std::string& Argument);
  // The window, bars, options and access rights from the settings and access files.
  void ReadINISettings();
  // The six directory buttons from [Directory] of the settings file, and back into it.
  void LoadDirButtons();
  void SaveDirButtons();
  void UpdateDirButtonCaptions();
  void GenerateBMList();

  // The handlers.
  void FormCreate();
  void FormActivate();
  void FormResize();
  void BT_EXITClick();
  void ShowAboutBox();
  void BT_PrevClick(QObject& Sender);
  void BT_HomeClick();
  void ReloadClick();
  void MNU_OpenClick();
  void BT_PrintClick();
  void BT_EditClick();
  void ED_LocationKeyPress(char Key);
  void BT_CfgDirBtnClick();
  void DirButtonClick(QObject& Sender);
  void HistoryClick(QObject& Sender);
  void ViewerHotSpotCovered(THTMLViewer& Sender, const std::string& SRC);
  void ViewerHotSpotClick(THTMLViewer& Sender, const std::string& SRC, bool& Handled);
  void ViewerHistoryChange(THTMLViewer& Sender);
  void ViewerProcessing(THTMLViewer& Sender, bool ProcessingOn);
  void SaveAs1Click();
  void MNU_ExportASCIIClick();
  void MNU_CloseFileClick();
  void MNU_PrintClick();
  void MNU_PrintSetupClick();
  void MNU_FindF2Click();
  void Copy1Click();
  void SelectAll1Click();
  void AddBookmark1Click();
  void BookmarkManager1Click();
  void BookMarkClick(QObject& Sender);
  void MNU_HomeClick();
  void FontsClick();
  void MNU_HelperClick();
  void MNU_ShowDirClick(QObject& Sender);
  void MNU_MenuBarClick();
  void MNU_DisplayImgClick();
  void MNU_ImgCacheClick();
  void SaveWindowSizePosition1Click();
  // The application-wide hooks of the idle return: every event before it is delivered, and
  // each time the event queue has run empty.
  void InputWatcher(QObject& Watched, QEvent& Event);
  void IdleHandler();
  // The find dialog's Find Next, with its text and Match case in FindDialog.
  void FindDialogFind();
  // A tick of the idle timer: the Home command, unless a dialog or message box is open.
  void Timer1Timer();

  // The collection search, at the end of the Search menu; the access file withholds both
  // items unless it grants AP_SEARCH.
  QAction* BAR_Collection;        // the separator before them
  QAction* MNU_SearchCollection;  // "Search C&ollection...", Ctrl+Shift+F
  QAction* MNU_Collection;        // "Co&llection..."
  void MNU_SearchCollectionClick();
  void MNU_CollectionClick();

 protected:
  void showEvent(QShowEvent* Event) override;
  // A file dropped on the window opens (FileDrops.cpp).
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;

 private:
  void CreateToolBar();
  void CreateLocationBar();
  void CreateDirectoryBar();
  void CreateViewer();
  void CreateStatusPanel();
  void CreateMainMenu();
  void CreateFileMenu();
  void CreateSearchMenu();
  void CreateCollectionItems();
  void CreateBookmarkMenu();
  // A bookmark item after the others, its tag the bookmark's index.
  void AppendBookmarkItem(const std::string& Caption, size_t Tag);
  void CreateOptionsMenu();
  void CreateHistoryAndAboutMenus();
  // Whether Key is the shortcut of one of the window's enabled menu items.
  bool IsMenuShortcut(const QKeyEvent& Key) const;

  // The three bars as their Show items are checked.
  void ApplyBars();
  // The top-level menus as Show Menu Options is checked, less a menu the access file withholds.
  void ApplyMenuBar();
  void ApplyAccessRights();
  // Prev and Next as far as the history reaches from the shown entry.
  void EnableHistoryMoves();
  // The Search menu and its items, whose shortcuts a disabled menu alone does not stop.
  void EnableSearch(bool Enabled);
  // The History items: one per entry, the shown one checked.
  void UpdateHistoryMenu();
  // The location edit shows the file of the history entry shown.
  void ShowHistoryLocation();
  // The file name of the HTML document a link's file part names when that file is not there;
  // empty for one that is there and for a link to another kind of file.
  std::string MissingDocument(const std::string& FilePart) const;

  bool Activated = false;
  bool BookmarkMenuWithheld = false;

  // Desktop conventions beside the design: more shortcuts, file:// names, dropped files.
  void AddDesktopShortcuts();
  // Last, so that it goes first: no hook reaches the window while it is torn down.
  TApplicationHooks ApplicationHooks;
};

}  // namespace vellora
