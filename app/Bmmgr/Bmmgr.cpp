#include "app/Bmmgr/Bmmgr.h"

namespace vellora {

TFM_BMMgr::TFM_BMMgr(QWidget* Parent) : QDialog(Parent) {
  setWindowTitle("BookMark Manager");
  resize(435, 352);
  FormCreate();
}

void TFM_BMMgr::FormCreate() {}

}  // namespace vellora
