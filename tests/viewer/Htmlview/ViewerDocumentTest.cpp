// The viewer control with documents: loading files and text, the layout pass and its width
// checks, the view position, scrolling by keyboard, wheel and thumb, and painting.
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <filesystem>

#include <sys/stat.h>

#include "platform/Exceptions.h"
#include "platform/FileNames.h"
#include "tests/viewer/Htmlview/ViewerFixture.h"
#include "viewer/Htmlsubs/Section.h"

namespace vellora {
namespace {

const std::string Sections = std::string(VELLORA_FIXTURES) + "/viewer/sections.htm";

void Press(QWidget& Target, int Key) {
  QKeyEvent Event(QEvent::KeyPress, Key, Qt::NoModifier);
  QApplication::sendEvent(&Target, &Event);
}

TEST_F(ViewerTest, LoadsAFileWithItsTitleBaseAndResolvedName) {
  Viewer->LoadDocument(Sections);
  EXPECT_EQ(Viewer->DocumentTitle(), "Two Sections");
  EXPECT_EQ(Viewer->DocumentBase(), "C:\\DOCS\\");
  EXPECT_EQ(Viewer->CurrentFileName(), ResolveFileName(Sections));
  EXPECT_GT(Viewer->Document().Count(), 60);
  EXPECT_GT(DocumentHeight(), Box().ClientHeight());
  EXPECT_EQ(Box().VertPosition(), 0);
  EXPECT_TRUE(Script.Calls().empty());
}

TEST_F(ViewerTest, AMissingFileLeavesTheDocumentAlone) {
  Viewer->LoadDocument(Sections);
  Box().SetVertPosition(300);
  const int Sections = Viewer->Document().Count();
  const std::string Names[] = {"nothere.htm", "C:\\NOWHERE\\nothere.htm", "sub/nothere.htm"};
  for (const std::string& Name : Names) {
    try {
      Viewer->LoadDocument(Name);
      ADD_FAILURE() << Name;
    } catch (const EInOutError& E) {
      EXPECT_EQ(E.Message, "Can't locate file: nothere.htm");
    }
  }
  EXPECT_EQ(Viewer->Document().Count(), Sections);
  EXPECT_EQ(Viewer->DocumentTitle(), "Two Sections");
  EXPECT_EQ(Viewer->CurrentFileName(), ResolveFileName(::vellora::Sections));
  EXPECT_EQ(Box().VertPosition(), 300);
  EXPECT_FALSE(Viewer->Busy());
}

// A FIFO that no one writes to, a device that never ends and a directory are no documents:
// each is reported as a missing file is, at once, and the shown document stays.
TEST_F(ViewerTest, WhatIsNoRegularFileIsReportedAsMissing) {
  Viewer->LoadDocument(Sections);
  Box().SetVertPosition(300);
  const int Count = Viewer->Document().Count();
  ASSERT_EQ(::mkfifo((Dir / "pipe.htm").c_str(), 0600), 0);
  std::filesystem::create_directory(Dir / "folder.htm");
  const struct {
    std::string Name, Message;
  } Cases[] = {{(Dir / "pipe.htm").string(), "Can't locate file: pipe.htm"},
               {"/dev/zero", "Can't locate file: zero"},
               {(Dir / "folder.htm").string(), "Can't locate file: folder.htm"}};
  for (const auto& C : Cases) {
    try {
      Viewer->LoadDocument(C.Name);
      ADD_FAILURE() << C.Name;
    } catch (const EInOutError& E) {
      EXPECT_EQ(E.Message, C.Message);
    }
  }
  EXPECT_EQ(Viewer->Document().Count(), Count);
  EXPECT_EQ(Viewer->CurrentFileName(), ResolveFileName(Sections));
  EXPECT_EQ(Box().VertPosition(), 300);
  EXPECT_FALSE(Viewer->Busy());
}

TEST_F(ViewerTest, TheSameFileKeepsItsPlaceAnotherGoesToTheTop) {
  const std::string First = Write("first.htm", Paragraphs(100));
  const std::string Second = Write("second.htm", Paragraphs(100));
  Viewer->LoadDocument(First);
  Box().SetVertPosition(500);
  Viewer->LoadDocument(First);
  EXPECT_EQ(Box().VertPosition(), 500);
  // The same file under a DOS name of another case is still the same file.
  Viewer->LoadDocument(ExtractFilePath(First) + "FIRST.HTM");
  EXPECT_EQ(Box().VertPosition(), 500);
  Viewer->LoadDocument(Second);
  EXPECT_EQ(Box().VertPosition(), 0);
  EXPECT_EQ(Viewer->CurrentFileName(), Second);
}

TEST_F(ViewerTest, AnAnchorScrollsToItsSection) {
  Viewer->LoadDocument(Sections + "#Sec2");
  EXPECT_EQ(Viewer->CurrentFileName(), ResolveFileName(Sections));
  const int32_t Position = Viewer->ViewPosition();
  ASSERT_GT(Position >> 16, 30);
  EXPECT_EQ(Position & 0xFFFF, 0);  // the top of the section the anchor stands in
  const auto& Heading = dynamic_cast<const TSection&>(*Viewer->Document()[Position >> 16]);
  EXPECT_EQ(std::string(Heading.Text.Narrow(), 11), "Section two");
  // An anchor the document lacks leaves the view where the load put it.
  Viewer->LoadDocument(Sections + "#nowhere");
  EXPECT_EQ(Viewer->ViewPosition(), Position);
}

// Of anchors that share a name, in any case, the last is the one the name finds.
TEST_F(ViewerTest, ARepeatedAnchorNameFindsTheLastAnchor) {
  std::string Html;
  for (int I = 0; I < 300; ++I) {
    Html += "<P>P" + std::to_string(I) + "\n";
    if (I % 100 == 50) Html += "<A NAME=" + std::string(I == 50 ? "Dup" : "DUP") + ">";
    if (I % 7 == 3) Html += "<A NAME=n" + std::to_string(299 - I) + ">";
  }
  Viewer->LoadDocumentText(Html.data(), static_cast<int32_t>(Html.size()));
  ASSERT_TRUE(Viewer->ScrollToAnchor("dup"));
  const auto& Last = dynamic_cast<const TSection&>(*Viewer->Document()[Viewer->ViewPosition() >> 16]);
  EXPECT_EQ(std::string(Last.Text.Narrow(), 5), "P250 ");
  ASSERT_TRUE(Viewer->ScrollToAnchor("#N296"));
  const auto& Other = dynamic_cast<const TSection&>(*Viewer->Document()[Viewer->ViewPosition() >> 16]);
  EXPECT_EQ(std::string(Other.Text.Narrow(), 3), "P3 ");
}

// File and text take the same path: a UTF-8 title arrives in Windows-1252, and the viewer tells
// which set the document came in.
TEST_F(ViewerTest, ConvertedDocumentsNameTheirCharacterSet) {
  const std::string Utf8 = "<meta charset=UTF-8><title>caf\xc3\xa9 \xe2\x80\x94</title>x";
  Viewer->LoadDocumentText(Utf8.data(), static_cast<int32_t>(Utf8.size()));
  EXPECT_EQ(Viewer->DocumentTitle(), "caf\xc3\xa9 \xe2\x80\x94");  // titles are UTF-8
  EXPECT_EQ(Viewer->DocumentCharset(), "UTF-8");
  Viewer->LoadDocument(std::string(VELLORA_FIXTURES) + "/charsets/koi8r.htm");
  EXPECT_EQ(Viewer->DocumentCharset(), "koi8-r");
  Viewer->LoadDocument(Sections);
  EXPECT_EQ(Viewer->DocumentCharset(), "");
}

TEST_F(ViewerTest, TextLoadsScrollToTheTopWithoutAFileName) {
  Viewer->LoadDocument(Sections);
  Box().SetVertPosition(200);
  Viewer->LoadDocumentText("", 0);
  EXPECT_EQ(Viewer->CurrentFileName(), "");
  EXPECT_EQ(Viewer->DocumentTitle(), "");
  EXPECT_EQ(Box().VertPosition(), 0);
  EXPECT_EQ(DocumentHeight(), Box().ClientHeight());
  EXPECT_EQ(Box().VertRange(), 0);
  Viewer->LoadDocumentText(nullptr, 100);
  EXPECT_EQ(Box().VertRange(), 0);

  LoadText("<TITLE>Memo</TITLE><P>One<P>Two");
  EXPECT_EQ(Viewer->DocumentTitle(), "Memo");
  EXPECT_GT(Viewer->Document().Count(), 0);
}

TEST_F(ViewerTest, AnOpenCommentInTextFailsAfterShowingWhatCameBefore) {
  EXPECT_THROW(LoadText("<P>Before the comment<!-- never closed"), EParseError);
  EXPECT_GT(Viewer->Document().Count(), 0);
  EXPECT_FALSE(Viewer->Busy());
  EXPECT_FALSE(Viewer->LayingOut());
}

TEST_F(ViewerTest, BusyRefusesLoadsClearsAndBackgrounds) {
  const std::string Other = Write("other.htm", "<TITLE>Other</TITLE><P>Other");
  bool Tried = false;
  Viewer->OnProcessing = [&](THTMLViewer& Sender, bool On) {
    if (!On || Tried) return;
    Tried = true;
    EXPECT_TRUE(Sender.Busy());
    Sender.LoadDocument(Other);
    Sender.LoadDocumentText("<P>x", 4);
    Sender.ClearDocument();
    Sender.SetDefBackground(RGB(1, 1, 1));
  };
  Viewer->LoadDocument(Sections);
  EXPECT_TRUE(Tried);
  EXPECT_EQ(Viewer->DocumentTitle(), "Two Sections");
  EXPECT_GT(Viewer->Document().Count(), 60);
  EXPECT_EQ(Viewer->DefBackground(), clBtnFace);
  EXPECT_FALSE(Viewer->Busy());
}

TEST_F(ViewerTest, ClearDocumentKeepsTheFileName) {
  Viewer->LoadDocument(Sections);
  Box().SetVertPosition(400);
  Viewer->ClearDocument();
  EXPECT_EQ(Viewer->Document().Count(), 0);
  EXPECT_EQ(Viewer->DocumentTitle(), "");
  EXPECT_EQ(Viewer->DocumentBase(), "");
  EXPECT_EQ(Viewer->CurrentFileName(), ResolveFileName(Sections));
  EXPECT_EQ(Box().VertPosition(), 0);
  EXPECT_EQ(DocumentHeight(), Box().ClientHeight());
}

TEST_F(ViewerTest, OnlyAWidthChangeLaysOutAgainAndTheTextStaysAtTheTop) {
  LoadText(Paragraphs(80, 12));
  int Passes = 0;
  Viewer->OnProcessing = [&](THTMLViewer&, bool On) { Passes += On; };
  Viewer->SetViewPosition(40 << 16);
  const int Top = Box().VertPosition();
  const int Height = DocumentHeight();

  Viewer->resize(Viewer->width(), 200);
  Viewer->resize(Viewer->width(), 350);
  EXPECT_EQ(Passes, 0);
  EXPECT_EQ(Box().VertPosition(), Top);

  Viewer->resize(200, 350);
  EXPECT_EQ(Passes, 1);
  EXPECT_GT(DocumentHeight(), Height);  // narrower lines, more of them
  EXPECT_EQ(Viewer->ViewPosition(), 40 << 16);
  EXPECT_GT(Box().VertPosition(), Top);
}

TEST_F(ViewerTest, FontChangesLayOutAgainAtTheSamePlace) {
  LoadText(Paragraphs(80, 12));
  Viewer->SetViewPosition(30 << 16 | 5);
  const int Height = DocumentHeight();
  Viewer->SetDefFontSize(24);
  EXPECT_GT(DocumentHeight(), Height);
  EXPECT_EQ(Viewer->ViewPosition(), 30 << 16 | 5);
  // Colours repaint only.
  int Passes = 0;
  Viewer->OnProcessing = [&](THTMLViewer&, bool On) { Passes += On; };
  Viewer->SetDefFontColor(RGB(200, 0, 0));
  EXPECT_EQ(Passes, 0);
}

TEST_F(ViewerTest, ViewPositionOutsideTheDocumentIsIgnored) {
  LoadText(Paragraphs(20));
  Viewer->SetViewPosition(3 << 16);
  const int Top = Box().VertPosition();
  EXPECT_GT(Top, 0);
  Viewer->SetViewPosition(static_cast<int32_t>(Viewer->Document().Count()) << 16);
  Viewer->SetViewPosition(-1);
  EXPECT_EQ(Box().VertPosition(), Top);
}

// No widget can be as tall as this document (16 777 215 pixels at most), nor need one be: the
// panel is the size of the view and the scroll bars' ranges take the document's height.
TEST_F(ViewerTest, ADocumentTallerThanAnyWidgetScrollsToItsEnd) {
  // Long paragraphs of tall lines: quick to build, and few enough sections for a view
  // position to name each (its index has 16 bits).
  Viewer->SetDefFontSize(48);
  std::string Html = Paragraphs(5000, 100);
  Html.insert(Html.rfind("</BODY>"), "<P><A HREF=\"end.htm\">End</A>");
  LoadText(Html);
  ASSERT_GT(DocumentHeight(), QWIDGETSIZE_MAX);
  EXPECT_LE(Viewer->PaintPanel().height(), Viewer->height());
  EXPECT_TRUE(Script.Calls().empty());
  const int Last = Viewer->Document().Count() - 1;

  Press(*Viewer, Qt::Key_End);
  EXPECT_EQ(Box().VertPosition(), DocumentHeight() - Box().ClientHeight());
  int Top = 0, Index = 0;
  Viewer->Document().SectionAtY(Box().VertPosition() + Box().ClientHeight() - 1, Top, Index);
  EXPECT_EQ(Index, Last);
  // The link is painted where the view shows it, and found under the pointer there.
  const QImage Shot = PaintView();
  int Ink = 0;
  for (int Y = 0; Y < Shot.height(); ++Y)
    for (int X = 0; X < Shot.width(); ++X) Ink += qGray(Shot.pixel(X, Y)) < 100;
  EXPECT_GT(Ink, 50);
  MoveTo(PointOf("End"));
  EXPECT_EQ(Viewer->HotSpotUnderMouse(), "end.htm");
  Press(*Viewer, Qt::Key_PageUp);
  EXPECT_EQ(Box().VertPosition(), DocumentHeight() - 2 * Box().ClientHeight());

  // A place far down stays at its text through a layout at another size.
  const int32_t Place = (Last - 30) << 16 | 7;
  Viewer->SetViewPosition(Place);
  EXPECT_EQ(Viewer->ViewPosition(), Place);
  const int Y = Box().VertPosition();
  EXPECT_GT(Y, QWIDGETSIZE_MAX);
  Viewer->SetDefFontSize(60);
  EXPECT_EQ(Viewer->ViewPosition(), Place);
  EXPECT_GT(Box().VertPosition(), Y);
  EXPECT_TRUE(Script.Calls().empty());
}

TEST_F(ViewerTest, AWideDocumentScrollsAcrossAndTheMouseFollows) {
  // A preformatted line of 153 characters of 6 pixels, its link beyond the view's right edge.
  LoadText("<PRE>" + std::string(150, 'x') + "<A HREF=\"far.htm\">FAR</A></PRE>");
  QApplication::processEvents();  // the scroll bar comes
  QScrollBar& Bar = *Box().horizontalScrollBar();
  EXPECT_TRUE(Bar.isVisible());
  EXPECT_EQ(Bar.maximum(), 153 * 6 + 20 - Box().ClientWidth());
  const QPoint Far = PointOf("x") + QPoint(150 * 6, 0);
  ASSERT_GT(Far.x(), Box().ClientWidth());
  Press(*Viewer, Qt::Key_Right);
  EXPECT_EQ(Box().HorzPosition(), 8);
  Press(*Viewer, Qt::Key_Left);
  EXPECT_EQ(Box().HorzPosition(), 0);
  Box().SetHorzPosition(Bar.maximum());
  PaintView();
  MoveTo(Far);
  EXPECT_EQ(Viewer->HotSpotUnderMouse(), "far.htm");
  MoveTo(Far - QPoint(6, 0));
  EXPECT_EQ(Viewer->HotSpotUnderMouse(), "");
}

TEST_F(ViewerTest, KeyboardAndWheelScrollByTheirAmounts) {
  LoadText(Paragraphs(300));
  const int Page = Box().ClientHeight();
  struct Step {
    int Key;
    int Y;
  };
  const Step Steps[] = {
      {Qt::Key_Down, 18},   {Qt::Key_Down, 36},  {Qt::Key_Up, 18}, {Qt::Key_PageDown, 18 + Page},
      {Qt::Key_PageUp, 18}, {Qt::Key_PageUp, 0}, {Qt::Key_Up, 0},  {Qt::Key_Home, 0}};
  for (const Step& S : Steps) {
    Press(*Viewer, S.Key);
    EXPECT_EQ(Box().VertPosition(), S.Y) << S.Key;
  }
  Press(*Viewer, Qt::Key_End);
  EXPECT_EQ(Box().VertPosition(), Box().VertRange());
  Press(*Viewer, Qt::Key_PageDown);
  EXPECT_EQ(Box().VertPosition(), Box().VertRange());
  Press(*Viewer, Qt::Key_Home);
  EXPECT_EQ(Box().VertPosition(), 0);

  // One notch of the wheel: three lines of 18.
  const QPointF At(50, 50);
  QWheelEvent Wheel(At, Box().viewport()->mapToGlobal(At), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Box().viewport(), &Wheel);
  EXPECT_EQ(Box().VertPosition(), 54);
}

TEST_F(ViewerTest, DraggedThumbScrollsLiveAndLandsOnRelease) {
  LoadText(Paragraphs(300));
  ASSERT_GT(Box().VertRange(), 900);
  QScrollBar& Bar = *Box().verticalScrollBar();
  Bar.setSliderDown(true);
  Bar.setSliderPosition(700);  // the first step is never held back
  EXPECT_EQ(Box().VertPosition(), 700);
  Bar.setSliderPosition(900);
  Bar.setSliderDown(false);
  EXPECT_EQ(Box().VertPosition(), 900);
}

// A document's sheets are applied for the view's width: a width that switches a rule builds it
// again, one that switches none lays it out again only.
TEST_F(ViewerTest, AWidthThatSwitchesARuleBuildsTheDocumentAgain) {
  const auto Shown = [this] {
    std::string R;
    for (const auto& Base : Viewer->Document())
      if (const auto* S = dynamic_cast<const TSection*>(Base.get()))
        R.append(S->Text.Narrow(), static_cast<size_t>(S->TextLen));
    return R;
  };
  Viewer->LoadDocument(Write("narrow.html",
                             "<style>@media (max-width: 250px) { .wide { display: none } }</style>"
                             "<p>always <span class=wide>wide</span>"));
  EXPECT_EQ(Shown(), "always wide");
  Viewer->resize(350, 300);
  EXPECT_EQ(Shown(), "always wide");
  Viewer->resize(200, 300);
  EXPECT_EQ(Shown(), "always ");
  Viewer->resize(400, 300);
  EXPECT_EQ(Shown(), "always wide");
}

TEST_F(ViewerTest, PaintsTheTextOverTheBackground) {
  Viewer->SetDefBackground(RGB(200, 220, 240));
  Viewer->SetDefFontColor(RGB(0, 0, 0));
  LoadText("<P>HHHHHHHHHHHHHHHHHHHH HHHHHHHHHHHHHHHHHHHH");
  const QImage Shot = Viewer->PaintPanel().grab(QRect(0, 0, 300, 60)).toImage();
  const QRgb Background = qRgb(200, 220, 240);
  int Ink = 0;
  for (int Y = 0; Y < 60; ++Y)
    for (int X = 0; X < 300; ++X) Ink += qGray(Shot.pixel(X, Y)) < 100;
  EXPECT_GT(Ink, 50);
  EXPECT_EQ(Shot.pixel(5, 30), Background);  // left of the document's edge at x = 10
  EXPECT_EQ(Shot.pixel(299, 59), Background);

  // While the document is laid out only the background is painted.
  int InkWhileLayingOut = -1;
  Viewer->OnProcessing = [&](THTMLViewer& Sender, bool On) {
    if (On || !Sender.LayingOut()) return;
    const QImage During = Sender.PaintPanel().grab(QRect(0, 0, 300, 60)).toImage();
    InkWhileLayingOut = 0;
    for (int Y = 0; Y < 60; ++Y)
      for (int X = 0; X < 300; ++X) InkWhileLayingOut += During.pixel(X, Y) != Background;
  };
  Viewer->resize(380, 300);
  EXPECT_EQ(InkWhileLayingOut, 0);
}

}  // namespace
}  // namespace vellora
