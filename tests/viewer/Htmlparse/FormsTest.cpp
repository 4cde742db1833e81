// Forms built from markup, their windows kept in memory: what each element becomes, what a
// form submits, reset, radio groups, the Enter key, and the contents of lists and text areas.
// The user is played by setting window state and calling the windows' click and key events.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/FixedMetricsCanvas.h"
#include "platform/StringList.h"
#include "tools/htmlinspect/DocumentDump.h"
#include "viewer/Htmlparse/Builder.h"
#include "viewer/Htmlsubs/FormControls.h"
#include "viewer/Htmlsubs/HtmlForm.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

using Strings = std::vector<std::string>;

class FormsTest : public testing::Test {
 protected:
  FormsTest() {
    SetScreenCanvas(&Screen);
    SetViewerDefaults(Doc);
    Doc.FormSubmit = [this](std::string Action, std::string Method,
                            std::unique_ptr<TStringList> Results) {
      Submitted.push_back(Method + ' ' + Action);
      Pairs.clear();
      for (int I = 0; I < Results->Count(); ++I) Pairs.push_back(Results->Strings(I));
    };
  }
  ~FormsTest() override { SetScreenCanvas(nullptr); }

  void Build(const std::string& Html) {
    Doc.Clear();
    ParseHtmlBuffer(Doc, Names, Html.data(), Html.size());
    int MaxWidth = 0;
    int32_t Pos = 0;
    Doc.Layout(Screen, 0, 600, MaxWidth, Pos);
  }
  // The controls of every form, in document order of the forms.
  std::vector<TFormControlObj*> Controls() const {
    std::vector<TFormControlObj*> All;
    for (const auto& Form : Doc.FormList)
      for (const auto& Control : Form->Controls) All.push_back(Control.get());
    return All;
  }
  TControlWindow& Window(size_t I) const { return *Controls().at(I)->Window; }
  void Click(size_t I) const { Window(I).OnClick(); }
  void Enter(size_t I) const { Window(I).OnKeyDown(13); }
  // What a submit button or Enter would send, without either.
  Strings PairsOf(size_t FormIndex) {
    Doc.FormList.at(FormIndex)->Submit("");
    return Pairs;
  }

  FixedMetricsCanvas Screen;
  TSectionList Doc;
  TStringList Names;
  Strings Submitted;
  Strings Pairs;
};

TEST_F(FormsTest, ElementsBecomeTheirClasses) {
  Build(
      "<INPUT><INPUT TYPE=Text><INPUT TYPE=PASSWORD><INPUT TYPE=image><INPUT TYPE=file>"
      "<INPUT TYPE=submit><INPUT TYPE=reset><INPUT TYPE=checkbox><INPUT TYPE=radio>"
      "<INPUT TYPE=hidden><SELECT></SELECT><SELECT SIZE=1></SELECT><SELECT SIZE=2></SELECT>"
      "<SELECT MULTIPLE></SELECT><TEXTAREA></TEXTAREA>");
  Strings Kinds;
  for (const TFormControlObj* C : Controls()) Kinds.push_back(C->KindName());
  EXPECT_EQ(Kinds,
            (Strings{"edit", "edit", "password", "edit", "edit", "button", "button", "checkbox",
                     "radio", "hidden", "combo", "combo", "listbox", "listbox", "textarea"}));
  // Outside any FORM they share one form, Get with no action; the hidden input takes no
  // position and does not count as visible.
  ASSERT_EQ(Doc.FormList.size(), 1u);
  EXPECT_EQ(Doc.FormList[0]->Method, "Get");
  EXPECT_EQ(Doc.FormList[0]->Action, "");
  EXPECT_EQ(Doc.FormList[0]->VisibleCount, 14);
  const auto& Text = dynamic_cast<const TSection&>(*Doc[0]);
  EXPECT_EQ(Text.TextLen, 14);
  EXPECT_EQ(Text.Controls().Count(), 14);
}

