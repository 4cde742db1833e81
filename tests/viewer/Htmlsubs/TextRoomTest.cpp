#include "viewer/Htmlsubs/TextRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace vellora {
namespace {

std::string Held(const TTextRoom& Room) {
  return std::string(Room.Narrow(), Room.Bytes());
}

// Text moves between the room in place and the heap as its size crosses InPlaceBytes, both
// ways: what fits stays, new room reads as zeros.
TEST(TextRoom, KeepsItsBytesAcrossThePlaceItLivesIn) {
  const std::string Long(40, 'x');
  TTextRoom Room;
  Room.Resize(5);
  std::copy_n("abcd", 5, Room.Narrow());
  struct TStep {
    uint32_t Bytes;
    std::string Expected;
  };
  const TStep Steps[] = {
      {TTextRoom::InPlaceBytes, std::string("abcd") + std::string(16, '\0')},
      {TTextRoom::InPlaceBytes + 1, std::string("abcd") + std::string(17, '\0')},
      {3, "abc"},
      {0, ""},
  };
  for (const TStep& Step : Steps) {
    Room.Resize(Step.Bytes);
    EXPECT_EQ(Held(Room), Step.Expected) << Step.Bytes;
  }
  Room.Resize(static_cast<uint32_t>(Long.size()));
  std::copy(Long.begin(), Long.end(), Room.Narrow());
  const TTextRoom Copy(Room);
  EXPECT_EQ(Held(Copy), Long);
  Room.Resize(TTextRoom::InPlaceBytes);
  EXPECT_EQ(Held(Room), Long.substr(0, TTextRoom::InPlaceBytes));

  TTextRoom Units;
  Units.Resize(4);
  Units.Wide()[0] = u'\u0416';
  Units.Wide()[1] = u'\u05D0';
  Room.Take(Units);
  EXPECT_EQ(Units.Bytes(), 0u);
  EXPECT_EQ(std::u16string(Room.Wide(), 2), u"\u0416\u05D0");
}

}  // namespace
}  // namespace vellora
