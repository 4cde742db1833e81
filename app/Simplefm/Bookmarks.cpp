// The bookmark items of the Bookmark menu and its commands.
#include <QAction>
#include <QMenu>
#include <algorithm>

#include "app/Bmmgr/Bmmgr.h"
#include "app/Simplefm/Simplefm.h"
#include "app/Startup/ProgramState.h"
#include "platform/qt/QtText.h"
#include "viewer/Htmlview/GuardedCall.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

constexpr int FixedItems = 3;       // Add Bookmark, Bookmark Manager and the separator
constexpr size_t ListedItems = 10;  // the manager lists the rest

}  // namespace

void TFM_Vellora::AppendBookmarkItem(const std::string& Caption, size_t Tag) {
  // A description is shown as it is, not taken for a mnemonic.
  QAction* Item = MNU_BookMark->addAction(TextToQString(Caption).replace('&', "&&"));
  Item->setData(static_cast<qulonglong>(Tag));
  connect(Item, &QAction::triggered, this,
          [this, Item] { GuardedCall([&] { BookMarkClick(*Item); }); });
}

void TFM_Vellora::GenerateBMList() {
  const QList<QAction*> Items = MNU_BookMark->actions();
  for (qsizetype I = FixedItems; I < Items.size(); ++I) {
    MNU_BookMark->removeAction(Items[I]);
    Items[I]->deleteLater();
  }
  if (Bookmarks.Items.empty()) return;
  MNU_BMBAR->setVisible(true);
  for (size_t I = 0; I < std::min(Bookmarks.Items.size(), ListedItems); ++I) {
    AppendBookmarkItem(Bookmarks.Items[I].Description, I);
  }
}

// The file is written first: a bookmark that could not be saved is not listed either.
void TFM_Vellora::AddBookmark1Click() {
  const TBookmark New{Viewer->CurrentFileName(), Viewer->DocumentTitle()};
  AppendBookmark(Program().BookmarkFile, New);
  MNU_BMBAR->setVisible(true);
  AppendBookmarkItem(New.Description, Bookmarks.Items.size());
  Bookmarks.Items.push_back(New);
}

void TFM_Vellora::BookmarkManager1Click() {
  if (!BookmarkManager) return;
  const int Result = BookmarkManager->exec();
  GenerateBMList();
  if (Result == TFM_BMMgr::GotoResult) {
    OpenLocation(Bookmarks.Items[static_cast<size_t>(BookmarkManager->SelectedBookmark)].Location);
  }
}

void TFM_Vellora::BookMarkClick(QObject& Sender) {
  const auto Tag = static_cast<QAction&>(Sender).data().toULongLong();
  if (Tag < Bookmarks.Items.size()) OpenLocation(Bookmarks.Items[Tag].Location);
}

}  // namespace vellora