TEST_F(FormsTest, FormsTakeMethodAndActionAndEndWithTheirTag) {
  Build(
      "<FORM METHOD=pOsT ACTION=\"find.htm\"><INPUT NAME=a></FORM><INPUT NAME=b>"
      "<FORM METHOD=put><INPUT NAME=c><FORM><INPUT NAME=d>");
  ASSERT_EQ(Doc.FormList.size(), 4u);
  const Strings Expected[] = {
      {"Post find.htm", "a="}, {"Get ", "b="}, {"Get ", "c="}, {"Get ", "d="}};
  for (size_t I = 0; I < 4; ++I) {
    Submitted.clear();
    const Strings Got = PairsOf(I);
    ASSERT_EQ(Submitted.size(), 1u);
    EXPECT_EQ((Strings{Submitted[0], Got.at(0)}), Expected[I]) << I;
  }
}

TEST_F(FormsTest, SubmittingClicksAndKeys) {
  const struct {
    const char* Html;
    size_t Control;
    bool ByEnter;
    Strings Pairs;  // {} when nothing is submitted
  } Cases[] = {
      // Enter submits a lone field, alone; beside any other control it does nothing.
      {"<INPUT NAME=q VALUE=1>", 0, true, {"q=1"}},
      {"<INPUT NAME=q VALUE=1><INPUT TYPE=hidden NAME=h VALUE=2>", 0, true, {"q=1", "h=2"}},
      {"<INPUT NAME=q VALUE=1><INPUT TYPE=submit>", 0, true, {}},
      {"<INPUT NAME=q VALUE=1><INPUT TYPE=checkbox>", 0, true, {}},
      // A button's pair comes after the fields, only when it has a name; "Submit" is the
      // caption and value of a submit button without VALUE.
      {"<INPUT NAME=q VALUE=1><INPUT TYPE=submit>", 1, false, {"q=1"}},
      {"<INPUT NAME=q VALUE=1><INPUT TYPE=submit NAME=go>", 1, false, {"q=1", "go=Submit"}},
      {"<INPUT TYPE=submit NAME=go VALUE=Now><INPUT NAME=q>", 0, false, {"q=", "go=Now"}},
      // A check box without VALUE gives its name and "=" when checked, nothing otherwise.
      {"<INPUT TYPE=checkbox NAME=c CHECKED><INPUT TYPE=checkbox NAME=d><INPUT TYPE=submit>",
       2,
       false,
       {"c="}},
      {"<INPUT TYPE=radio NAME=r VALUE=1><INPUT TYPE=radio NAME=r VALUE=2 CHECKED>"
       "<INPUT TYPE=submit>",
       2,
       false,
       {"r=2"}},
      // Names and values go as they are, no encoding.
      {"<INPUT NAME=\"a b\" VALUE=\"x&y=%z\"><INPUT TYPE=submit>", 1, false, {"a b=x&y=%z"}},
      // A text area gives a pair for each line.
      {"<TEXTAREA NAME=t>\none\ntwo</TEXTAREA><INPUT TYPE=submit>",
       1,
       false,
       {"t=", "t=one", "t=two"}},
  };
  for (const auto& C : Cases) {
    Build(C.Html);
    Submitted.clear();
    Pairs.clear();
    if (C.ByEnter)
      Enter(C.Control);
    else
      Click(C.Control);
    EXPECT_EQ(Submitted.size(), C.Pairs.empty() ? 0u : 1u) << C.Html;
    EXPECT_EQ(Pairs, C.Pairs) << C.Html;
  }
}

TEST_F(FormsTest, ButtonCaptions) {
  Build(
      "<INPUT TYPE=submit><INPUT TYPE=reset><INPUT TYPE=submit VALUE=Go><INPUT TYPE=reset "
      "VALUE=Undo>");
  Strings Captions;
  for (size_t I = 0; I < 4; ++I) Captions.push_back(Window(I).Text());
  EXPECT_EQ(Captions, (Strings{"Submit", "", "Go", "Undo"}));
}

