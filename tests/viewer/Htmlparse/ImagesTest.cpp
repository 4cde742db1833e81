// IMG as the builder makes it: fixtures under fixtures/builder/ (images-*) against their
// document dumps, built and laid out 600 wide on the fixed-metrics canvas with the viewer's
// defaults, with images shown or switched off. No picture is found in these tests (the
// image cache is not in them), so a shown image has the unavailable-image placeholder.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/FixedMetricsCanvas.h"
#include "platform/StringList.h"
#include "tests/support/FixtureDump.h"
#include "tests/support/ReadFile.h"
#include "tools/htmlinspect/DocumentDump.h"
#include "viewer/Htmlparse/Builder.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

const std::string Fixtures = std::string(VELLORA_FIXTURES) + "/builder/";

using testing_support::FixtureDump;
using testing_support::ReadFile;

struct TImageFixture {
  const char* Name;
  bool ShowImages;
};

class ImagesDump : public testing::TestWithParam<TImageFixture> {
 protected:
  ImagesDump() { SetScreenCanvas(&Screen); }
  ~ImagesDump() override { SetScreenCanvas(nullptr); }

  FixedMetricsCanvas Screen;
};

TEST_P(ImagesDump, MatchesTheExpectedDump) {
  const std::string Name = GetParam().Name;
  EXPECT_EQ(FixtureDump(Fixtures + Name + ".htm", Screen, GetParam().ShowImages),
            ReadFile(Fixtures + Name + ".dump"));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ImagesDump,
    testing::Values(
        // No SRC, repeated SRC, the alignments and what keeps bottom, TRANSP, ISMAP, BORDER=0.
        TImageFixture{"images-attributes", true},
        // The globe with and without ALT text, ALT taller than the globe, BORDER=0 in a link.
        TImageFixture{"images-off", false},
        // A left and a right float at a line's start, and one met in mid-line.
        TImageFixture{"images-floats", true},
        // IMG inside PRE and inside a list item.
        TImageFixture{"images-pre-list", true},
        // A document of today: ALT boxes in table cells, of a cell's pixel width and breaking
        // to the room left them, pictures side by side that a column need not hold on one
        // line; boxes of a given size.
        TImageFixture{"images-today", true}),
    [](const auto& Info) {
      std::string N = Info.param.Name;
      for (char& C : N)
        if (C == '-') C = '_';
      return N;
    });

}  // namespace
}  // namespace vellora
