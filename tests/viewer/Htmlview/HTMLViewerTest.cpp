// The viewer control without documents: properties, events, the screen canvas, the error
// wrapper, thumb pacing and painting an empty view.
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <stdexcept>

#include "platform/Bitmap.h"
#include "platform/Exceptions.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtColor.h"
#include "tests/viewer/Htmlview/ViewerFixture.h"
#include "viewer/Htmlview/GuardedCall.h"

namespace vellora {
namespace {

// Uses a viewer of its own, so nothing done to the fixture's Viewer can mask a default. The font
// name, font size and cache limit are read from the property and from the document, because both
// must agree before any setter has run.
TEST_F(ViewerTest, StartsEmptyWithThePublishedDefaults) {
  THTMLViewer Fresh;
  EXPECT_EQ(Fresh.width(), 150);
  EXPECT_EQ(Fresh.height(), 150);
  EXPECT_EQ(Fresh.DefFontName(), "Times New Roman");
  EXPECT_EQ(Fresh.DefPreFontName(), "Courier New");
  EXPECT_EQ(Fresh.DefFontSize(), 12);
  EXPECT_EQ(Fresh.DefFontColor(), clBtnText);
  EXPECT_EQ(Fresh.DefHotSpotColor(), RGB(0, 0, 255));
  EXPECT_EQ(Fresh.DefBackground(), clBtnFace);
  EXPECT_EQ(Fresh.HistoryMaxCount(), 0);
  EXPECT_EQ(Fresh.ImageCacheCount(), 5);
  EXPECT_EQ(Fresh.Document().BitmapCache->CacheLimit(), 5);
  EXPECT_FALSE(Fresh.ViewImages());
  EXPECT_FALSE(Fresh.NoSelect());
  EXPECT_EQ(Fresh.BorderStyle(), TBorderStyle::bsSingle);
  EXPECT_EQ(Fresh.DocumentTitle(), "");
  EXPECT_EQ(Fresh.DocumentBase(), "");
  EXPECT_EQ(Fresh.CurrentFileName(), "");
  EXPECT_EQ(Fresh.ViewPosition(), 0);
  EXPECT_FALSE(Fresh.Busy());
  EXPECT_FALSE(Fresh.LayingOut());
  EXPECT_EQ(Fresh.Document().Count(), 0);
  EXPECT_EQ(Fresh.Document().FontName, "Times New Roman");
  EXPECT_EQ(Fresh.Document().BaseSize, 12);
  EXPECT_EQ(Fresh.ScrollBox().verticalScrollBar()->singleStep(), 18);
}

TEST_F(ViewerTest, SettersClampAndPassToTheDocument) {
  // Each pair is the size given and the size kept: anything under 6, negative included, becomes 6,
  // while 14 passes unchanged. The document's BaseSize must follow the property.
  const std::pair<int, int> Sizes[] = {{4, 6}, {6, 6}, {-1, 6}, {14, 14}};
  for (auto [Given, Kept] : Sizes) {
    Viewer->SetDefFontSize(Given);
    EXPECT_EQ(Viewer->DefFontSize(), Kept) << Given;
    EXPECT_EQ(Viewer->Document().BaseSize, Kept) << Given;
  }
  // The count is held within 0 to 20, so 50 becomes 20 and -3 becomes 0. The existing cache has to
  // take the new limit each time, including the drop from 20 to 0.
  const std::pair<int, int> Counts[] = {{50, 20}, {-3, 0}, {20, 20}, {0, 0}, {7, 7}};
  for (auto [Given, Kept] : Counts) {
    Viewer->SetImageCacheCount(Given);
    EXPECT_EQ(Viewer->ImageCacheCount(), Kept) << Given;
    EXPECT_EQ(Viewer->Document().BitmapCache->CacheLimit(), Kept) << Given;
  }

  Viewer->SetDefFontName("Arial");
  Viewer->SetDefFontName("ARIAL");  // the same face: ignored
  EXPECT_EQ(Viewer->DefFontName(), "Arial");
  // A face name is cut to 31 characters, and the document must receive the shortened name rather
  // than the one given.
  Viewer->SetDefPreFontName(std::string(40, 'F'));
  EXPECT_EQ(Viewer->DefPreFontName(), std::string(31, 'F'));
  EXPECT_EQ(Viewer->Document().PreFontName, std::string(31, 'F'));

  Viewer->SetDefFontColor(RGB(1, 2, 3));
  Viewer->SetDefHotSpotColor(RGB(4, 5, 6));
  EXPECT_EQ(Viewer->Document().FontColor, RGB(1, 2, 3));
  EXPECT_EQ(Viewer->Document().LinkColor, RGB(4, 5, 6));

  Viewer->SetDefBackground(RGB(10, 20, 30));
  EXPECT_EQ(Viewer->Document().Background, RGB(10, 20, 30));
  // The panel holds the colour with 0x02000000 set above the RGB value, whereas the document keeps
  // the plain value, so the two are not directly comparable.
  EXPECT_EQ(Viewer->PaintPanel().Color(), RGB(10, 20, 30) | 0x02000000);

  Viewer->SetHistoryMaxCount(10);
  Viewer->SetNoSelect(true);
  Viewer->SetViewImages(true);
  EXPECT_EQ(Viewer->HistoryMaxCount(), 10);
  EXPECT_TRUE(Viewer->NoSelect());
  EXPECT_TRUE(Viewer->Document().ShowImages);
}

TEST_F(ViewerTest, BorderStyleGoesToTheScrollBox) {
  Viewer->SetBorderStyle(TBorderStyle::bsNone);
  EXPECT_EQ(Box().frameShape(), QFrame::NoFrame);
  Viewer->SetBorderStyle(TBorderStyle::bsSingle);
  EXPECT_NE(Box().frameShape(), QFrame::NoFrame);
}

TEST_F(ViewerTest, InstallsAQtScreenCanvasOnlyWhenNoneIsSet) {
  { THTMLViewer Another; }
  EXPECT_EQ(&ScreenCanvas(), &Metrics);
  // With no canvas set, constructing a viewer installs one. It is examined after that viewer has
  // been destroyed, so the canvas must outlive the viewer that installed it.
  SetScreenCanvas(nullptr);
  { THTMLViewer Another; }
  EXPECT_NE(dynamic_cast<QtCanvas*>(&ScreenCanvas()), nullptr);
}

TEST_F(ViewerTest, EveryLayoutPassIsBracketedByProcessing) {
  std::vector<bool> Calls;
  std::vector<bool> LayingOut;
  // LayingOut is sampled inside each notification: still false in the opening call, because the
  // flag is raised after it, and still true in the closing call, because it is lowered only
  // afterwards.
  Viewer->OnProcessing = [&](THTMLViewer& Sender, bool On) {
    EXPECT_EQ(&Sender, Viewer);
    Calls.push_back(On);
    LayingOut.push_back(Sender.LayingOut());
  };
  // No events are pumped before the checks, so the whole pass, both notifications included, has to
  // run inside resize.
  Viewer->resize(300, 300);  // a new width: laid out again
  EXPECT_EQ(Calls, (std::vector<bool>{true, false}));
  // LayingOut is set only between the two notifications' pass.
  EXPECT_EQ(LayingOut, (std::vector<bool>{false, true}));
  EXPECT_FALSE(Viewer->LayingOut());
  EXPECT_FALSE(Viewer->Busy());
}

// The first three calls throw a platform exception, a standard one and a plain int. Each must end
// inside GuardedCall and leave one recorded box; the int carries no text, hence the fixed message.
TEST_F(ViewerTest, HandlerFailuresShowTheErrorBoxAndGoOn) {
  GuardedCall([] { throw EInOutError("Can't locate file: x.htm"); });
  GuardedCall([] { throw std::runtime_error("plain"); });
  GuardedCall([] { throw 42; });
  ASSERT_EQ(Script.Calls().size(), 3u);
  EXPECT_EQ(Script.Calls()[0].Text, "Can't locate file: x.htm");
  EXPECT_EQ(Script.Calls()[0].Type, TMsgDlgType::Error);
  EXPECT_EQ(Script.Calls()[0].Buttons, std::vector<TMsgDlgBtn>{TMsgDlgBtn::OK});
  EXPECT_EQ(Script.Calls()[1].Text, "plain");
  EXPECT_EQ(Script.Calls()[2].Text, "Unknown error");

  // A handler of the owner that fails inside an event of the control.
  Viewer->OnProcessing = [](THTMLViewer&, bool) { throw EConvertError("bad"); };
  // The handler throws whenever it is called, yet this resize may add only one box. Busy and
  // LayingOut must still end up false, or the viewer would look stuck in a layout after a failing
  // handler.
  Viewer->resize(320, 300);
  ASSERT_EQ(Script.Calls().size(), 4u);
  EXPECT_EQ(Script.Calls()[3].Text, "bad");
  EXPECT_FALSE(Viewer->Busy());
  EXPECT_FALSE(Viewer->LayingOut());
}

// The time is passed in, so no real clock is involved. The wait runs from the last granted step:
// 1050 is granted although 1049 was just refused, and 1169 is refused because it is only 49 after
// 1120.
TEST(StepPacerTest, OneStepEvery50Milliseconds) {
  TStepPacer Pacer(TThumbScrollBox::ThumbStepMs);
  const std::pair<int, bool> Steps[] = {{1000, true}, {1010, false}, {1049, false},
                                        {1050, true}, {1120, true},  {1169, false}};
  for (auto [Now, Ready] : Steps) EXPECT_EQ(Pacer.Ready(Now), Ready) << Now;
}

TEST_F(ViewerTest, FormSubmissionArrivesAfterTheCurrentEvent) {
  std::vector<std::string> Seen;
  std::unique_ptr<TStringList> Kept;
  // This submission is dropped, not queued until a handler appears: Seen later holds only the
  // second one, although the handler is set before events are processed.
  Viewer->SubmitForm("lost.htm", "GET", std::make_unique<TStringList>());  // no handler yet
  Viewer->OnFormSubmit = [&](THTMLViewer& Sender, const std::string& Action,
                             const std::string& Method, std::unique_ptr<TStringList> Results) {
    EXPECT_EQ(&Sender, Viewer);
    Seen.push_back(Action + " " + Method);
    // The handler is given ownership of the results, so the list stays valid after the event has
    // finished.
    Kept = std::move(Results);
  };
  auto Results = std::make_unique<TStringList>();
  Results->Add("name=value");
  Viewer->SubmitForm("search.htm", "POST", std::move(Results));
  // SubmitForm only queues the call; the handler must not run until the event loop does.
  EXPECT_TRUE(Seen.empty());
  QApplication::processEvents();
  EXPECT_EQ(Seen, std::vector<std::string>{"search.htm POST"});
  ASSERT_TRUE(Kept);
  EXPECT_EQ(Kept->Strings(0), "name=value");
}

TEST_F(ViewerTest, EmptyViewPaintsTheBackground) {
  Viewer->SetDefBackground(RGB(12, 34, 56));
  const QImage Shot = Viewer->grab().toImage();
  const QRgb Expected = qRgb(12, 34, 56);
  // The grab includes the control's border, so both samples are taken well inside it.
  EXPECT_EQ(Shot.pixel(Shot.width() / 2, Shot.height() / 2), Expected);
  EXPECT_EQ(Shot.pixel(20, 20), Expected);
}

TEST_F(ViewerTest, TheBackgroundImageTilesFromTheDocumentOriginWhileImagesAreShown) {
  // Enough lines for the view to have room to scroll by 4 further down.
  std::string Lines;
  for (int I = 0; I < 100; ++I) Lines += "line<BR>";
  LoadText(Lines);
  // Rows 0 to 7 red, 8 to 15 blue.
  TBitmap Tile(16, 16);
  for (int Y = 0; Y < 16; ++Y)
    for (int X = 0; X < 16; ++X) Tile.SetPixel(X, Y, Y < 8 ? 0xFFFF0000 : 0xFF0000FF);
  EditableDocument().BackgroundBitmap = &Tile;
  Viewer->SetDefBackground(RGB(0, 255, 0));
  EXPECT_EQ(PaintView().pixel(1, 1), qRgb(0, 255, 0));  // images off: the colour
  Viewer->SetViewImages(true);
  QImage Shot = PaintView();
  EXPECT_EQ(Shot.pixel(1, 0), qRgb(255, 0, 0));
  EXPECT_EQ(Shot.pixel(1, 8), qRgb(0, 0, 255));
  EXPECT_EQ(Shot.pixel(1, 16), qRgb(255, 0, 0));
  // Scrolled by 4, the tiles move with the text.
  Box().SetVertPosition(4);
  // View row 3 now shows document row 7, the last red one, and view row 4 shows document row 8,
  // the first blue one.
  Shot = PaintView();
  EXPECT_EQ(Shot.pixel(1, 3), qRgb(255, 0, 0));
  EXPECT_EQ(Shot.pixel(1, 4), qRgb(0, 0, 255));
  // The document holds a bare pointer to Tile, which is local to this test, so it is cleared
  // before Tile goes out of scope.
  EditableDocument().BackgroundBitmap = nullptr;
}

TEST_F(ViewerTest, AnImageThatCannotBeMadeIsOutOfResources) {
  QImage Screen(4, 4, QImage::Format_RGB32);
  Screen.setDevicePixelRatio(1e6);  // the view in more pixels than an image can hold
  QPainter Painter(&Screen);
  try {
    // Screen is only 4 by 4, but its ratio applies to the clip: 2^20 units at 1e6 pixels each is
    // about 10^12 pixels a side. The failure must reach the caller as an exception.
    Viewer->PaintPanel().PaintClip({0, 0, 1 << 20, 1 << 20}, Painter);
    FAIL() << "no exception";
  } catch (const EOutOfResources& E) {
    EXPECT_EQ(E.Message, "Out of Resources");
  }
}

// On a screen of two device pixels to a logical one the view is painted from the same layout at
// the screen's density: fills and rules land exactly on the pixels of the 1x picture scaled up,
// with sharp edges, while text is drawn at the finer size, not enlarged, in the same place.
TEST_F(ViewerTest, AtTwiceThePixelDensityTheSameLayoutIsPaintedSharp) {
  // The cells hold a non-breaking space because an empty cell is not filled, and the comparison
  // below needs both colours.
  LoadText(
      "<P>Sharp text at twice the density<TABLE BORDER=2><TR><TD BGCOLOR=\"#FF0000\" "
      "WIDTH=100>&nbsp;</TD><TD BGCOLOR=\"#00FF00\">&nbsp;</TD></TR></TABLE><HR>");
  TPaintPanel& Panel = Viewer->PaintPanel();
  // The image grows with Ratio while the clip stays in logical units, so both pictures come from
  // one unchanged layout.
  const auto Paint = [&](int Ratio) {
    QImage Screen(Panel.size() * Ratio, QImage::Format_RGB32);
    Screen.setDevicePixelRatio(Ratio);
    QPainter Painter(&Screen);
    Panel.PaintClip({0, 0, Panel.width(), Panel.height()}, Painter);
    return Screen;
  };
  const QImage One = Paint(1), Two = Paint(2);
  ASSERT_EQ(Two.size(), One.size() * 2);
  // The paragraph's line: 14 pixels of paragraph space, then 18 of text; then the table and
  // the rule.
  constexpr int TextTop = 14, TextBottom = 32, RuleBottom = 80;
  // Counts cell pixels so that the comparison cannot pass on blank rows alone, should the table
  // lie elsewhere.
  int Coloured = 0;
  for (int Y = TextBottom; Y < RuleBottom; ++Y)
    for (int X = 0; X < One.width(); ++X) {
      const QRgb Expected = One.pixel(X, Y);
      if (Expected == qRgb(255, 0, 0) || Expected == qRgb(0, 255, 0)) ++Coloured;
      // One pixel at 1x must fill its whole 2x2 block: (10, 40) is compared with (20, 80), (21,
      // 80), (20, 81) and (21, 81).
      for (const QPoint D : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
        ASSERT_EQ(Two.pixel(2 * X + D.x(), 2 * Y + D.y()), Expected) << X << "," << Y;
    }
  EXPECT_GT(Coloured, 100);

  // Ink: the leftmost and rightmost dark columns, and the 2x2 blocks that are not of one
  // colour (none in a picture merely enlarged).
  int Left1 = INT_MAX, Right1 = -1, Left2 = INT_MAX, Right2 = -1, Inked = 0, Detailed = 0;
  for (int Y = TextTop; Y < TextBottom; ++Y)
    for (int X = 0; X < One.width(); ++X) {
      if (qGray(One.pixel(X, Y)) < 128) Left1 = std::min(Left1, X), Right1 = std::max(Right1, X);
      // The block is listed row by row, so I % 2 below is the column within it.
      const QRgb Block[] = {Two.pixel(2 * X, 2 * Y), Two.pixel(2 * X + 1, 2 * Y),
                            Two.pixel(2 * X, 2 * Y + 1), Two.pixel(2 * X + 1, 2 * Y + 1)};
      bool Dark = false, Uniform = true;
      for (int I = 0; I < 4; ++I) {
        if (qGray(Block[I]) < 128) {
          Dark = true;
          Left2 = std::min(Left2, 2 * X + I % 2);
          Right2 = std::max(Right2, 2 * X + I % 2);
        }
        Uniform = Uniform && Block[I] == Block[0];
      }
      Inked += Dark;
      Detailed += Dark && !Uniform;
    }
  // Right1 is still -1 if no dark pixel was found. Stopping here also keeps 2 * Left1 from
  // overflowing, as Left1 would then be INT_MAX.
  ASSERT_GE(Right1, 0);
  EXPECT_NEAR(Left2, 2 * Left1, 2);
  // Column X at 1x covers 2X and 2X + 1, so the right edge is expected at the second of them: 100
  // gives 201, and 198 to 204 pass, since glyphs drawn at another size need not match exactly.
  EXPECT_NEAR(Right2, 2 * Right1 + 1, 3);
  EXPECT_GT(Detailed, Inked / 2);
}

}  // namespace
}  // namespace vellora
