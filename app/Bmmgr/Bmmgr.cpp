#include "app/Bmmgr/Bmmgr.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/Bmedit/Bmedit.h"
#include "app/Startup/ProgramState.h"
#include "platform/qt/QtText.h"
#include "viewer/Htmlview/GuardedCall.h"

namespace vellora {
namespace {

// Handlers run guarded: a failure shows the default error box and the manager stays open.
template <typename TSender, typename TSignal, typename THandler>
void Guarded(TSender* Sender, TSignal Signal, QObject* Receiver, THandler Handler) {
  // The lambda takes no arguments, so signals that carry a checked flag or an item fit as well.
  // Handler is captured by value because the caller's lambda is gone once Guarded returns.
  QObject::connect(Sender, Signal, Receiver, [Handler] { GuardedCall(Handler); });
}

QPushButton* Button(QWidget* Parent, const char* Caption, int Width = 53) {
  auto* Result = new QPushButton(Caption, Parent);
  Result->setFixedSize(Width, 25);
  return Result;
}

QToolButton* MoveButton(QWidget* Parent, const char* Hint) {
  auto* Result = new QToolButton(Parent);
  Result->setToolTip(Hint);
  Result->setFixedSize(25, 25);
  return Result;
}

}  // namespace

TFM_BMMgr::TFM_BMMgr(TBookmarkList& Bookmarks, QWidget* Parent)
    : QDialog(Parent), Bookmarks(Bookmarks) {
  setWindowTitle("BookMark Manager");
  resize(435, 352);
  List_BMS = new QListWidget(this);
  BT_Up = MoveButton(this, "Move Item Up");
  BT_Down = MoveButton(this, "Move Item Down");
  BT_Add = Button(this, "Add");
  BT_Delete = Button(this, "Delete");
  BT_Edit = Button(this, "Edit");
  BT_Go = Button(this, "Goto");
  BT_Go->setToolTip("Goto this bookmark");
  BT_OK = Button(this, "Done", 65);
  BT_OK->setDefault(true);

  // The pop-up menu's Delete carries no command.
  List_BMS->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* PopAdd = new QAction("Add", List_BMS);
  auto* PopDelete = new QAction("Delete", List_BMS);
  auto* PopEdit = new QAction("Edit", List_BMS);
  List_BMS->addActions({PopAdd, PopDelete, PopEdit});

  Guarded(BT_Add, &QPushButton::clicked, this, [this] { BT_AddClick(); });
  Guarded(PopAdd, &QAction::triggered, this, [this] { BT_AddClick(); });
  Guarded(BT_Delete, &QPushButton::clicked, this, [this] { BT_DeleteClick(); });
  Guarded(BT_Edit, &QPushButton::clicked, this, [this] { BT_EditClick(); });
  Guarded(PopEdit, &QAction::triggered, this, [this] { BT_EditClick(); });
  // Up and Down share one handler, which tells them apart by the address of the button passed.
  Guarded(BT_Up, &QToolButton::clicked, this, [this] { BT_UpClick(*BT_Up); });
  Guarded(BT_Down, &QToolButton::clicked, this, [this] { BT_UpClick(*BT_Down); });
  Guarded(BT_Go, &QPushButton::clicked, this, [this] { BT_GoClick(); });
  Guarded(List_BMS, &QListWidget::itemDoubleClicked, this, [this] { BT_GoClick(); });
  Guarded(BT_OK, &QPushButton::clicked, this, [this] { BT_OKClick(); });

  auto* Grid = new QGridLayout(this);
  Grid->addWidget(new QLabel("BookMarks", this), 0, 0);
  Grid->addWidget(List_BMS, 1, 0);
  auto* Moves = new QVBoxLayout;
  Moves->addStretch();
  Moves->addWidget(BT_Up);
  Moves->addWidget(BT_Down);
  Grid->addLayout(Moves, 1, 1);
  auto* Buttons = new QHBoxLayout;
  for (QPushButton* B : {BT_Add, BT_Delete, BT_Edit, BT_Go}) Buttons->addWidget(B);
  Buttons->addStretch();
  Buttons->addWidget(BT_OK);
  Grid->addLayout(Buttons, 2, 0, 1, 2);
  FillList();
}

void TFM_BMMgr::showEvent(QShowEvent* Event) {
  // The arrows are the style's, taken from the desktop's icon theme, whose first look-up is
  // costly: the manager is made at start but shown only later, if at all.
  if (BT_Up->icon().isNull()) {
    BT_Up->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    BT_Down->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  }
  FillList();
  QDialog::showEvent(Event);
}

// Refills the rows and puts the selection back by index, clamped to the new end: row 4 kept over a
// list now 3 long gives min(4, 2) = 2. No earlier selection, or an empty list, gives -1 and
// selects nothing.
void TFM_BMMgr::FillList() {
  const int Keep = Selected();
  List_BMS->clear();
  for (const TBookmark& Bookmark : Bookmarks.Items) {
    List_BMS->addItem(TextToQString(Bookmark.Description));
  }
  Select(std::min(Keep, List_BMS->count() - 1));
}

int TFM_BMMgr::Selected() const {
  return List_BMS->currentItem() && List_BMS->currentItem()->isSelected() ? List_BMS->currentRow()
                                                                          : -1;
}

void TFM_BMMgr::Select(int Index) {
  List_BMS->setCurrentRow(Index);
  if (Index < 0) List_BMS->clearSelection();
}

void TFM_BMMgr::BT_AddClick() {
  TBookmark New;
  if (!EditBookmark(New.Description, New.Location)) return;
  Bookmarks.Items.push_back(New);
  List_BMS->addItem(TextToQString(New.Description));
}

void TFM_BMMgr::BT_DeleteClick() {
  const int I = Selected();
  if (I < 0) return;
  Bookmarks.Items.erase(Bookmarks.Items.begin() + I);
  // takeItem hands over ownership of the row, so it must be deleted here.
  delete List_BMS->takeItem(I);
  Select(I < List_BMS->count() ? I : I - 1);
}

void TFM_BMMgr::BT_EditClick() {
  const int I = Selected();
  if (I < 0) return;
  TBookmark& Entry = Bookmarks.Items[static_cast<size_t>(I)];
  TBookmark Edited = Entry;
  if (EditBookmark(Edited.Description, Edited.Location)) {
    Entry = Edited;
    List_BMS->item(I)->setText(TextToQString(Entry.Description));
  }
  Select(I);
}

void TFM_BMMgr::BT_UpClick(QObject& Sender) {
  const int I = Selected();
  const int To = &Sender == BT_Up ? I - 1 : I + 1;
  if (I < 0 || To < 0 || To >= List_BMS->count()) return;
  std::swap(Bookmarks.Items[static_cast<size_t>(I)], Bookmarks.Items[static_cast<size_t>(To)]);
  // takeItem runs before the insertion, so To counts rows without the moved one: with 3 rows,
  // moving row 1 down inserts at 2, the end.
  List_BMS->insertItem(To, List_BMS->takeItem(I));
  Select(To);
}

void TFM_BMMgr::BT_GoClick() {
  const int I = Selected();
  if (I < 0) return;
  // Set before done(), so that the index is in place when exec() returns to the caller.
  SelectedBookmark = I;
  done(GotoResult);
}

void TFM_BMMgr::BT_OKClick() {
  // WriteBookmarkFile throws when it cannot write; accept() is then not reached, and the changes
  // stay in memory.
  WriteBookmarkFile(Program().BookmarkFile, Bookmarks);
  accept();
}

}  // namespace vellora
