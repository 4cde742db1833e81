#pragma once
// TFM_BookMark: the small dialog in which a bookmark's description and location are edited.

#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;

namespace vellora {

class TFM_BookMark : public QDialog {
 public:
  explicit TFM_BookMark(QWidget* Parent = nullptr);

  QLineEdit* ED_BMDESC;
  QLineEdit* ED_BMDEST;
  QPushButton* BT_OK;
  QPushButton* BT_Cancel;
};

// Shows the dialog with both texts. On OK gives true and the edited texts, each cut to 255
// characters; on Cancel false, the texts as they were.
bool EditBookmark(std::string& Description, std::string& Location);

}  // namespace vellora