TEST_F(FormsTest, RadioButtonsExcludeByFormAndNameIgnoringCase) {
  Build(
      "<FORM><INPUT TYPE=radio NAME=a CHECKED><INPUT TYPE=radio NAME=A><INPUT TYPE=radio NAME=b "
      "CHECKED></FORM><FORM><INPUT TYPE=radio NAME=a CHECKED></FORM>");
  Window(1).SetChecked(true);  // what the click on it does to its window
  Click(1);
  Strings Checked;
  for (size_t I = 0; I < 4; ++I) Checked.push_back(Window(I).Checked() ? "x" : "-");
  EXPECT_EQ(Checked, (Strings{"-", "x", "x", "x"}));
}

TEST_F(FormsTest, ResetReturnsEveryControlToTheDocumentsState) {
  Build(
      "<INPUT NAME=e VALUE=v><INPUT TYPE=checkbox NAME=c CHECKED><INPUT TYPE=radio NAME=r>"
      "<SELECT NAME=s><OPTION>a<OPTION SELECTED>b</SELECT><TEXTAREA NAME=t>x</TEXTAREA>"
      "<INPUT TYPE=reset>");
  const Strings Initial = PairsOf(0);
  EXPECT_EQ(Initial, (Strings{"e=v", "c=", "s=b", "t=x"}));
  Window(0).SetText("typed");
  Window(1).SetChecked(false);
  Window(2).SetChecked(true);
  Window(3).SetCurrentItem(0);
  Window(4).SetLines({"new", "lines"});
  EXPECT_EQ(PairsOf(0), (Strings{"e=typed", "r=", "s=a", "t=new", "t=lines"}));
  Click(5);
  EXPECT_EQ(PairsOf(0), Initial);
}

TEST_F(FormsTest, ListSelection) {
  const struct {
    const char* Html;
    Strings Pairs;
  } Cases[] = {
      // The last selected option is a single list's current item, else the first.
      {"<SELECT NAME=s><OPTION>a<OPTION>b</SELECT>", {"s=a"}},
      {"<SELECT NAME=s><OPTION SELECTED>a<OPTION SELECTED>b<OPTION>c</SELECT>", {"s=b"}},
      {"<SELECT NAME=s SIZE=3><OPTION>a<OPTION SELECTED>b<OPTION SELECTED>c</SELECT>", {"s=c"}},
      // Multiple selection keeps every selected option, and may have none.
      {"<SELECT NAME=s MULTIPLE><OPTION SELECTED>a<OPTION>b<OPTION SELECTED>c</SELECT>",
       {"s=a", "s=c"}},
      {"<SELECT NAME=s MULTIPLE><OPTION>a<OPTION>b</SELECT>", {}},
      // An option's VALUE, else its text.
      {"<SELECT NAME=s><OPTION VALUE=1 SELECTED>a</SELECT>", {"s=1"}},
      {"<SELECT NAME=s></SELECT>", {}},
  };
  for (const auto& C : Cases) {
    Build(C.Html);
    EXPECT_EQ(PairsOf(0), C.Pairs) << C.Html;
  }
}

