/*
 * Checks how ClipBuffer gathers text and hands it to the clipboard. The fixture installs a
 * recording clipboard through SetClipboard before each of its tests and removes it afterwards, so
 * a test fills a buffer, calls PutOnClipboard and compares what arrived. The last test does
 * without the fixture and uses the clipboard that SetClipboard(nullptr) leaves in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/Clipboard.h"
#include "viewer/HTMLUn2/ClipBuffer.h"

namespace vellora {
namespace {

class RecordingClipboard : public TClipboard {
 public:
  void SetText(std::string_view Text) override {
    Held.assign(Text);
    ++Calls;
  }
  std::string Text() const override { return Held; }

  // Starts non-empty, so that a clipboard set to "" differs from one that was not written at all.
  std::string Held = "old contents";
  int Calls = 0;
};

class ClipBufferTest : public ::testing::Test {
 protected:
  void SetUp() override { SetClipboard(&Recorder); }
  // Recorder dies with the fixture, so it must be uninstalled first.
  void TearDown() override { SetClipboard(nullptr); }

  void Add(ClipBuffer& Clip, const std::string& S) {
    Clip.AddText(S.data(), static_cast<int>(S.size()));
  }

  RecordingClipboard Recorder;
};

TEST_F(ClipBufferTest, CopyingLeavesOutImageAndControlMarks) {
  ClipBuffer Clip;
  const std::string Text = std::string("see ") + ImageMark + "here" + ControlMark + "!";
  Clip.AddTextLine(Text.data(), static_cast<int>(Text.size()));
  Add(Clip, "next");
  // "see here!" is 9, the line end 2 and "next" 4: 15, with neither mark counted.
  EXPECT_EQ(Clip.Length, 15);
  Clip.PutOnClipboard();
  EXPECT_EQ(Recorder.Calls, 1);
  EXPECT_EQ(Recorder.Held, "see here!\r\nnext");
  EXPECT_EQ(Clip.Buffer[Clip.Length], '\0');
}

TEST_F(ClipBufferTest, EmptyBufferClearsTheClipboard) {
  ClipBuffer Clip;
  Clip.PutOnClipboard();
  EXPECT_EQ(Recorder.Held, "");
}

TEST_F(ClipBufferTest, TextIsCutAt32499Characters) {
  ClipBuffer Clip;
  const std::string Long(40000, 'a');
  Add(Clip, Long.substr(0, 32000));
  Add(Clip, std::string(1000, 'b'));
  EXPECT_EQ(Clip.Length, 32499);
  Add(Clip, "more");  // full: dropped without notice
  // Neither the character nor the line end finds room.
  Clip.AddTextLine("x", 1);
  Clip.PutOnClipboard();
  EXPECT_EQ(Recorder.Held, Long.substr(0, 32000) + std::string(499, 'b'));
}

TEST_F(ClipBufferTest, LimitIsTakenBeforeMarksAreSkipped) {
  ClipBuffer Clip;
  Add(Clip, std::string(32490, 'a'));
  // Nine characters are left; the chunk is cut to nine, two of which are marks.
  Add(Clip, std::string("12") + ImageMark + "34" + ControlMark + "567890");
  // The nine are 12, a mark, 34, a mark, 567: seven are stored, 32490 + 7.
  EXPECT_EQ(Clip.Length, 32497);
  EXPECT_EQ(std::string_view(Clip.Buffer.get() + 32490, 7), "1234567");
}

TEST_F(ClipBufferTest, BadCountsAddNothing) {
  ClipBuffer Clip;
  Add(Clip, "ab");
  Clip.AddText("cd", 0);
  Clip.AddText("cd", -5);
  Clip.AddText(static_cast<const char*>(nullptr), 10);
  // The refused calls leave the position alone, so this lands right after "ab".
  Clip.AddText("ef", 2);
  EXPECT_EQ(Clip.Length, 4);
  EXPECT_EQ(std::string_view(Clip.Buffer.get(), 4), "abef");
}

TEST(ClipBuffer, DefaultClipboardReceivesTheText) {
  SetClipboard(nullptr);
  ClipBuffer Clip;
  Clip.AddText("plain", 5);
  Clip.PutOnClipboard();
  EXPECT_EQ(Clipboard().Text(), "plain");
}

}  // namespace
}  // namespace vellora
