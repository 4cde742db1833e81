/*
 * Builds a form of two text fields and runs it modally for one bookmark. EditBookmark fills the
 * fields, waits in exec(), and copies them back to the caller's strings only after OK. The dialog
 * lives on the stack for one call; its widgets are its children and go with it.
 */
#include "app/Bmedit/Bmedit.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/QtText.h"

namespace vellora {
namespace {

constexpr size_t MaxText = 255;

}  // namespace

TFM_BookMark::TFM_BookMark(QWidget* Parent) : QDialog(Parent) {
  setWindowTitle("BookMark");
  resize(428, 144);
  ED_BMDESC = new QLineEdit(this);
  ED_BMDEST = new QLineEdit(this);
  BT_OK = new QPushButton("OK", this);
  BT_Cancel = new QPushButton("Cancel", this);
  // Makes Enter in a text field act as OK.
  BT_OK->setDefault(true);
  for (QPushButton* Button : {BT_OK, BT_Cancel}) Button->setFixedSize(73, 25);
  connect(BT_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BT_Cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* Grid = new QGridLayout(this);
  Grid->addWidget(new QLabel("Description", this), 0, 0);
  Grid->addWidget(ED_BMDESC, 0, 1);
  Grid->addWidget(new QLabel("Location", this), 1, 0);
  Grid->addWidget(ED_BMDEST, 1, 1);
  auto* Buttons = new QHBoxLayout;
  Buttons->addStretch();
  Buttons->addWidget(BT_OK);
  Buttons->addWidget(BT_Cancel);
  Buttons->addStretch();
  Grid->addLayout(Buttons, 2, 0, 1, 2);
}

bool EditBookmark(std::string& Description, std::string& Location) {
  TFM_BookMark Dialog(QApplication::activeWindow());
  Dialog.ED_BMDESC->setText(TextToQString(Description));
  Dialog.ED_BMDEST->setText(TextToQString(Location));
  // Escape and closing the window also end in a result other than Accepted, so they too leave both
  // strings alone.
  if (Dialog.exec() != QDialog::Accepted) return false;
  Description = QStringToText(Dialog.ED_BMDESC->text()).substr(0, MaxText);
  Location = QStringToText(Dialog.ED_BMDEST->text()).substr(0, MaxText);
  return true;
}

}  // namespace vellora
