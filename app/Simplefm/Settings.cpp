// The settings file: what start-up reads from it, what Save Options writes, and the options of
// the Options menu that it keeps.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <climits>

#include "app/Appearance/ScreenCenter.h"
#include "app/Files/DataFiles.h"
#include "app/Simplefm/Simplefm.h"
#include "app/Startup/ProgramState.h"
#include "platform/ColorNames.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/FileNames.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

constexpr int CachedImages = 5;  // the image cache's size when it is on

enum TWinState { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };

// A colour key is applied only when it holds something. A value that is no colour is reported
// and leaves the colour as it was; the rest of the settings still apply.
void ReadColor(const TIniFile& Settings, const char* Ident, THTMLViewer& Viewer,
               void (THTMLViewer::*Set)(TColor)) {
  const std::string Value = Settings.ReadString("Viewer", Ident, "");
  if (Value <= " ") return;
  try {
    (Viewer.*Set)(StringToColor(Value));
  } catch (const EConvertError& Error) {
    Dialogs().ShowError(Error.Message + " (" + Ident + " in " + Program().SettingsFile + ")");
  }
}

}  // namespace

void TFM_Vellora::ReadINISettings() {
  TProgramState& State = Program();
  if (FileExists(State.SettingsFile)) {
    const TIniFile Settings = SettingsIni();
    const int32_t WinState = Settings.ReadInteger("Windows", "WinState", wsNormal);
    if (WinState == wsNormal && !State.SecondInstance) {
      move(Settings.ReadInteger("Windows", "Left", x()),
           Settings.ReadInteger("Windows", "Top", y()));
      resize(Settings.ReadInteger("Windows", "Width", width()),
             Settings.ReadInteger("Windows", "Height", height()));
    }

    MNU_ViewToolBar->setChecked(Settings.ReadBool("Windows", "Toolbar", true));
    MNU_ShowLocation->setChecked(Settings.ReadBool("Windows", "Location", true));
    MNU_DirBtn->setChecked(Settings.ReadBool("Windows", "DirButton", true));
    ApplyBars();

    MNU_ImgCache->setChecked(Settings.ReadBool("Viewer", "ImgCache", true));
    MNU_DisplayImg->setChecked(Settings.ReadBool("Viewer", "DisplayImg", true));
    Viewer->SetViewImages(MNU_DisplayImg->isChecked());
    Viewer->SetImageCacheCount(MNU_ImgCache->isChecked() ? CachedImages : 0);

    MNU_MenuBar->setChecked(Settings.ReadBool("Windows", "MENUBAR", true));
    ApplyMenuBar();

    if (WinState == wsMinimized) setWindowState(windowState() | Qt::WindowMinimized);
    if (WinState == wsMaximized) setWindowState(windowState() | Qt::WindowMaximized);

    State.LoadHome = Settings.ReadBool("StartUp", "LoadHome", State.LoadHome);
    State.HomePage = Settings.ReadString("StartUp", "HomePage", State.HomePage);
    State.GoBack = Settings.ReadBool("StartUp", "GoBack", State.GoBack);
    // Seconds that do not make a positive count of milliseconds leave the interval as it is.
    const int32_t IdleSec = Settings.ReadInteger("StartUp", "IdleSec", Timer1->interval() / 1000);
    if (IdleSec > 0 && IdleSec <= INT_MAX / 1000) Timer1->setInterval(IdleSec * 1000);

    Viewer->SetDefFontName(Settings.ReadString("Viewer", "FontName", Viewer->DefFontName()));
    ReadColor(Settings, "FontColor", *Viewer, &THTMLViewer::SetDefFontColor);
    Viewer->SetDefFontSize(Settings.ReadInteger("Viewer", "FontSize", Viewer->DefFontSize()));
    ReadColor(Settings, "LinkColor", *Viewer, &THTMLViewer::SetDefHotSpotColor);
    ReadColor(Settings, "Background", *Viewer, &THTMLViewer::SetDefBackground);
  } else if (!State.SecondInstance) {
    MoveToScreenCenter(*this);
  }
  ApplyAccessRights();
  // A second copy leaves its place to the window manager, so it does not cover the first.
  if (State.SecondInstance) setAttribute(Qt::WA_Moved, false);
}

void TFM_Vellora::ApplyBars() {
  PA_ToolBar->setVisible(MNU_ViewToolBar->isChecked());
  PA_Location->setVisible(MNU_ShowLocation->isChecked());
  PA_DIRBTN->setVisible(MNU_DirBtn->isChecked());
}

void TFM_Vellora::ApplyMenuBar() {
  const bool Shown = MNU_MenuBar->isChecked();
  for (QMenu* Menu : {MNU_File, MNU_Find, MNU_BookMark, options1, HistoryMenuItem, About1}) {
    Menu->menuAction()->setVisible(Shown && !(Menu == MNU_BookMark && BookmarkMenuWithheld));
  }
  // The items stay actions of the window, so their shortcuts (Ctrl+M too) work without the bar.
  MainMenu->setVisible(Shown);
}

// Qt has reversed the clicked item's mark already.
void TFM_Vellora::MNU_ShowDirClick(QObject&) {
  ApplyBars();
}

void TFM_Vellora::MNU_MenuBarClick() {
  ApplyMenuBar();
}

void TFM_Vellora::MNU_DisplayImgClick() {
  Viewer->SetViewImages(MNU_DisplayImg->isChecked());
}

void TFM_Vellora::MNU_ImgCacheClick() {
  Viewer->SetImageCacheCount(MNU_ImgCache->isChecked() ? CachedImages : 0);
}

// Each key is written whole (Unable to write to ... when it cannot be); a failure stops the
// rest, so the file holds either the old value of a key or the new one.
void TFM_Vellora::SaveWindowSizePosition1Click() {
  // One replacement of the file: the options are saved together or not at all.
  TIniFile Settings = SettingsIni();
  Settings.BeginUpdate();
  Settings.WriteInteger("Windows", "Top", y());
  Settings.WriteInteger("Windows", "Left", x());
  Settings.WriteInteger("Windows", "Height", height());
  Settings.WriteInteger("Windows", "Width", width());
  Settings.WriteInteger("Windows", "WinState",
                        isMinimized()   ? wsMinimized
                        : isMaximized() ? wsMaximized
                                        : wsNormal);
  Settings.WriteBool("Windows", "ToolBar", MNU_ViewToolBar->isChecked());
  Settings.WriteBool("Windows", "Location", MNU_ShowLocation->isChecked());
  Settings.WriteBool("Windows", "DirButton", MNU_DirBtn->isChecked());
  Settings.WriteBool("Windows", "MenuBar", MNU_MenuBar->isChecked());
  Settings.WriteBool("Viewer", "ImgCache", MNU_ImgCache->isChecked());
  Settings.WriteBool("Viewer", "DisplayImg", MNU_DisplayImg->isChecked());
  Settings.CommitUpdate();
}

}  // namespace vellora
