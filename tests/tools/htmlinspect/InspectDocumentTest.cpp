// htmlinspect's document commands as people and scripts run them: layout prints the builder's
// document dump, render writes a PNG (or refuses one too large to make), and a file that cannot
// be read gives status 2.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/ReadFile.h"
#include "tests/tools/htmlinspect/RunInspect.h"

namespace {

using vellora::testing_support::Outcome;

Outcome Inspect(const std::string& Args) {
  return vellora::testing_support::Inspect(Args, vellora::testing_support::TStderr::Merge);
}

using vellora::testing_support::ReadFile;

// Width and height from a PNG's header chunk.
std::pair<uint32_t, uint32_t> PngSize(const std::string& Png) {
  const auto At = [&](size_t I) {
    uint32_t V = 0;
    for (size_t K = 0; K < 4; ++K) V = V << 8 | static_cast<unsigned char>(Png.at(I + K));
    return V;
  };
  return {At(16), At(20)};
}

const std::string Fixtures = std::string(VELLORA_FIXTURES) + "/builder/";

TEST(HtmlInspectLayout, PrintsTheDocumentDump) {
  const Outcome R = Inspect("layout " + Fixtures + "anchors.htm");
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(R.Out, ReadFile(Fixtures + "anchors.dump"));
}

TEST(HtmlInspectLayout, WidthAndScreenMetrics) {
  // "a" (8 pixels) centred in 100.
  EXPECT_NE(Inspect("layout --width 100 " + Fixtures + "center.htm").Out.find("x=46 "),
            std::string::npos);
  const Outcome Screen = Inspect("layout --metrics screen " + Fixtures + "heading.htm");
  EXPECT_EQ(Screen.Status, 0);
  // Qt may add notes of its own on stderr.
  EXPECT_NE(Screen.Out.find("title=\"My & page\"\nbase=\"docs/\"\nheight="), std::string::npos)
      << Screen.Out;
}

TEST(HtmlInspectLayout, ImagesAreShownUnlessSwitchedOff) {
  EXPECT_EQ(Inspect("layout " + Fixtures + "images-floats.htm").Out,
            ReadFile(Fixtures + "images-floats.dump"));
  EXPECT_EQ(Inspect("layout --images off " + Fixtures + "images-off.htm").Out,
            ReadFile(Fixtures + "images-off.dump"));
}

TEST(HtmlInspectLayout, UnreadableFileAndBadUsageGiveStatusTwo) {
  const Outcome Missing = Inspect("layout " + Fixtures + "no-such-file.htm");
  EXPECT_EQ(Missing.Status, 2);
  EXPECT_NE(Missing.Out.find("no-such-file.htm"), std::string::npos) << Missing.Out;
  EXPECT_EQ(Inspect("render --out /dev/null " + Fixtures + "no-such-file.htm").Status, 2);
  EXPECT_EQ(Inspect("layout --metrics bogus " + Fixtures + "center.htm").Status, 2);
  EXPECT_EQ(Inspect("layout --width 0 " + Fixtures + "center.htm").Status, 2);
  EXPECT_EQ(Inspect("layout --images no " + Fixtures + "center.htm").Status, 2);
  EXPECT_EQ(Inspect("render " + Fixtures + "center.htm").Status, 2);  // no --out
}

TEST(HtmlInspectRender, WritesAPictureOfTheWholeDocumentOrOfTheGivenHeight) {
  const std::string Png =
      testing::TempDir() + "inspect-render-" + std::to_string(::getpid()) + ".png";
  // Three lines of 18 pixels on the fixed canvas; the screen's fonts are near enough.
  ASSERT_EQ(Inspect("render --width 300 --out " + Png + " " + Fixtures + "center.htm").Status, 0);
  const auto [W, H] = PngSize(ReadFile(Png));
  EXPECT_EQ(W, 300u);
  EXPECT_GT(H, 30u);
  EXPECT_LT(H, 90u);
  ASSERT_EQ(Inspect("render --height 40 --out " + Png + " " + Fixtures + "center.htm").Status, 0);
  EXPECT_EQ(PngSize(ReadFile(Png)), std::make_pair(800u, 40u));
  // At two device pixels a logical one: the same view in twice the pixels each way.
  ASSERT_EQ(
      Inspect("render --height 40 --scale 2 --out " + Png + " " + Fixtures + "center.htm").Status,
      0);
  EXPECT_EQ(PngSize(ReadFile(Png)), std::make_pair(1600u, 80u));
  EXPECT_EQ(Inspect("render --scale 0 --out " + Png + " " + Fixtures + "center.htm").Status, 2);
  std::remove(Png.c_str());
}

// 100000 line breaks are 1.8 million pixels high: beyond what a PNG holds, so the whole document
// is refused before any picture is made, while its top still renders.
TEST(HtmlInspectRender, RefusesAPictureTooLargeAndRendersTheTopOfIt) {
  const std::string Base = testing::TempDir() + "inspect-tall-" + std::to_string(::getpid());
  const std::string Htm = Base + ".htm", Png = Base + ".png";
  {
    std::ofstream Out(Htm, std::ios::binary);
    for (int I = 0; I < 100000; ++I) Out << "<BR>";
  }
  const Outcome Whole = Inspect("render --out " + Png + " " + Htm);
  EXPECT_EQ(Whole.Status, 2);
  EXPECT_NE(Whole.Out.find("--height"), std::string::npos) << Whole.Out;
  EXPECT_FALSE(std::filesystem::exists(Png));
  EXPECT_EQ(Inspect("render --height 2000000 --out " + Png + " " + Htm).Status, 2);

  ASSERT_EQ(Inspect("render --height 600 --out " + Png + " " + Htm).Status, 0);
  EXPECT_EQ(PngSize(ReadFile(Png)), std::make_pair(800u, 600u));
  std::remove(Png.c_str());
  std::remove(Htm.c_str());
}

TEST(HtmlInspectRender, EveryBundledSampleRenders) {
  const std::string Png =
      testing::TempDir() + "inspect-sample-" + std::to_string(::getpid()) + ".png";
  int Samples = 0;
  for (const auto& Entry : std::filesystem::directory_iterator(VELLORA_RESOURCES "/samples")) {
    if (Entry.path().extension() != ".htm") continue;
    ++Samples;
    const Outcome R = Inspect("render --out " + Png + " " + Entry.path().string());
    EXPECT_EQ(R.Status, 0) << Entry.path() << '\n' << R.Out;
    EXPECT_EQ(PngSize(ReadFile(Png)).first, 800u) << Entry.path();
  }
  EXPECT_GT(Samples, 0);
  std::remove(Png.c_str());
}

}  // namespace
