// Links in the viewer control, driven through the paint panel's mouse: the target under the
// pointer and its cursor, clicks, anchors, the files links name, and what the viewer leaves
// alone.
#include <QBitmap>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/FileNames.h"
#include "tests/viewer/Htmlview/ViewerFixture.h"
#include "viewer/Htmlsubs/ImageObj.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlview/LinkCursor.h"

namespace vellora {
namespace {

const std::string LinksDir = std::string(VELLORA_FIXTURES) + "/viewer/links/";
const std::string Links = LinksDir + "links.htm";

class ViewerLinks : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    Viewer->OnHotSpotCovered = [this](THTMLViewer&, const std::string& SRC) {
      Covered.push_back(SRC);
    };
    Viewer->OnHotSpotClick = [this](THTMLViewer&, const std::string& SRC, bool& Handled) {
      Clicked.push_back(SRC);
      Handled = HandleClicks;
    };
    Viewer->OnHistoryChange = [this](THTMLViewer&) { ++HistoryChanges; };
  }
  QCursor PanelCursor() const { return Viewer->PaintPanel().cursor(); }
  // The top of the section holding Text.
  int TopOf(const std::string& Text) const {
    const QPoint At = PointOf(Text);
    int Top = 0, Index = 0;
    Viewer->Document().SectionAtY(At.y(), Top, Index);
    return Top;
  }

  std::vector<std::string> Covered;
  std::vector<std::string> Clicked;
  bool HandleClicks = false;
  int HistoryChanges = 0;
};

TEST_F(ViewerLinks, TheLinkUnderAPointIsWhereTheTextWasPainted) {
  // "See " (0..3), "the other page" (4..17), " or " (18..21), "the top" (22..28) on one line.
  LoadText("<P>See <A HREF=\"a.htm\">the other page</A> or <A HREF=\"b.htm\">the top</A>");
  const QPoint Start = PointOf("See") - QPoint(4, 0);  // the line's painted left end
  ASSERT_GE(Start.x(), 10);
  struct Case {
    int X;
    std::string Target;
  } Cases[] = {
      {-1, ""},               // left of the line
      {0, ""},                // on "S"
      {4 * 8 - 1, ""},        // the last pixel of the space before the link
      {4 * 8, "a.htm"},       // the first pixel of "t"
      {18 * 8 - 1, "a.htm"},  // the last pixel of "e"
      {18 * 8, ""},           // the unlinked space after it
      {28 * 8 + 7, "b.htm"},  // the last pixel of the line's last character
      {29 * 8, ""},           // past the end of the line
      {200 * 8, ""},
  };
  for (const Case& C : Cases) {
    MoveTo(Start + QPoint(C.X, 0));
    EXPECT_EQ(Viewer->HotSpotUnderMouse(), C.Target) << C.X;
  }
  MoveTo({Start.x() + 5 * 8, DocumentHeight() - 1});  // below the text
  EXPECT_EQ(Viewer->HotSpotUnderMouse(), "");
}

TEST_F(ViewerLinks, MovingOverLinksReportsEveryChangeOfTarget) {
  LoadText(
      "<P><A HREF=\"a.htm\">first</A> and <A HREF=\"b.htm\">second</A>\n"
      "<P><A HREF=\"b.htm\">second again</A>");
  const QPoint First = PointOf("first");
  const QPoint Second = PointOf("second");
  const QPoint Between = PointOf("and");
  const QPoint SecondAgain = PointOf("second again");
  MoveTo(First);
  MoveTo(First + QPoint(8, 0));  // the same link: no event
  MoveTo(Second);
  MoveTo(SecondAgain);  // another link with the same target: no event
  MoveTo(Between);
  MoveTo(Between + QPoint(8, 0));
  MoveTo(First);
  QEvent Leave(QEvent::Leave);
  QApplication::sendEvent(&Viewer->PaintPanel(), &Leave);  // the pointer leaves the view
  EXPECT_EQ(Covered, (std::vector<std::string>{"a.htm", "b.htm", "", "a.htm", ""}));
  EXPECT_EQ(Viewer->HotSpotUnderMouse(), "");
}

