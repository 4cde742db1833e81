/*
 * Hands the query to a worker and shows the outcome it sends back. A search empties the hits
 * before it starts; its outcome refills them along with the query they came from, and the list is
 * rebuilt from them row for row, so a row number is also an index into the hits. Choosing a row
 * looks up the first match in that file and accepts the dialog, leaving both for the caller to
 * read.
 */
#include "app/Collection/SearchDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Collection/HitLabel.h"
#include "viewer/Htmlview/GuardedCall.h"

namespace vellora {

// Worker is declared before DbFile, so it gets its copy of ADbFile before the move empties it.
TFM_Search::TFM_Search(std::string ADbFile, QWidget* Parent)
    : QDialog(Parent), Worker(ADbFile), DbFile(std::move(ADbFile)) {
  setWindowTitle("Search Collection");
  resize(560, 420);
  auto* QueryLabel = new QLabel("&Words", this);
  ED_Query = new QLineEdit(this);
  ED_Query->setPlaceholderText("words, \"a phrase\", prefix*, AND, OR, NOT");
  QueryLabel->setBuddy(ED_Query);
  BT_Search = new QPushButton("&Search", this);
  BT_Search->setDefault(true);
  LB_Status = new QLabel(this);
  LB_Status->setWordWrap(true);
  LB_Results = new QListWidget(this);
  LB_Results->setAlternatingRowColors(true);
  LB_Results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  BT_Open = new QPushButton("&Open", this);
  // Buttons in a dialog are auto-default unless told otherwise, and one with the focus would take
  // Enter over from Search.
  BT_Open->setAutoDefault(false);
  BT_Open->setEnabled(false);
  BT_Close = new QPushButton("Close", this);
  BT_Close->setAutoDefault(false);

  auto* Top = new QHBoxLayout;
  Top->addWidget(QueryLabel);
  Top->addWidget(ED_Query, 1);
  Top->addWidget(BT_Search);
  auto* Buttons = new QHBoxLayout;
  Buttons->addStretch();
  Buttons->addWidget(BT_Open);
  Buttons->addWidget(BT_Close);
  auto* Column = new QVBoxLayout(this);
  Column->addLayout(Top);
  Column->addWidget(LB_Status);
  Column->addWidget(LB_Results, 1);
  Column->addLayout(Buttons);

  connect(BT_Search, &QPushButton::clicked, this,
          [this] { GuardedCall([this] { BT_SearchClick(); }); });
  connect(BT_Open, &QPushButton::clicked, this,
          [this] { GuardedCall([this] { BT_OpenClick(); }); });
  connect(LB_Results, &QListWidget::itemActivated, this,
          [this] { GuardedCall([this] { BT_OpenClick(); }); });
  connect(LB_Results, &QListWidget::currentRowChanged, this,
          [this](int Row) { BT_Open->setEnabled(Row >= 0); });
  connect(BT_Close, &QPushButton::clicked, this, &QDialog::reject);
  // A search for words no longer in the field is of no use.
  connect(ED_Query, &QLineEdit::textEdited, this, [this] {
    if (!Worker.Busy()) return;
    Worker.Cancel();
    LB_Status->clear();
  });
  Worker.OnFinished = [this](const TSearchOutcome& Outcome) { SearchFinished(Outcome); };
}

TFM_Search::~TFM_Search() = default;

void TFM_Search::BT_SearchClick() {
  const std::string Wanted = ED_Query->text().trimmed().toStdString();
  Hits.clear();
  Query.clear();
  ShowHits();
  if (Wanted.empty()) {
    // Without this, a search still going would fill the list under the message below.
    Worker.Cancel();
    LB_Status->setText("Type the words to look for.");
    return;
  }
  Worker.Start(Wanted);
  LB_Status->setText("Searching...");
}

void TFM_Search::SearchFinished(const TSearchOutcome& Outcome) {
  Hits = Outcome.Result.Hits;
  // Taken from the outcome, not from the field, which may be edited while the hits stay: Open must
  // look for the words that found them.
  Query = Outcome.Query;
  const QString Found = QString("%1 %2").arg(Hits.size()).arg(Hits.size() == 1 ? "file" : "files");
  // The order matters: a search stopped as too broad may still bring hits, so it is tested before
  // the plain count, and an empty index is reported only when there are none.
  if (!Outcome.Error.empty())
    LB_Status->setText(QString::fromStdString(Outcome.Error));
  else if (Outcome.Result.TooBroad)
    LB_Status->setText(QString::fromStdString(TooBroadMessage(Hits.size())));
  else if (!Hits.empty())
    LB_Status->setText(QString("%1 found in %2 ms").arg(Found).arg(Outcome.Milliseconds));
  else if (Outcome.EmptyIndex)
    LB_Status->setText("The collection is not indexed yet: index it in Search > Collection.");
  else
    LB_Status->setText("No file matches.");
  ShowHits();
}

// Accepting, rejecting and closing the window all pass through here, so no outcome reaches a
// dialog already closed.
void TFM_Search::done(int Result) {
  Worker.Cancel();
  QDialog::done(Result);
}

void TFM_Search::ShowHits() {
  LB_Results->clear();
  for (const TSearchHit& Hit : Hits) {
    auto* Item = new QListWidgetItem(LB_Results);
    auto* Text = new THitLabel(Hit);
    // As wide as the list, whatever the text: the label shortens its lines to that.
    Item->setSizeHint(QSize(0, Text->sizeHint().height()));
    LB_Results->setItemWidget(Item, Text);
  }
  if (!Hits.empty()) LB_Results->setCurrentRow(0);
}

void TFM_Search::BT_OpenClick() {
  const int Row = LB_Results->currentRow();
  if (Row < 0 || Row >= static_cast<int>(Hits.size())) return;
  // A connection apart from the worker's, opened at the first choice and kept. Since accept comes
  // last, an exception from the index leaves the dialog open.
  if (!Db) Db = std::make_unique<TCollectionDb>(DbFile);
  FChosenPath = Hits[Row].Path;
  FChosenMatch = Db->FirstMatch(Hits[Row].Id, Query);
  accept();
}

}  // namespace vellora
