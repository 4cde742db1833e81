// The viewer's image cache, seen through the pages' background pictures: named as the page
// writes them, found next to the page, decoded for real.
#include <gtest/gtest.h>

#include <QImage>
#include <stdexcept>
#include <string>

#include "platform/Bitmap.h"
#include "tests/viewer/Htmlview/ViewerFixture.h"
#include "viewer/Htmlsubs/BuiltinPictures.h"
#include "viewer/Htmlsubs/ImageObj.h"

namespace vellora {
namespace {

// Each test writes small pages and pictures into a scratch directory, loads them in a viewer with
// images switched on, and then checks two things: which bitmap the document ends up with and which
// names remain in its cache. PageWithBackground saves a real PNG beside the page, so a load goes
// through file lookup and decoding. Setting the cache count to 0 between loads keeps pictures of
// an earlier page from serving a later one.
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
  // The colour tells the files apart: a.png is blue and b.png green, so this is the second page's
  // picture.
  EXPECT_EQ(Shown->Pixel(0, 0), 0xFF00FF00u);

  // A count of 0 drops A.PNG but leaves one entry, because the shown page still uses b.png; its
  // bitmap must stay the same object, not a fresh decode.
  Viewer->SetImageCacheCount(0);
  ASSERT_EQ(Cache().Count(), 1);
  EXPECT_EQ(Cache().Strings(0), "B.PNG");
  EXPECT_EQ(Viewer->Document().BackgroundBitmap, Shown);
  Viewer->LoadDocument(First);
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
  // The handler leaves Bitmap null, which counts as declining: a.png lies beside the page, yet it
  // is not loaded as a fallback.
  Viewer->LoadDocument(Page);
  EXPECT_EQ(Asked, "a.png");
  EXPECT_EQ(Viewer->Document().BackgroundBitmap, nullptr);

  Viewer->SetImageCacheCount(0);
  Viewer->OnBitmapRequest = [](THTMLViewer&, const std::string&, std::unique_ptr<TBitmap>& Bitmap,
                               TColor&) { Bitmap = std::make_unique<TBitmap>(5, 5); };
  Viewer->LoadDocument(Page);
  ASSERT_NE(Viewer->Document().BackgroundBitmap, nullptr);
  // The file is 2 pixels wide, so a width of 5 can only come from the handler.
  EXPECT_EQ(Viewer->Document().BackgroundBitmap->Width(), 5);
}

// The first image object of the shown document.
const TImageObj& FirstImage(const TSectionList& Doc) {
  // Sections of other types are skipped; a first image that is not a TImageObj makes the reference
  // cast throw std::bad_cast.
  for (const auto& Section : Doc)
    if (const auto* Text = dynamic_cast<const TSection*>(Section.get()))
      if (Text->Images().Count() > 0) return dynamic_cast<const TImageObj&>(*Text->Images()[0]);
  throw std::runtime_error("no image");
}

TEST_F(ViewerImages, SvgPicturesShowInDocumentsOfTodayOnly) {
  Write("logo.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"12\">"
        "<rect width=\"16\" height=\"12\" fill=\"#00ff00\"/></svg>");
  const std::string Body =
      "<BODY BACKGROUND=logo.svg><IMG SRC=logo.svg> <IMG SRC=logo.svg WIDTH=32>";
  // The two pages differ only in this META tag, so it alone decides whether the SVG is shown.
  Viewer->LoadDocument(Write("today.htm", "<META charset=utf-8>" + Body));
  const TImageObj& Shown = FirstImage(Viewer->Document());
  ASSERT_NE(Shown.Image, &BrokenImagePicture());
  // The middle of the 16 x 12 picture, well inside the green rectangle.
  EXPECT_EQ(Shown.Image->Pixel(8, 6), 0xFF00FF00u);
  EXPECT_EQ(Shown.BoxWidth, 16);
  ASSERT_NE(Viewer->Document().BackgroundBitmap, nullptr);
  EXPECT_EQ(Cache().Count(), 1);  // one decode for both pictures and the page

  Viewer->SetImageCacheCount(0);
  Viewer->LoadDocument(Write("old.htm", Body));
  // Looked up afresh, since Shown refers into the document this load replaced.
  EXPECT_EQ(FirstImage(Viewer->Document()).Image, &BrokenImagePicture());
  EXPECT_EQ(Viewer->Document().BackgroundBitmap, nullptr);
  EXPECT_EQ(Cache().Count(), 0);
}

}  // namespace
}  // namespace vellora
