// The Search menu: the modeless find dialog with Find Next, Copy and Select All, from their
// menu items and shortcuts.
#include "platform/Clipboard.h"
#include "tests/app/WindowFixture.h"
#include "viewer/Htmlview/HTMLViewer.h"
#include "viewer/Htmlview/ThumbScrollBox.h"

namespace vellora {
namespace {

class SearchCommandsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Make();
    ShowActive();
  }
  std::pair<int32_t, int32_t> Selection() const {
    return {Window->Viewer->Document().SelStart, Window->Viewer->Document().SelEnd};
  }
};

TEST_F(SearchCommandsTest, FindNextWalksTheMatchesThenSaysNotFound) {
  TFM_Vellora& W = *Window;
  std::string Body = "<P>Word one";
  for (int I = 0; I < 150; ++I) Body += "<P>filler";
  Body += "<P>a word two<P>and WORD three";
  W.OpenLocation(Write("page.htm", Body));
  QTest::keyClick(W.Viewer, Qt::Key_F2);
  ASSERT_EQ(Script.Calls().size(), 1u);
  EXPECT_EQ(Script.Calls()[0].Kind, "FindDialog");

  std::vector<std::pair<int32_t, int32_t>> Found;
  for (int I = 0; I < 3; ++I) {
    Script.FindNext("word", false);
    Found.push_back(Selection());
  }
  ASSERT_EQ(Found.size(), 3u);
  EXPECT_EQ(Found[0], std::pair(0, 4));
  EXPECT_LT(Found[0].second, Found[1].first);
  EXPECT_LT(Found[1].second, Found[2].first);
  EXPECT_EQ(Found[2].second - Found[2].first, 4);
  EXPECT_EQ(Script.Calls().size(), 1u) << "no box while something is found";
  EXPECT_GT(W.Viewer->ScrollBox().VertPosition(), 0) << "the later matches were scrolled to";

  // Nothing more below the last match: the box, and the view and selection stay.
  const int Top = W.Viewer->ScrollBox().VertPosition();
  Script.FindNext("word", false);
  ASSERT_EQ(Script.Calls().size(), 2u);
  EXPECT_EQ(
      Script.Calls()[1],
      (TDialogCall{
          "MessageDlg", "\"word\" not found", TMsgDlgType::Information, {TMsgDlgBtn::OK}, {}, {}}));
  EXPECT_EQ(W.Viewer->ScrollBox().VertPosition(), Top);
  EXPECT_EQ(Selection(), Found[2]);

  // The dialog opened again shows what was last searched for.
  W.MNU_FindF2->trigger();
  EXPECT_EQ(Script.Calls().back().Kind, "FindDialog");
  EXPECT_EQ(Script.Calls().back().Text, "word");
}

TEST_F(SearchCommandsTest, MatchCaseIsPassedOn) {
  TFM_Vellora& W = *Window;
  W.OpenLocation(Write("page.htm", "<P>Abc abc"));
  W.MNU_FindF2->trigger();
  Script.FindNext("abc", true);
  EXPECT_EQ(Selection(), std::pair(4, 7));
  // A document shown anew is searched from its start.
  W.OpenLocation(Write("other.htm", "<P>Abc abc"));
  Script.FindNext("abc", false);
  EXPECT_EQ(Selection(), std::pair(0, 3));
}

TEST_F(SearchCommandsTest, SelectAllAndCopyPutTheWholeTextOnTheClipboard) {
  TFM_Vellora& W = *Window;
  W.OpenLocation(Write("page.htm", "<P>First line<P>Second line"));
  QTest::keyClick(W.Viewer, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Selection().first, 0);
  EXPECT_GT(Selection().second, 20);
  Clipboard().SetText("before");
  QTest::keyClick(W.Viewer, Qt::Key_C, Qt::ControlModifier);
  const std::string Copied = Clipboard().Text();
  EXPECT_NE(Copied.find("First line"), std::string::npos) << Copied;
  EXPECT_NE(Copied.find("Second line"), std::string::npos) << Copied;

  // The menu items do the same.
  W.Viewer->SearchText("Second", true);
  W.Copy1->trigger();
  EXPECT_EQ(Clipboard().Text(), "Second\r\n");
  W.SelectAll1->trigger();
  W.Copy1->trigger();
  EXPECT_EQ(Clipboard().Text(), Copied);
}

}  // namespace
}  // namespace vellora
