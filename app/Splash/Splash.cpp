/*
 * Builds a fixed-size dialog whose labels, picture and button sit at absolute positions on one
 * bevelled panel. The constructor does all the work, ending with FormCreate, so the configuration
 * directory is looked up before any caller can show the window. Qt's parent chain owns every
 * widget, hence no destructor.
 */
#include "app/Splash/Splash.h"

#include <qdrawutil.h>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "app/Appearance/Pictures.h"
#include "app/Appearance/ScreenCenter.h"
#include "app/Files/ConfigDirectory.h"

namespace vellora {
namespace {

constexpr int BevelWidth = 3;
// The labels reach to the panel's inner edge, so the About box's longer version text fits.
constexpr int LabelWidth = 312 - 85 - 2 * BevelWidth - 4;

// A silver panel with a raised outer and a lowered inner bevel, as on the old desktop; its
// colours are fixed, so the splash looks the same under every style.
class TBevelPanel : public QFrame {
 public:
  explicit TBevelPanel(QWidget* Parent) : QFrame(Parent) {
    QPalette Silver = palette();
    Silver.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    Silver.setColor(QPalette::Light, Qt::white);
    Silver.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    Silver.setColor(QPalette::WindowText, Qt::black);
    Silver.setColor(QPalette::ButtonText, Qt::black);
    setPalette(Silver);
    // Needed because paintEvent draws only the edges; the silver face comes from this fill.
    setAutoFillBackground(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter P(this);
    qDrawShadePanel(&P, rect(), palette(), false, BevelWidth);
    // Inset by the outer bevel's width, so the lowered edge doesn't paint over the raised one.
    qDrawShadePanel(&P, rect().adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth),
                    palette(), true, BevelWidth);
  }
};

// Sized in pixels, not points, so the text keeps its proportion to the fixed pixel layout.
QFont LabelFont(int PixelHeight, bool Underline) {
  QFont Font;
  Font.setPixelSize(PixelHeight);
  Font.setBold(true);
  Font.setUnderline(Underline);
  return Font;
}

}  // namespace

TFM_Splash::TFM_Splash(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setWindowTitle("Vellora");
  setFixedSize(312, 266);

  auto* Panel = new TBevelPanel(this);
  Panel->setGeometry(rect());

  auto* Picture = new QLabel(Panel);
  Picture->setPixmap(ProgramIcon().pixmap(64, 64));
  Picture->setGeometry(12, 8, 64, 64);

  ProductName = new QLabel("Vellora HTML Viewer", Panel);
  ProductName->setFont(LabelFont(16, false));
  ProductName->setGeometry(85, 8, LabelWidth, ProductName->sizeHint().height());

  Version = new QLabel("Version 1.21", Panel);
  Version->setFont(LabelFont(13, true));
  Version->setGeometry(85, 32, LabelWidth, Version->sizeHint().height());

  BT_OK = new QPushButton("OK", Panel);
  QFont Bold = BT_OK->font();
  Bold.setBold(true);
  BT_OK->setFont(Bold);
  BT_OK->setGeometry(115, 228, 77, 27);
  BT_OK->setDefault(true);
  // An explicitly hidden child stays hidden when the dialog is shown, until someone shows it.
  BT_OK->hide();
  connect(BT_OK, &QPushButton::clicked, this, &QDialog::accept);

  MoveToScreenCenter(*this);
  FormCreate();
}

void TFM_Splash::FormCreate() {
  DetermineConfigDir();
}

}  // namespace vellora