TEST_F(ViewerLinks, TheLinkCursorIsAHandPointingWithItsFingerTip) {
  LoadText("<P><A HREF=\"a.htm\">link</A> text");
  MoveTo(PointOf("link"));
  ASSERT_EQ(PanelCursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(PanelCursor().hotSpot(), QPoint(13, 9));
  const QImage Shape = PanelCursor().bitmap().toImage();
  const QImage Mask = PanelCursor().mask().toImage();
  EXPECT_EQ(Shape.size(), QSize(32, 32));
  // The finger tip is drawn and opaque; the corner is clear.
  EXPECT_EQ(Shape.pixelIndex(13, 9), Shape.pixelIndex(12, 29));
  EXPECT_NE(Shape.pixelIndex(13, 9), Shape.pixelIndex(13, 12));
  EXPECT_EQ(Mask.pixelIndex(13, 9), Mask.pixelIndex(13, 12));
  EXPECT_NE(Mask.pixelIndex(13, 9), Mask.pixelIndex(0, 0));
  MoveTo(PointOf("text"));
  EXPECT_EQ(PanelCursor().shape(), Qt::IBeamCursor);
}

// The document's only image.
const TImageObj& OnlyImage(const TSectionList& Doc) {
  for (const auto& S : Doc)
    if (const auto* Text = dynamic_cast<const TSection*>(S.get()); Text && !Text->Images().Empty())
      return dynamic_cast<const TImageObj&>(*Text->Images()[0]);
  throw std::logic_error("no image");
}

TEST_F(ViewerLinks, ALinkedImageGivesItsTargetAndAServerSideMapThePoint) {
  for (bool IsMap : {false, true}) {
    // Images are off: the globe stands in, 32 wide, framed in the link's colour.
    LoadText(std::string("<P>Above the image<P><A HREF=map.htm><IMG ALIGN=top") +
             (IsMap ? " ISMAP" : "") + "></A> plain");
    PaintView();
    const TImageObj& Image = OnlyImage(Viewer->Document());
    const QPoint Drawn(Image.DrawnX, Image.DrawnY);
    ASSERT_GT(Drawn.y(), 0);

    Covered.clear();
    MoveTo(Drawn + QPoint(12, 7));
    MoveTo(Drawn + QPoint(32 + 12, 10));  // on the plain text beside it
    const std::string Target = IsMap ? "map.htm?12,7" : "map.htm";
    EXPECT_EQ(Covered, (std::vector<std::string>{Target, ""}));
    // Neither is followed: map.htm does not exist, and "?12,7" makes no .HTM file.
    Click(Drawn + QPoint(12, 7));
    EXPECT_EQ(Clicked.back(), Target);
    EXPECT_EQ(Viewer->CurrentFileName(), "");
    EXPECT_TRUE(Script.Calls().empty());
  }
}

TEST_F(ViewerLinks, AClickNeedsTheLeftButtonUpAndAtMostOneCharacterSelected) {
  Viewer->LoadDocument(Links);
  // The left edge of "o" in "the other page": a caret before it.
  const QPoint At = PointOf("other") - QPoint(3, 0);
  // Another button let go while the left one is still held.
  Mouse(QEvent::MouseButtonRelease, At, Qt::RightButton, Qt::LeftButton);
  EXPECT_TRUE(Clicked.empty());
  HandleClicks = true;  // the owner keeps the clicks to itself
  struct Case {
    int DragX;     // from At to the release
    int Selected;  // characters
    bool Follows;
  } Cases[] = {{0, 0, true}, {10, 1, true}, {18, 2, false}, {-6, 1, true}, {-14, 2, false}};
  for (const Case& C : Cases) {
    Clicked.clear();
    Drag(At, At + QPoint(C.DragX, 0));
    EXPECT_EQ(Viewer->Document().SelEnd - Viewer->Document().SelStart, C.Selected) << C.DragX;
    EXPECT_EQ(Clicked.size(), C.Follows ? 1u : 0u) << C.DragX;
  }
  EXPECT_EQ(Viewer->CurrentFileName(), ResolveFileName(Links));
  EXPECT_EQ(Box().VertPosition(), 0);
  // A release away from any link follows nothing.
  Clicked.clear();
  Click(PointOf("See") - QPoint(8, 0));
  EXPECT_TRUE(Clicked.empty());
}

TEST_F(ViewerLinks, ARelativeLinkOpensItsFileBesideTheShownOneAtTheAnchor) {
  Viewer->SetHistoryMaxCount(10);
  Viewer->LoadDocument(Links);
  ClickOn("the other page");
  EXPECT_EQ(Clicked, (std::vector<std::string>{"other.html#part"}));
  // other.html was written as other.htm and found on the host under its longer name.
  EXPECT_EQ(Viewer->CurrentFileName(), ResolveFileName(LinksDir + "other.html"));
  EXPECT_EQ(Viewer->DocumentTitle(), "The Other Page");
  EXPECT_GT(Box().VertPosition(), 0);
  EXPECT_EQ(Box().VertPosition(), TopOf("The part"));
  ASSERT_EQ(Viewer->HistoryFiles().Count(), 2);
  EXPECT_EQ(Viewer->HistoryFiles().Strings(0), Viewer->CurrentFileName());
  EXPECT_EQ(Viewer->HistoryFiles().Strings(1), ResolveFileName(Links));
  EXPECT_EQ(Viewer->HistoryTitles().Strings(1), "Links");

  // Back by the link there: the shown position is the top of the links page.
  Box().SetVertPosition(0);
  ClickOn("back to the links");
  EXPECT_EQ(Viewer->CurrentFileName(), ResolveFileName(Links));
  EXPECT_EQ(Box().VertPosition(), 0);
  EXPECT_EQ(Viewer->HistoryFiles().Count(), 3);
}

TEST_F(ViewerLinks, AnAnchorInTheSameFileScrollsAndIsOneHistoryStep) {
  Viewer->SetHistoryMaxCount(10);
  Viewer->LoadDocument(Links);
  ASSERT_EQ(HistoryChanges, 1);
  const int AtEnd = Box().VertRange();
  Box().SetVertPosition(AtEnd);
  ClickOn("Back to the top");
  EXPECT_EQ(Clicked, (std::vector<std::string>{"#TOP"}));
  EXPECT_EQ(Box().VertPosition(), TopOf("Top of the links page"));
  EXPECT_EQ(HistoryChanges, 2);
  ASSERT_EQ(Viewer->HistoryFiles().Count(), 2);
  EXPECT_EQ(Viewer->HistoryFiles().Strings(0), Viewer->HistoryFiles().Strings(1));

  // Again from where it went: the view does not move, and no step is made.
  ClickOn("the top");
  EXPECT_EQ(Clicked.size(), 2u);
  EXPECT_EQ(HistoryChanges, 2);
  EXPECT_EQ(Viewer->HistoryFiles().Count(), 2);

  // Back returns to the end of the page, where it was left.
  Viewer->SetHistoryCursor(1);
  EXPECT_EQ(Box().VertPosition(), AtEnd);

  // An anchor the page lacks leaves the view and the history alone.
  Box().SetVertPosition(0);
  ClickOn("No such anchor");
  EXPECT_EQ(Box().VertPosition(), 0);
  EXPECT_EQ(HistoryChanges, 3);
}

TEST_F(ViewerLinks, ALinkReachesAnIdAnchor) {
  Viewer->LoadDocument(LinksDir + "ids.htm");
  ClickOn("Go to section two");
  EXPECT_EQ(Clicked, (std::vector<std::string>{"#two"}));
  EXPECT_GT(Box().VertPosition(), 0);
  EXPECT_EQ(Box().VertPosition(), TopOf("Section two"));
}

TEST_F(ViewerLinks, AnotherFileWithoutTheAnchorShowsAtItsTop) {
  Viewer->SetHistoryMaxCount(10);
  Viewer->LoadDocument(Links);
  const int AtEnd = Box().VertRange();
  Box().SetVertPosition(AtEnd);
  ClickOn("An anchor the other page lacks");
  EXPECT_EQ(Viewer->CurrentFileName(), ResolveFileName(LinksDir + "other.html"));
  EXPECT_EQ(Box().VertPosition(), 0);
  ASSERT_EQ(Viewer->HistoryFiles().Count(), 2);
  Viewer->SetHistoryCursor(1);
  EXPECT_EQ(Box().VertPosition(), AtEnd);
}

TEST_F(ViewerLinks, LinksToOtherFilesAndDeadLinksDoNothing) {
  Viewer->SetHistoryMaxCount(10);
  Viewer->LoadDocument(Links);
  Box().SetVertPosition(40);
  for (const std::string Text : {"A picture", "A text", "A lost page"}) ClickOn(Text);
  EXPECT_EQ(Clicked, (std::vector<std::string>{"picture.gif", "readme.txt", "missing.htm"}));
  EXPECT_EQ(Viewer->CurrentFileName(), ResolveFileName(Links));
  EXPECT_EQ(Box().VertPosition(), 40);
  EXPECT_EQ(HistoryChanges, 1);
  EXPECT_TRUE(Script.Calls().empty());
}

// URL escapes name the file they spell when no file bears the escape itself.
TEST_F(ViewerLinks, ALinkWithPercentEscapesOpensTheFileTheySpell) {
  const std::string From =
      Write("from.htm",
            "<P><A HREF=\"my%20page.htm#end\">escaped</A><P><A HREF=\"100%25.htm\">"
            "literal</A>");
  const std::string Spelled = Write("my page.htm", "<TITLE>Spelled</TITLE>");
  const std::string Literal = Write("100%25.htm", "<TITLE>Literal</TITLE>");
  Viewer->LoadDocument(From);
  ClickOn("escaped");
  EXPECT_EQ(Viewer->CurrentFileName(), Spelled);
  Viewer->LoadDocument(From);
  ClickOn("literal");
  EXPECT_EQ(Viewer->CurrentFileName(), Literal);
  EXPECT_EQ(Viewer->ExpandLink("my%20page.htm"), Spelled);
  EXPECT_EQ(Viewer->ExpandLink("gone%20away.txt"), (Dir / "gone%20away.txt").string());
}

TEST_F(ViewerLinks, ExpandLinkTakesTheBaseOrTheShownFilesDirectory) {
  Viewer->LoadDocument(Links);
  const std::string Here = ExtractFilePath(Viewer->CurrentFileName());
  const std::string Cwd = std::filesystem::current_path().string();
  struct Case {
    std::string Base, Link, File;
  } Cases[] = {
      {"", "other.html", Here + "other.html"},  // found on the host
      {"", "sub/page.HTML", Here + "sub/page.htm"},
      {"", "Sub\\Page.htm", Here + "Sub/Page.htm"},
      {"", "file:///C|/Docs/Index.HTML", "/docs/index.htm"},
      {"", "D:\\x.htm", "/x.htm"},
      {"", "/top/x.htm", "/top/x.htm"},
      {"C:\\DOCS\\", "a.htm", "/DOCS/a.htm"},
      {"C:\\DOCS", "a.htm", "/DOCSa.htm"},  // no separator is added
      {"C:\\DOCS\\", "D:\\x.htm", "/x.htm"},
      {"DosPath", "a.htm", Cwd + "/a.htm"},
      {"dospath", "sub/a.htm", Cwd + "/sub/a.htm"},
  };
  for (const Case& C : Cases) {
    if (!C.Base.empty()) {
      const std::string Html = "<BASE HREF=\"" + C.Base + "\">";
      LoadText(Html);
    }
    EXPECT_EQ(Viewer->ExpandLink(C.Link), C.File) << C.Base << ' ' << C.Link;
  }
}

TEST_F(ViewerLinks, WithTheDosPathBaseALinkOpensFromTheCurrentDirectory) {
  std::filesystem::create_directories(Dir / "sub");
  const std::string From =
      Write("sub/from.htm", "<BASE HREF=\"DosPath\"><P><A HREF=\"to.htm\">onwards</A>");
  Write("sub/to.htm", "<TITLE>Beside</TITLE>");
  const std::string To = Write("to.htm", "<TITLE>Current directory</TITLE>");
  const std::filesystem::path Saved = std::filesystem::current_path();
  std::filesystem::current_path(Dir);
  Viewer->LoadDocument(From);
  ClickOn("onwards");
  std::filesystem::current_path(Saved);
  EXPECT_EQ(Viewer->CurrentFileName(), To);
  EXPECT_EQ(Viewer->DocumentTitle(), "Current directory");
}

}  // namespace
}  // namespace vellora
