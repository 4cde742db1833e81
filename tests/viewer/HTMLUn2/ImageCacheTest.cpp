/*
 * Checks how cache keys are formed and when TStringBitmapList drops entries by age. The fixture
 * keeps the list sorted and gives entries their ages directly; Keys turns the contents into
 * "key:age" strings, so one comparison covers order, survivors and ages.
 */
#include "viewer/HTMLUn2/ImageCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellora {
namespace {

class ImageCacheTest : public ::testing::Test {
 protected:
  ImageCacheTest() { Cache.SetSorted(true); }
  void Add(const std::string& Key, int16_t Age) {
    // The list is sorted, so the key decides the position; the returned index is needed to reach
    // the new item.
    const int I =
        Cache.AddObject(Key, new TBitmapItem(std::make_unique<TBitmap>(1, 1), nullptr, 0));
    Cache.Item(I).Age = Age;
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> K;
    for (int I = 0; I < Cache.Count(); ++I)
      K.push_back(Cache.Strings(I) + ":" + std::to_string(Cache.Item(I).Age));
    return K;
  }
  TStringBitmapList Cache;
};

TEST_F(ImageCacheTest, KeysAreUpperCasedAndCutAt80) {
  EXPECT_EQ(ImageCacheKey("Pics/a\xE9.gif"), "PICS/A\xE9.GIF");  // ASCII letters only
  EXPECT_EQ(ImageCacheKey(std::string(79, 'x') + "ab").size(), 80u);
  // Both names are 81 characters long and differ only in the last, which the cut removes, so they
  // share one key.
  EXPECT_EQ(ImageCacheKey(std::string(79, 'x') + "ab"), ImageCacheKey(std::string(79, 'X') + "AC"));
}

TEST_F(ImageCacheTest, AgingEvictsWhatIsPastTheLimit) {
  EXPECT_EQ(Cache.CacheLimit(), 4);
  Add("A", 0);
  Add("B", 3);
  Add("C", 4);
  Cache.AgeEntries();
  // C goes from 4 to 5 and is evicted; B reaches 4, equal to the limit, and stays.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"A:1", "B:4"}));
  const TBitmap* B = Cache.Item(1).Image.get();
  // Taking an image leaves it in the cache and sets its age back to 0.
  EXPECT_EQ(Cache.TakeImage(1), B);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"A:1", "B:0"}));
}

TEST_F(ImageCacheTest, ALowerLimitEvictsAtOnce) {
  Add("A", 0);
  Add("B", 1);
  Add("C", 2);
  Cache.SetCacheLimit(1);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"A:0", "B:1"}));
  Cache.SetCacheLimit(0);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"A:0"}));
  EXPECT_EQ(Cache.CacheLimit(), 0);
  // With limit 0 an entry of age 0 survives until the next aging makes it 1.
  Cache.AgeEntries();
  EXPECT_EQ(Cache.Count(), 0);
}

}  // namespace
}  // namespace vellora
