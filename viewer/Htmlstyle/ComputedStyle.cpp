/*
 * Describes a computed style as text and tells which properties inherit. The Info table, indexed
 * by property number, gives both the names and the inheritance flags. DescribeStyle walks the
 * properties in enum order, skips those not marked as specified, and has Value turn each remaining
 * field into text through the small helpers for numbers, colours, lengths and keywords.
 */
#include "viewer/Htmlstyle/ComputedStyle.h"

#include <cmath>
#include <cstdio>

namespace vellora {
namespace {

struct TPropertyInfo {
  const char* Name;
  // Decides what unset means in Cascade.cpp, and must agree with the list of fields ResolveStyle
  // copies from the parent.
  bool Inherited;
};

// In the order of TCssProperty.
constexpr TPropertyInfo Info[CssPropertyCount] = {
    {"display", false},
    {"visibility", true},
    {"color", true},
    {"background-color", false},
    {"font-family", true},
    {"font-size", true},
    {"font-weight", true},
    {"font-style", true},
    {"text-decoration", false},
    {"text-align", true},
    {"white-space", true},
    {"margin-left", false},
    {"padding-left", false},
    {"list-style-type", true},
    {"vertical-align", false},
    {"width", false},
    {"border-width", false},
    {"border-style", false},
    {"float", false},
    {"position", false},
};

std::string Number(double Value) {
  char Text[32];
  // The two fixed decimals guarantee a point in the text, which stops the stripping of zeros:
  // 100.00 becomes "100." and then "100", while 12.50 becomes "12.5".
  std::snprintf(Text, sizeof Text, "%.2f", Value);
  std::string S = Text;
  while (S.back() == '0') S.pop_back();
  if (S.back() == '.') S.pop_back();
  // A tiny negative such as -0.001 is rounded to "-0.00" and stripped to "-0", so the sign is
  // dropped here.
  return S == "-0" ? "0" : S;
}

std::string Hex(TColor C) {
  char Text[8];
  // Red sits in the lowest byte of a TColor and blue in the third, so 0x0000FF prints as
  // "#ff0000". The buffer holds exactly the "#", six digits and the closing null.
  std::snprintf(Text, sizeof Text, "#%02x%02x%02x", C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF);
  return Text;
}

std::string Length(const TStyleLength& L) {
  switch (L.Kind) {
    case TStyleLength::Pixels:
      return Number(L.Value) + "px";
    case TStyleLength::Percent:
      return Number(L.Value) + "%";
    case TStyleLength::Auto:
      break;
  }
  return "auto";
}

// Names must list the words in the order of the enum's values. N is deduced from the braced list,
// and a value beyond it gives "?" instead of a read past the end.
template <size_t N>
const char* Name(const char* const (&Names)[N], auto Value) {
  const size_t I = static_cast<size_t>(Value);
  return I < N ? Names[I] : "?";
}

std::string Value(const TComputedStyle& S, TCssProperty P) {
  switch (P) {
    case TCssProperty::Display:
      return Name({"inline", "block", "list-item", "none", "other"}, S.Display);
    case TCssProperty::Visibility:
      return Name({"visible", "hidden"}, S.Visibility);
    case TCssProperty::Color:
      return Hex(S.Color);
    case TCssProperty::BackgroundColor:
      return S.BackgroundColor ? Hex(*S.BackgroundColor) : "transparent";
    case TCssProperty::FontFamily: {
      // A null list means the document's own faces, shown as "-".
      if (!S.FontFamily) return "-";
      std::string Out;
      for (const std::string& F : *S.FontFamily) Out += (Out.empty() ? "" : ",") + F;
      return Out;
    }
    case TCssProperty::FontSize:
      return Number(S.FontSize) + "px";
    case TCssProperty::FontWeight:
      return std::to_string(S.FontWeight);
    case TCssProperty::FontStyle:
      return Name({"normal", "italic"}, S.FontStyle);
    case TCssProperty::TextDecoration: {
      if (S.TextDecoration == 0) return "none";
      std::string Out;
      if (S.TextDecoration & DecorationUnderline) Out += "+underline";
      if (S.TextDecoration & DecorationOverline) Out += "+overline";
      if (S.TextDecoration & DecorationLineThrough) Out += "+line-through";
      // Each part was added with a leading "+", so dropping the first character leaves the
      // separators only: underline with line-through gives "underline+line-through".
      return Out.substr(1);
    }
    case TCssProperty::TextAlign:
      return Name({"left", "right", "center", "justify"}, S.TextAlign);
    case TCssProperty::WhiteSpace:
      return Name({"normal", "pre", "nowrap", "pre-wrap", "pre-line"}, S.WhiteSpace);
    case TCssProperty::MarginLeft:
      return Length(S.MarginLeft);
    case TCssProperty::PaddingLeft:
      return Length(S.PaddingLeft);
    case TCssProperty::ListStyleType:
      return Name({"none", "disc", "circle", "square", "decimal", "lower-alpha", "upper-alpha",
                   "lower-roman", "upper-roman"},
                  S.ListStyleType);
    case TCssProperty::VerticalAlign:
      return Name({"baseline", "top", "middle", "bottom", "sub", "super", "other"},
                  S.VerticalAlign);
    case TCssProperty::Width:
      return Length(S.Width);
    case TCssProperty::BorderWidth:
      return Number(S.BorderWidth) + "px";
    case TCssProperty::BorderStyle:
      // The exact border style is not stored, so only drawn or not can be told.
      return S.BorderDrawn ? "drawn" : "none";
    case TCssProperty::Float:
      return Name({"none", "left", "right"}, S.Float);
    case TCssProperty::Position:
      return Name({"static", "relative", "absolute", "fixed"}, S.Position);
    case TCssProperty::Count:
      break;
  }
  return "?";
}

}  // namespace

// Count is not a valid argument, as the table has a row only for real properties.
bool IsInherited(TCssProperty Property) {
  return Info[static_cast<size_t>(Property)].Inherited;
}

const char* PropertyName(TCssProperty Property) {
  return Info[static_cast<size_t>(Property)].Name;
}

std::string DescribeStyle(const TComputedStyle& Style) {
  std::string Out;
  for (size_t I = 0; I < CssPropertyCount; ++I) {
    const auto P = static_cast<TCssProperty>(I);
    if (!Style.IsSpecified(P)) continue;
    if (!Out.empty()) Out += ' ';
    Out += std::string(PropertyName(P)) + "=" + Value(Style, P);
  }
  return Out.empty() ? "-" : Out;
}

}  // namespace vellora
