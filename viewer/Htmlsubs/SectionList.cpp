#include "viewer/Htmlsubs/SectionList.h"

#include <algorithm>

#include "viewer/HTMLUn2/ClipBuffer.h"
#include "viewer/Htmlsubs/Section.h"

namespace vellora {

TSectionList::TSectionList() : TCell(this) {}

TSectionList::TSectionList(const TSectionList& Source)
    : TCell(this),
      ShowImages(Source.ShowImages),
      Printing(Source.Printing),
      CheckPageBreak(Source.CheckPageBreak),
      SelStart(Source.SelStart),
      SelEnd(Source.SelEnd),
      FontName(Source.FontName),
      PreFontName(Source.PreFontName),
      FontColor(Source.FontColor),
      LinkColor(Source.LinkColor),
      Background(Source.Background) {
  AddDuplicates(Source);
}

TSectionList::~TSectionList() {
  TCell::Clear();  // the sections before the pool their fonts live in
}

void TSectionList::Clear() {
  BackgroundBitmap = nullptr;
  BackgroundName.reset();
  SelStart = 0;
  SelEnd = 0;
  TCell::Clear();
  FontPool.Clear();
}

void TSectionList::SetFonts(const std::string& AFontName, const std::string& APreFontName,
                            int ABaseSize, TColor AFontColor, TColor ALinkColor,
                            TColor ABackground) {
  FontName = AFontName.substr(0, MaxFaceName);
  PreFontName = APreFontName.substr(0, MaxFaceName);
  BaseSize = ABaseSize;
  FontColor = AFontColor;
  LinkColor = ALinkColor;
  SetBackground(ABackground);
  RefreshFonts();
}

void TSectionList::SetBackground(TColor Color) {
  Background = Color;
  if (OnBackgroundChange) OnBackgroundChange(*this);
}

void TSectionList::SetBackgroundImage(const std::string& Name) {
  BackgroundBitmap = nullptr;
  BackgroundName = Name;
}

const TBitmap* TSectionList::FetchImage(const std::optional<std::string>& /*Name*/,
                                        uint8_t& /*Transparency*/, const TMaskBitmap*& Mask) {
  // Until the image cache exists every name is unavailable.
  Mask = nullptr;
  return nullptr;
}

void TSectionList::CopyToClipboard() {
  if (SelEnd <= SelStart) return;
  ClipBuf = std::make_unique<ClipBuffer>();
  struct Release {
    std::unique_ptr<ClipBuffer>& Buffer;
    ~Release() { Buffer.reset(); }
  } Guard{ClipBuf};
  CopySelection();
  ClipBuf->PutOnClipboard();
}

int TSectionList::SectionTop(int N) const {
  int Top = 0;
  const int Last = std::min(N - 1, Count() - 2);
  for (int I = 0; I <= Last; ++I) Top += Get(I)->BlockHeight;
  return Top;
}

TSectionBase* TSectionList::LineTopAtY(int Y, int& Top, int& Index) const {
  TSectionBase* Section = SectionAtY(Y, Top, Index);
  if (auto* Text = dynamic_cast<const TSection*>(Section)) {
    const int Offset = Y - Top;
    int LineBottom = 0;
    for (const LineRec& Line : Text->Lines) {
      if (LineBottom + Line.Extent > Offset) break;
      LineBottom += Line.Extent;
    }
    Top += LineBottom;
  }
  return Section;
}

}  // namespace vellora
