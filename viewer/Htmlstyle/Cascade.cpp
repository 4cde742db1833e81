/*
 * Builds an element's style in two layers: the initial style with the parent's inherited values
 * laid over it, then the winning declarations on top. ResolveStyle sets up the base and walks the
 * winners in ResolutionOrder, handing each to a TResolver that holds the parent, the initial
 * style, the media context and the root's font size. Later steps read what earlier ones stored in
 * the same style, so the order matters. A parent must be resolved before its children, as their em
 * sizes, relative weights and inherited values are read from its finished style.
 */
#include "viewer/Htmlstyle/Cascade.h"

#include <algorithm>
#include <array>

namespace vellora {
namespace {

// Sizes and lengths are kept within what any layout can use.
constexpr double MaxPixels = 1e6;

// Serves inherit, initial and unset by copying a computed value as it stands. Nothing is scaled
// again: a parent whose 2em became 32 pixels hands down 32, not 64. A property without a case here
// would keep its base value under those keywords.
void CopyProperty(TCssProperty P, const TComputedStyle& From, TComputedStyle& To) {
  switch (P) {
    case TCssProperty::Display:
      To.Display = From.Display;
      break;
    case TCssProperty::Visibility:
      To.Visibility = From.Visibility;
      break;
    case TCssProperty::Color:
      To.Color = From.Color;
      break;
    case TCssProperty::BackgroundColor:
      To.BackgroundColor = From.BackgroundColor;
      break;
    case TCssProperty::FontFamily:
      To.FontFamily = From.FontFamily;
      break;
    case TCssProperty::FontSize:
      To.FontSize = From.FontSize;
      break;
    case TCssProperty::FontWeight:
      To.FontWeight = From.FontWeight;
      break;
    case TCssProperty::FontStyle:
      To.FontStyle = From.FontStyle;
      break;
    case TCssProperty::TextDecoration:
      To.TextDecoration = From.TextDecoration;
      break;
    case TCssProperty::TextAlign:
      To.TextAlign = From.TextAlign;
      break;
    case TCssProperty::WhiteSpace:
      To.WhiteSpace = From.WhiteSpace;
      break;
    case TCssProperty::MarginLeft:
      To.MarginLeft = From.MarginLeft;
      break;
    case TCssProperty::PaddingLeft:
      To.PaddingLeft = From.PaddingLeft;
      break;
    case TCssProperty::ListStyleType:
      To.ListStyleType = From.ListStyleType;
      break;
    case TCssProperty::VerticalAlign:
      To.VerticalAlign = From.VerticalAlign;
      break;
    case TCssProperty::Width:
      To.Width = From.Width;
      break;
    case TCssProperty::BorderWidth:
      To.BorderWidth = From.BorderWidth;
      break;
    // Only whether a border is drawn is kept of its style, so that flag is what is copied.
    case TCssProperty::BorderStyle:
      To.BorderDrawn = From.BorderDrawn;
      break;
    case TCssProperty::Float:
      To.Float = From.Float;
      break;
    case TCssProperty::Position:
      To.Position = From.Position;
      break;
    case TCssProperty::Count:
      break;
  }
}

// The weights "bolder" and "lighter" give after a parent's weight.
int RelativeWeight(int Keyword, int Parent) {
  // A parent of 300 gives 400, one of 400 gives 700 and one of 700 gives 900.
  if (Keyword == WeightBolder) return Parent < 350 ? 400 : Parent < 550 ? 700 : 900;
  // A parent of 900 gives 700, one of 700 gives 400 and one of 400 gives 100; below 100 there is
  // nothing lighter, so the weight stays.
  if (Keyword == WeightLighter)
    return Parent < 100 ? Parent : Parent < 550 ? 100 : Parent < 750 ? 400 : 700;
  return Keyword;
}

// Keeps references, not copies, so the styles and the context it is built from must outlive it;
// ResolveStyle uses it as a local.
class TResolver {
 public:
  // An element without a parent uses the initial style in its place, so Apply needs no null
  // checks. Without a root style, rem is measured against the initial font size.
  TResolver(const TComputedStyle* Parent, const TComputedStyle* Root, const TComputedStyle& Initial,
            const TMediaContext& Context)
      : FParent(Parent ? *Parent : Initial),
        FInitial(Initial),
        FContext(Context),
        FRootSize(Root ? Root->FontSize : Initial.FontSize) {}

