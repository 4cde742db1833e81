// The section list's image requests: the cache first, else the owner's bitmap request, else
// the file; counted with a decoder that makes a 2 x 2 picture with a white bottom-left pixel
// of every file it is asked for.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/Bitmap.h"
#include "platform/ImageDecoder.h"
#include "tests/support/TestImages.h"
#include "viewer/HTMLUn2/ImageLoading.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

using testing_support::TTempDir;

class TCountingDecoder : public TImageDecoder {
 public:
  // Ignores the file's content, so the tests can write empty files. The white pixel lies at the
  // bottom left, in row 1 of 2, and is the one that corner transparency samples.
  int Decode(TImageFormat, const std::string& Path, int, const TPalette*,
             std::unique_ptr<TBitmap>& Bitmap, const TDecodeYield&) override {
    ++Decodes[Path];
    Bitmap = std::make_unique<TBitmap>(2, 2);
    Bitmap->SetPixel(0, 1, 0xFFFFFFFF);
    return 1;
  }
  int Total() const {
    int N = 0;
    for (const auto& [Path, Count] : Decodes) N += Count;
    return N;
  }
  // Keyed by the exact path received, so a name differing only in case would show up as a separate
  // entry if it got past the cache.
  std::map<std::string, int> Decodes;
};

// The decoder is global, so it is installed for each test and removed before the fixture's Decoder
// goes away.
class FetchImage : public ::testing::Test {
 protected:
  FetchImage() { SetImageDecoder(&Decoder); }
  ~FetchImage() override { SetImageDecoder(nullptr); }

  // Mask and LastMode are reset for each request, so their values afterwards come from this call
  // alone. FetchImage may change the mode it is given, which is why it goes in through LastMode.
  const TBitmap* Fetch(const std::string& Name, uint8_t Mode = Transparency::None) {
    Mask = nullptr;
    LastMode = Mode;
    return Doc.FetchImage(Name, LastMode, Mask);
  }

  TCountingDecoder Decoder;
  TTempDir Dir;
  TSectionList Doc;
  const TMaskBitmap* Mask = nullptr;
  uint8_t LastMode = 0;
};

TEST_F(FetchImage, NamesEqualApartFromCaseOrBeyond80CharactersShareOneEntry) {
  const std::string Long = std::string(90, 'p');
  // The two paths are the same for more than 80 characters and differ only near the end, so the
  // second request gets the first file's picture without a decode.
  const std::string A = Dir.Write(Long + "1.png", ""), B = Dir.Write(Long + "2.png", "");
  const TBitmap* First = Fetch(A);
  ASSERT_NE(First, nullptr);
  EXPECT_EQ(Fetch(B), First);
  const std::string Upper = Dir.Write("pic.png", "");
  const TBitmap* Pic = Fetch(Upper);
  std::string Lower = Upper;
  Lower.replace(Lower.size() - 7, 7, "PIC.PNG");
  EXPECT_EQ(Fetch(Lower), Pic);
  // One decode for the two long names and one for the two spellings of pic.png.
  EXPECT_EQ(Decoder.Total(), 2);
  EXPECT_EQ(Doc.BitmapCache->Count(), 2);
  uint8_t Mode = 0;
  EXPECT_EQ(Doc.FetchImage(std::nullopt, Mode, Mask), nullptr);
}

TEST_F(FetchImage, TranspAskedLaterBuildsTheMaskOnceAndKeepsIt) {
  const std::string Name = Dir.Write("pic.png", "");
  EXPECT_NE(Fetch(Name), nullptr);
  EXPECT_EQ(Mask, nullptr);
  // The mask is made from the bitmap already cached, as the single decode at the end shows. The
  // white corner at 0,1 is transparent and its neighbour at 1,1 is not.
  ASSERT_NE(Fetch(Name, Transparency::ByCornerPixel), nullptr);
  ASSERT_NE(Mask, nullptr);
  EXPECT_TRUE(Mask->Transparent(0, 1));
  EXPECT_FALSE(Mask->Transparent(1, 1));
  const TMaskBitmap* Built = Mask;
  Fetch(Name);
  EXPECT_EQ(Mask, Built);  // handed out whatever is asked for
  EXPECT_EQ(Doc.BitmapCache->Item(0).TransparencyMode, Transparency::ByCornerPixel);
  EXPECT_EQ(Decoder.Total(), 1);
}

// The picture comes twice from its file: once in its own colours for the mask, once to show.
TEST_F(FetchImage, TranspOnTheFirstRequestDecodesTwice) {
  const std::string Name = Dir.Write("pic.png", "");
  ASSERT_NE(Fetch(Name, Transparency::ByCornerPixel), nullptr);
  EXPECT_NE(Mask, nullptr);
  EXPECT_EQ(Decoder.Total(), 2);
}

