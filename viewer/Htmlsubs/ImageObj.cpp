#include "viewer/Htmlsubs/ImageObj.h"

#include <algorithm>
#include <memory>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/MulDiv.h"
#include "platform/Win1252.h"
#include "viewer/HTMLUn2/ImageLoading.h"
#include "viewer/Htmlsubs/BuiltinPictures.h"
#include "viewer/Htmlsubs/Fonts.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

std::string UpperCased(std::string S) {
  // The cast to uint8_t keeps characters above 0x7F from being passed as negative values where
  // char is signed.
  for (char& C : S) C = static_cast<char>(Win1252UpperCase(static_cast<uint8_t>(C)));
  return S;
}

// The picture as it comes out on paper: transparent parts white. Masked pixels are white, and
// the rest is laid over white by its alpha, so the page gets an opaque picture.
std::unique_ptr<TBitmap> OnWhitePaper(const TBitmap& P, const TMaskBitmap* M) {
  auto Paper = std::make_unique<TBitmap>(P.Width(), P.Height());
  // Adding 127 rounds to the nearest value: Channel 200 at Alpha 51 gives (10200 + 52020 + 127) /
  // 255 = 244, and Alpha 0 gives 255 whatever the channel.
  const auto OverWhite = [](uint32_t Channel, uint32_t Alpha) {
    return (Channel * Alpha + 255 * (255 - Alpha) + 127) / 255;
  };
  for (int Y = 0; Y < P.Height(); ++Y) {
    const uint32_t* From = P.Row(Y);
    uint32_t* To = Paper->Row(Y);
    for (int X = 0; X < P.Width(); ++X) {
      // The bounds tests come before the lookup, so a mask smaller than the picture is not read
      // outside its size; pixels beyond it count as unmasked.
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

// A pixel length of a document of today; a percentage counts as not given.
int PixelsOf(const TAttribute& A) {
  const TLength Length = LengthOf(A);
  return Length.Percent ? 0 : Length.Value;
}

// Side scaled by Given / Of, at least one pixel and no more than a length may be.
int InProportion(int Side, int Given, int Of) {
  if (Of <= 0) return Side;
  return std::clamp(MulDiv(Side, Given, Of), 1, MaxPixelLength);
}

}  // namespace

TImageObj::TImageObj(int ATextPos, const TAttributeList& Attributes, bool ATodayDocument)
    : Today(ATodayDocument) {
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
      case HtmlSymbol::WidthAttr:
        if (Today) GivenWidth = PixelsOf(*A);
        break;
      case HtmlSymbol::HeightAttr:
        if (Today) GivenHeight = PixelsOf(*A);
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
  Copy->Today = Today;
  Copy->GivenWidth = GivenWidth;
  Copy->GivenHeight = GivenHeight;
  Copy->PictureWidth = PictureWidth;
  Copy->PictureHeight = PictureHeight;
  Copy->AltLines = AltLines;
  return Copy;
}

bool TImageObj::Shown() const {
  // Before the first Measure there is no section list, and the image counts as not shown.
  return SectionList && SectionList->ShowImages;
}

const TBitmap& TImageObj::Picture() const {
  return Shown() && Image ? *Image : ImagesOffPicture();
}

bool TImageObj::IsPlaceholder(const TBitmap& P) const {
  return !Shown() || &P == &BrokenImagePicture();
}

bool TImageObj::ShowsAltText(const TBitmap& P) const {
  return AltText && IsPlaceholder(P);
}

void TImageObj::Measure(TSectionList& Master, TCanvas& Canvas, const TFontObj& Mark) {
  SectionList = &Master;
  if (Shown() && !Image) {
    // Fetched once: a picture that cannot be had is not asked for again. The design's
    // documents know no SVG pictures.
    if (Today || !Source || !IsTodaysPictureName(*Source))
      Image = Master.FetchImage(Source, Transparency, Mask);
    if (!Image) {
      Image = &BrokenImagePicture();
      Mask = nullptr;
    }
  }
  const TBitmap& P = Picture();
  AltLines.clear();
  PictureWidth = P.Width();
  PictureHeight = P.Height();
  if (!IsPlaceholder(P)) {
    if (GivenWidth > 0 && GivenHeight > 0) {
      PictureWidth = GivenWidth;
      PictureHeight = GivenHeight;
    } else if (GivenWidth > 0) {
      PictureHeight = InProportion(P.Height(), GivenWidth, P.Width());
      PictureWidth = GivenWidth;
    } else if (GivenHeight > 0) {
      PictureWidth = InProportion(P.Width(), GivenHeight, P.Height());
      PictureHeight = GivenHeight;
    }
  }
  BoxHeight = PictureHeight + 2;
  BoxWidth = PictureWidth;
  if (ShowsAltText(P)) {
    Canvas.SelectFont(*Mark.Font());
    BoxWidth += Canvas.TextExtentUtf8(*AltText) + 4;
    BoxHeight = std::max(BoxHeight, Mark.CharHeight());
  }
  if (!IsPlaceholder(P)) return;
  // A placeholder takes the box the document gives, its ALT text broken to the given width.
  if (GivenWidth > 0) {
    BoxWidth = GivenWidth;
    if (ShowsAltText(P)) BreakAltText(Canvas, Mark, GivenWidth - P.Width() - 4);
    BoxHeight = std::max(P.Height() + 2,
                         std::max<int>(1, static_cast<int>(AltLines.size())) * Mark.CharHeight());
  }
  if (GivenHeight > 0) BoxHeight = GivenHeight + 2;
}

void TImageObj::FitTo(TCanvas& Canvas, const TFontObj& Mark, int Room) {
  if (!Today || GivenWidth > 0 || !SectionList) return;
  const TBitmap& P = Picture();
  if (!ShowsAltText(P) || Room >= BoxWidth) return;
  Canvas.SelectFont(*Mark.Font());
  BreakAltText(Canvas, Mark, Room - P.Width() - 4);
  int Widest = 0;
  for (const auto& [Start, Length] : AltLines)
    Widest =
        std::max(Widest, Canvas.TextExtentUtf8(std::string_view(*AltText).substr(Start, Length)));
  if (AltLines.empty()) return;
  BoxWidth = P.Width() + Widest + 4;
  if (GivenHeight == 0)
    BoxHeight = std::max(P.Height() + 2, static_cast<int>(AltLines.size()) * Mark.CharHeight());
}

void TImageObj::BreakAltText(TCanvas& Canvas, const TFontObj& Mark, int Room) {
  AltLines.clear();
  Canvas.SelectFont(*Mark.Font());
  const std::string& T = *AltText;
  const auto Width = [&](size_t From, size_t To) {
    return Canvas.TextExtentUtf8(std::string_view(T).substr(From, To - From));
  };
  size_t Start = T.find_first_not_of(' ');
  while (Start != std::string::npos && Start < T.size()) {
    // Words while they fit; the first stays whole however long it is.
    size_t End = T.find(' ', Start);
    if (End == std::string::npos) End = T.size();
    for (;;) {
      const size_t Next = T.find_first_not_of(' ', End);
      if (Next == std::string::npos) break;
      size_t NextEnd = T.find(' ', Next);
      if (NextEnd == std::string::npos) NextEnd = T.size();
      if (Width(Start, NextEnd) > Room) break;
      End = NextEnd;
    }
    AltLines.emplace_back(Start, End - Start);
    Start = T.find_first_not_of(' ', End);
  }
  // On one line the text is drawn whole, as it was written.
  if (AltLines.size() <= 1) AltLines.clear();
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
  const TRect Box{X, BoxTop, X + BoxWidth, BoxTop + BoxHeight};
  // A placeholder too big for the box the document gave it is left out.
  const bool PictureFits =
      !IsPlaceholder(P) || (P.Width() <= BoxWidth && P.Height() + 2 <= BoxHeight);
  if (PictureFits) {
    const bool Scaled = PictureWidth != P.Width() || PictureHeight != P.Height();
    const TRect Picture{DrawnX, DrawnY, DrawnX + PictureWidth, DrawnY + PictureHeight};
    const TBitmap* Paper = nullptr;
    if (SectionList && SectionList->Printing) {
      std::unique_ptr<TBitmap>& Made = SectionList->PaperPictures[{&P, M}];
      if (!Made) Made = OnWhitePaper(P, M);
      Paper = Made.get();
      M = nullptr;
    }
    const TBitmap& Drawn = Paper ? *Paper : P;
    if (Scaled)
      Canvas.StretchBitmap(Picture, Drawn, M);
    else
      Canvas.DrawBitmap(DrawnX, DrawnY, Drawn, M);
  }

  const TColor Colour = Mark.Font()->Color();
  if (ShowsAltText(P)) {
    Canvas.SetPenColor(Colour);
    Canvas.SetTextColor(Colour);
    Canvas.SetBkMode(TBkMode::Transparent);
    Canvas.SetTextAlign(TTextAlign::BaselineLeft);
    DrawAltText(Canvas, PictureFits ? P.Width() : 0, Box, Baseline, Mark);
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

void TImageObj::DrawAltText(TCanvas& Canvas, int PictureRoom, const TRect& Box, int Baseline,
                            const TFontObj& Mark) {
  const int H = Mark.CharHeight();
  const int D = Mark.Descent();
  const int X = Box.Left + PictureRoom + 2;
  if (AltLines.empty()) {
    // Centred in the box; a bottom-aligned box reaches a row below the baseline.
    const int O = BoxHeight / 2 - H / 2 + D;
    const int TextBaseline = ImageAlign == ImageAlignBottom ? Baseline - O : Box.Bottom - O;
    // A box the document sized cuts the text at its edges.
    if (GivenWidth > 0 || GivenHeight > 0)
      Canvas.TextOutClippedUtf8(X, TextBaseline, Box, *AltText);
    else
      Canvas.TextOutUtf8(X, TextBaseline, *AltText);
    return;
  }
  // The lines together centred in the box.
  int Top = Box.Top + (BoxHeight - static_cast<int>(AltLines.size()) * H) / 2;
  for (const auto& [Start, Length] : AltLines) {
    Canvas.TextOutClippedUtf8(X, Top + H - D, Box,
                              std::string_view(*AltText).substr(Start, Length));
    Top += H;
  }
}

bool TImageObj::HitTest(int X, int Y, TImageHit& Hit) const {
  const int OffsetX = X - DrawnX;
  const int32_t OffsetY = Y - DrawnY;
  // DrawnY is already one row into the box, hence BoxHeight - 2 rows. The full BoxWidth answers,
  // ALT text included; on a miss Hit is left untouched.
  if (OffsetX < 0 || OffsetX >= BoxWidth || OffsetY < 0 || OffsetY >= BoxHeight - 2) return false;
  Hit.OffsetX = OffsetX;
  Hit.OffsetY = OffsetY;
  Hit.TextPos = TextPos;
  Hit.IsMap = IsMap;
  return true;
}

}  // namespace vellora
