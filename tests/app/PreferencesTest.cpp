// The viewer preferences: the preview takes every choice at once, the main viewer only on OK,
// and Save as Default keeps them in [Viewer] for the next start.
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QToolButton>

#include "app/Setfont/ColorGrid.h"
#include "app/Setfont/Setfont.h"
#include "platform/Color.h"
#include "tests/app/ModalDialog.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ReadFile.h"
#include "viewer/Htmlview/HTMLViewer.h"
#include "viewer/Htmlview/PaintPanel.h"

namespace vellora {
namespace {

using testing_support::ReadFile;

constexpr TColor Red = RGB(0xFF, 0, 0);
constexpr TColor Navy = RGB(0, 0, 0x80);
// A TColor keeps red in its lowest byte, so this value is $00C08040 when written as a number. It
// has no colour name, and the dialogs and the settings file show it in that form.
constexpr TColor Unnamed = RGB(0x40, 0x80, 0xC0);
// Positions in TColorGrid::Colors; the first test checks that these two cells really hold the
// colours above.
constexpr int RedCell = 9;
constexpr int NavyCell = 4;

// Clicks with the mouse instead of setting the colour, so the grid's own way from a point to a
// cell is used as well.
void Pick(TColorGrid& Grid, int Cell) {
  QTest::mouseClick(&Grid, Qt::LeftButton, Qt::NoModifier, Grid.CellCentre(Cell));
}

// Counts exact matches only. The smoothed edges of letters have mixed colours and are left out,
// which is why the tests ask for more than a small number of pixels and not for an exact count.
int PixelsOf(QWidget& Widget, TColor Color) {
  const QImage Shot = Widget.grab().toImage();
  // Takes the bytes apart from red upwards, since a QRgb holds them in the opposite order.
  const QRgb Wanted = qRgb(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
  int Count = 0;
  for (int Y = 0; Y < Shot.height(); ++Y)
    for (int X = 0; X < Shot.width(); ++X) Count += Shot.pixel(X, Y) == Wanted;
  return Count;
}

struct TPreferences {
  std::string Name;
  TColor Font;
  int Size;
  TColor Link;
  TColor Background;
  friend bool operator==(const TPreferences&, const TPreferences&) = default;
};

// Serves the main viewer and the one in the dialog alike, so the two can be compared with a single
// check of all five values.
TPreferences Of(const THTMLViewer& V) {
  return {V.DefFontName(), V.DefFontColor(), V.DefFontSize(), V.DefHotSpotColor(),
          V.DefBackground()};
}

using PreferencesTest = WindowTest;

TEST_F(PreferencesTest, TheGridsPickTheirCellsColourByRows) {
  TColorGrid Grid;
  EXPECT_EQ(Grid.size(), QSize(64, 64));
  EXPECT_EQ(Grid.ForegroundColor(), 0);
  std::vector<TColor> Changes;
  Grid.OnChange = [&](TColorGrid& Sender) { Changes.push_back(Sender.ForegroundColor()); };
  // Sixteen cells on 64 by 64 pixels make four rows of four, 16 pixels wide and high. The top
  // right corner is therefore cell 3 and the bottom left one is 3 * 4 = 12.
  for (int Cell = 0; Cell < 16; ++Cell) Pick(Grid, Cell);
  EXPECT_EQ(Changes, std::vector<TColor>(TColorGrid::Colors.begin(), TColorGrid::Colors.end()));
  EXPECT_EQ(TColorGrid::Colors[RedCell], Red);
  EXPECT_EQ(TColorGrid::Colors[NavyCell], Navy);
  EXPECT_EQ(Grid.CellAt({63, 0}), 3);
  EXPECT_EQ(Grid.CellAt({0, 63}), 12);
  QTest::mouseClick(&Grid, Qt::RightButton, Qt::NoModifier, Grid.CellCentre(0));
  EXPECT_EQ(Changes.size(), 16u) << "only the left button picks";
}

TEST_F(PreferencesTest, ThePreviewShowsTheSampleAndTakesEachChoiceAtOnce) {
  TFontForm Form;
  EXPECT_EQ(Form.windowTitle(), "Viewer Preferences");
  // One is taken off for the zero that ends the string.
  EXPECT_EQ(sizeof TFontForm::Sample - 1, 171u);
  EXPECT_EQ(Form.Viewer->HistoryMaxCount(), 0);
  EXPECT_TRUE(Form.Viewer->CurrentFileName().empty());
  Form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
  QWidget& Preview = Form.Viewer->PaintPanel();
  // No red before the choice, so any red counted later comes from the link.
  EXPECT_EQ(PixelsOf(Preview, Red), 0);

  // Red in the Link grid: the sample's link turns red.
  Pick(*Form.LinkColorGrid, RedCell);
  EXPECT_EQ(Form.Viewer->DefHotSpotColor(), Red);
  EXPECT_GT(PixelsOf(Preview, Red), 20);
  Pick(*Form.FntColorGrid, NavyCell);
  EXPECT_EQ(Form.Viewer->DefFontColor(), Navy);
  EXPECT_GT(PixelsOf(Preview, Navy), 20);
  Pick(*Form.BGColorGrid, 15);
  EXPECT_EQ(Form.Viewer->DefBackground(), RGB(0xFF, 0xFF, 0xFF));
  EXPECT_GT(PixelsOf(Preview, RGB(0xFF, 0xFF, 0xFF)), Preview.width() * Preview.height() / 2);
}

TEST_F(PreferencesTest, ThePaletteButtonsAskTheColourDialogWhichRemembersTheLastColour) {
  TFontForm Form;
  struct TCase {
    QToolButton* Button;
    std::optional<TColor> Chosen;
    const char* OpensWith;
    TColor (THTMLViewer::*Property)() const;
  };
  const TColor Text = Form.Viewer->DefFontColor();
  // The order matters, because each dialog opens with the colour chosen in the one before, even
  // from another button: Unnamed from the first, Red from the second. The third is cancelled, so
  // the font colour must still be the one read above.
  const TCase Cases[] = {
      {Form.SpeedButton4, Unnamed, "clBlack", &THTMLViewer::DefHotSpotColor},
      {Form.SpeedButton3, Red, "$00C08040", &THTMLViewer::DefBackground},
      {Form.SpeedButton2, std::nullopt, "clRed", &THTMLViewer::DefFontColor},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.OpensWith);
    // Drops the call of the previous case, so that entry 0 is the one made by this click.
    Script.ClearCalls();
    Script.QueueColor(C.Chosen);
    C.Button->click();
    ASSERT_EQ(Script.Calls().size(), 1u);
    EXPECT_EQ(Script.Calls()[0].Kind, "ColorDialog");
    EXPECT_EQ(Script.Calls()[0].Text, C.OpensWith);
    EXPECT_EQ((Form.Viewer->*C.Property)(), C.Chosen.value_or(Text));
  }
}

TEST_F(PreferencesTest, ChangeFontTakesFaceColourAndSizeWithTheViewersMinimum) {
  TFontForm Form;
  // Size 4 is below what the viewer takes and comes out as 6. The next dialog opens with that 6
  // and not with the 4 that was chosen.
  Script.QueueFont(TFontChoice{"Arial", Navy, 4});
  Form.Button1->click();
  ASSERT_EQ(Script.Calls().size(), 1u);
  EXPECT_EQ(Script.Calls()[0].Kind, "FontDialog");
  EXPECT_EQ(Script.Calls()[0].Text, "Times New Roman,12,clBtnText");
  EXPECT_EQ(Form.Viewer->DefFontName(), "Arial");
  EXPECT_EQ(Form.Viewer->DefFontColor(), Navy);
  EXPECT_EQ(Form.Viewer->DefFontSize(), 6);
  Script.QueueFont(std::nullopt);
  Form.Button1->click();
  EXPECT_EQ(Script.Calls()[1].Text, "Arial,6,clNavy");
  EXPECT_EQ(Form.Viewer->DefFontSize(), 6);
}

TEST_F(PreferencesTest, OkGivesTheMainViewerTheChoicesAtTheSamePlaceAndCancelNothing) {
  Make();
  ShowActive();
  std::string Long = "<TITLE>Long</TITLE>";
  for (int I = 0; I < 200; ++I) Long += "<P>Paragraph " + std::to_string(I);
  Window->OpenLocation(Write("long.htm", Long));
  Window->Viewer->SetViewPosition((40 << 16) + 3);
  const int32_t Place = Window->Viewer->ViewPosition();
  const TPreferences Before = Of(*Window->Viewer);

  // The trigger does not return until the dialog has closed. The second function runs while it is
  // open, and there the main viewer must stay unchanged even after a pick.
  RunModal<TFontForm>([&] { Window->Fonts->trigger(); },
                      [&](TFontForm& Form) {
                        EXPECT_EQ(Of(*Form.Viewer), Before) << "copied from the main viewer";
                        Pick(*Form.LinkColorGrid, RedCell);
                        EXPECT_EQ(Of(*Window->Viewer), Before);
                        Form.BitBtn2->click();
                      });
  EXPECT_EQ(Of(*Window->Viewer), Before);

  RunModal<TFontForm>([&] { Window->Fonts->trigger(); },
                      [&](TFontForm& Form) {
                        Pick(*Form.LinkColorGrid, RedCell);
                        Pick(*Form.FntColorGrid, NavyCell);
                        // The answer has to be queued before the button is clicked, because the
                        // click opens the font dialog and takes it at once.
                        Script.QueueFont(TFontChoice{"Arial", Navy, 14});
                        Form.Button1->click();
                        Form.BitBtn1->click();
                      });
  EXPECT_EQ(Of(*Window->Viewer), (TPreferences{"Arial", Navy, 14, Red, Before.Background}));
  EXPECT_EQ(Window->Viewer->ViewPosition(), Place);
  EXPECT_EQ(Window->Viewer->DocumentTitle(), "Long");
  ASSERT_EQ(Script.Calls().size(), 1u) << "the font dialog, and no error";
  EXPECT_FALSE(std::filesystem::exists(Dir / "prog/VELLORA.INI")) << "not asked to store";

  // This run only: the next start has the viewer's own defaults.
  Restart();
  EXPECT_EQ(Of(*Window->Viewer), Before);
}

TEST_F(PreferencesTest, SaveAsDefaultStoresTheFiveKeysForTheNextStart) {
  // An unrelated key is already there. It has to survive the store and still work after the
  // restart, where it sets the image cache to 0.
  Write("prog/VELLORA.INI", "[Viewer]\nImgCache=0\n");
  Make();
  RunModal<TFontForm>([&] { Window->Fonts->trigger(); },
                      [&](TFontForm& Form) {
                        Pick(*Form.FntColorGrid, NavyCell);
                        Pick(*Form.LinkColorGrid, RedCell);
                        Script.QueueColor(Unnamed);
                        Form.SpeedButton3->click();
                        Form.CHK_Default->setChecked(true);
                        Form.BitBtn1->click();
                      });
  // The five keys follow the old one in the same section. The font name and size are written
  // although they were not changed, and the background, having no name, is written as a number.
  EXPECT_EQ(ReadFile((Dir / "prog/VELLORA.INI").string()),
            "[Viewer]\nImgCache=0\nFontName=Times New Roman\nFontColor=clNavy\nFontSize=12\n"
            "LinkColor=clRed\nBackground=$00C08040\n");
  Restart();
  EXPECT_EQ(Of(*Window->Viewer), (TPreferences{"Times New Roman", Navy, 12, Red, Unnamed}));
  EXPECT_EQ(Window->Viewer->ImageCacheCount(), 0);
}

TEST_F(PreferencesTest, AStoreThatFailsIsReportedAndLeavesTheOldFile) {
  // This text has 54 bytes and fits under the limit of 60 used below. Adding LinkColor=clRed and
  // its line end takes 16 more, so the new text cannot be written in full.
  const std::string Old = "[Viewer]\nFontName=Arial\n; a comment to make it longer\n";
  const std::string File = Write("prog/VELLORA.INI", Old);
  Make();
  {
    // The block ends the limit before the results are checked, so it covers nothing but the work
    // of the dialog.
    const testing_support::TFileSizeLimit Limit(60);
    RunModal<TFontForm>([&] { Window->Fonts->trigger(); },
                        [&](TFontForm& Form) {
                          Pick(*Form.LinkColorGrid, RedCell);
                          Form.CHK_Default->setChecked(true);
                          Form.BitBtn1->click();
                        });
  }
  ASSERT_EQ(Script.Calls().size(), 1u);
  EXPECT_EQ(Script.Calls()[0].Text, "Unable to write to " + File);
  // The old text must be there to the last byte, neither cut short nor mixed with the new keys.
  EXPECT_EQ(ReadFile(File), Old);
  EXPECT_EQ(Window->Viewer->DefHotSpotColor(), Red) << "the choice holds for this run";
}

}  // namespace
}  // namespace vellora
