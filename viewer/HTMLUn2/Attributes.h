#pragma once
// One tag's attributes, as the reader hands them to the constructors of document objects.
//
// Value conventions (filled by the reader): Number is 1 for a bare BORDER and 0 for any other
// bare attribute; a percentage is not marked (WIDTH="50%" gives Text "50%" and Number 50, so
// readers that accept percentages decide from Number alone; in a document of today WIDTH=50%
// keeps its "%" in Text as well, see TLength); colours and file names arrive in
// Text with Number 0; a value that is not a number gives Number 0.
//
// Constructors copy what they keep: no object holds on to an attribute or the list.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Unicode.h"
#include "viewer/HTMLUn2/FreeList.h"
#include "viewer/HTMLUn2/HtmlSymbol.h"

namespace vellora {

constexpr size_t MaxAttributeText = 255;

struct TAttribute {
  TAttribute(HtmlSymbol ASymbol, int32_t ANumber, std::string_view AText)
      : Symbol(ASymbol), Number(ANumber), Text(Utf8Prefix(AText, MaxAttributeText)) {}

  HtmlSymbol Symbol;
  int32_t Number;
  std::string Text;
};

// The attributes in the order they stand in the tag; a repeated attribute is entered each
// time. FindSymbol gives the first occurrence; constructors that walk the whole list apply
// every occurrence, so there the last one wins.
class TAttributeList : public TFreeList<TAttribute> {
 public:
  // The first attribute of the given kind, or false with Attribute left untouched.
  bool FindSymbol(HtmlSymbol Symbol, const TAttribute*& Attribute) const;
};

// A length as documents of today write it: WIDTH="50%" (or WIDTH=50% there) is a percentage,
// WIDTH=50 is pixels.
struct TLength {
  int Value = 0;  // 0 when the attribute gives no positive length
  bool Percent = false;
};
// Pixel lengths beyond this are taken as this, so that sums of them stay far from overflow and
// a picture's box, with its rows and text, fits the 16-bit heights of a line.
constexpr int MaxPixelLength = 30000;
// The attribute's Number as a length: positive, pixels cut to MaxPixelLength; a percentage
// when its text ends in "%".
TLength LengthOf(const TAttribute& Attribute);

// Removes every character of code 32 or below from the end, then from the start.
std::string TrimBlanks(std::string_view S);

}  // namespace vellora
