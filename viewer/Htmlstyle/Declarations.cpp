/*
 * Turns the tokens of one declaration into typed entries at the end of a TDeclarationList.
 * ParseDeclaration looks up the lower-cased name in Properties, takes off "!important", splits the
 * value into components and passes them to the row's parser. A parser appends its entries through
 * TOutput, which stamps them with the importance, or returns false for a value it does not accept,
 * and then nothing of the declaration remains. Shorthands give entries for the single properties
 * they cover, and parts the document does not use are still checked in many of them before being
 * dropped.
 */
#include "viewer/Htmlstyle/Declarations.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vellora {
namespace {

using TValue = std::vector<TTokenSpan>;  // the components of a declaration's value

// Value is a plain int so that one lookup serves the tables of all the enums, weights and bit
// flags.
struct TKeyword {
  std::string_view Name;
  int Value;
};

// A component of several tokens, such as a function with its arguments, is not an identifier even
// if its first token looks like a word.
bool IsIdent(TTokenSpan C) {
  return C.size() == 1 && C[0].Is(TCssTokenType::Ident);
}

// Callers must test whether there is a result, not its value: many tables map words to 0, and a
// found 0 still means the word was known.
std::optional<int> Keyword(TTokenSpan C, std::initializer_list<TKeyword> Table) {
  if (!IsIdent(C)) return std::nullopt;
  for (const TKeyword& K : Table)
    if (EqualsIgnoringAsciiCase(C[0].Value, K.Name)) return K.Value;
  return std::nullopt;
}

template <typename E>
constexpr int Of(E Value) {
  return static_cast<int>(Value);
}

enum TLengthRules : unsigned {
  NonNegative = 1,
  PercentAllowed = 2,
  AutoAllowed = 4,
};

// Takes a single token: "auto" where allowed, a unitless zero, a percentage where allowed, or a
// number with a known unit. So "0" gives 0 px, while "5" is refused for want of a unit.
std::optional<TCssLength> Length(TTokenSpan C, unsigned Rules) {
  if (C.size() != 1) return std::nullopt;
  const TCssToken& T = C[0];
  if (T.Is(TCssTokenType::Ident) && (Rules & AutoAllowed) &&
      EqualsIgnoringAsciiCase(T.Value, "auto"))
    return TCssLength{0, TCssUnit::Auto};
  // Refuses the infinity that a huge number such as 1e999 becomes in the tokenizer. Tokens without
  // a number hold 0, pass this test and fall out further down.
  if (!std::isfinite(T.Number) || ((Rules & NonNegative) && T.Number < 0)) return std::nullopt;
  if (T.Is(TCssTokenType::Number) && T.Number == 0) return TCssLength{0, TCssUnit::Px};
  if (T.Is(TCssTokenType::Percentage) && (Rules & PercentAllowed))
    return TCssLength{T.Number, TCssUnit::Percent};
  if (!T.Is(TCssTokenType::Dimension)) return std::nullopt;
  // Absolute units are turned into pixels at 96 to the inch: 12pt gives 12 * 4 / 3 = 16 px.
  // Relative units have the factor 1 and keep their number, because the size they refer to is not
  // known here; "ch" is counted as "ex".
  static constexpr struct {
    std::string_view Unit;
    double Pixels;
    TCssUnit Relative;
  } Units[] = {
      {"px", 1, TCssUnit::Px},         {"pt", 4.0 / 3, TCssUnit::Px},
      {"pc", 16, TCssUnit::Px},        {"in", 96, TCssUnit::Px},
      {"cm", 96 / 2.54, TCssUnit::Px}, {"mm", 96 / 25.4, TCssUnit::Px},
      {"q", 96 / 101.6, TCssUnit::Px}, {"em", 1, TCssUnit::Em},
      {"ex", 1, TCssUnit::Ex},         {"ch", 1, TCssUnit::Ex},
      {"rem", 1, TCssUnit::Rem},       {"vw", 1, TCssUnit::Vw},
  };
  for (const auto& U : Units)
    if (EqualsIgnoringAsciiCase(T.Unit, U.Unit)) return TCssLength{T.Number * U.Pixels, U.Relative};
  return std::nullopt;
}

// What each property parser appends to: declarations of one property at a time, all with the
// importance of the one being read.
class TOutput {
 public:
  TOutput(TDeclarationList& Out, bool Important) : FOut(Out), FImportant(Important) {}

