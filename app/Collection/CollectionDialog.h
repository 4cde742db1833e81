#pragma once
// TFM_Collection (Search > Collection): the directories the collection holds - those of the
// home page, the directory buttons and the bookmarks, which follow those settings, and the
// ones the user adds here - and indexing them. Index Now runs in a worker thread, with a
// progress bar and Cancel; the dialog and the window stay responsive meanwhile. Closing the
// dialog cancels a run; what it indexed so far stays.

#include <QDialog>
#include <string>
#include <vector>

#include "app/Collection/CollectionWorker.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace vellora {

class TFM_Collection : public QDialog {
 public:
  TFM_Collection(std::vector<std::string> PageDirs, std::string DbFile, QWidget* Parent = nullptr);
  ~TFM_Collection() override;

  QListWidget* LB_PageDirs;
  QListWidget* LB_AddedDirs;
  QPushButton* BT_Add;
  QPushButton* BT_Remove;
  QProgressBar* PB_Index;
  QLabel* LB_Summary;
  QPushButton* BT_Index;
  QPushButton* BT_Cancel;
  QPushButton* BT_Close;

  // Add and Remove keep the added directories in the settings file at once.
  void BT_AddClick();
  void BT_RemoveClick();
  void BT_IndexClick();
  void BT_CancelClick();

  TCollectionWorker Worker;

 private:
  void ShowAdded();
  void ShowRunning(bool Running);
  void IndexProgress(int64_t Done, int64_t Total);
  void IndexFinished(const TIndexSummary& Summary, const std::string& Error);

  std::vector<std::string> PageDirs;
  std::vector<std::string> Added;
  std::string DbFile;
};

}  // namespace vellora
