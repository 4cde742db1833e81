// Form controls in the viewer: real widgets on the paint panel, hidden by layout and shown where
// painting puts them, moving with the view; the keys and clicks they keep; Tab between them;
// and submissions reaching OnFormSubmit after the event that made them.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "tests/viewer/Htmlview/ViewerFixture.h"
#include "viewer/Htmlsubs/FormControls.h"
#include "viewer/Htmlsubs/HtmlForm.h"

namespace vellora {
namespace {

using Strings = std::vector<std::string>;

// Records each form submission as strings and finds the widgets on the paint panel by their type.
// The list grows through a whole test and is not emptied between submissions, so an exact
// comparison covers all that was sent so far.
class ViewerForms : public ViewerTest {
 protected:
  // The base SetUp has to come first: it creates the Viewer that the handler is set on.
  void SetUp() override {
    ViewerTest::SetUp();
    Viewer->OnFormSubmit = [this](THTMLViewer&, const std::string& Action,
                                  const std::string& Method, std::unique_ptr<TStringList> Results) {
      // One entry for the method and action, then one for each result in order: "Post go.htm",
      // "q=12", "c=" and so on.
      Submitted.push_back(Method + ' ' + Action);
      for (int I = 0; I < Results->Count(); ++I) Submitted.push_back(Results->Strings(I));
      // Runs last, when the results are already copied, so a test may replace the document from
      // here. Results belongs to this handler and is freed when it returns.
      if (OnSubmit) OnSubmit();
    };
  }
  template <class W>
  W* Nth(int I = 0) const {
    // Only direct children count, in the order they were added to the panel, which is the order of
    // first painting and not that of the document. A radio button sits in a panel of its own and
    // is not found this way. Past the end the result is null, so tests assert before they use it.
    const auto All = Viewer->PaintPanel().findChildren<W*>(Qt::FindDirectChildrenOnly);
    return I < All.size() ? All[I] : nullptr;
  }

  // Count paragraphs of one word.
  static std::string Words(int Count) {
    // Without HTML and BODY tags, unlike Paragraphs, so the text can stand between controls in a
    // longer string.
    std::string Html;
    for (int I = 0; I < Count; ++I) Html += "<P>word\n";
    return Html;
  }

