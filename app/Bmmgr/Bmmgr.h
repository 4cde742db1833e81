#pragma once
// TFM_BMMgr: the bookmark manager. Made once at start-up, after the main window has named the
// bookmark file, and kept hidden for the whole run; it is only ever shown modally.

#include <QDialog>

namespace vellora {

class TFM_BMMgr : public QDialog {
 public:
  explicit TFM_BMMgr(QWidget* Parent = nullptr);

 private:
  // Reads the bookmark file.
  void FormCreate();
};

}  // namespace vellora