TEST_F(FetchImage, TheOwnersRequestComesBeforeTheFileAndMayDecline) {
  const std::string Name = Dir.Write("pic.png", "");
  int Requests = 0;
  Doc.RequestBitmap = [&](const std::string& SRC, std::unique_ptr<TBitmap>& Bitmap, TColor& Color) {
    ++Requests;
    EXPECT_EQ(Color, -1);
    if (SRC == "given") {
      Bitmap = std::make_unique<TBitmap>(3, 1);
      Bitmap->SetPixel(2, 0, TBitmap::ColorPixel(RGB(1, 2, 3)));
      Color = RGB(1, 2, 3);
    }
    // True without a bitmap means the owner has dealt with the request and there is no picture:
    // the first fetch gives null although the file exists, and the decoder is not called.
    return true;
  };
  EXPECT_EQ(Fetch(Name), nullptr);
  const TBitmap* Given = Fetch("given");
  ASSERT_NE(Given, nullptr);
  EXPECT_EQ(LastMode, Transparency::ByColour);
  ASSERT_NE(Mask, nullptr);
  EXPECT_TRUE(Mask->Transparent(2, 0));
  EXPECT_FALSE(Mask->Transparent(0, 0));
  // Served from the cache, so the owner is asked only twice in all. The mode goes in as None and
  // comes back as ByColour, taken from the entry.
  EXPECT_EQ(Fetch("GIVEN"), Given);
  EXPECT_EQ(LastMode, Transparency::ByColour);
  EXPECT_EQ(Requests, 2);
  EXPECT_EQ(Decoder.Total(), 0);
}

TEST_F(FetchImage, TheNameIsExpandedToItsFile) {
  const std::string File = Dir.Write("pic.png", "");
  // Only the expanded path reaches the decoder; the count is therefore looked up under File, not
  // under the name in the document.
  Doc.ExpandImageName = [&](const std::string& Name) { return Name == "pics/pic.png" ? File : ""; };
  EXPECT_NE(Fetch("pics/pic.png"), nullptr);
  EXPECT_EQ(Decoder.Decodes[File], 1);
}

// A load ages the cache after the old document let go; a lower limit evicts at once what the
// document shown does not use.
TEST_F(FetchImage, ImagesOfEarlierPagesGoWhenTheLimitFalls) {
  const std::string Old = Dir.Write("old.png", ""), Shown = Dir.Write("shown.png", "");
  Doc.BitmapCache->SetCacheLimit(5);
  Fetch(Old);
  // Aging comes between the two fetches, so that Old counts as left over from an earlier page and
  // Shown as in use. Without it the limit of 0 could not tell them apart.
  Doc.BitmapCache->AgeEntries();
  const TBitmap* Picture = Fetch(Shown);
  Doc.BitmapCache->SetCacheLimit(0);
  ASSERT_EQ(Doc.BitmapCache->Count(), 1);
  EXPECT_EQ(Doc.BitmapCache->Item(0).Image.get(), Picture);
  EXPECT_EQ(Fetch(Shown), Picture);
  Fetch(Old);
  // The evicted picture has to be decoded again, while the one kept is still served from its
  // single decode.
  EXPECT_EQ(Decoder.Decodes[Old], 2);
  EXPECT_EQ(Decoder.Decodes[Shown], 1);
}

TEST_F(FetchImage, TheBackgroundIsFetchedOnceWhileImagesShow) {
  const std::string Name = Dir.Write("back.png", "");
  Doc.SetBackgroundImage(Name);
  // With images off nothing is fetched, and the name stays so that a later call can still load it.
  // The first try with images on uses the name up, whether it succeeds or not.
  EXPECT_EQ(Doc.GetBackgroundBitmap(), nullptr);
  EXPECT_TRUE(Doc.BackgroundName.has_value());
  Doc.ShowImages = true;
  const TBitmap* Back = Doc.GetBackgroundBitmap();
  ASSERT_NE(Back, nullptr);
  EXPECT_EQ(Doc.GetBackgroundBitmap(), Back);
  EXPECT_FALSE(Doc.BackgroundName.has_value());
  // A new name also replaces the picture held so far. The missing file never gets to the decoder,
  // so the total stays at 1.
  Doc.SetBackgroundImage(Dir / "missing.png");
  EXPECT_EQ(Doc.GetBackgroundBitmap(), nullptr);
  EXPECT_FALSE(Doc.BackgroundName.has_value());  // not tried again
  EXPECT_EQ(Decoder.Total(), 1);

  const TSectionList Copy(Doc);  // the print copy fetches nothing
  EXPECT_EQ(Copy.BitmapCache, nullptr);
}

}  // namespace
}  // namespace vellora
