/*
 * Exercises dialogs that answer without a user: a test queues answers, a dialog call takes the
 * next one or falls back to a default, and the call is recorded with what it was given. Message
 * boxes default to a button where a usual one is offered, while file, print, colour and font
 * dialogs default to cancelling. The last test covers the process-wide service, which hands calls
 * to whichever object was set.
 */
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

using enum TMsgDlgBtn;

TEST(ScriptedDialogsTest, AnswersFromTheQueueThenAsEnterWould) {
  TScriptedDialogs D;
  D.QueueAnswer(TModalResult::No);
  D.QueueAnswer(TModalResult::Cancel);
  EXPECT_EQ(D.MessageDlg("Save?", TMsgDlgType::Confirmation, {Yes, No}), TModalResult::No);
  // A queued answer is returned as it stands, offered or not.
  EXPECT_EQ(D.MessageDlg("x", TMsgDlgType::Information, {OK}), TModalResult::Cancel);
  EXPECT_EQ(D.PendingAnswers(), 0u);

  EXPECT_EQ(D.MessageDlg("a", TMsgDlgType::Confirmation, {Yes, No}), TModalResult::Yes);
  // Cancel is listed first yet OK is given, so the default does not follow list order; with no
  // buttons OK comes back, and with Help alone None.
  EXPECT_EQ(D.MessageDlg("b", TMsgDlgType::Warning, {Cancel, OK}), TModalResult::OK);
  EXPECT_EQ(D.MessageDlg("c", TMsgDlgType::Warning, {Retry, Abort}), TModalResult::Retry);
  EXPECT_EQ(D.MessageDlg("d", TMsgDlgType::Custom, {}), TModalResult::OK);
  EXPECT_EQ(D.MessageDlg("e", TMsgDlgType::Custom, {Help}), TModalResult::None);
}

TEST(ScriptedDialogsTest, RecordsEveryCallWithItsExactText) {
  TScriptedDialogs D;
  D.ShowError("Table has too many Columns");
  D.MessageDlg("\"abc\" not found", TMsgDlgType::Information, {OK});
  ASSERT_EQ(D.Calls().size(), 2u);
  EXPECT_EQ(
      D.Calls()[0],
      (TDialogCall{"MessageDlg", "Table has too many Columns", TMsgDlgType::Error, {OK}, {}, {}}));
  EXPECT_EQ(D.Calls()[1].Text, "\"abc\" not found");
  EXPECT_EQ(D.Calls()[1].Type, TMsgDlgType::Information);
  D.ClearCalls();
  EXPECT_TRUE(D.Calls().empty());
}

TEST(ScriptedDialogsTest, SavingAndPrintingAreCancelledUnlessAChoiceIsQueued) {
  TScriptedDialogs D;
  std::string Name = "page.htm";
  TPrintDialogSetup Print{1, 1, 100, true};
  EXPECT_FALSE(D.SaveDialog({}, Name));
  EXPECT_FALSE(D.PrintDialog(Print));
  EXPECT_EQ(Name, "page.htm");

  D.QueueFileName("/tmp/copy.htm");
  D.QueuePrintChoice(TPrintDialogSetup{2, 3, 4, true});
  EXPECT_TRUE(D.SaveDialog({}, Name));
  EXPECT_TRUE(D.PrintDialog(Print));
  EXPECT_EQ(Name, "/tmp/copy.htm");
  EXPECT_EQ(Print, (TPrintDialogSetup{2, 3, 4, true}));
  ASSERT_EQ(D.Calls().size(), 4u);
  // Index 2 because the two cancelled calls were recorded as well; the text is the name on entry,
  // not the queued one returned.
  EXPECT_EQ(D.Calls()[2].Text, "page.htm");
  EXPECT_EQ(D.Calls()[3].Print, (TPrintDialogSetup{1, 1, 100, true}));
}

TEST(ScriptedDialogsTest, FindNextReachesTheFindDialogShownLast) {
  TScriptedDialogs D;
  // With no dialog shown this does nothing and leaves no record: Calls()[0] below is the first
  // FindDialog.
  D.FindNext("nothing open", false);
  std::vector<std::string> Found;
  D.ShowFindDialog({"abc", false}, [&](const std::string& Text, bool) { Found.push_back(Text); });
  D.ShowFindDialog({"abc", false}, [&](const std::string& Text, bool MatchCase) {
    Found.push_back(Text + (MatchCase ? " case" : ""));
  });
  D.FindNext("word", true);
  // The first callback would have added plain "word"; only the second, shown last, adds " case".
  EXPECT_EQ(Found, std::vector<std::string>{"word case"});
  EXPECT_EQ(D.Calls()[0].Kind, "FindDialog");
  EXPECT_EQ(D.Calls()[0].Text, "abc");
}

TEST(ScriptedDialogsTest, ColourAndFontDialogsTakeQueuedChoicesAndRecordWhatTheyOpenWith) {
  TScriptedDialogs D;
  TColor Color = RGB(0x40, 0x80, 0xC0);
  EXPECT_FALSE(D.ColorDialog(Color)) << "nothing queued cancels";
  D.QueueColor(RGB(0, 0, 0x80));
  D.QueueColor(std::nullopt);
  EXPECT_TRUE(D.ColorDialog(Color));
  EXPECT_EQ(Color, RGB(0, 0, 0x80));
  EXPECT_FALSE(D.ColorDialog(Color));
  EXPECT_EQ(Color, RGB(0, 0, 0x80));

  TFontChoice Font{"Arial", clBtnText, 12};
  D.QueueFont(TFontChoice{"Courier New", RGB(0xFF, 0, 0), 4});
  EXPECT_TRUE(D.FontDialog(Font));
  EXPECT_EQ(Font, (TFontChoice{"Courier New", RGB(0xFF, 0, 0), 4}));
  EXPECT_FALSE(D.FontDialog(Font));

  std::vector<std::string> Shown;
  for (const TDialogCall& Call : D.Calls()) Shown.push_back(Call.Kind + " " + Call.Text);
  // Entries show the value on opening, with red in the lowest byte: RGB(0x40, 0x80, 0xC0) reads
  // $00C08040. It appears twice because the first call was cancelled; the third call opens with
  // the navy picked by the second.
  EXPECT_EQ(Shown, (std::vector<std::string>{"ColorDialog $00C08040", "ColorDialog $00C08040",
                                             "ColorDialog clNavy", "FontDialog Arial,12,clBtnText",
                                             "FontDialog Courier New,4,clRed"}));
}

TEST(ScriptedDialogsTest, ProcessServiceDefaultsToAScriptedOne) {
  TScriptedDialogs Mine;
  SetDialogs(&Mine);
  Dialogs().ShowError("boom");
  EXPECT_EQ(Mine.Calls().size(), 1u);
  // Mine is a local, so it must be unset before it goes out of scope, or the service would keep a
  // pointer to a dead object.
  SetDialogs(nullptr);
  EXPECT_NE(dynamic_cast<TScriptedDialogs*>(&Dialogs()), nullptr);
  EXPECT_NE(&Dialogs(), &Mine);
  EXPECT_EQ(Dialogs().MessageDlg("?", TMsgDlgType::Confirmation, {Yes, No}), TModalResult::Yes);
}

}  // namespace
}  // namespace vellora
