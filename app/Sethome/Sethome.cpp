/*
 * Edits four home-page settings in a modal dialog. EditHomePage copies the caller's values into a
 * TFM_HomePage built on the stack, runs it, and copies the controls back only when it was
 * accepted. The constructor starts with Blank Page chosen and the idle time disabled, and
 * EditHomePage relies on both, changing them only where the values call for it. Browse merely
 * fills the location field, so its result too waits for OK.
 */
#include "app/Sethome/Sethome.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "app/Appearance/DialogFont.h"
#include "app/Appearance/DialogPlacement.h"
#include "app/Appearance/ScreenCenter.h"
#include "platform/qt/QtText.h"
#include "viewer/Htmlview/GuardedCall.h"

namespace vellora {
namespace {

constexpr int MinIdleSeconds = 5;
constexpr int MaxIdleSeconds = 60;
// Counted in UTF-16 units, as QLineEdit does; setText cuts a longer location to this length, and
// OK then returns the cut text.
constexpr int MaxHomePage = 255;

}  // namespace

TFM_HomePage::TFM_HomePage(QWidget* Parent) : QDialog(Parent) {
  setWindowTitle("Home Page");
  setFixedSize(393, 191);
  setFont(DialogFont());

  auto* Frame = new QFrame(this);
  Frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1 = Place(Frame, 3, 8, 385, 137);
  Place(new QLabel("Start Vellora with", Panel1), 5, 16);
  RadioButton1 = Place(new QRadioButton("Blank Page", Panel1), 112, 16);
  // Radio buttons under one parent exclude each other, so checking RD_ShowHome later clears this
  // one.
  RadioButton1->setChecked(true);
  RD_ShowHome = Place(new QRadioButton("Home Page", Panel1), 112, 40);
  Place(new QLabel("Home Page Location", Panel1), 5, 70);
  ED_HomeURl = Place(new QLineEdit(Panel1), 112, 68, 225, 20);
  ED_HomeURl->setMaxLength(MaxHomePage);
  Button1 = Place(new QPushButton("Browse", Panel1), 340, 67, 40, 20);
  Button1->setAutoDefault(false);
  CHK_GoBack = Place(new QCheckBox("Load Home Page after", Panel1), 8, 100);
  ED_IdleSec = Place(new QSpinBox(Panel1), 144, 97, 41, 22);
  ED_IdleSec->setRange(MinIdleSeconds, MaxIdleSeconds);
  ED_IdleSec->setValue(MinIdleSeconds);
  ED_IdleSec->setEnabled(false);
  Place(new QLabel("Seconds idle time", Panel1), 189, 102);
  Button2 = Place(new QPushButton("OK", this), 112, 160, 89, 25);
  Button2->setDefault(true);
  Button3 = Place(new QPushButton("Cancel", this), 208, 160, 89, 25);
  Button3->setAutoDefault(false);

  // The tab order starts at the location.
  setTabOrder(ED_HomeURl, Button1);
  // Each call puts its second widget right after its first, so the calls must run in chain order.
  setTabOrder(Button1, CHK_GoBack);
  setTabOrder(CHK_GoBack, ED_IdleSec);
  setTabOrder(ED_IdleSec, Button2);
  setTabOrder(Button2, Button3);
  setTabOrder(Button3, RadioButton1);
  setTabOrder(RadioButton1, RD_ShowHome);
  ED_HomeURl->setFocus();

  // The toggled signal also fires when setChecked changes the box, which clicked does not, so the
  // spin box follows the value EditHomePage sets.
  connect(CHK_GoBack, &QCheckBox::toggled, this,
          [this] { GuardedCall([this] { CHK_GoBackClick(); }); });
  connect(Button1, &QPushButton::clicked, this,
          [this] { GuardedCall([this] { Button1Click(); }); });
  connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button3, &QPushButton::clicked, this, &QDialog::reject);

  OpenDialog1 = {"HTM Files|*.HTM|HTML Files|*.HTML|All Files|*.*", "HTM", ""};
}

void TFM_HomePage::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  MoveToScreenCenter(*this);
}

void TFM_HomePage::CHK_GoBackClick() {
  ED_IdleSec->setEnabled(CHK_GoBack->isChecked());
}

void TFM_HomePage::Button1Click() {
  std::string FileName = QStringToText(ED_HomeURl->text());
  if (Dialogs().OpenDialog(OpenDialog1, FileName)) {
    ED_HomeURl->setText(TextToQString(FileName));
  }
}

bool EditHomePage(bool& LoadHome, bool& GoBack, std::string& HomePage, int& IdleSeconds) {
  TFM_HomePage Dialog(QApplication::activeWindow());
  if (LoadHome) Dialog.RD_ShowHome->setChecked(true);
  Dialog.ED_HomeURl->setText(TextToQString(HomePage));
  Dialog.CHK_GoBack->setChecked(GoBack);
  // Seconds outside the range, written into the file by hand, show as its nearest end.
  Dialog.ED_IdleSec->setValue(IdleSeconds);
  // The caller's variables are still untouched here, which is what leaves them as they were on
  // Cancel.
  if (Dialog.exec() != QDialog::Accepted) return false;
  LoadHome = Dialog.RD_ShowHome->isChecked();
  GoBack = Dialog.CHK_GoBack->isChecked();
  // The spin box is read even while disabled, and a clamped value comes back clamped: 90 passed in
  // shows as 60, and OK stores 60.
  IdleSeconds = Dialog.ED_IdleSec->value();
  HomePage = QStringToText(Dialog.ED_HomeURl->text());
  return true;
}

}  // namespace vellora