  // The caller fills in the one field its property uses, right away: the next Add appends to the
  // same list and may move its entries.
  TDeclaration& Add(TCssProperty Property) {
    TDeclaration& D = FOut.emplace_back();
    D.Property = Property;
    D.Important = FImportant;
    return D;
  }
  void AddKeyword(TCssProperty Property, int Value) { Add(Property).Keyword = Value; }
  void AddLength(TCssProperty Property, TCssLength Value) { Add(Property).Length = Value; }

 private:
  TDeclarationList& FOut;
  bool FImportant;
};

using TParser = bool (*)(const TValue& V, TOutput& Out);

bool One(const TValue& V) {
  return V.size() == 1;
}

// Serves the properties whose value is one word of a fixed table. An unknown word, or a second
// component, refuses the declaration.
bool KeywordProperty(const TValue& V, TOutput& Out, TCssProperty P,
                     std::initializer_list<TKeyword> Table) {
  if (!One(V)) return false;
  const auto K = Keyword(V[0], Table);
  if (K) Out.AddKeyword(P, *K);
  return K.has_value();
}

// Display types without a value of their own are accepted as Other, which still adds an entry. A
// word missing from the table adds none, so an earlier declaration of display is not replaced by
// it.
bool ReadDisplay(const TValue& V, TOutput& Out) {
  using enum TCssDisplay;
  return KeywordProperty(V, Out, TCssProperty::Display,
                         {{"inline", Of(Inline)},
                          {"block", Of(Block)},
                          {"list-item", Of(ListItem)},
                          {"none", Of(None)},
                          {"inline-block", Of(Other)},
                          {"table", Of(Other)},
                          {"inline-table", Of(Other)},
                          {"table-row-group", Of(Other)},
                          {"table-header-group", Of(Other)},
                          {"table-footer-group", Of(Other)},
                          {"table-row", Of(Other)},
                          {"table-column-group", Of(Other)},
                          {"table-column", Of(Other)},
                          {"table-cell", Of(Other)},
                          {"table-caption", Of(Other)},
                          {"flex", Of(Other)},
                          {"inline-flex", Of(Other)},
                          {"grid", Of(Other)},
                          {"inline-grid", Of(Other)},
                          {"flow-root", Of(Other)},
                          {"contents", Of(Other)},
                          {"run-in", Of(Other)}});
}

bool ReadVisibility(const TValue& V, TOutput& Out) {
  using enum TCssVisibility;
  return KeywordProperty(
      V, Out, TCssProperty::Visibility,
      {{"visible", Of(Visible)}, {"hidden", Of(Hidden)}, {"collapse", Of(Hidden)}});
}

// A colour, or currentcolor (Keyword 1: the element's own colour).
bool ColorValue(TTokenSpan C, TOutput& Out, TCssProperty P) {
  if (IsIdent(C) && EqualsIgnoringAsciiCase(C[0].Value, "currentcolor")) {
    Out.AddKeyword(P, 1);
    return true;
  }
  const auto Color = ParseCssColor(C);
  if (Color) Out.Add(P).Color = *Color;
  return Color.has_value();
}

bool ReadColor(const TValue& V, TOutput& Out) {
  return One(V) && ColorValue(V[0], Out, TCssProperty::Color);
}

bool ReadBackgroundColor(const TValue& V, TOutput& Out) {
  return One(V) && ColorValue(V[0], Out, TCssProperty::BackgroundColor);
}

// Of the background shorthand only its colour shows; without one it is transparent.
bool ReadBackground(const TValue& V, TOutput& Out) {
  const TTokenSpan* ColorPart = nullptr;
  for (const TTokenSpan& C : V) {
    // The colour test has to come first: rgb(...) is a Function token too and would otherwise be
    // passed over below as one of the other parts.
    if (ParseCssColor(C) || (IsIdent(C) && EqualsIgnoringAsciiCase(C[0].Value, "currentcolor"))) {
      // A second colour makes the whole shorthand invalid.
      if (ColorPart) return false;
      ColorPart = &C;
      continue;
    }
    const TCssToken& T = C[0];
    // The other parts are accepted by kind or word alone, in any order and number, since none of
    // them reaches the output. An unknown word still refuses the declaration.
    const bool Other =
        T.Is(TCssTokenType::Url) || T.Is(TCssTokenType::Function) || T.Is(TCssTokenType::Number) ||
        T.Is(TCssTokenType::Percentage) || T.Is(TCssTokenType::Dimension) ||
        T.Is(TCssTokenType::Comma) || T.IsDelim('/') ||
        Keyword(C, {{"none", 0},        {"repeat", 0},      {"repeat-x", 0}, {"repeat-y", 0},
                    {"no-repeat", 0},   {"space", 0},       {"round", 0},    {"scroll", 0},
                    {"fixed", 0},       {"local", 0},       {"left", 0},     {"right", 0},
                    {"top", 0},         {"bottom", 0},      {"center", 0},   {"border-box", 0},
                    {"padding-box", 0}, {"content-box", 0}, {"text", 0},     {"auto", 0},
                    {"cover", 0},       {"contain", 0}});
    if (!Other) return false;
  }
  if (ColorPart) return ColorValue(*ColorPart, Out, TCssProperty::BackgroundColor);
  // A shorthand resets what it leaves out, so "url(a.png) no-repeat" adds a transparent entry
  // rather than none, and that can replace a colour set before.
  Out.Add(TCssProperty::BackgroundColor).Color = {true, 0};
  return true;
}

bool IsGeneric(std::string_view Name) {
  for (std::string_view G : {"serif", "sans-serif", "monospace", "cursive", "fantasy"})
    if (EqualsIgnoringAsciiCase(Name, G)) return true;
  return false;
}

// Family names: strings, or identifiers joined by one blank; a generic family in lower case.
std::optional<TFontFamilies> Families(std::span<const TTokenSpan> V) {
  // Words counts the pieces of the name being built, and Quoted marks one that came as a string.
  // Together they keep strings and identifiers from mixing within a name. "Times New Roman, SERIF"
  // gives "Times New Roman" and "serif".
  auto Names = std::make_shared<std::vector<std::string>>();
  std::string Name;
  size_t Words = 0;
  bool Quoted = false;
  // Closes the name at a comma or at the end. It fails when there is none, so a leading, doubled
  // or trailing comma refuses the list. A quoted "Serif" is a family's own name and keeps its
  // letters.
  auto Finish = [&]() {
    if (Words == 0) return false;
    Names->push_back(!Quoted && Words == 1 && IsGeneric(Name) ? AsciiLower(Name) : Name);
    Name.clear();
    Words = 0;
    Quoted = false;
    return true;
  };
  for (const TTokenSpan& C : V) {
    if (C.size() == 1 && C[0].Is(TCssTokenType::Comma)) {
      if (!Finish()) return std::nullopt;
    } else if (C.size() == 1 && C[0].Is(TCssTokenType::String) && Words == 0) {
      Name = C[0].Value;
      Words = 1;
      Quoted = true;
    } else if (IsIdent(C) && !Quoted) {
      if (Words++) Name += ' ';
      Name += C[0].Value;
    } else {
      return std::nullopt;
    }
  }
  if (!Finish()) return std::nullopt;
  return Names;
}

bool ReadFontFamily(const TValue& V, TOutput& Out) {
  auto F = Families(V);
  if (F) Out.Add(TCssProperty::FontFamily).Families = std::move(*F);
  return F.has_value();
}

// Absolute keywords become a factor with the unit DefaultScale, so "x-large" is 1.5 times the
// default size whatever that is. Lengths and percentages may not be negative.
std::optional<TCssLength> FontSizeValue(TTokenSpan C) {
  // The keywords' scale, as factors of the default (medium) size.
  static constexpr struct {
    std::string_view Name;
    double Factor;
  } Sizes[] = {{"xx-small", 3.0 / 5}, {"x-small", 3.0 / 4}, {"small", 8.0 / 9}, {"medium", 1},
               {"large", 6.0 / 5},    {"x-large", 3.0 / 2}, {"xx-large", 2},    {"xxx-large", 3}};
  if (IsIdent(C)) {
    for (const auto& S : Sizes)
      if (EqualsIgnoringAsciiCase(C[0].Value, S.Name))
        return TCssLength{S.Factor, TCssUnit::DefaultScale};
    // The two relative keywords travel as em lengths, 1.2 and 1 / 1.2 (about 0.83), and so need no
    // unit of their own.
    if (EqualsIgnoringAsciiCase(C[0].Value, "larger")) return TCssLength{1.2, TCssUnit::Em};
    if (EqualsIgnoringAsciiCase(C[0].Value, "smaller")) return TCssLength{1 / 1.2, TCssUnit::Em};
    return std::nullopt;
  }
  return Length(C, NonNegative | PercentAllowed);
}

bool ReadFontSize(const TValue& V, TOutput& Out) {
  if (!One(V)) return false;
  const auto L = FontSizeValue(V[0]);
  if (L) Out.AddLength(TCssProperty::FontSize, *L);
  return L.has_value();
}

// Numbers from 1 to 1000 count, with any fraction cut off: 450.5 gives 450. "bolder" and "lighter"
// are passed on as their constants, as the weight they start from is not known here.
std::optional<int> WeightValue(TTokenSpan C) {
  if (C.size() == 1 && C[0].Is(TCssTokenType::Number) && C[0].Number >= 1 && C[0].Number <= 1000)
    return static_cast<int>(C[0].Number);
  return Keyword(
      C, {{"normal", 400}, {"bold", 700}, {"bolder", WeightBolder}, {"lighter", WeightLighter}});
}

bool ReadFontWeight(const TValue& V, TOutput& Out) {
  if (!One(V)) return false;
  const auto W = WeightValue(V[0]);
  if (W) Out.AddKeyword(TCssProperty::FontWeight, *W);
  return W.has_value();
}

std::optional<int> StyleValue(TTokenSpan C) {
  using enum TCssFontStyle;
  return Keyword(C, {{"normal", Of(Normal)}, {"italic", Of(Italic)}, {"oblique", Of(Italic)}});
}

bool ReadFontStyle(const TValue& V, TOutput& Out) {
  // "oblique 10deg" slants as italic does.
  if (V.size() == 2 && V[1].size() == 1 && V[1][0].Is(TCssTokenType::Dimension) &&
      StyleValue(V[0]) == Of(TCssFontStyle::Italic)) {
    Out.AddKeyword(TCssProperty::FontStyle, Of(TCssFontStyle::Italic));
    return true;
  }
  if (!One(V)) return false;
  const auto S = StyleValue(V[0]);
  if (S) Out.AddKeyword(TCssProperty::FontStyle, *S);
  return S.has_value();
}

// font: [style || variant || weight || stretch]? size [/ line-height]? family. Its line
// height, variant and stretch are read and dropped; the system-font keywords are not read.
bool ReadFont(const TValue& V, TOutput& Out) {
  // The shorthand sets style and weight even when it does not mention them, so "font: 12px Arial"
  // also undoes an earlier bold or italic.
  int Style = Of(TCssFontStyle::Normal), Weight = 400;
  size_t I = 0;
  for (; I < V.size() && I < 4; ++I) {
    if (Keyword(V[I], {{"normal", 0},
                       {"small-caps", 0},
                       {"condensed", 0},
                       {"expanded", 0},
                       {"semi-condensed", 0},
                       {"semi-expanded", 0},
                       {"ultra-condensed", 0},
                       {"extra-condensed", 0},
                       {"extra-expanded", 0},
                       {"ultra-expanded", 0}}))
      continue;
    if (const auto S = StyleValue(V[I])) {
      Style = *S;
    } else if (const auto W = WeightValue(V[I])) {
      Weight = *W;
    } else {
      break;
    }
  }
  if (I >= V.size()) return false;
  const auto Size = FontSizeValue(V[I++]);
  if (!Size) return false;
  if (I < V.size() && V[I].size() == 1 && V[I][0].IsDelim('/')) I += 2;
  if (I >= V.size()) return false;
  auto F = Families(std::span(V).subspan(I));
  if (!F) return false;
  // Entries are added only now that size and families have both been read.
  Out.AddKeyword(TCssProperty::FontStyle, Style);
  Out.AddKeyword(TCssProperty::FontWeight, Weight);
  Out.AddLength(TCssProperty::FontSize, *Size);
  Out.Add(TCssProperty::FontFamily).Families = std::move(*F);
  return true;
}

// Lines of text-decoration (also its shorthand form with a style and a colour, read and
// dropped).
bool ReadTextDecoration(const TValue& V, TOutput& Out) {
  if (One(V) && Keyword(V[0], {{"none", 0}})) {
    Out.AddKeyword(TCssProperty::TextDecoration, 0);
    return true;
  }
  // Each line keyword sets a bit, so "underline overline" keeps both. "blink" has the extra bit
  // 0x80, which shows that a line was named and is masked off at the end: "blink" alone is
  // accepted as no line, while "solid red" leaves Lines at 0 and is refused. The Decoration
  // constants must stay below 0x80 for this.
  int Lines = 0;
  for (const TTokenSpan& C : V) {
    if (const auto L = Keyword(C, {{"underline", DecorationUnderline},
                                   {"overline", DecorationOverline},
                                   {"line-through", DecorationLineThrough},
                                   {"blink", 0x80}})) {
      Lines |= *L;
    } else if (!Keyword(C,
                        {{"solid", 0}, {"double", 0}, {"dotted", 0}, {"dashed", 0}, {"wavy", 0}}) &&
               !ParseCssColor(C)) {
      return false;
    }
  }
  if (Lines == 0) return false;
  Out.AddKeyword(TCssProperty::TextDecoration, Lines & 0x7F);
  return true;
}

// "start" and "end" are taken as for text that runs from left to right.
bool ReadTextAlign(const TValue& V, TOutput& Out) {
  using enum TCssTextAlign;
  return KeywordProperty(V, Out, TCssProperty::TextAlign,
                         {{"left", Of(Left)},
                          {"right", Of(Right)},
                          {"center", Of(Center)},
                          {"justify", Of(Justify)},
                          {"start", Of(Left)},
                          {"end", Of(Right)}});
}

bool ReadWhiteSpace(const TValue& V, TOutput& Out) {
  using enum TCssWhiteSpace;
  return KeywordProperty(V, Out, TCssProperty::WhiteSpace,
                         {{"normal", Of(Normal)},
                          {"pre", Of(Pre)},
                          {"nowrap", Of(Nowrap)},
                          {"pre-wrap", Of(PreWrap)},
                          {"pre-line", Of(PreLine)},
                          {"break-spaces", Of(PreWrap)}});
}

// Rules carries what differs between the properties: margins may be negative or "auto", padding
// may be neither, and a width may be "auto" but not negative.
bool SideLength(const TValue& V, TOutput& Out, TCssProperty P, unsigned Rules) {
  if (!One(V)) return false;
  const auto L = Length(V[0], Rules);
  if (L) Out.AddLength(P, *L);
  return L.has_value();
}

bool ReadMarginLeft(const TValue& V, TOutput& Out) {
  return SideLength(V, Out, TCssProperty::MarginLeft, PercentAllowed | AutoAllowed);
}

bool ReadPaddingLeft(const TValue& V, TOutput& Out) {
  return SideLength(V, Out, TCssProperty::PaddingLeft, PercentAllowed | NonNegative);
}

// margin and padding: one to four sides, top first, clockwise; the left one is the last of
// four, else the second.
bool FourSides(const TValue& V, TOutput& Out, TCssProperty P, unsigned Rules) {
  if (V.empty() || V.size() > 4) return false;
  // All sides are checked although one is kept, so "margin: 1px bogus" is refused as a whole.
  for (const TTokenSpan& C : V)
    if (!Length(C, Rules)) return false;
  // With three values, as in "1px 2px 3px", the second serves left and right, giving 2px; with
  // four it is the one at index 3.
  Out.AddLength(P, *Length(V[V.size() == 4 ? 3 : V.size() == 1 ? 0 : 1], Rules));
  return true;
}

bool ReadMargin(const TValue& V, TOutput& Out) {
  return FourSides(V, Out, TCssProperty::MarginLeft, PercentAllowed | AutoAllowed);
}

bool ReadPadding(const TValue& V, TOutput& Out) {
  return FourSides(V, Out, TCssProperty::PaddingLeft, PercentAllowed | NonNegative);
}

// Any identifier gives a type, an unknown one Decimal, so a caller that expects other words too
// must test for those before calling this. Only a component that is not an identifier gives
// nothing.
std::optional<int> ListTypeValue(TTokenSpan C) {
  using enum TCssListStyleType;
  if (!IsIdent(C)) return std::nullopt;
  const auto K = Keyword(C, {{"none", Of(None)},
                             {"disc", Of(Disc)},
                             {"circle", Of(Circle)},
                             {"square", Of(Square)},
                             {"decimal", Of(Decimal)},
                             {"lower-alpha", Of(LowerAlpha)},
                             {"lower-latin", Of(LowerAlpha)},
                             {"upper-alpha", Of(UpperAlpha)},
                             {"upper-latin", Of(UpperAlpha)},
                             {"lower-roman", Of(LowerRoman)},
                             {"upper-roman", Of(UpperRoman)}});
  // A counter style the document does not know counts in decimal, as an undefined one does.
  return K ? *K : Of(Decimal);
}

bool ReadListStyleType(const TValue& V, TOutput& Out) {
  if (!One(V)) return false;
  const auto T = ListTypeValue(V[0]);
  if (T) Out.AddKeyword(TCssProperty::ListStyleType, *T);
  return T.has_value();
}

// list-style: type || position || image; "none" is the type unless a type is given too.
bool ReadListStyle(const TValue& V, TOutput& Out) {
  std::optional<int> Type;
  // "none" can mean the type or the image, so its occurrences are counted and judged at the end,
  // when it is known whether a type was given.
  int Nones = 0;
  for (const TTokenSpan& C : V) {
    // These words come before ListTypeValue, which would take "inside" for an unknown counter
    // style and return Decimal.
    if (Keyword(C, {{"none", 0}}))
      ++Nones;
    else if (Keyword(C, {{"inside", 0}, {"outside", 0}}) || C[0].Is(TCssTokenType::Url) ||
             C[0].Is(TCssTokenType::Function))
      continue;
    else if (const auto T = ListTypeValue(C); T && !Type)
      Type = T;
    else
      return false;
  }
  // With a type, one "none" is left for the image: "square none" gives Square, "none none square"
  // is refused. Without a type, one or two give None, and a value such as "inside" alone gives
  // Disc.
  if (Nones > (Type ? 1 : 2)) return false;
  Out.AddKeyword(TCssProperty::ListStyleType, Type    ? *Type
                                              : Nones ? Of(TCssListStyleType::None)
                                                      : Of(TCssListStyleType::Disc));
  return true;
}

bool ReadVerticalAlign(const TValue& V, TOutput& Out) {
  using enum TCssVerticalAlign;
  // A raised or lowered baseline is noted only as Other; the distance itself is dropped.
  if (One(V) && Length(V[0], PercentAllowed)) {
    Out.AddKeyword(TCssProperty::VerticalAlign, Of(Other));
    return true;
  }
  return KeywordProperty(V, Out, TCssProperty::VerticalAlign,
                         {{"baseline", Of(Baseline)},
                          {"top", Of(Top)},
                          {"text-top", Of(Top)},
                          {"middle", Of(Middle)},
                          {"bottom", Of(Bottom)},
                          {"text-bottom", Of(Bottom)},
                          {"sub", Of(Sub)},
                          {"super", Of(Super)}});
}

bool ReadWidth(const TValue& V, TOutput& Out) {
  return SideLength(V, Out, TCssProperty::Width, PercentAllowed | AutoAllowed | NonNegative);
}

// The three keywords stand for 1, 3 and 5 pixels. Percentages are not allowed for borders.
std::optional<TCssLength> BorderWidthValue(TTokenSpan C) {
  if (const auto K = Keyword(C, {{"thin", 1}, {"medium", 3}, {"thick", 5}}))
    return TCssLength{static_cast<double>(*K), TCssUnit::Px};
  return Length(C, NonNegative);
}

// Whether a border style draws (1) or not (0).
std::optional<int> BorderStyleValue(TTokenSpan C) {
  return Keyword(C, {{"none", 0},
                     {"hidden", 0},
                     {"dotted", 1},
                     {"dashed", 1},
                     {"solid", 1},
                     {"double", 1},
                     {"groove", 1},
                     {"ridge", 1},
                     {"inset", 1},
                     {"outset", 1}});
}

// border-width and border-style on up to four sides: the widest side and whether any draws
// stand for the table's frame, which has one width for all sides.
bool ReadBorderWidth(const TValue& V, TOutput& Out) {
  if (V.empty() || V.size() > 4) return false;
  // Only widths of the same unit can be compared here: "1px 4px 2px" gives 4px, but "1em 20px"
  // keeps the first, 1em, as the size of an em is not known yet.
  std::optional<TCssLength> Widest;
  for (const TTokenSpan& C : V) {
    const auto W = BorderWidthValue(C);
    if (!W) return false;
    if (!Widest || (W->Unit == Widest->Unit && W->Value > Widest->Value)) Widest = W;
  }
  Out.AddLength(TCssProperty::BorderWidth, *Widest);
  return true;
}

bool ReadBorderStyle(const TValue& V, TOutput& Out) {
  if (V.empty() || V.size() > 4) return false;
  // One drawing side is enough: "none solid" gives 1.
  int Drawn = 0;
  for (const TTokenSpan& C : V) {
    const auto S = BorderStyleValue(C);
    if (!S) return false;
    Drawn |= *S;
  }
  Out.AddKeyword(TCssProperty::BorderStyle, Drawn);
  return true;
}

// border: width || style || colour, each once; what is left out takes its initial value.
bool ReadBorder(const TValue& V, TOutput& Out) {
  // A component is tried as width, then style, then colour, and a kind already filled is passed
  // over. A second width therefore matches nothing further down and refuses the declaration.
  std::optional<TCssLength> Width;
  std::optional<int> Style;
  bool HasColor = false;
  for (const TTokenSpan& C : V) {
    if (const auto W = BorderWidthValue(C); W && !Width)
      Width = W;
    else if (const auto S = BorderStyleValue(C); S && !Style)
      Style = S;
    else if (ParseCssColor(C) && !HasColor)
      HasColor = true;
    else
      return false;
  }
  if (V.empty()) return false;
  // The defaults are those of "medium" and "none". "border: solid" draws 3 px, while "border: 2px
  // red" has style 0 and draws nothing. The colour has been checked but adds no entry.
  Out.AddLength(TCssProperty::BorderWidth, Width ? *Width : TCssLength{3, TCssUnit::Px});
  Out.AddKeyword(TCssProperty::BorderStyle, Style ? *Style : 0);
  return true;
}

// The inline sides are mapped as for text that runs from left to right.
bool ReadFloat(const TValue& V, TOutput& Out) {
  using enum TCssFloat;
  return KeywordProperty(V, Out, TCssProperty::Float,
                         {{"none", Of(None)},
                          {"left", Of(Left)},
                          {"right", Of(Right)},
                          {"inline-start", Of(Left)},
                          {"inline-end", Of(Right)}});
}

// "sticky" is accepted but treated as Static, so it still replaces an earlier position.
bool ReadPosition(const TValue& V, TOutput& Out) {
  using enum TCssPosition;
  return KeywordProperty(V, Out, TCssProperty::Position,
                         {{"static", Of(Static)},
                          {"relative", Of(Relative)},
                          {"absolute", Of(Absolute)},
                          {"fixed", Of(Fixed)},
                          {"sticky", Of(Static)}});
}

// Name must be in lower case, as it is compared exactly with the lower-cased name of the
// declaration. Sets should name the same properties that Parse adds, or "inherit" would reach
// others than an ordinary value does.
struct TPropertyEntry {
  std::string_view Name;
  TParser Parse;
  std::vector<TCssProperty> Sets;  // what inherit, initial and unset reach
};

using enum TCssProperty;
// Searched from the top for an exact name, so the order of the rows does not matter, but a name
// given twice would only ever use its first row. Two names may share a parser, as the
// text-decoration rows do.
const TPropertyEntry Properties[] = {
    {"background", ReadBackground, {BackgroundColor}},
    {"background-color", ReadBackgroundColor, {BackgroundColor}},
    {"border", ReadBorder, {BorderWidth, BorderStyle}},
    {"border-style", ReadBorderStyle, {BorderStyle}},
    {"border-width", ReadBorderWidth, {BorderWidth}},
    {"color", ReadColor, {Color}},
    {"display", ReadDisplay, {Display}},
    {"float", ReadFloat, {Float}},
    {"font", ReadFont, {FontStyle, FontWeight, FontSize, FontFamily}},
    {"font-family", ReadFontFamily, {FontFamily}},
    {"font-size", ReadFontSize, {FontSize}},
    {"font-style", ReadFontStyle, {FontStyle}},
    {"font-weight", ReadFontWeight, {FontWeight}},
    {"list-style", ReadListStyle, {ListStyleType}},
    {"list-style-type", ReadListStyleType, {ListStyleType}},
    {"margin", ReadMargin, {MarginLeft}},
    {"margin-left", ReadMarginLeft, {MarginLeft}},
    {"padding", ReadPadding, {PaddingLeft}},
    {"padding-left", ReadPaddingLeft, {PaddingLeft}},
    {"position", ReadPosition, {Position}},
    {"text-align", ReadTextAlign, {TextAlign}},
    {"text-decoration", ReadTextDecoration, {TextDecoration}},
    {"text-decoration-line", ReadTextDecoration, {TextDecoration}},
    {"vertical-align", ReadVerticalAlign, {VerticalAlign}},
    {"visibility", ReadVisibility, {Visibility}},
    {"white-space", ReadWhiteSpace, {WhiteSpace}},
    {"width", ReadWidth, {Width}},
};

// Splits "!important" off the end of a value.
bool TakeImportant(TTokenSpan& Value) {
  // Value comes back trimmed even when the answer is false.
  Value = TrimBlanks(Value);
  if (Value.empty() || !Value.back().Is(TCssTokenType::Ident) ||
      !EqualsIgnoringAsciiCase(Value.back().Value, "important"))
    return false;
  // Blanks may stand between the mark and the word, so "! important" counts. The word without the
  // mark stays part of the value, for the property's parser to judge.
  TTokenSpan Rest = TrimBlanks(Value.first(Value.size() - 1));
  if (Rest.empty() || !Rest.back().IsDelim('!')) return false;
  Value = Rest.first(Rest.size() - 1);
  return true;
}

}  // namespace

