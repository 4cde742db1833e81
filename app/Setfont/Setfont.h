#pragma once
// TFontForm: the viewer preferences. A preview viewer shows a sample document with the chosen
// face, size, text, link and background colours applied the moment they are chosen; the main
// window copies them in before the dialog runs and takes them back on OK.

#include <QDialog>

#include "platform/Color.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace vellora {

class TColorGrid;
class THTMLViewer;

class TFontForm : public QDialog {
 public:
  // The sample shown in the preview.
  static constexpr char Sample[] =
      "<center><h1>Heading</h1></center><ul>Some normal text.<li><a href=NoWhere>HotSpot "
      "Item</a><li><b>Bold Text</b><li><i>Italicized Text</i><li><code>Code Text</code></ul><hr>";

  explicit TFontForm(QWidget* Parent = nullptr);

  THTMLViewer* Viewer;  // the preview
  QWidget* Panel2;
  QLabel* Label5;
  TColorGrid* BGColorGrid;  // tag 2
  QToolButton* SpeedButton3;
  QLabel* Label2;
  TColorGrid* LinkColorGrid;  // tag 3
  QToolButton* SpeedButton4;
  QLabel* Label1;
  TColorGrid* FntColorGrid;  // tag 1
  QToolButton* SpeedButton2;
  QPushButton* Button1;  // Change Font
  QCheckBox* CHK_Default;
  QFrame* Bevel1;
  QPushButton* BitBtn1;  // OK
  QPushButton* BitBtn2;  // Cancel
  // The colour the colour dialog opens with: the one last chosen in it.
  TColor ColorDialog1 = 0;

  // The grids and the Color Palette buttons tell by their tag which colour they set.
  void FntColorGridChange(QObject& Sender);
  void SpeedButton2Click(QObject& Sender);
  void Button1Click();

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void FormCreate();
  // Sets the preview's colour of that tag: 1 text, 2 background, 3 link.
  void SetPreviewColor(int Tag, TColor Color);
};

}  // namespace vellora
