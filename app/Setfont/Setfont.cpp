/*
 * Builds the preferences dialog and turns each colour or font choice into a setting on its preview
 * viewer at once. A colour click reaches SetPreviewColor straight from a grid or, by way of the
 * platform's colour dialog, from a palette button; the control's Tag property selects the setting.
 * The viewer itself holds the choices in force, so the font dialog starts from its values. OK and
 * Cancel only end the dialog with their result; neither touches the preview.
 */
#include "app/Setfont/Setfont.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "app/Appearance/DialogFont.h"
#include "app/Appearance/ScreenCenter.h"
#include "app/Setfont/ColorGrid.h"
#include "platform/Dialogs.h"
#include "viewer/Htmlview/GuardedCall.h"
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

// Numbering starts at 1 because a control without the property reads as 0 in Tag, which matches no
// case of SetPreviewColor and so changes no colour.
enum TColorTag { TextColor = 1, BackgroundColor = 2, LinkColor = 3 };

constexpr int PanelWidth = 192;

int Tag(const QObject& Control) {
  return Control.property("Tag").toInt();
}

QLabel* Label(const char* Text, QWidget* Panel, int Left, int Top) {
  auto* Shown = new QLabel(Text, Panel);
  Shown->move(Left, Top);
  return Shown;
}

QToolButton* PaletteButton(QWidget* Panel, int Left, int Top, int ColorTag) {
  auto* Button = new QToolButton(Panel);
  Button->setText("Color Palette");
  Button->setToolTip("Select a color from Windows Color Palette");
  Button->setAutoRaise(true);
  Button->setGeometry(Left, Top, 65, 17);
  Button->setProperty("Tag", ColorTag);
  return Button;
}

}  // namespace

TFontForm::TFontForm(QWidget* Parent) : QDialog(Parent) {
  setWindowTitle("Viewer Preferences");
  setFixedSize(523, 289);

  Viewer = new THTMLViewer(this);
  // The viewer takes the width the panel leaves, 523 - 192 = 331, and the panel starts at that
  // same x.
  Viewer->setGeometry(0, 0, width() - PanelWidth, height());
  Viewer->SetBorderStyle(TBorderStyle::bsSingle);
  Viewer->SetHistoryMaxCount(0);
  Viewer->SetDefFontName("Times New Roman");
  Viewer->SetDefPreFontName("Courier New");
  Viewer->SetViewImages(true);

  // The panel's controls stand where they were designed, in the small font they were
  // designed for.
  Panel2 = new QWidget(this);
  Panel2->setGeometry(width() - PanelWidth, 0, PanelWidth, height());
  Panel2->setFont(DialogFont());

  Label5 = Label("Background ", Panel2, 16, 8);
  BGColorGrid = new TColorGrid(Panel2);
  BGColorGrid->move(16, 24);
  SpeedButton3 = PaletteButton(Panel2, 16, 88, BackgroundColor);
  Label2 = Label("Link", Panel2, 88, 8);
  LinkColorGrid = new TColorGrid(Panel2);
  LinkColorGrid->move(88, 24);
  SpeedButton4 = PaletteButton(Panel2, 90, 88, LinkColor);
  Label1 = Label("Text", Panel2, 16, 112);
  FntColorGrid = new TColorGrid(Panel2);
  FntColorGrid->move(16, 128);
  FntColorGrid->setToolTip("Use left mouse button to pick color");
  SpeedButton2 = PaletteButton(Panel2, 18, 192, TextColor);
  Button1 = new QPushButton("Change Font", Panel2);
  Button1->setGeometry(88, 136, 73, 25);
  // Push buttons in a dialog are auto-default unless told otherwise; with that off, Enter on this
  // button still goes to OK.
  Button1->setAutoDefault(false);
  CHK_Default = new QCheckBox("&Save as Default", Panel2);
  CHK_Default->move(16, 220);
  Bevel1 = new QFrame(Panel2);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel1->setGeometry(16, 240, 169, 41);
  BitBtn1 = new QPushButton("&OK", Panel2);
  BitBtn1->setGeometry(24, 248, 70, 25);
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton("&Cancel", Panel2);
  BitBtn2->setGeometry(104, 248, 70, 25);
  BitBtn2->setAutoDefault(false);

  const std::pair<TColorGrid*, int> Grids[] = {
      {FntColorGrid, TextColor}, {BGColorGrid, BackgroundColor}, {LinkColorGrid, LinkColor}};
  for (const auto& [Grid, ColorTag] : Grids) {
    Grid->setProperty("Tag", ColorTag);
    Grid->OnChange = [this](TColorGrid& Sender) {
      GuardedCall([&] { FntColorGridChange(Sender); });
    };
  }
  for (QToolButton* Button : {SpeedButton2, SpeedButton3, SpeedButton4}) {
    // Button is captured by value, since the loop variable is gone by the time of a click.
    connect(Button, &QToolButton::clicked, this,
            [this, Button] { GuardedCall([&] { SpeedButton2Click(*Button); }); });
  }
  connect(Button1, &QPushButton::clicked, this,
          [this] { GuardedCall([this] { Button1Click(); }); });
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  FormCreate();
}

void TFontForm::FormCreate() {
  // The length leaves out the array's terminating zero, which is not part of the document.
  Viewer->LoadDocumentText(Sample, sizeof Sample - 1);
}

void TFontForm::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  MoveToScreenCenter(*this);
}

void TFontForm::SetPreviewColor(int ColorTag, TColor Color) {
  switch (ColorTag) {
    case TextColor:
      Viewer->SetDefFontColor(Color);
      break;
    case BackgroundColor:
      Viewer->SetDefBackground(Color);
      break;
    case LinkColor:
      Viewer->SetDefHotSpotColor(Color);
      break;
  }
}

// Sender must be a TColorGrid, as the cast is unchecked; the constructor connects only the three
// grids to it.
void TFontForm::FntColorGridChange(QObject& Sender) {
  SetPreviewColor(Tag(Sender), static_cast<TColorGrid&>(Sender).ForegroundColor());
}

void TFontForm::SpeedButton2Click(QObject& Sender) {
  // The dialog works on a copy, so cancelling keeps the remembered colour and the preview as they
  // were.
  TColor Chosen = ColorDialog1;
  if (!Dialogs().ColorDialog(Chosen)) return;
  ColorDialog1 = Chosen;
  SetPreviewColor(Tag(Sender), Chosen);
}

void TFontForm::Button1Click() {
  // The font choice carries the text colour too, so OK there replaces a colour picked in the text
  // grid. That grid is not updated: its ForegroundColor stays at its last click, while the viewer
  // has the colour in force.
  TFontChoice Font{Viewer->DefFontName(), Viewer->DefFontColor(), Viewer->DefFontSize()};
  if (!Dialogs().FontDialog(Font)) return;
  Viewer->SetDefFontName(Font.Name);
  Viewer->SetDefFontColor(Font.Color);
  Viewer->SetDefFontSize(Font.Size);
}

}  // namespace vellora
