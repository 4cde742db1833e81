#pragma once
// The style of one element after the cascade: the properties the document can show, each with
// its computed value (from the sheets, else inherited or initial) and a mark when a declaration
// on this very element set it. The builder applies the marked ones: what is inherited already
// flows down its own stacks of fonts, colours and indents, and an element no declaration
// touches keeps the look its tag gives it.

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Color.h"

namespace vellora {

enum class TCssProperty : uint8_t {
  Display,
  Visibility,
  Color,
  BackgroundColor,
  FontFamily,
  FontSize,
  FontWeight,
  FontStyle,
  TextDecoration,
  TextAlign,
  WhiteSpace,
  MarginLeft,
  PaddingLeft,
  ListStyleType,
  VerticalAlign,
  Width,
  BorderWidth,  // with BorderStyle, the frame of a table
  BorderStyle,
  Float,
  Position,
  Count
};
constexpr size_t CssPropertyCount = static_cast<size_t>(TCssProperty::Count);

// Whether an element's value comes from its parent when no declaration sets it.
bool IsInherited(TCssProperty Property);
const char* PropertyName(TCssProperty Property);

// "Other" stands for the values the document has no form for (table parts, flex, grid ...):
// they are read, so that they win the cascade, and the element keeps its own behaviour.
enum class TCssDisplay : uint8_t { Inline, Block, ListItem, None, Other };
enum class TCssVisibility : uint8_t { Visible, Hidden };
enum class TCssFontStyle : uint8_t { Normal, Italic };
enum class TCssTextAlign : uint8_t { Left, Right, Center, Justify };
enum class TCssWhiteSpace : uint8_t { Normal, Pre, Nowrap, PreWrap, PreLine };
enum class TCssListStyleType : uint8_t {
  None,
  Disc,
  Circle,
  Square,
  Decimal,
  LowerAlpha,
  UpperAlpha,
  LowerRoman,
  UpperRoman
};
enum class TCssVerticalAlign : uint8_t { Baseline, Top, Middle, Bottom, Sub, Super, Other };
enum class TCssFloat : uint8_t { None, Left, Right };
// Sticky is read as static: it stays in the flow.
enum class TCssPosition : uint8_t { Static, Relative, Absolute, Fixed };

// Bits of text-decoration.
constexpr uint8_t DecorationUnderline = 1, DecorationOverline = 2, DecorationLineThrough = 4;

// A length as the document needs it: pixels, or a percentage of the width it sits in (which
// only the layout knows); "auto" where the property has it.
struct TStyleLength {
  enum TKind : uint8_t { Pixels, Percent, Auto } Kind = Pixels;
  double Value = 0;
  bool operator==(const TStyleLength&) const = default;
};

// Family names as written, generic families in lower case ("serif", "sans-serif",
// "monospace", "cursive", "fantasy"), first choice first; shared, as most elements inherit it.
using TFontFamilies = std::shared_ptr<const std::vector<std::string>>;

struct TComputedStyle {
  TCssDisplay Display = TCssDisplay::Inline;
  TCssVisibility Visibility = TCssVisibility::Visible;
  TColor Color = RGB(0, 0, 0);
  std::optional<TColor> BackgroundColor;  // nothing: transparent
  TFontFamilies FontFamily;               // null: the document's own faces
  double FontSize = 16;                   // pixels
  int FontWeight = 400;                   // 100 to 900; 700 is bold
  TCssFontStyle FontStyle = TCssFontStyle::Normal;
  uint8_t TextDecoration = 0;  // Decoration bits
  TCssTextAlign TextAlign = TCssTextAlign::Left;
  TCssWhiteSpace WhiteSpace = TCssWhiteSpace::Normal;
  TStyleLength MarginLeft;
  TStyleLength PaddingLeft;
  TCssListStyleType ListStyleType = TCssListStyleType::Disc;
  TCssVerticalAlign VerticalAlign = TCssVerticalAlign::Baseline;
  TStyleLength Width{TStyleLength::Auto};
  double BorderWidth = 3;    // pixels ("medium")
  bool BorderDrawn = false;  // a border style other than none or hidden
  TCssFloat Float = TCssFloat::None;
  TCssPosition Position = TCssPosition::Static;

  // The width of a table's frames: none without a border style, as a border of no style is.
  double FrameWidth() const { return BorderDrawn ? BorderWidth : 0; }

  std::bitset<CssPropertyCount> Specified;  // set by a declaration on this element
  bool IsSpecified(TCssProperty P) const { return Specified.test(static_cast<size_t>(P)); }
};

// The marked properties as one line, "name=value" each, in the order above; "-" for none.
// Lengths in pixels with up to two decimals, colours as #rrggbb.
std::string DescribeStyle(const TComputedStyle& Style);

}  // namespace vellora
