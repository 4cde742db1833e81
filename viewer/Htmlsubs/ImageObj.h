#pragma once
// TImageObj: an IMG of the document, at its place in a section's text. It reads its
// attributes once, fetches its picture through the document's image cache at its first
// measurement with images shown, and keeps it (the cache owns it); its box is the picture
// with a row above and below, widened by the ALT text when a placeholder stands in. It
// remembers where its picture was last drawn, which is what hit testing and image maps use.
//
// In a document of today WIDTH and HEIGHT (pixels) scale the picture, one of them alone
// keeping its proportions; a placeholder takes the box they give, its ALT text broken into
// lines inside it (or, without WIDTH, inside the room its line has) and cut at its edges.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Geometry.h"
#include "viewer/HTMLUn2/Attributes.h"
#include "viewer/Htmlsubs/ImageBox.h"

namespace vellora {

class TBitmap;
class TMaskBitmap;

class TImageObj : public TImageBox {
 public:
  // SRC, ALT, ALIGN (TOP, MIDDLE, LEFT, RIGHT in any case; anything else leaves bottom),
  // BORDER (0 means none), TRANSP and ISMAP, walked in order so that the last one wins. For
  // the design, width, height and spacing attributes do not exist: a picture shows at its own
  // size. A document of today (Today) adds WIDTH and HEIGHT in pixels.
  TImageObj(int ATextPos, const TAttributeList& Attributes, bool Today = false);

  // Attributes, box and picture (shared with the cache); not the last layout's or drawing's
  // positions, nor the section list.
  std::unique_ptr<TImageBox> Duplicate() const override;
  void Measure(TSectionList& Master, TCanvas& Canvas, const TFontObj& Mark) override;
  // An ALT box of a document of today without WIDTH breaks its text to fit Room.
  void FitTo(TCanvas& Canvas, const TFontObj& Mark, int Room) override;
  void Draw(TCanvas& Canvas, int X, int Top, int Baseline, const TFontObj& Mark) override;
  // In a document of today.
  bool StandsAlone() const override { return Today; }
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
  bool Today = false;    // of a document of today
  int GivenWidth = 0;    // WIDTH in pixels (documents of today), 0 when not given
  int GivenHeight = 0;   // HEIGHT likewise
  int PictureWidth = 0;  // the size the picture is drawn at (Measure)
  int PictureHeight = 0;
  int DrawnX = 0;
  int32_t DrawnY = 0;

 private:
  bool Shown() const;
  // Whether P is a placeholder: the broken-image or the images-off picture.
  bool IsPlaceholder(const TBitmap& P) const;
  // Whether the ALT text goes beside the picture P: when a placeholder stands in.
  bool ShowsAltText(const TBitmap& P) const;
  // The ALT text broken into lines of at most Room pixels; a word longer stays whole.
  void BreakAltText(TCanvas& Canvas, const TFontObj& Mark, int Room);
  // The ALT text in Box, beside PictureRoom pixels of picture; Baseline is the line's.
  void DrawAltText(TCanvas& Canvas, int PictureRoom, const TRect& Box, int Baseline,
                   const TFontObj& Mark);

  // The ALT text's lines (start, length) when it is broken; empty when it stands on one line.
  std::vector<std::pair<size_t, size_t>> AltLines;
};

}  // namespace vellora
