// Options > Viewer Preference: the preferences dialog on a copy of the main viewer's fonts and
// colours, which go back to the main viewer on OK and, when asked, into [Viewer] as the
// defaults for the next start.
#include <QCheckBox>

#include "app/Files/DataFiles.h"
#include "app/Setfont/Setfont.h"
#include "app/Simplefm/Simplefm.h"
#include "platform/ColorNames.h"
#include "viewer/Htmlview/GuardedCall.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

// The five preferences, in the order they are copied.
void CopyPreferences(const THTMLViewer& From, THTMLViewer& To) {
  To.SetDefFontName(From.DefFontName());
  To.SetDefFontColor(From.DefFontColor());
  To.SetDefFontSize(From.DefFontSize());
  To.SetDefHotSpotColor(From.DefHotSpotColor());
  To.SetDefBackground(From.DefBackground());
}

}  // namespace

void TFM_Vellora::FontsClick() {
  TFontForm Dialog(this);
  CopyPreferences(*Viewer, *Dialog.Viewer);
  if (Dialog.exec() != QDialog::Accepted) return;
  CopyPreferences(*Dialog.Viewer, *Viewer);
  // A document that has gone meanwhile is reported; the defaults are still stored.
  GuardedCall([this] { ReloadClick(); });
  if (!Dialog.CHK_Default->isChecked()) return;
  // One replacement of the file: the five keys are saved together or not at all.
  TIniFile Settings = SettingsIni();
  Settings.BeginUpdate();
  Settings.WriteString("Viewer", "FontName", Viewer->DefFontName());
  Settings.WriteString("Viewer", "FontColor", ColorToString(Viewer->DefFontColor()));
  Settings.WriteInteger("Viewer", "FontSize", Viewer->DefFontSize());
  Settings.WriteString("Viewer", "LinkColor", ColorToString(Viewer->DefHotSpotColor()));
  Settings.WriteString("Viewer", "Background", ColorToString(Viewer->DefBackground()));
  Settings.CommitUpdate();
}

}  // namespace vellora
