#include "viewer/Htmlsubs/ImageObj.h"

#include <algorithm>
#include <memory>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Win1252.h"
#include "viewer/Htmlsubs/BuiltinPictures.h"
#include "viewer/Htmlsubs/Fonts.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

std::string UpperCased(std::string S) {
  for (char& C : S) C = static_cast<char>(Win1252UpperCase(static_cast<uint8_t>(C)));
  return S;
}

// The picture as it comes out on paper: transparent parts white. Masked pixels are white, and
// the rest is laid over white by its alpha, so the page gets an opaque picture.
std::unique_ptr<TBitmap> OnWhitePaper(const TBitmap& P, const TMaskBitmap* M) {
  auto Paper = std::make_unique<TBitmap>(P.Width(), P.Height());
  const auto OverWhite = [](uint32_t Channel, uint32_t Alpha) {
    return (Channel * Alpha + 255 * (255 - Alpha) + 127) / 255;
  };
  for (int Y = 0; Y < P.Height(); ++Y) {
    const uint32_t* From = P.Row(Y);
    uint32_t* To = Paper->Row(Y);
    for (int X = 0; X < P.Width(); ++X) {
      const bool Masked = M && X < M->Width() && Y < M->Height() && M->Transparent(X, Y);
      const uint32_t Alpha = Masked ? 0 : From[X] >> 24;
      To[X] = 0xFF000000u | OverWhite(From[X] >> 16 & 0xFF, Alpha) << 16 |
              OverWhite(From[X] >> 8 & 0xFF, Alpha) << 8 | OverWhite(From[X] & 0xFF, Alpha);
    }
  }
  return Paper;
}

int AlignmentOf(const std::string& Text, int Current) {
  const std::string A = UpperCased(Text);
  if (A == "TOP") return ImageAlignTop;
  if (A == "MIDDLE") return ImageAlignMiddle;
  if (A == "LEFT") return ImageAlignLeft;
  if (A == "RIGHT") return ImageAlignRight;
  return Current;  // BOTTOM, ABSMIDDLE, TEXTTOP and the rest keep what there is
}

}  // namespace

TImageObj::TImageObj(int ATextPos, const TAttributeList& Attributes) {
  TextPos = ATextPos;
  for (const auto& A : Attributes) {
    switch (A->Symbol) {
      case HtmlSymbol::SrcAttr:
        Source = A->Text;
        break;
      case HtmlSymbol::AltAttr:
        AltText = A->Text;
        break;
      case HtmlSymbol::AlignAttr:
        ImageAlign = AlignmentOf(A->Text, ImageAlign);
        break;
      case HtmlSymbol::BorderAttr:
        NoBorder = A->Number == 0;
        break;
      case HtmlSymbol::TranspAttr:
        Transparency = 1;
        break;
      case HtmlSymbol::IsMapAttr:
        IsMap = true;
        break;
      default:
        break;
    }
  }
}

std::unique_ptr<TImageBox> TImageObj::Duplicate() const {
  auto Copy = std::make_unique<TImageObj>(TextPos, TAttributeList());
  CopyBoxTo(*Copy);
  Copy->Source = Source;
  Copy->AltText = AltText;
  Copy->NoBorder = NoBorder;
  Copy->Image = Image;
  Copy->Mask = Mask;
  Copy->IsMap = IsMap;
  Copy->Transparency = Transparency;
  return Copy;
}

bool TImageObj::Shown() const {
  return SectionList && SectionList->ShowImages;
}

const TBitmap& TImageObj::Picture() const {
  return Shown() && Image ? *Image : ImagesOffPicture();
}

bool TImageObj::ShowsAltText(const TBitmap& P) const {
  return AltText && (!Shown() || &P == &BrokenImagePicture());
}

void TImageObj::Measure(TSectionList& Master, TCanvas& Canvas, const TFontObj& Mark) {
  SectionList = &Master;
  if (Shown() && !Image) {
    // Fetched once: a picture that cannot be had is not asked for again.
    Image = Master.FetchImage(Source, Transparency, Mask);
    if (!Image) {
      Image = &BrokenImagePicture();
      Mask = nullptr;
    }
  }
  const TBitmap& P = Picture();
  BoxHeight = P.Height() + 2;
  BoxWidth = P.Width();
  if (ShowsAltText(P)) {
    Canvas.SelectFont(*Mark.Font());
    BoxWidth += Canvas.TextExtent(AltText->data(), static_cast<int>(AltText->size())) + 4;
    BoxHeight = std::max(BoxHeight, Mark.CharHeight());
  }
}

void TImageObj::Draw(TCanvas& Canvas, int X, int Top, int Baseline, const TFontObj& Mark) {
  const int H = Mark.CharHeight();
  const int D = Mark.Descent();
  const TBitmap& P = Picture();
  const TMaskBitmap* M = Shown() && Image ? Mask : nullptr;
  Canvas.SetBrushStyle(TBrushStyle::Clear);

  int BoxTop = Top;
  if (ImageAlign == ImageAlignMiddle)
    BoxTop = Baseline + D - H / 2 - BoxHeight / 2;
  else if (ImageAlign == ImageAlignBottom)
    BoxTop = Baseline - BoxHeight + 1;
  DrawnX = X;
  DrawnY = BoxTop + 1;
  // Without a transparency mode the mask is not used.
  if (Transparency == 0) M = nullptr;
  if (SectionList && SectionList->Printing) {
    std::unique_ptr<TBitmap>& Paper = SectionList->PaperPictures[{&P, M}];
    if (!Paper) Paper = OnWhitePaper(P, M);
    Canvas.DrawBitmap(DrawnX, DrawnY, *Paper, nullptr);
  } else
    Canvas.DrawBitmap(DrawnX, DrawnY, P, M);

  const TRect Box{X, BoxTop, X + BoxWidth, BoxTop + BoxHeight};
  const TColor Colour = Mark.Font()->Color();
  if (ShowsAltText(P)) {
    Canvas.SetPenColor(Colour);
    Canvas.SetTextColor(Colour);
    Canvas.SetBkMode(TBkMode::Transparent);
    Canvas.SetTextAlign(TTextAlign::BaselineLeft);
    // Centred in the box; a bottom-aligned box reaches a row below the baseline.
    const int O = BoxHeight / 2 - H / 2 + D;
    const int TextBaseline = ImageAlign == ImageAlignBottom ? Baseline - O : Box.Bottom - O;
    Canvas.TextOut(X + P.Width() + 2, TextBaseline, AltText->data(),
                   static_cast<int>(AltText->size()));
    Canvas.Rectangle(Box);
  } else if (Mark.Link && !(Shown() && NoBorder && &P != &BrokenImagePicture())) {
    // A linked image is framed in the link's colour, unless BORDER=0 asked its own picture
    // to stand alone; a placeholder is always framed.
    Canvas.SetPenColor(Colour);
    Canvas.SetTextColor(Colour);
    Canvas.Rectangle(Box);
  }
  Canvas.SetBrushStyle(TBrushStyle::Solid);
}

bool TImageObj::HitTest(int X, int Y, TImageHit& Hit) const {
  const int OffsetX = X - DrawnX;
  const int32_t OffsetY = Y - DrawnY;
  if (OffsetX < 0 || OffsetX >= BoxWidth || OffsetY < 0 || OffsetY >= BoxHeight - 2) return false;
  Hit.OffsetX = OffsetX;
  Hit.OffsetY = OffsetY;
  Hit.TextPos = TextPos;
  Hit.IsMap = IsMap;
  return true;
}

}  // namespace vellora
