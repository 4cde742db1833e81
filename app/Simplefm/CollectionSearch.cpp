// The collection search of the main window: the two items of the Search menu, the search
// dialog whose chosen file is shown with its first match selected, and the collection dialog.
#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "app/Collection/CollectionDialog.h"
#include "app/Collection/CollectionDirs.h"
#include "app/Collection/SearchDialog.h"
#include "app/Simplefm/Simplefm.h"
#include "app/Simplefm/Wiring.h"
#include "app/Startup/ProgramState.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {

void TFM_Vellora::CreateCollectionItems() {
  BAR_Collection = MNU_Find->addSeparator();
  MNU_SearchCollection = MNU_Find->addAction("Search C&ollection...");
  MNU_SearchCollection->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
  MNU_Collection = MNU_Find->addAction("Co&llection...");
  for (QAction* Item : {MNU_SearchCollection, MNU_Collection}) addAction(Item);
  Wire(*this, MNU_SearchCollection, &QAction::triggered, &TFM_Vellora::MNU_SearchCollectionClick);
  Wire(*this, MNU_Collection, &QAction::triggered, &TFM_Vellora::MNU_CollectionClick);
}

void TFM_Vellora::MNU_SearchCollectionClick() {
  std::string Path, Match;
  {
    TFM_Search Dialog(CollectionDbFile(), this);
    if (Dialog.exec() != QDialog::Accepted) return;
    Path = Dialog.ChosenPath();
    Match = Dialog.ChosenMatch();
  }
  OpenLocation(Path);
  if (Match.empty() || Viewer->CurrentFileName().empty()) return;
  // The index matched words that may stand in two paragraphs, which the viewer's search does
  // not cross; the first word alone is then found.
  if (!Viewer->SearchText(Match, false) && Match.find(' ') != std::string::npos)
    Viewer->SearchText(Match.substr(0, Match.find(' ')), false);
}

void TFM_Vellora::MNU_CollectionClick() {
  TFM_Collection Dialog(PageDirectories(Program(), Bookmarks), CollectionDbFile(), this);
  Dialog.exec();
}

}  // namespace vellora
