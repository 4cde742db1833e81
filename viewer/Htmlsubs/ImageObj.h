#pragma once
// TImageObj: an IMG of the document, at its place in a section's text. It reads its
// attributes once, fetches its picture through the document's image cache at its first
// measurement with images shown, and keeps it (the cache owns it); its box is the picture
// with a row above and below, widened by the ALT text when a placeholder stands in. It
// remembers where its picture was last drawn, which is what hit testing and image maps use.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "viewer/HTMLUn2/Attributes.h"
#include "viewer/Htmlsubs/ImageBox.h"

namespace vellora {

class TBitmap;
class TMaskBitmap;

class TImageObj : public TImageBox {
 public:
  // SRC, ALT, ALIGN (TOP, MIDDLE, LEFT, RIGHT in any case; anything else leaves bottom),
  // BORDER (0 means none), TRANSP and ISMAP, walked in order so that the last one wins.
  // Width, height and spacing attributes do not exist: a picture shows at its own size.
  TImageObj(int ATextPos, const TAttributeList& Attributes);

  // Attributes, box and picture (shared with the cache); not the last layout's or drawing's
  // positions, nor the section list.
  std::unique_ptr<TImageBox> Duplicate() const override;
  void Measure(TSectionList& Master, TCanvas& Canvas, const TFontObj& Mark) override;
  void Draw(TCanvas& Canvas, int X, int Top, int Baseline, const TFontObj& Mark) override;
  // Only the picture's rows answer: the box's last two rows are not part of it.
  bool HitTest(int X, int Y, TImageHit& Hit) const override;

  // The picture that stands for the image now: its own while images are shown, else the
  // images-off placeholder.
  const TBitmap& Picture() const;

  std::optional<std::string> Source;
  std::optional<std::string> AltText;
  bool NoBorder = false;
  const TBitmap* Image = nullptr;       // the cache's, or BrokenImagePicture
  const TMaskBitmap* Mask = nullptr;    // the cache's
  TSectionList* SectionList = nullptr;  // that last measured the image
  uint8_t Transparency = 0;             // asked for by TRANSP (1); the cache may raise it to 2
  bool IsMap = false;
  int DrawnX = 0;
  int32_t DrawnY = 0;

 private:
  bool Shown() const;
  // Whether the ALT text goes beside the picture P: when a placeholder stands in.
  bool ShowsAltText(const TBitmap& P) const;
};

}  // namespace vellora
