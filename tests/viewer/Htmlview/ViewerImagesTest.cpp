// The viewer's image cache, seen through the pages' background pictures: named as the page
// writes them, found next to the page, decoded for real.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "platform/Bitmap.h"
#include "tests/viewer/Htmlview/ViewerFixture.h"

namespace vellora {
namespace {

// Loads pages whose background is a small PNG written beside them, then looks at the document's
// bitmap cache and background bitmap to see which pictures are held and where they came from. One
// test lowers the cache count and follows evictions from load to load; the other puts a request
// handler ahead of the file on disk. Images must be switched on before a page is loaded.
class ViewerImages : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    Viewer->SetViewImages(true);
  }
  // A page whose background is the 2 x 2 picture Picture, of one colour.
  std::string PageWithBackground(const std::string& Page, const std::string& Picture,
                                 QRgb Colour) const {
    QImage Image(2, 2, QImage::Format_RGB32);
    Image.fill(Colour);
    Image.save(QString::fromStdString((Dir / Picture).string()), "PNG");
    return Write(Page, "<BODY BACKGROUND=\"" + Picture + "\">text");
  }
  const TStringBitmapList& Cache() const { return *Viewer->Document().BitmapCache; }
};

TEST_F(ViewerImages, ALowerCacheCountEvictsEarlierPagesPicturesAtOnce) {
  const std::string First = PageWithBackground("first.htm", "a.png", 0xFF0000FF);
  const std::string Second = PageWithBackground("second.htm", "b.png", 0xFF00FF00);
  Viewer->LoadDocument(First);
  Viewer->LoadDocument(Second);
  ASSERT_EQ(Cache().Count(), 2);
  const TBitmap* Shown = Viewer->Document().BackgroundBitmap;
  ASSERT_NE(Shown, nullptr);
  EXPECT_EQ(Shown->Pixel(0, 0), 0xFF00FF00u);

  // A count of 0 still leaves one entry, the picture of the page on show, so only a.png goes.
  Viewer->SetImageCacheCount(0);
  ASSERT_EQ(Cache().Count(), 1);
  EXPECT_EQ(Cache().Strings(0), "B.PNG");
  // The same pointer, not just an equal picture: eviction must not free or reload a bitmap the
  // document still draws with.
  EXPECT_EQ(Viewer->Document().BackgroundBitmap, Shown);
  Viewer->LoadDocument(First);
  // Loading the first page again leaves b.png unused, and with a count of 0 it goes during that
  // load.
  ASSERT_EQ(Cache().Count(), 1);
  EXPECT_EQ(Cache().Strings(0), "A.PNG");
}

TEST_F(ViewerImages, TheOwnerIsAskedFirstAndADeclineMeansNoPicture) {
  const std::string Page = PageWithBackground("page.htm", "a.png", 0xFF0000FF);
  std::string Asked;
  Viewer->OnBitmapRequest = [&](THTMLViewer& Sender, const std::string& SRC,
                                std::unique_ptr<TBitmap>& Bitmap, TColor& Color) {
    EXPECT_EQ(&Sender, Viewer);
    EXPECT_EQ(Bitmap, nullptr);
    EXPECT_EQ(Color, -1);
    Asked = SRC;
  };
  Viewer->LoadDocument(Page);
  EXPECT_EQ(Asked, "a.png");
  // The handler left Bitmap null although a.png exists beside the page, so there is no fallback to
  // the file.
  EXPECT_EQ(Viewer->Document().BackgroundBitmap, nullptr);

  Viewer->SetImageCacheCount(0);
  Viewer->OnBitmapRequest = [](THTMLViewer&, const std::string&, std::unique_ptr<TBitmap>& Bitmap,
                               TColor&) { Bitmap = std::make_unique<TBitmap>(5, 5); };
  Viewer->LoadDocument(Page);
  ASSERT_NE(Viewer->Document().BackgroundBitmap, nullptr);
  // The file is 2 pixels wide, so a width of 5 can only come from the handler's bitmap.
  EXPECT_EQ(Viewer->Document().BackgroundBitmap->Width(), 5);
}

}  // namespace
}  // namespace vellora