  // Pixels of a length that is not a percentage, against the font size EmBase.
  double Pixels(const TCssLength& L, double EmBase) const {
    double Px = L.Value;
    switch (L.Unit) {
      case TCssUnit::Em:
        Px *= EmBase;
        break;
      // The font is not measured: an ex counts as half an em, so 2ex at a size of 16 gives 16
      // pixels.
      case TCssUnit::Ex:
        Px *= EmBase / 2;
        break;
      case TCssUnit::Rem:
        Px *= FRootSize;
        break;
      case TCssUnit::Vw:
        Px *= FContext.Width / 100;
        break;
      case TCssUnit::DefaultScale:
        Px *= FContext.DefaultFontSize;
        break;
      // Length deals with percentages before it calls here, so this case serves font-size: 120% of
      // a parent's 20 gives 24.
      case TCssUnit::Percent:
        Px *= EmBase / 100;
        break;
      case TCssUnit::Px:
      case TCssUnit::Auto:
        break;
    }
    return std::clamp(Px, -MaxPixels, MaxPixels);
  }

  TStyleLength Length(const TCssLength& L, double FontSize) const {
    if (L.Unit == TCssUnit::Auto) return {TStyleLength::Auto, 0};
    // The percentage itself is stored, as the width it refers to is not known during the cascade.
    if (L.Unit == TCssUnit::Percent)
      return {TStyleLength::Percent, std::clamp(L.Value, -MaxPixels, MaxPixels)};
    return {TStyleLength::Pixels, Pixels(L, FontSize)};
  }

  // Reads S as well as writing it: em lengths need S.FontSize and a background may need S.Color,
  // so both must be final by then.
  void Apply(TCssProperty P, const TDeclaration& D, TComputedStyle& S) const {
    if (D.Wide != TCssWideKeyword::None) [[unlikely]] {
      // Under unset, color takes the parent's value but width goes back to its initial one.
      const bool FromParent = D.Wide == TCssWideKeyword::Inherit ||
                              (D.Wide == TCssWideKeyword::Unset && IsInherited(P));
      return CopyProperty(P, FromParent ? FParent : FInitial, S);
    }
    // The casts below take the keyword number as the enumerator's value, so reordering an enum in
    // ComputedStyle.h changes what declarations mean.
    const int K = D.Keyword;
    switch (P) {
      case TCssProperty::Display:
        S.Display = static_cast<TCssDisplay>(K);
        break;
      case TCssProperty::Visibility:
        S.Visibility = static_cast<TCssVisibility>(K);
        break;
      case TCssProperty::Color:
        // Text is drawn opaque: a transparent colour keeps the parent's.
        S.Color = K == 1 || D.Color.Transparent ? FParent.Color : D.Color.Color;
        break;
      case TCssProperty::BackgroundColor:
        // Keyword 1 takes the element's own text colour, already final because Color precedes
        // BackgroundColor in ResolutionOrder.
        if (K == 1)
          S.BackgroundColor = S.Color;
        else if (D.Color.Transparent)
          S.BackgroundColor.reset();
        else
          S.BackgroundColor = D.Color.Color;
        break;
      case TCssProperty::FontFamily:
        S.FontFamily = D.Families;
        break;
      case TCssProperty::FontSize:
        // The em is the parent's size, since the element's own is only now being set: 1.5em under
        // a parent of 20 gives 30. A negative result becomes 0.
        S.FontSize = std::max(0.0, Pixels(D.Length, FParent.FontSize));
        break;
      case TCssProperty::FontWeight:
        S.FontWeight = RelativeWeight(K, FParent.FontWeight);
        break;
      case TCssProperty::FontStyle:
        S.FontStyle = static_cast<TCssFontStyle>(K);
        break;
      case TCssProperty::TextDecoration:
        S.TextDecoration = static_cast<uint8_t>(K);
        break;
      case TCssProperty::TextAlign:
        S.TextAlign = static_cast<TCssTextAlign>(K);
        break;
      case TCssProperty::WhiteSpace:
        S.WhiteSpace = static_cast<TCssWhiteSpace>(K);
        break;
      case TCssProperty::MarginLeft:
        // Here em is the element's own size, so 2em at a font size of 30 gives 60 pixels.
        S.MarginLeft = Length(D.Length, S.FontSize);
        break;
      case TCssProperty::PaddingLeft:
        S.PaddingLeft = Length(D.Length, S.FontSize);
        break;
      case TCssProperty::ListStyleType:
        S.ListStyleType = static_cast<TCssListStyleType>(K);
        break;
      case TCssProperty::VerticalAlign:
        S.VerticalAlign = static_cast<TCssVerticalAlign>(K);
        break;
      case TCssProperty::Width:
        S.Width = Length(D.Length, S.FontSize);
        break;
      case TCssProperty::BorderWidth:
        S.BorderWidth = Pixels(D.Length, S.FontSize);
        break;
      case TCssProperty::BorderStyle:
        S.BorderDrawn = K != 0;
        break;
      case TCssProperty::Float:
        S.Float = static_cast<TCssFloat>(K);
        break;
      case TCssProperty::Position:
        S.Position = static_cast<TCssPosition>(K);
        break;
      case TCssProperty::Count:
        break;
    }
  }

