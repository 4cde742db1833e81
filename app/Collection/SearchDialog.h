#pragma once
// TFM_Search (Search > Search Collection, Ctrl+Shift+F): a query in the index's syntax
// (words, "a phrase", prefix*, AND, OR, NOT), and the files that match, best first, each with
// its title, path and a snippet with the matched words in bold. Open (or Enter, or a double
// click) chooses a file and closes the dialog; the main window then shows it with the first
// match selected. A query that is not understood says why below the field. Searches run in a
// worker: the window goes on answering, a new search or closing the dialog stops the one going,
// and one that takes too long stops as too broad with what it found by then.

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "app/Collection/CollectionDb.h"
#include "app/Collection/SearchWorker.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vellora {

class TFM_Search : public QDialog {
 public:
  explicit TFM_Search(std::string DbFile, QWidget* Parent = nullptr);
  ~TFM_Search() override;

  QLineEdit* ED_Query;
  QPushButton* BT_Search;
  QLabel* LB_Status;
  QListWidget* LB_Results;
  QPushButton* BT_Open;
  QPushButton* BT_Close;
  TSearchWorker Worker;

  void BT_SearchClick();
  void BT_OpenClick();
  // Closing stops the search going.
  void done(int Result) override;

  // After Open: the file chosen, and the first words in it that the query matched, in the
  // document's code page (empty when only its title matched).
  const std::string& ChosenPath() const { return FChosenPath; }
  const std::string& ChosenMatch() const { return FChosenMatch; }

 private:
  void SearchFinished(const TSearchOutcome& Outcome);
  void ShowHits();

  std::string DbFile;
  std::unique_ptr<TCollectionDb> Db;  // opened to find the chosen file's match
  std::string Query;                  // of the hits shown
  std::vector<TSearchHit> Hits;
  std::string FChosenPath;
  std::string FChosenMatch;
};

}  // namespace vellora
