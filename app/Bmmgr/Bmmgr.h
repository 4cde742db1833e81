#pragma once
// TFM_BMMgr: the bookmark manager. Made once at start-up over the main window's bookmarks and
// kept hidden for the whole run; it is only ever shown modally. Its changes live in the
// bookmarks at once; they reach the file only through Done.

#include <QDialog>

#include "app/Bmmgr/BookmarkFile.h"

class QListWidget;
class QPushButton;
class QToolButton;

namespace vellora {

class TFM_BMMgr : public QDialog {
 public:
  // The result of a showing closed by Goto; SelectedBookmark is then the chosen index.
  static constexpr int GotoResult = 2;

  explicit TFM_BMMgr(TBookmarkList& Bookmarks, QWidget* Parent = nullptr);

  QListWidget* List_BMS;  // the descriptions, in file order
  QToolButton* BT_Up;
  QToolButton* BT_Down;
  QPushButton* BT_Add;
  QPushButton* BT_Delete;
  QPushButton* BT_Edit;
  QPushButton* BT_Go;
  QPushButton* BT_OK;
  int SelectedBookmark = -1;

  void BT_AddClick();
  void BT_DeleteClick();
  void BT_EditClick();
  void BT_UpClick(QObject& Sender);
  void BT_GoClick();
  void BT_OKClick();

 protected:
  // The list shows the bookmarks as they are now: Add Bookmark may have added to them.
  void showEvent(QShowEvent* Event) override;

 private:
  void FillList();
  int Selected() const;
  void Select(int Index);
  TBookmarkList& Bookmarks;
};

}  // namespace vellora
