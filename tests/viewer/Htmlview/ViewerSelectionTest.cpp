// Selection, copy and find in the viewer control, driven through the paint panel's mouse:
// pressing and dragging, scrolling while dragging, what is repainted as a selection grows,
// clicks on links after a drag, select-all, copying to the clipboard, searching, NoSelect.
#include <QClipboard>
#include <QGuiApplication>
#include <QPaintEvent>
#include <vector>

#include "tests/viewer/Htmlview/ViewerFixture.h"
#include "viewer/Htmlview/AutoScroll.h"

namespace vellora {
namespace {

class ViewerSelection : public ViewerTest {
 protected:
  // The document position of the first character of Text (which stands in one section).
  int32_t PosOf(const std::string& Text) const {
    for (const auto& Base : Viewer->Document()) {
      const auto* S = dynamic_cast<const TSection*>(Base.get());
      if (!S) continue;
      const size_t At = std::string(S->Text.Narrow(), static_cast<size_t>(S->TextLen)).find(Text);
      if (At != std::string::npos) return S->FirstPos + static_cast<int32_t>(At);
    }
    ADD_FAILURE() << "no text " << Text;
    return -1;
  }
  // The left edge of the first character of Text: a caret before it.
  QPoint Before(const std::string& Text) const { return PointOf(Text) - QPoint(3, 0); }
  std::pair<int32_t, int32_t> Selection() const {
    return {Viewer->Document().SelStart, Viewer->Document().SelEnd};
  }
  // The left button held, the pointer at a point of the panel (it may be beyond it).
  void DragOnPanel(QPoint OnPanel) const {
    Mouse(QEvent::MouseMove, OnPanel + Viewer->PaintPanel().Origin(), Qt::NoButton, Qt::LeftButton);
  }
};

TEST_F(ViewerSelection, APressOffTheTextKeepsTheSelection) {
  LoadText("<P>alpha beta gamma");
  Drag(Before("beta"), Before("gamma"));
  const auto Selected = Selection();
  ASSERT_EQ(Selected, std::make_pair(PosOf("beta"), PosOf("gamma")));
  Click({Before("beta").x(), DocumentHeight() - 1});  // below the end of the document
  EXPECT_EQ(Selection(), Selected);
  EXPECT_EQ(Viewer->CaretPos(), PosOf("gamma"));
}

TEST_F(ViewerSelection, DraggingEitherWaySelectsTheSameCharacters) {
  LoadText("<P>alpha beta gamma<P>delta <B>epsilon</B>");
  const std::pair<std::string, std::string> Ranges[] = {
      {"lpha", "beta"}, {"beta", "gamma"}, {"eta", "elta"}, {"alpha", "psilon"}};
  for (const auto& [From, To] : Ranges) {
    const auto Expected = std::make_pair(PosOf(From), PosOf(To));
    Drag(Before(From), Before(To));
    EXPECT_EQ(Selection(), Expected) << From << " to " << To;
    Drag(Before(To), Before(From));
    EXPECT_EQ(Selection(), Expected) << To << " back to " << From;
    EXPECT_EQ(Viewer->CaretPos(), PosOf(From));
  }
}

TEST_F(ViewerSelection, DraggingBeyondTheViewScrollsOneOrFourIncrementsAStepAtTheStatedPace) {
  LoadText(Paragraphs(100));
  int64_t Now = 1000;
  TAutoScroll& Scroll = Viewer->AutoScroll();
  Scroll.Clock = [&Now] { return Now; };
  const int Height = Box().ClientHeight();
  Mouse(QEvent::MouseButtonPress, Before("P0"), Qt::LeftButton, Qt::LeftButton);
  struct Step {
    int64_t At;
    int PanelY;  // beyond the view's top (at most 0) or bottom (beyond Height); 0 holds still
    bool Move;   // a mouse move, else the timer firing
    int Top;     // the scroll position after it
  } Steps[] = {
      {1000, Height + 1, true, 18},    // the first step goes at once
      {1050, Height + 15, true, 18},   // too soon: the timer will take it
      {1100, Height + 15, false, 36},  // the timer, 100 ms on
      {1150, Height + 16, true, 36},   // further out, but too soon
      {1200, Height + 16, false, 108},
      {1300, Height + 16, false, 180},  // the pointer held still keeps it going
      {1350, Height + 16, false, 180},
      {1400, 0, true, 162},  // the top row of the view counts as above it
      {1500, -15, true, 144},
      {1600, -16, true, 72},
      {1700, -16, true, 0},
      {1800, -16, false, 0},  // never above the top
  };
  for (const Step& S : Steps) {
    Now = S.At;
    if (S.Move)
      DragOnPanel({Before("P0").x(), S.PanelY});
    else
      Scroll.Tick();
    EXPECT_EQ(Box().VertPosition(), S.Top) << S.At;
    EXPECT_TRUE(Scroll.Pending()) << S.At;
    // Each step selects from the press to the character under the pointer.
    EXPECT_EQ(Viewer->Document().SelStart, PosOf("P0")) << S.At;
    if (S.At == 1300) {
      EXPECT_GT(Viewer->Document().SelEnd, PosOf("P15"));
    }
  }
  Mouse(QEvent::MouseButtonRelease, Before("P0"), Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(Scroll.Pending());
  // Inside the view, nothing scrolls.
  Now = 5000;
  Mouse(QEvent::MouseButtonPress, Before("P3"), Qt::LeftButton, Qt::LeftButton);
  DragOnPanel({Before("P3").x(), Height - 1});
  EXPECT_EQ(Box().VertPosition(), 0);
  EXPECT_FALSE(Scroll.Pending());
}

TEST_F(ViewerSelection, GrowingTheSelectionRepaintsTheCharactersItCovers) {
  LoadText("<P>alpha beta gamma<P>delta");
  std::vector<QRect> Painted;
  struct TRecorder : QObject {
    std::vector<QRect>& Rects;
    explicit TRecorder(std::vector<QRect>& R) : Rects(R) {}
    bool eventFilter(QObject*, QEvent* Event) override {
      if (Event->type() == QEvent::Paint) Rects.push_back(static_cast<QPaintEvent*>(Event)->rect());
      return false;
    }
  } Recorder(Painted);
  TPaintPanel& Panel = Viewer->PaintPanel();
  Panel.installEventFilter(&Recorder);
  const auto Settle = [&] {
    Painted.clear();
    QApplication::processEvents();
  };
  const QPoint Start = Before("alpha");
  Settle();
  Mouse(QEvent::MouseButtonPress, Start, Qt::LeftButton, Qt::LeftButton);
  Settle();
  EXPECT_TRUE(Painted.empty());  // nothing was selected
  // Along the line: from the old end to the new, the line's height.
  Mouse(QEvent::MouseMove, Start + QPoint(3 * 8, 0), Qt::NoButton, Qt::LeftButton);
  Settle();
  ASSERT_EQ(Painted.size(), 1u);
  EXPECT_LE(Painted[0].width(), 3 * 8 + 1);
  EXPECT_LE(Painted[0].height(), 19);
  EXPECT_TRUE(Painted[0].contains(Start - Panel.Origin() + QPoint(12, 0)));
  // Onto another line: both lines and all between them, across.
  Mouse(QEvent::MouseMove, Before("delta"), Qt::NoButton, Qt::LeftButton);
  Settle();
  ASSERT_EQ(Painted.size(), 1u);
  EXPECT_TRUE(Painted[0].contains(Start - Panel.Origin() + QPoint(5 * 8, 0)));
  EXPECT_TRUE(Painted[0].contains(Before("delta") - Panel.Origin()));
  EXPECT_LT(Painted[0].height(), Panel.height());
  Mouse(QEvent::MouseButtonRelease, Before("delta"), Qt::LeftButton, Qt::NoButton);
  Panel.removeEventFilter(&Recorder);
}

TEST_F(ViewerSelection, SelectAllCoversTheDocumentAndCopyGivesItsTextAsUnicode) {
  EXPECT_NO_THROW(Viewer->SelectAllText());  // an empty document
  LoadText(
      "<P>A list:<UL><LI>first item<LI>second item</UL><HR>"
      "<TABLE><TR><TD>caf&eacute; cell</TD><TD>next</TD></TR></TABLE><P>after");
  Viewer->SelectAllText();
  const TSectionBase& Last = *Viewer->Document().Get(Viewer->Document().Count() - 1);
  EXPECT_EQ(Selection(), std::make_pair(0, Last.FirstPos + Last.TextLen));
  // A drag from inside the list over the rule and the table into the paragraph after it.
  Drag(Before("item"), Before("fter"));
  Viewer->CopySelectionToClipboard();
  // The list's second line indented a level; an empty line for each of the space after the
  // list, the rule and the space after the table; every line ended.
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QString("item\r\n   second item\r\n\r\n\r\ncaf\u00e9 cell\r\nnext\r\n\r\na\r\n"));
}

// Cyrillic, Greek, Japanese and an emoji sequence: found without regard to case, selected by
// the find, and copied as they are shown.
TEST_F(ViewerSelection, FindAndCopyWorkInEveryScript) {
  LoadText(
      "<meta charset=utf-8><P>\xD0\x9C\xD0\xB8\xD1\x80 \xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1 "
      "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E "
      "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB");  // Мир Σοφία 日本語 👩‍💻
  const struct {
    const char* Text;
    int Start, End;
  } Cases[] = {
      {"\xD0\xBC\xD0\x98\xD0\xA0", 0, 3},                        // мИР
      {"\xCF\x83\xCE\x9F\xCE\xA6", 4, 7},                        // σΟΦ
      {"\xE6\x9C\xAC\xE8\xAA\x9E", 11, 13},                      // 本語
      {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB", 14, 19},  // woman + joiner + laptop
  };
  for (const auto& C : Cases) {  // each found after the one before
    ASSERT_TRUE(Viewer->SearchText(C.Text, false)) << C.Text;
    EXPECT_EQ(Selection(), std::make_pair(C.Start, C.End)) << C.Text;
  }
  Viewer->SelectAllText();
  Viewer->CopySelectionToClipboard();
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QString::fromUtf8("\xD0\x9C\xD0\xB8\xD1\x80 \xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1 "
                              "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E "
                              "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB\r\n"));
}

TEST_F(ViewerSelection, SearchFindsEachOccurrenceInTurnFromTheCaret) {
  LoadText("<P>one cat<P>two Cat and CAT<P>three");
  struct Case {
    std::string Text;
    bool MatchCase;
    std::vector<std::string> Found;  // where, by the text starting there
  } Cases[] = {
      {"cat", false, {"cat", "Cat and", "CAT"}},
      {"Cat", true, {"Cat and"}},
      {"three", true, {"three"}},
      {"", false, {}},
      {"cats", false, {}},
  };
  for (const Case& C : Cases) {
    Click(Before("one"));
    for (const std::string& At : C.Found) {
      EXPECT_TRUE(Viewer->SearchText(C.Text, C.MatchCase)) << C.Text << " at " << At;
      const auto Expected =
          std::make_pair(PosOf(At), PosOf(At) + static_cast<int32_t>(C.Text.size()));
      EXPECT_EQ(Selection(), Expected) << C.Text;
      EXPECT_EQ(Viewer->CaretPos(), Expected.second);
    }
    const auto Kept = Selection();
    EXPECT_FALSE(Viewer->SearchText(C.Text, C.MatchCase)) << C.Text;
    EXPECT_EQ(Selection(), Kept) << C.Text;
  }
  // From a click between the first and the second: the second comes first.
  Click(Before("two"));
  EXPECT_TRUE(Viewer->SearchText("cat", false));
  EXPECT_EQ(Viewer->Document().SelStart, PosOf("Cat and"));
}

TEST_F(ViewerSelection, AMatchOutOfViewIsScrolledToTheMiddleAndOneInViewStays) {
  LoadText(Paragraphs(100));
  const int Height = Box().ClientHeight();
  ASSERT_TRUE(Viewer->SearchText("P5 ", true));  // in view
  EXPECT_EQ(Box().VertPosition(), 0);
  ASSERT_TRUE(Viewer->SearchText("P60 ", true));
  int Top = 0, Index = 0;
  Viewer->Document().SectionAtY(PointOf("P60 ").y(), Top, Index);
  EXPECT_EQ(Box().VertPosition(), Top - Height / 2);
  ASSERT_TRUE(Viewer->SearchText("P61 ", true));  // just below it: in view now
  EXPECT_EQ(Box().VertPosition(), Top - Height / 2);
  EXPECT_FALSE(Viewer->SearchText("P60 ", true));  // behind the caret: no wrapping around
  EXPECT_EQ(Box().VertPosition(), Top - Height / 2);
}

TEST_F(ViewerSelection, NoSelectForbidsSelectingButNotFinding) {
  LoadText("<P>alpha beta gamma");
  Drag(Before("alpha"), Before("gamma"));
  Viewer->SetNoSelect(true);
  EXPECT_EQ(Selection(), std::make_pair(-1, -1));
  Viewer->SelectAllText();
  EXPECT_EQ(Selection(), std::make_pair(-1, -1));
  Drag(Before("alpha"), Before("gamma"));
  EXPECT_LE(Viewer->Document().SelEnd, Viewer->Document().SelStart);
  EXPECT_EQ(Viewer->CaretPos(), PosOf("gamma"));  // the press and the drag still count
  EXPECT_TRUE(Viewer->SearchText("GAMMA", false));
  EXPECT_EQ(Selection(), std::make_pair(PosOf("gamma"), PosOf("gamma") + 5));
  Viewer->SetNoSelect(false);  // changes nothing else
  EXPECT_EQ(Selection(), std::make_pair(PosOf("gamma"), PosOf("gamma") + 5));
}

}  // namespace
}  // namespace vellora