// Appends to Out and reports nothing: a missing name or colon, an unknown property, an empty value
// and a refused one all leave the list as it was.
void ParseDeclaration(TTokenSpan Tokens, TDeclarationList& Out) {
  Tokens = TrimBlanks(Tokens);
  if (Tokens.empty() || !Tokens[0].Is(TCssTokenType::Ident)) return;
  const std::string Name = AsciiLower(Tokens[0].Value);
  TTokenSpan Rest = TrimBlanks(Tokens.subspan(1));
  if (Rest.empty() || !Rest[0].Is(TCssTokenType::Colon)) return;
  Rest = Rest.subspan(1);
  const auto Entry = std::find_if(std::begin(Properties), std::end(Properties),
                                  [&](const TPropertyEntry& P) { return P.Name == Name; });
  if (Entry == std::end(Properties)) return;  // read and ignored
  // Has to happen before the split into components, as the parsers would refuse the mark and the
  // word as parts of the value.
  const bool Important = TakeImportant(Rest);
  const TValue V = Components(Rest);
  if (V.empty()) return;
  TOutput Output(Out, Important);
  // The keywords common to all properties are handled here, so the parsers need not know them.
  // They must stand alone: "inherit 2px" is dropped.
  if (const auto Wide = Keyword(V[0], {{"inherit", Of(TCssWideKeyword::Inherit)},
                                       {"initial", Of(TCssWideKeyword::Initial)},
                                       {"unset", Of(TCssWideKeyword::Unset)}})) {
    if (!One(V)) return;
    // A shorthand passes the keyword on to each property it covers: "border: inherit" adds one
    // entry for BorderWidth and one for BorderStyle.
    for (TCssProperty Set : Entry->Sets) Output.Add(Set).Wide = static_cast<TCssWideKeyword>(*Wide);
    return;
  }
  // If the parser refuses the value, the list is cut back to this length, which removes whatever
  // it had added and keeps the entries of earlier declarations.
  const size_t Before = Out.size();
  if (!Entry->Parse(V, Output)) Out.resize(Before);
}

}  // namespace vellora
