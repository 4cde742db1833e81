// Tables read from HTML, laid out 600 wide on the fixed-metrics canvas with the viewer's
// defaults: each fixture under fixtures/tables/ must dump as its .dump file says (today-widths:
// the pixel widths of a document of today).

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

const std::string Fixtures = std::string(VELLORA_FIXTURES) + "/tables/";

using testing_support::FixtureDump;
using testing_support::ReadFile;

class TableDump : public testing::TestWithParam<const char*> {
 protected:
  TableDump() { SetScreenCanvas(&Screen); }
  ~TableDump() override { SetScreenCanvas(nullptr); }

  FixedMetricsCanvas Screen;
};

TEST_P(TableDump, MatchesTheExpectedDump) {
  EXPECT_EQ(FixtureDump(Fixtures + GetParam() + ".htm", Screen),
            ReadFile(Fixtures + GetParam() + ".dump"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, TableDump, testing::Values("widths", "spans", "today-widths"));

}  // namespace
}  // namespace vellora
