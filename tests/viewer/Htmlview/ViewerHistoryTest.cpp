// The viewer control's history: documents shown through LoadDocument and followed links,
// newest first, each with the place it was left at; Back and Forward through HistoryCursor.
#include <filesystem>
#include <vector>

#include "platform/Exceptions.h"
#include "tests/viewer/Htmlview/ViewerFixture.h"

namespace vellora {
namespace {

// Keeps a history of ten entries, counts its changes, and reads it back as bare file names and
// titles so that tests can compare whole lists. Index 0 is the newest entry.
class ViewerHistory : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    Viewer->SetHistoryMaxCount(10);
    // Counts each new entry and each move of the cursor that succeeds.
    Viewer->OnHistoryChange = [this](THTMLViewer&) { ++Changes; };
  }
  // A long page titled Name with a link to each of Targets ("to d.htm").
  std::string Page(const std::string& Name, const std::vector<std::string>& Targets = {}) {
    // The title is the file name, so Titles() and Files() can be compared directly. The links
    // stand before the 100 paragraphs, where a view at the top shows them and ClickOn can reach
    // them.
    std::string Html = "<TITLE>" + Name + "</TITLE>";
    for (const std::string& T : Targets) Html += "<P><A HREF=\"" + T + "\">to " + T + "</A>";
    return Write(Name, Html + Paragraphs(100));
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> Names;
    for (int I = 0; I < Viewer->HistoryFiles().Count(); ++I)
      Names.push_back(std::filesystem::path(Viewer->HistoryFiles().Strings(I)).filename());
    return Names;
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> Names;
    for (int I = 0; I < Viewer->HistoryTitles().Count(); ++I)
      Names.push_back(Viewer->HistoryTitles().Strings(I));
    return Names;
  }
  int32_t StoredPosition(int Index) const {
    // The position has the form of ViewPosition: section index in the high 16 bits, offset in the
    // low. An entry without a THistoryPosition makes the cast throw, which fails the test.
    return dynamic_cast<const THistoryPosition&>(*Viewer->HistoryFiles().Objects(Index)).Position;
  }
  std::string Shown() const { return std::filesystem::path(Viewer->CurrentFileName()).filename(); }

  int Changes = 0;
};

TEST_F(ViewerHistory, BackTwiceThenALinkDropsWhatForwardWouldShow) {
  const std::string A = Page("a.htm", {"d.htm"});
  const std::string B = Page("b.htm");
  const std::string C = Page("c.htm");
  // Never loaded directly, but the link in a.htm needs the file to exist.
  Page("d.htm");
  Viewer->LoadDocument(A);
  EXPECT_EQ(Files(), (std::vector<std::string>{"a.htm"}));
  Viewer->LoadDocument(B);
  Box().SetVertPosition(180);
  // Read before C is loaded, since that load stores the place and then moves the view.
  const int32_t LeftB = Viewer->ViewPosition();
  Viewer->LoadDocument(C);
  EXPECT_EQ(Files(), (std::vector<std::string>{"c.htm", "b.htm", "a.htm"}));
  EXPECT_EQ(Titles(), Files());
  EXPECT_EQ(Viewer->HistoryCursor(), 0);
  // C went in at index 0 and pushed B to 1.
  EXPECT_EQ(StoredPosition(1), LeftB);
  EXPECT_EQ(Changes, 3);

  // Gives C a place of its own to return to, checked after the double step forward.
  Box().SetVertPosition(90);
  Viewer->SetHistoryCursor(1);  // Back: B where it was left
  EXPECT_EQ(Shown(), "b.htm");
  EXPECT_EQ(Viewer->ViewPosition(), LeftB);
  EXPECT_EQ(Box().VertPosition(), 180);
  Viewer->SetHistoryCursor(2);  // Back again: A
  EXPECT_EQ(Shown(), "a.htm");
  EXPECT_EQ(Viewer->HistoryCursor(), 2);
  EXPECT_EQ(Files(), (std::vector<std::string>{"c.htm", "b.htm", "a.htm"}));
  // Three loads and two moves; moving keeps the list as it is.
  EXPECT_EQ(Changes, 5);
  Viewer->SetHistoryCursor(0);  // Forward twice at once: C where it was left
  EXPECT_EQ(Shown(), "c.htm");
  EXPECT_EQ(Box().VertPosition(), 90);
  Viewer->SetHistoryCursor(2);

  // Requests outside the list, or for the entry shown, change nothing.
  for (int Index : {-1, 3, 2}) Viewer->SetHistoryCursor(Index);
  // Three loads and the four moves to 1, 2, 0 and 2.
  EXPECT_EQ(Changes, 7);

  ClickOn("to d.htm");
  EXPECT_EQ(Shown(), "d.htm");
  // The link was followed from index 2, so c.htm and b.htm in front of it are dropped and d.htm
  // takes index 0, with a.htm behind it.
  EXPECT_EQ(Files(), (std::vector<std::string>{"d.htm", "a.htm"}));
  EXPECT_EQ(Viewer->HistoryCursor(), 0);
  Viewer->SetHistoryCursor(1);
  EXPECT_EQ(Shown(), "a.htm");
  EXPECT_EQ(Box().VertPosition(), 0);
}

