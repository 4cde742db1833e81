/*
 * Shows two lists of directories and drives indexing runs through Worker. The page directories are
 * handed in once and stay fixed, while Added is loaded from the settings, changed by the Add and
 * Remove handlers and saved after each change. Added is the master copy, from which LB_AddedDirs
 * is refilled. A run gets both lists joined; its progress and its end come back through two
 * callbacks set in the constructor, which move the bar, the summary text and the enabled buttons.
 */
#include "app/Collection/CollectionDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Collection/CollectionDb.h"
#include "app/Collection/CollectionDirs.h"
#include "platform/Dialogs.h"
#include "platform/qt/QtText.h"
#include "viewer/Htmlview/GuardedCall.h"

namespace vellora {
namespace {

QPushButton* PushButton(const char* Caption, QWidget* Parent) {
  auto* Button = new QPushButton(Caption, Parent);
  Button->setMinimumSize(89, 25);
  // A QDialog makes its buttons auto-default, so Enter would press whichever has the focus; with
  // that off, Enter goes to BT_Index, the default button.
  Button->setAutoDefault(false);
  return Button;
}

template <typename THandler>
void OnClick(QPushButton* Button, QObject* Context, THandler Handler) {
  QObject::connect(Button, &QPushButton::clicked, Context, [Handler] { GuardedCall(Handler); });
}

}  // namespace

TFM_Collection::TFM_Collection(std::vector<std::string> APageDirs, std::string ADbFile,
                               QWidget* Parent)
    : QDialog(Parent),
      PageDirs(std::move(APageDirs)),
      Added(AddedDirectories()),
      DbFile(std::move(ADbFile)) {
  setWindowTitle("Collection");
  resize(520, 400);
  auto* PageLabel =
      new QLabel("Directories of the home page, the directory buttons and the bookmarks:", this);
  LB_PageDirs = new QListWidget(this);
  LB_PageDirs->setSelectionMode(QAbstractItemView::NoSelection);
  for (const std::string& Dir : PageDirs) LB_PageDirs->addItem(TextToQString(Dir));
  auto* AddedLabel = new QLabel("Directories &added:", this);
  LB_AddedDirs = new QListWidget(this);
  AddedLabel->setBuddy(LB_AddedDirs);
  BT_Add = PushButton("A&dd...", this);
  BT_Remove = PushButton("&Remove", this);
  PB_Index = new QProgressBar(this);
  // One step at value 0 draws an empty bar; a range of 0 to 0 would draw the busy one.
  PB_Index->setRange(0, 1);
  PB_Index->setValue(0);
  LB_Summary = new QLabel(this);
  LB_Summary->setWordWrap(true);
  BT_Index = PushButton("&Index Now", this);
  BT_Index->setDefault(true);
  BT_Cancel = PushButton("&Cancel", this);
  BT_Close = PushButton("Close", this);

  auto* Lists = new QGridLayout;
  Lists->addWidget(PageLabel, 0, 0, 1, 2);
  Lists->addWidget(LB_PageDirs, 1, 0, 1, 2);
  Lists->addWidget(AddedLabel, 2, 0, 1, 2);
  Lists->addWidget(LB_AddedDirs, 3, 0, 2, 1);
  Lists->addWidget(BT_Add, 3, 1, Qt::AlignTop);
  Lists->addWidget(BT_Remove, 4, 1, Qt::AlignTop);
  auto* Buttons = new QHBoxLayout;
  Buttons->addWidget(BT_Index);
  Buttons->addWidget(BT_Cancel);
  Buttons->addStretch();
  Buttons->addWidget(BT_Close);
  auto* Column = new QVBoxLayout(this);
  Column->addLayout(Lists, 1);
  Column->addWidget(PB_Index);
  Column->addWidget(LB_Summary);
  Column->addLayout(Buttons);

  OnClick(BT_Add, this, [this] { BT_AddClick(); });
  OnClick(BT_Remove, this, [this] { BT_RemoveClick(); });
  OnClick(BT_Index, this, [this] { BT_IndexClick(); });
  OnClick(BT_Cancel, this, [this] { BT_CancelClick(); });
  connect(BT_Close, &QPushButton::clicked, this, &QDialog::reject);
  Worker.OnProgress = [this](int64_t Done, int64_t Total) { IndexProgress(Done, Total); };
  Worker.OnFinished = [this](const TIndexSummary& Summary, const std::string& Error) {
    IndexFinished(Summary, Error);
  };

  ShowAdded();
  ShowRunning(false);
  // The temporary connection closes before the label is set, so the dialog holds none open during
  // a run. Opening it also makes the index when there is none yet.
  GuardedCall([this] {
    const int64_t Files = TCollectionDb(DbFile).FileCount();
    LB_Summary->setText(QString("%1 files in the index.").arg(Files));
  });
}

// Worker is a member, so it goes before the QDialog base deletes the child widgets that its
// callbacks touch.
TFM_Collection::~TFM_Collection() = default;

void TFM_Collection::ShowAdded() {
  LB_AddedDirs->clear();
  for (const std::string& Dir : Added) LB_AddedDirs->addItem(TextToQString(Dir));
  BT_Remove->setEnabled(!Added.empty());
}

void TFM_Collection::ShowRunning(bool Running) {
  BT_Index->setEnabled(!Running);
  BT_Cancel->setEnabled(Running);
}

void TFM_Collection::BT_AddClick() {
  std::string Dir = Added.empty() ? std::string() : Added.back();
  if (!Dialogs().DirectoryDialog("Add a Directory to the Collection", Dir)) return;
  // Compares exact strings; trailing slashes are only dropped by JoinDirectories when a run
  // starts.
  if (std::find(Added.begin(), Added.end(), Dir) != Added.end()) return;
  Added.push_back(Dir);
  ShowAdded();
  SaveAddedDirectories(Added);
}

void TFM_Collection::BT_RemoveClick() {
  const int Row = LB_AddedDirs->currentRow();
  if (Row < 0 || Row >= static_cast<int>(Added.size())) return;
  Added.erase(Added.begin() + Row);
  ShowAdded();
  // Refilling the list lost the current row. The next entry takes it, or the last one: removing
  // row 2 of 3 gives min(2, 1) = 1. An emptied list gives -1, no row.
  LB_AddedDirs->setCurrentRow(std::min(Row, static_cast<int>(Added.size()) - 1));
  SaveAddedDirectories(Added);
}

void TFM_Collection::BT_IndexClick() {
  if (!Worker.Start(JoinDirectories(PageDirs, Added), DbFile)) return;
  PB_Index->setRange(0, 0);  // busy until the walk has counted the files
  LB_Summary->setText("Indexing...");
  ShowRunning(true);
}

void TFM_Collection::BT_CancelClick() {
  Worker.Cancel();
}

void TFM_Collection::IndexProgress(int64_t Done, int64_t Total) {
  // A Total of 0 would make the range 0 to 0 and the bar busy again, hence at least 1.
  PB_Index->setRange(0, static_cast<int>(std::max<int64_t>(Total, 1)));
  PB_Index->setValue(static_cast<int>(Done));
  LB_Summary->setText(QString("Indexing: %1 of %2 files").arg(Done).arg(Total));
}

void TFM_Collection::IndexFinished(const TIndexSummary& Summary, const std::string& Error) {
  ShowRunning(false);
  // A cancelled run's bar stays where it stopped.
  if (!Summary.Cancelled) {
    // Replaces the busy range too, for a run that ends without having reported progress: full on
    // success, empty on an error.
    PB_Index->setRange(0, 1);
    PB_Index->setValue(Error.empty() ? 1 : 0);
  }
  LB_Summary->setText(Error.empty() ? QString::fromStdString(DescribeSummary(Summary) + ".")
                                    : QString::fromStdString(Error));
}

}  // namespace vellora
