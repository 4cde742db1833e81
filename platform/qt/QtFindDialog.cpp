/*
 * Builds the find dialog's widgets, signal connections and layout in the constructor; from then on
 * Qt's signals drive it. A click on Find Next passes the current text and case choice to OnFind,
 * and closing the dialog schedules its deletion.
 */
#include "platform/qt/QtFindDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/QtText.h"

namespace vellora {

TQtFindDialog::TQtFindDialog(const TFindDialogSetup& Setup, TFindEvent Handler, QWidget* Parent)
    : QDialog(Parent), OnFind(std::move(Handler)) {
  setWindowTitle("Find");
  setModal(false);
  FindText = new QLineEdit(TextToQString(Setup.FindText), this);
  FindText->setMinimumWidth(220);
  auto* Label = new QLabel("Fi&nd what:", this);
  Label->setBuddy(FindText);
  MatchCase = new QCheckBox("Match &case", this);
  MatchCase->setChecked(Setup.MatchCase);

  auto* Buttons = new QDialogButtonBox(Qt::Vertical, this);
  // ActionRole emits neither accepted nor rejected, so a click leaves the dialog open.
  FindNext = Buttons->addButton("&Find Next", QDialogButtonBox::ActionRole);
  FindNext->setDefault(true);
  Buttons->addButton(QDialogButtonBox::Cancel);
  // Set by hand once, because textChanged is connected only after the initial text went in.
  FindNext->setEnabled(!FindText->text().isEmpty());
  connect(FindText, &QLineEdit::textChanged, FindNext,
          [this](const QString& Text) { FindNext->setEnabled(!Text.isEmpty()); });
  connect(FindNext, &QPushButton::clicked, this, [this] {
    // OnFind is looked up at each click, so a handler given through SetOnFind serves the open
    // dialog too.
    if (OnFind) OnFind(QStringToText(FindText->text()), MatchCase->isChecked());
  });
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Released when closed, by Cancel, Escape or the window's close button.
  setAttribute(Qt::WA_DeleteOnClose);
  // Cancel and Escape end in reject(), which emits finished.
  connect(this, &QDialog::finished, this, &QObject::deleteLater);

  auto* Grid = new QGridLayout(this);
  Grid->addWidget(Label, 0, 0);
  Grid->addWidget(FindText, 0, 1);
  Grid->addWidget(MatchCase, 1, 0, 1, 2);
  Grid->addWidget(Buttons, 0, 2, 3, 1);
  Grid->setRowStretch(2, 1);
}

}  // namespace vellora