  Strings Submitted;
  // Empty unless a test sets it; submissions are then only recorded.
  std::function<void()> OnSubmit;
};

TEST_F(ViewerForms, EveryControlIsAWidgetOnThePanelShownWherePaintingPutsIt) {
  LoadText(
      "<INPUT NAME=e><INPUT TYPE=password><INPUT TYPE=submit><INPUT TYPE=checkbox>"
      "<INPUT TYPE=radio><SELECT MULTIPLE><OPTION>a</SELECT><SELECT><OPTION>b</SELECT>"
      "<TEXTAREA></TEXTAREA>");
  // Widgets are made when their controls are first shown.
  EXPECT_FALSE(Nth<QLineEdit>());
  PaintView();
  QLineEdit* Edit = Nth<QLineEdit>();
  // Every pointer is used below, so a missing widget has to end the test here.
  ASSERT_TRUE(Edit && Nth<QLineEdit>(1) && Nth<QPushButton>() && Nth<QCheckBox>() &&
              Nth<QListWidget>() && Nth<QComboBox>() && Nth<QPlainTextEdit>());
  EXPECT_EQ(Nth<QLineEdit>(1)->echoMode(), QLineEdit::Password);
  EXPECT_EQ(Nth<QListWidget>()->selectionMode(), QAbstractItemView::ExtendedSelection);
  EXPECT_FALSE(Nth<QComboBox>()->isEditable());
  EXPECT_EQ(Nth<QPlainTextEdit>()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  // The radio button sits alone in a panel of its own.
  auto* Radio = Viewer->PaintPanel().findChild<QRadioButton*>();
  ASSERT_TRUE(Radio);
  EXPECT_NE(Radio->parentWidget(), &Viewer->PaintPanel());
  EXPECT_EQ(Radio->parentWidget()->findChildren<QRadioButton*>().size(), 1);

  EXPECT_FALSE(Edit->isHidden());
  // 20 characters of the 10-point face (6 pixels each) and 5; at the line's left, its bottom
  // on the bottom of the line's text.
  const auto& S = dynamic_cast<const TSection&>(*Viewer->Document()[0]);
  const LineRec& Line = S.Lines[0];
  // The view is at the top, so document and panel coordinates agree. The text's bottom less the
  // edit's height of 20 gives its top; the width is 20 * 6 + 5 = 125.
  EXPECT_EQ(Edit->geometry(),
            QRect(Line.DrawX, S.TopY + Line.SpaceAbove + Line.TextHeight - 20, 125, 20));
}

TEST_F(ViewerForms, ControlsMoveWithTheView) {
  LoadText(Words(3) + "<INPUT NAME=e>" + Words(40));
  PaintView();
  QLineEdit* Edit = Nth<QLineEdit>();
  ASSERT_TRUE(Edit);
  const QPoint Before = Edit->pos();
  // The edit must start lower than the 36 pixels scrolled below, or it would leave the view at the
  // top and could be hidden.
  EXPECT_GT(Before.y(), 36);
  Box().SetVertPosition(36);
  QApplication::processEvents();
  PaintView();
  EXPECT_EQ(Edit->pos(), Before - QPoint(0, 36));
  EXPECT_FALSE(Edit->isHidden());
}

TEST_F(ViewerForms, KeysTypedInAControlStayThere) {
  // Eighty paragraphs are far taller than the view of 300 pixels, so a Down or PageDown that
  // reached the viewer would move it from 0.
  LoadText("<INPUT NAME=e><INPUT NAME=f><TEXTAREA NAME=t></TEXTAREA>" + Words(80));
  PaintView();
  QLineEdit* Edit = Nth<QLineEdit>();
  ASSERT_TRUE(Edit && Nth<QPlainTextEdit>());
  for (Qt::Key Key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Right})
    QTest::keyClick(Edit, Key);
  QTest::keyClicks(Edit, "hi");
  QTest::keyClick(Nth<QPlainTextEdit>(), Qt::Key_PageDown);
  EXPECT_EQ(Box().VertPosition(), 0);
  EXPECT_EQ(Edit->text(), "hi");
  // The window's shortcuts give way to the edit's own keys.
  int Triggered = 0;
  // On the stack after Triggered, so the action goes first and takes itself off the window and its
  // connection with it.
  QAction SelectAll("Select All", Window.get());
  SelectAll.setShortcut(Qt::CTRL | Qt::Key_A);
  Window->addAction(&SelectAll);
  QObject::connect(&SelectAll, &QAction::triggered, [&] { ++Triggered; });
  // A window's shortcut fires only in the active window. Without this the count of 0 would say
  // nothing about who took Ctrl+A.
  Window->activateWindow();
  Edit->setFocus();
  QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Edit->selectedText(), "hi");
  EXPECT_EQ(Triggered, 0);
  // Enter in a form of three controls submits nothing.
  QTest::keyClick(Edit, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(Submitted.empty());
}

TEST_F(ViewerForms, TabMovesBetweenTheControlsInDocumentOrder) {
  // Two controls in table cells and one after the table: the order has to run through the cells
  // and out again.
  LoadText("<TABLE><TR><TD><INPUT NAME=a><TD><SELECT><OPTION>x</SELECT></TABLE><INPUT NAME=b>");
  PaintView();
  Window->activateWindow();
  Nth<QLineEdit>()->setFocus();
  QTest::keyClick(Nth<QLineEdit>(), Qt::Key_Tab);
  EXPECT_EQ(Window->focusWidget(), Nth<QComboBox>());
  QTest::keyClick(Nth<QComboBox>(), Qt::Key_Tab);
  EXPECT_EQ(Window->focusWidget(), Nth<QLineEdit>(1));
}

TEST_F(ViewerForms, AWidgetMadeLaterStillTakesItsPlaceInTheTabOrder) {
  // Two runs of 20 lines of at least 18 pixels, 360 each, keep any two of the controls from
  // sharing a view of 300 pixels, so each painting below makes just one widget.
  LoadText("<INPUT NAME=a>" + Words(20) + "<INPUT TYPE=radio NAME=b>" + Words(20) +
           "<INPUT NAME=c>");
  // Made in the order c, a, b.
  for (int Y : {Box().VertRange(), 0, Box().VertRange() / 2}) {
    Box().SetVertPosition(Y);
    PaintView();
  }
  // The end of the document was painted first, so the first edit on the panel is c and the second
  // is a.
  QWidget* C = Nth<QLineEdit>(0);
  QWidget* A = Nth<QLineEdit>(1);
  QWidget* B = Viewer->PaintPanel().findChild<QRadioButton*>();
  ASSERT_TRUE(A && B && C);
  Window->activateWindow();
  for (auto [From, To] : {std::pair{A, B}, std::pair{B, C}}) {
    From->setFocus();
    QTest::keyClick(From, Qt::Key_Tab);
    EXPECT_EQ(Window->focusWidget(), To);
  }
}

TEST_F(ViewerForms, AControlTakingTheFocusOutOfSightIsScrolledIntoView) {
  LoadText("<INPUT NAME=a>" + Words(30) + "<INPUT NAME=b>" + Words(30));
  // Painting the middle first makes the widget for b, then the top makes the one for a; hence b is
  // edit 0 and a is edit 1 below. Tab can only reach b once its widget exists.
  Box().SetVertPosition(Box().VertRange() / 2);
  PaintView();
  Box().SetVertPosition(0);
  PaintView();
  QLineEdit* B = Nth<QLineEdit>(0);
  ASSERT_TRUE(B && Nth<QLineEdit>(1));
  Window->activateWindow();
  Nth<QLineEdit>(1)->setFocus();
  QTest::keyClick(Nth<QLineEdit>(1), Qt::Key_Tab);
  ASSERT_EQ(Window->focusWidget(), B);
  EXPECT_GT(Box().VertPosition(), 0);
  // Positions are relative to the panel, so these two checks ask for the whole height of b inside
  // the view, not just a part of it.
  EXPECT_GE(B->y(), 0);
  EXPECT_LE(B->y() + B->height(), Box().ClientHeight());
}

TEST_F(ViewerForms, ASubmissionArrivesAfterTheClickAndMayReplaceTheDocument) {
  // The radio names r and R differ only in case and form one group: choosing x clears y, and one
  // "r=x" is sent. The checkbox and the submit button have no VALUE and send "c=" and "s=Submit".
  LoadText(
      "<FORM METHOD=POST ACTION=go.htm><INPUT NAME=q VALUE=1><INPUT TYPE=checkbox NAME=c>"
      "<INPUT TYPE=radio NAME=r VALUE=x><INPUT TYPE=radio NAME=R VALUE=y CHECKED>"
      "<INPUT TYPE=submit NAME=s></FORM>");
  PaintView();
  // Typed after the initial "1", which makes q=12.
  QTest::keyClicks(Nth<QLineEdit>(), "2");
  QTest::mouseClick(Nth<QCheckBox>(), Qt::LeftButton);
  QRadioButton* X = Viewer->PaintPanel().findChildren<QRadioButton*>()[0];
  QTest::mouseClick(X, Qt::LeftButton);
  QTest::mouseClick(X, Qt::LeftButton);  // a click leaves it checked
  OnSubmit = [this] { LoadText("<INPUT NAME=next>"); };
  Nth<QPushButton>()->click();
  // Nothing may arrive inside click(): the handler replaces the document while the button would
  // still be handling its own click. The submission comes with the event loop.
  EXPECT_TRUE(Submitted.empty());
  QApplication::processEvents();
  EXPECT_EQ(Submitted, (Strings{"Post go.htm", "q=12", "c=", "r=x", "s=Submit"}));
  ASSERT_EQ(Viewer->Document().FormList.size(), 1u);
  EXPECT_EQ(Viewer->Document().FormList[0]->Controls[0]->Name, "next");
  // The search takes in nested widgets too, so an edit left over from the first document would
  // make this 2.
  EXPECT_EQ(Viewer->PaintPanel().findChildren<QLineEdit*>().size(), 1);
}

TEST_F(ViewerForms, EnterInALoneFieldSubmitsItAndResetRestoresTheDocumentsState) {
  LoadText(
      "<FORM ACTION=find.htm><INPUT NAME=q VALUE=old></FORM>"
      "<FORM><SELECT NAME=s><OPTION>a<OPTION SELECTED>b</SELECT><INPUT TYPE=reset></FORM>");
  PaintView();
  QLineEdit* Edit = Nth<QLineEdit>();
  // The typed text replaces "old" instead of following it.
  Edit->selectAll();
  QTest::keyClicks(Edit, "new");
  QTest::keyClick(Edit, Qt::Key_Enter);
  QApplication::processEvents();
  // A form without METHOD is sent as Get.
  EXPECT_EQ(Submitted, (Strings{"Get find.htm", "q=new"}));
  QComboBox* Combo = Nth<QComboBox>();
  EXPECT_EQ(Combo->currentText(), "b");
  Combo->setCurrentIndex(0);
  // Reset needs no turn of the event loop, unlike a submission: the SELECTED option b is back when
  // click() returns.
  Nth<QPushButton>()->click();
  EXPECT_EQ(Combo->currentText(), "b");
}

TEST_F(ViewerForms, AListShowsItsFirstItemsWhateverIsSelected) {
  LoadText("<SELECT SIZE=2><OPTION>a<OPTION>b<OPTION>c<OPTION SELECTED>d</SELECT>");
  PaintView();
  QApplication::processEvents();
  QListWidget* List = Nth<QListWidget>();
  EXPECT_EQ(List->currentRow(), 3);
  // Row 3 is current but only two rows fit. indexAt takes a point in the visible area, so row 0 at
  // its top left corner shows that selecting d did not scroll the list.
  EXPECT_EQ(List->indexAt(QPoint(2, 2)).row(), 0);
}

}  // namespace
}  // namespace vellora