TEST_F(FormsTest, TheContentsOfListsAndTextAreas) {
  const auto Options = [this] {
    Strings Out;
    for (const TOptionObj& O : dynamic_cast<TListBoxFormControlObj&>(*Controls().at(0)).Options)
      Out.push_back(O.Text + "/" + O.Value + (O.Selected ? "/x" : ""));
    return Out;
  };
  Build("<SELECT><OPTION>a<OPTION SELECTED VALUE=2>b</SELECT>");
  EXPECT_EQ(Options(), (Strings{"a/", "b/2/x"}));
  // An option without text is dropped; its value stays for the next one.
  Build("<SELECT><OPTION VALUE=9><OPTION>c</SELECT>");
  EXPECT_EQ(Options(), (Strings{"c/9"}));
  // Text before the first OPTION belongs to none; blanks are trimmed, text is cut at 80.
  Build("<SELECT>x<OPTION>  a b  </OPTION>y<OPTION>" + std::string(90, 'z') + "</SELECT>");
  EXPECT_EQ(Options(), (Strings{"a b/", std::string(80, 'z') + "/"}));

  const auto Lines = [this] {
    return dynamic_cast<TTextAreaFormControlObj&>(*Controls().at(0)).Lines;
  };
  Build("<TEXTAREA>\nx &lt; y\n</TEXTAREA>after");
  EXPECT_EQ(Lines(), (Strings{"", "x &lt; y"}));
  EXPECT_EQ(Window(0).Lines(), Lines());
  Build("<TEXTAREA><b>bold</b>\n  two</TEXTAREA >after");
  EXPECT_EQ(Lines(), (Strings{"<b>bold</b>", "  two"}));
  // The text after the end tag is the document's again.
  const auto& Text = dynamic_cast<const TSection&>(*Doc[0]);
  EXPECT_EQ(std::string(Text.Text.Narrow(), static_cast<size_t>(Text.TextLen)), "\2after");
  // Unclosed, to the end of the input.
  Build("<SELECT><OPTION>a");
  EXPECT_EQ(Options(), (Strings{"a/"}));
  Build("<TEXTAREA>a\nb");
  EXPECT_EQ(Lines(), (Strings{"a", "b"}));
}

TEST_F(FormsTest, MaxLengthAndPassword) {
  Build(
      "<INPUT NAME=p TYPE=password MAXLENGTH=3 VALUE=secret><INPUT NAME=q MAXLENGTH=x VALUE=long>");
  EXPECT_EQ(Controls()[0]->KindName(), std::string("password"));
  EXPECT_EQ(PairsOf(0), (Strings{"p=sec", "q=long"}));
}

TEST_F(FormsTest, SizesComeFromTheNumbersOrTheirDefaults) {
  // "A" of the 10-point face is 6 wide and 13 high; lists and text areas have frames of 2 and
  // text areas scroll bars of 16.
  Build(
      "<INPUT SIZE=0><INPUT SIZE=x><INPUT SIZE=2000000000><TEXTAREA ROWS=-3 COLS=1></TEXTAREA>"
      "<SELECT SIZE=3><OPTION>abcdef</SELECT><SELECT MULTIPLE>" +
      [] {
        std::string Options;
        for (int I = 0; I < 12; ++I) Options += "<OPTION>o";
        return Options;
      }() +
      "</SELECT>");
  Strings Sizes;
  for (const TFormControlObj* C : Controls())
    Sizes.push_back(std::to_string(C->Width()) + "x" + std::to_string(C->Height()));
  EXPECT_EQ(Sizes, (Strings{"125x20", "125x20", "196607x20", "31x90", "55x43", "37x108"}));
}

TEST_F(FormsTest, SubmissionWithoutAHandlerIsIgnored) {
  Doc.FormSubmit = nullptr;
  Build("<INPUT NAME=q>");
  Enter(0);
  EXPECT_TRUE(Submitted.empty());
}

TEST_F(FormsTest, AHandlerMayReplaceTheDocument) {
  // The form that submits is gone when the handler returns.
  Doc.FormSubmit = [this](std::string Action, std::string, std::unique_ptr<TStringList> Results) {
    Doc.Clear();
    ParseHtmlBuffer(Doc, Names, "<INPUT NAME=new>", 16);
    Submitted.push_back(Action + ' ' + Results->Strings(0));
  };
  Build("<FORM ACTION=a.htm><INPUT NAME=q VALUE=1></FORM>");
  Enter(0);
  EXPECT_EQ(Submitted, Strings{"a.htm q=1"});
  EXPECT_EQ(Controls().at(0)->Name, "new");
}

}  // namespace
}  // namespace vellora
