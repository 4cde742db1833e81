#pragma once
// TImageBox: what text layout and painting need of an image that takes one position in a
// section's text: its box, its alignment, and the two operations the image object fills in
// (measuring its box for the font at its position, drawing itself). The indent manager floats
// images through this interface alone. TImageList holds a section's images in text order.

#include <algorithm>
#include <memory>

#include "viewer/HTMLUn2/FreeList.h"

namespace vellora {

class TCanvas;
class TFontObj;
class TSectionList;

// Where a point falls on an image as it was last drawn: relative to the box's top-left corner,
// and whether the image is a server-side map (its link then carries the point).
struct TImageHit {
  int OffsetX = 0;
  int OffsetY = 0;
  int TextPos = 0;
  bool IsMap = false;
};

// ImageAlign values. Left and right take the image out of the line and float it against the
// container's boundary; the others align it within the line.
constexpr int ImageAlignTop = 0;
constexpr int ImageAlignMiddle = 1;
constexpr int ImageAlignBottom = 2;
constexpr int ImageAlignLeft = 3;
constexpr int ImageAlignRight = 4;

class TImageBox {
 public:
  virtual ~TImageBox() = default;

  // A copy for the print copy of the document: box, alignment and position, no layout results.
  virtual std::unique_ptr<TImageBox> Duplicate() const {
    auto Copy = std::make_unique<TImageBox>();
    CopyBoxTo(*Copy);
    return Copy;
  }
  // Sets BoxWidth and BoxHeight for Mark, the font in effect at the image's position. Called
  // whenever the section measures or lays out its text. A plain box keeps the size it has.
  virtual void Measure(TSectionList& /*Master*/, TCanvas& /*Canvas*/, const TFontObj& /*Mark*/) {}
  // After Measure: a box that can be narrower than measured (text that breaks inside it) takes
  // Room, or its narrowest width when Room is less. A plain box keeps its size.
  virtual void FitTo(TCanvas& /*Canvas*/, const TFontObj& /*Mark*/, int /*Room*/) {}
  // Paints the image whose box starts at X on a line whose text part starts at Top and whose
  // baseline is Baseline; Mark is the font in effect at the image's position.
  virtual void Draw(TCanvas& /*Canvas*/, int /*X*/, int /*Top*/, int /*Baseline*/,
                    const TFontObj& /*Mark*/) {}
  // Whether (X, Y), in document coordinates, lies on the image where it was last drawn; if so
  // fills in Hit's offsets and IsMap. A plain box is never hit: it draws nothing.
  virtual bool HitTest(int /*X*/, int /*Y*/, TImageHit& /*Hit*/) const { return false; }

  bool Floats() const { return ImageAlign == ImageAlignLeft || ImageAlign == ImageAlignRight; }
  // Whether a section's narrowest width takes the image as a word of its own, as lines break
  // beside it, rather than as part of the word it touches.
  virtual bool StandsAlone() const { return false; }

  int TextPos = 0;  // position of its ImageMark in the section's text
  int BoxWidth = 0;
  int BoxHeight = 0;
  int ImageAlign = ImageAlignBottom;
  // A floating image's x from the container's left edge, written at each layout.
  int FloatX = 0;

 protected:
  void CopyBoxTo(TImageBox& Copy) const {
    Copy.TextPos = TextPos;
    Copy.BoxWidth = BoxWidth;
    Copy.BoxHeight = BoxHeight;
    Copy.ImageAlign = ImageAlign;
  }
};

// A section's images, owned, in ascending TextPos (they are appended as the text is read).
class TImageList : public TFreeList<TImageBox> {
  // Defined first: later members use its deduced type.
  auto FirstFrom(int P) const {
    return std::lower_bound(begin(), end(), P,
                            [](const auto& Image, int Value) { return Image->TextPos < Value; });
  }

 public:
  // The first image at position P, or nullptr.
  TImageBox* FindImage(int P) const {
    auto It = FirstFrom(P);
    return It != end() && (*It)->TextPos == P ? It->get() : nullptr;
  }
  // Characters from P to the first image at or after it; 9999 when there is none.
  int DistanceToNext(int P) const {
    auto It = FirstFrom(P);
    return It != end() ? (*It)->TextPos - P : 9999;
  }
  // Calls Each for every image with From <= TextPos < To, in order.
  template <class F>
  void ForEachIn(int From, int To, F&& Each) const {
    for (auto It = FirstFrom(From); It != end() && (*It)->TextPos < To; ++It) Each(**It);
  }
  // The first image in list order under (X, Y), with its TextPos in Hit.
  bool HitTest(int X, int Y, TImageHit& Hit) const {
    for (const auto& Image : *this) {
      if (Image->HitTest(X, Y, Hit)) {
        Hit.TextPos = Image->TextPos;
        return true;
      }
    }
    return false;
  }
};

}  // namespace vellora