TEST_F(ViewerHistory, TheEleventhDocumentDropsTheOldest) {
  // Loads p0 to p10, one more than the limit, so p0 falls off the end.
  for (int I = 0; I < 11; ++I) Viewer->LoadDocument(Page("p" + std::to_string(I) + ".htm"));
  ASSERT_EQ(Viewer->HistoryFiles().Count(), 10);
  // Files and titles are parallel lists and must be trimmed together.
  EXPECT_EQ(Viewer->HistoryTitles().Count(), 10);
  EXPECT_EQ(Files().front(), "p10.htm");
  EXPECT_EQ(Files().back(), "p1.htm");

  // A lowered limit is kept at the next step.
  Viewer->SetHistoryMaxCount(3);
  Viewer->LoadDocument(Page("p11.htm"));
  EXPECT_EQ(Files(), (std::vector<std::string>{"p11.htm", "p10.htm", "p9.htm"}));
}

TEST_F(ViewerHistory, NoneIsKeptWithAMaximumOfZero) {
  Viewer->SetHistoryMaxCount(0);
  Viewer->LoadDocument(Page("a.htm"));
  Viewer->LoadDocument(Page("b.htm", {"a.htm"}));
  // A followed link is tried as well as LoadDocument, as both add entries when the limit allows
  // it.
  ClickOn("to a.htm");
  EXPECT_EQ(Shown(), "a.htm");
  // With an empty list even index 0 is outside it, so this does nothing.
  Viewer->SetHistoryCursor(0);
  EXPECT_EQ(Viewer->HistoryFiles().Count(), 0);
  EXPECT_EQ(Changes, 0);
}

TEST_F(ViewerHistory, TextAndTheSameFileAgainAreNoSteps) {
  const std::string A = Page("a.htm");
  Viewer->LoadDocument(A);
  Viewer->LoadDocument(A);
  LoadText("<P>From memory");
  // Only the first load counted: neither the reload nor the text added an entry.
  EXPECT_EQ(Changes, 1);
  // A file shown after text starts from what the history holds.
  Viewer->LoadDocument(Page("b.htm"));
  EXPECT_EQ(Files(), (std::vector<std::string>{"b.htm", "a.htm"}));
  Viewer->ClearDocument();
  // Clearing empties the shown document and leaves the history alone.
  EXPECT_EQ(Viewer->HistoryFiles().Count(), 2);
}

TEST_F(ViewerHistory, AFileThatHasGoneKeepsTheCursorWhereItWas) {
  const std::string A = Page("a.htm");
  Viewer->LoadDocument(A);
  Viewer->LoadDocument(Page("b.htm"));
  Box().SetVertPosition(200);
  const int32_t LeftB = Viewer->ViewPosition();
  // Removed only now, so that its entry is in the history while the file is not on disk.
  std::filesystem::remove(A);
  try {
    Viewer->SetHistoryCursor(1);
    ADD_FAILURE() << "no error";
  } catch (const EInOutError& E) {
    EXPECT_EQ(E.Message, "Can't locate file: a.htm");
  }
  // The cursor may move only once the load has succeeded; otherwise it would point to a.htm while
  // b.htm is shown.
  EXPECT_EQ(Viewer->HistoryCursor(), 0);
  EXPECT_EQ(Shown(), "b.htm");
  EXPECT_EQ(StoredPosition(0), LeftB);  // the place of the shown document is kept
  // Just the two loads; the failed move is not reported as a change.
  EXPECT_EQ(Changes, 2);
  EXPECT_FALSE(Viewer->Busy());
}

TEST_F(ViewerHistory, BusyRefusesHistoryMoves) {
  Viewer->LoadDocument(Page("a.htm"));
  Viewer->LoadDocument(Page("b.htm"));
  Viewer->OnProcessing = [&](THTMLViewer& Sender, bool On) {
    // Index 1 is a valid entry and not the one shown, so being busy is the only reason to refuse
    // it.
    if (On) Sender.SetHistoryCursor(1);
  };
  // A new font size lays the document out again, which calls OnProcessing without any load.
  Viewer->SetDefFontSize(14);
  EXPECT_EQ(Viewer->HistoryCursor(), 0);
  EXPECT_EQ(Shown(), "b.htm");
}

}  // namespace
}  // namespace vellora