 private:
  const TComputedStyle& FParent;
  const TComputedStyle& FInitial;
  const TMediaContext& FContext;
  double FRootSize;
};

// The properties in the order they are resolved: the font size first, as the other lengths'
// em are of the element's own size.
constexpr auto ResolutionOrder = [] {
  constexpr auto FontSize = static_cast<uint8_t>(TCssProperty::FontSize);
  std::array<uint8_t, CssPropertyCount> Order{};
  Order[0] = FontSize;
  // Fills the slots after the first with the other properties in enum order, skipping the font
  // size so that it is not applied twice: 5, 0, 1, 2, 3, 4, 6 and so on.
  for (uint8_t I = 0, N = 1; I < CssPropertyCount; ++I)
    if (I != FontSize) Order[N++] = I;
  return Order;
}();

}  // namespace

TComputedStyle InitialStyle(const TMediaContext& Context, TColor DefaultColor) {
  TComputedStyle S;
  // The remaining fields keep the defaults of TComputedStyle, with no property marked as
  // specified.
  S.FontSize = Context.DefaultFontSize;
  S.Color = DefaultColor;
  return S;
}

TComputedStyle ResolveStyle(const TDeclaration* const (&Winners)[CssPropertyCount],
                            const TComputedStyle* Parent, const TComputedStyle* Root,
                            const TComputedStyle& Initial, const TMediaContext& Context) {
  const TResolver Resolver(Parent, Root, Initial, Context);
  TComputedStyle S = Initial;
  if (Parent) {  // the inherited properties, as IsInherited names them
    // This list must match the Inherited flags in ComputedStyle.cpp, or an undeclared property and
    // one set to unset would get different values. The parent's Specified marks are left behind,
    // as they speak of the parent only.
    S.Visibility = Parent->Visibility;
    S.Color = Parent->Color;
    S.FontFamily = Parent->FontFamily;
    S.FontSize = Parent->FontSize;
    S.FontWeight = Parent->FontWeight;
    S.FontStyle = Parent->FontStyle;
    S.TextAlign = Parent->TextAlign;
    S.WhiteSpace = Parent->WhiteSpace;
    S.ListStyleType = Parent->ListStyleType;
  }
  for (const uint8_t I : ResolutionOrder) {
    if (!Winners[I]) continue;
    Resolver.Apply(static_cast<TCssProperty>(I), *Winners[I], S);
    // The mark is set even when the declaration is inherit or initial, since it still won on this
    // element.
    S.Specified.set(I);
  }
  return S;
}

}  // namespace vellora
