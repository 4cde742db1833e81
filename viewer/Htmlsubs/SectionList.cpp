/*
 * Holds the state that the sections of one document share and works out where sections and lines
 * sit. Pictures come through FetchImage, which tries the cache, then the owner's callback, then a
 * file, and returns pointers the cache goes on owning; GetBackgroundBitmap calls it on demand.
 * Sections use fonts from the pool, so both teardown paths free the sections first. Clear leaves
 * the image cache alone, so pictures already loaded can serve the next document.
 */
#include "viewer/Htmlsubs/SectionList.h"

#include <algorithm>
#include <new>

#include "platform/ControlWindow.h"
#include "platform/StringList.h"
#include "viewer/HTMLUn2/ClipBuffer.h"
#include "viewer/HTMLUn2/ImageLoading.h"
#include "viewer/Htmlsubs/FormControls.h"
#include "viewer/Htmlsubs/HtmlForm.h"
#include "viewer/Htmlsubs/Section.h"

namespace vellora {

TSectionList::TSectionList() : TCell(this), BitmapCache(std::make_unique<TStringBitmapList>()) {
  BitmapCache->SetSorted(true);
}

// BitmapCache is left null, which makes FetchImage return at its first check; the callbacks stay
// unset too, so SetBackground on a copy notifies nobody.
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
      Background(Source.Background),
      BaseSize(Source.BaseSize) {
  AddDuplicates(Source);
}

TSectionList::~TSectionList() {
  // Members are destroyed before the base class, so without this explicit call FontPool would be
  // gone by the time TCell freed the sections.
  TCell::Clear();  // the sections before the pool their fonts live in
  FormList.clear();
}

void TSectionList::Clear() {
  BackgroundBitmap = nullptr;
  BackgroundName.reset();
  SelStart = 0;
  SelEnd = 0;
  TCell::Clear();
  FormList.clear();
  FontPool.Clear();
  PaperPictures.clear();
}

void TSectionList::SetFonts(const std::string& AFontName, const std::string& APreFontName,
                            int ABaseSize, TColor AFontColor, TColor ALinkColor,
                            TColor ABackground) {
  FontName = AFontName.substr(0, MaxFaceName);
  PreFontName = APreFontName.substr(0, MaxFaceName);
  BaseSize = ABaseSize;
  FontColor = AFontColor;
  LinkColor = ALinkColor;
  // OnBackgroundChange fires in here, when the new faces and colours are stored but the fonts are
  // not yet refreshed.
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

int TSectionList::Layout(TCanvas& Canvas, int Y, int Width, int& MaxWidth, int32_t& Pos) {
  for (auto& Form : FormList) Form->SizeControls(Canvas);
  return TCell::Layout(Canvas, Y, Width, MaxWidth, Pos);
}

ThtmlForm& TSectionList::AddForm(const TAttributeList* Attributes) {
  // Each form has its own allocation, so the returned reference stays valid when FormList grows.
  FormList.push_back(std::make_unique<ThtmlForm>(*this, Attributes));
  return *FormList.back();
}

TControlSurface& TSectionList::ControlSurface() const {
  return PaintPanel ? *PaintPanel : HeadlessControls();
}

const TBitmap* TSectionList::FetchImage(const std::optional<std::string>& Name,
                                        uint8_t& Transparency, const TMaskBitmap*& Mask) {
  Mask = nullptr;
  if (!Name || !BitmapCache) return nullptr;
  const std::string Key = ImageCacheKey(*Name);
  int Index = 0;
  if (BitmapCache->Find(Key, Index)) {
    const TBitmap* Bitmap = BitmapCache->TakeImage(Index);
    TBitmapItem& Entry = BitmapCache->Item(Index);
    // An entry keyed by colour keeps that mode whatever the caller asked for, and reports it back.
    if (Entry.TransparencyMode == Transparency::ByColour) {
      Transparency = Transparency::ByColour;
    } else if (Transparency == Transparency::ByCornerPixel) {
      // Asked for transparency only now: the mask is built once, and kept.
      if (!Entry.Mask) Entry.Mask = MakeTransparencyMask(*Entry.Image, false);
      if (Entry.Mask) Entry.TransparencyMode = Transparency::ByCornerPixel;
    }
    Mask = Entry.Mask.get();
    return Bitmap;
  }

  std::unique_ptr<TBitmap> Bitmap;
  std::unique_ptr<TMaskBitmap> NewMask;
  TColor Color = -1;
  if (RequestBitmap && RequestBitmap(*Name, Bitmap, Color)) {
    if (Bitmap && Color != -1) {
      NewMask = MakeTransparencyMask(*Bitmap, true, Color);
      Transparency = Transparency::ByColour;
    } else if (Bitmap && Transparency == Transparency::ByCornerPixel) {
      NewMask = MakeTransparencyMask(*Bitmap, false);
    }
  } else {
    const std::string Path = ExpandImageName ? ExpandImageName(*Name) : *Name;
    Bitmap = LoadImageWithMask(Path, Transparency, NewMask);
  }
  if (!Bitmap) return nullptr;

  // A picture without a mask is filed as None even if transparency was asked for, so a later
  // corner-pixel request tries again to build one.
  const uint8_t Mode = NewMask ? Transparency : Transparency::None;
  try {
    auto Entry = std::make_unique<TBitmapItem>(std::move(Bitmap), std::move(NewMask), Mode);
    // The cache owns the entry from here on. Should the owner's handler have fetched the same
    // name meanwhile, the entry already there is kept and served, and this one freed.
    Index = BitmapCache->AddObject(Key, Entry.get());
    // Released only after AddObject has returned: if it throws, the entry is still owned here and
    // is freed.
    Entry.release();
  } catch (const std::bad_alloc&) {
    // Nobody would own a picture the cache could not take: none, as for a missing file.
    return nullptr;
  }
  Mask = BitmapCache->Item(Index).Mask.get();
  return BitmapCache->Item(Index).Image.get();
}

const TBitmap* TSectionList::GetBackgroundBitmap() {
  // While images are off the name is kept, so the picture can still be fetched once they are
  // turned on.
  if (ShowImages && BackgroundName && !BackgroundBitmap) {
    uint8_t Mode = Transparency::None;
    const TMaskBitmap* Mask = nullptr;
    BackgroundBitmap = FetchImage(BackgroundName, Mode, Mask);
    BackgroundName.reset();
  }
  return BackgroundBitmap;
}

void TSectionList::CopyToClipboard() {
  if (SelEnd <= SelStart) return;
  ClipBuf = std::make_unique<ClipBuffer>();
  // The guard empties ClipBuf on every way out, including an exception from either call below.
  struct Release {
    std::unique_ptr<ClipBuffer>& Buffer;
    ~Release() { Buffer.reset(); }
  } Guard{ClipBuf};
  CopySelection();
  ClipBuf->PutOnClipboard();
}

int TSectionList::SectionTop(int N) const {
  int Top = 0;
  // With 5 sections, N = 9 gives min(8, 3) = 3, so heights 0 to 3 add up to the top of the last
  // section. An empty list or N = 0 gives 0.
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
      // For extents 10, 20, 30 and Offset 25, the first line is passed and the second ends at 30,
      // so Top moves down by 10. An offset exactly on a boundary belongs to the lower line.
      if (LineBottom + Line.Extent > Offset) break;
      LineBottom += Line.Extent;
    }
    Top += LineBottom;
  }
  return Section;
}

}  // namespace vellora
