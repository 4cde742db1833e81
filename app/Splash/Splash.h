#pragma once
// TFM_Splash: the splash window shown while the program starts, and again as the About box.
// Creating it determines the configuration directory and the access file.

#include <QDialog>

class QLabel;
class QPushButton;

namespace vellora {

class TFM_Splash : public QDialog {
 public:
  explicit TFM_Splash(QWidget* Parent = nullptr);

  QLabel* ProductName;  // "Vellora HTML Viewer"
  QLabel* Version;      // "Version 1.21"
  QPushButton* BT_OK;   // hidden, shown by the About box

 private:
  void FormCreate();
};

}  // namespace vellora
