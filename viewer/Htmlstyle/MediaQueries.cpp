/*
 * Turns a media query list into stored queries and tests them against a medium and a width. Parse
 * splits the components at commas and gives each stretch to ParseQuery, which reads the type and
 * passes the parenthesised parts to ParseFeature. Matches and DependsOnWidth work on the stored
 * kinds and numbers alone, so a list can be tested again when the width changes. A query that
 * cannot be read is kept as a false one rather than left out, since a list without queries is
 * true.
 */
#include "viewer/Htmlstyle/MediaQueries.h"

#include <cmath>

namespace vellora {
namespace {

using T = TCssTokenType;

bool IsKeyword(TTokenSpan Part, std::string_view Name) {
  return Part.size() == 1 && Part[0].Is(T::Ident) && EqualsIgnoringAsciiCase(Part[0].Value, Name);
}

}  // namespace

// The result stays Unknown unless a branch below sets Kind, and Unknown makes ParseQuery give up
// the whole query. Never is different: the feature is understood and false, so a "not" before the
// query can still turn it true.
TMediaList::TFeature TMediaList::ParseFeature(TTokenSpan Contents) {
  const std::vector<TTokenSpan> Parts = Components(Contents);
  TFeature F;
  if (Parts.empty() || Parts[0].size() != 1 || !Parts[0][0].Is(T::Ident)) return F;
  const std::string Name = AsciiLower(Parts[0][0].Value);
  if (Parts.size() == 1) {
    if (Name == "color" || Name == "width" || Name == "height") F.Kind = TFeature::Always;
    if (Name == "monochrome" || Name == "grid") F.Kind = TFeature::Never;
    return F;
  }
  if (Parts.size() != 3 || !Parts[1][0].Is(T::Colon) || Parts[2].size() != 1) return F;
  const TCssToken& V = Parts[2][0];
  if (Name == "prefers-color-scheme") {
    F.Kind = IsKeyword(Parts[2], "light") ? TFeature::Always : TFeature::Never;
    return F;
  }
  TFeature::TKind Kind;
  if (Name == "min-width" || Name == "min-device-width")
    Kind = TFeature::MinWidth;
  else if (Name == "max-width" || Name == "max-device-width")
    Kind = TFeature::MaxWidth;
  else if (Name == "width" || Name == "device-width")
    Kind = TFeature::Width;
  else
    return F;
  if (!std::isfinite(V.Number)) return F;
  if (V.Is(T::Number) && V.Number == 0) {
    F.Kind = Kind;
    return F;
  }
  if (!V.Is(T::Dimension)) return F;
  static constexpr struct {
    std::string_view Unit;
    double Pixels;
  } Units[] = {{"px", 1},  {"em", 1},  {"rem", 1},        {"pt", 4.0 / 3},
               {"pc", 16}, {"in", 96}, {"cm", 96 / 2.54}, {"mm", 96 / 25.4}};
  for (const auto& U : Units) {
    if (!EqualsIgnoringAsciiCase(V.Unit, U.Unit)) continue;
    F.Kind = Kind;
    F.Value = V.Number * U.Pixels;
    // An em count is stored unscaled, because the font size is known only in FeatureHolds: 40em
    // with a DefaultFontSize of 16 is 640 pixels there. The other units are final here, so 12pt is
    // stored as 16.
    F.Em = U.Unit == "em" || U.Unit == "rem";
    return F;
  }
  return F;
}

std::optional<TMediaList::TQuery> TMediaList::ParseQuery(std::span<const TTokenSpan> Parts) {
  TQuery Q;
  size_t I = 0;
  if (I < Parts.size() && (IsKeyword(Parts[I], "not") || IsKeyword(Parts[I], "only"))) {
    Q.Negated = IsKeyword(Parts[I], "not");
    ++I;
  }
  bool NeedAnd = false;
  if (I < Parts.size() && Parts[I].size() == 1 && Parts[I][0].Is(T::Ident)) {
    const std::string Type = AsciiLower(Parts[I][0].Value);
    if (Type != "all") {
      Q.TypeMatches[static_cast<int>(TMedium::Screen)] = Type == "screen";
      Q.TypeMatches[static_cast<int>(TMedium::Print)] = Type == "print";
    }
    ++I;
    NeedAnd = true;
  } else if (Q.Negated) {
    return std::nullopt;  // "not" goes with a type
  }
  for (; I < Parts.size(); ++I) {
    if (NeedAnd) {
      if (!IsKeyword(Parts[I], "and") || ++I >= Parts.size()) return std::nullopt;
    }
    if (!Parts[I][0].Is(T::LeftParen)) return std::nullopt;
    Q.Features.push_back(ParseFeature(BlockContents(Parts[I])));
    if (Q.Features.back().Kind == TFeature::Unknown) return std::nullopt;
    NeedAnd = true;
  }
  if (!NeedAnd) return std::nullopt;
  return Q;
}

TMediaList TMediaList::Parse(TTokenSpan Tokens) {
  TMediaList List;
  const std::vector<TTokenSpan> Parts = Components(Tokens);
  size_t Start = 0;
  // Runs one past the last part so that the end closes the final query as a comma would. With
  // "screen," the stretch after the comma is empty and becomes a false query; only wholly empty
  // input adds none.
  for (size_t I = 0; I <= Parts.size(); ++I) {
    if (I < Parts.size() && !(Parts[I].size() == 1 && Parts[I][0].Is(T::Comma))) continue;
    const auto Q = ParseQuery(std::span(Parts).subspan(Start, I - Start));
    if (Q) {
      List.FQueries.push_back(*Q);
    } else if (!(Parts.empty() && I == 0)) {
      TQuery False;  // one that cannot be read is "not all"
      False.TypeMatches[0] = False.TypeMatches[1] = false;
      List.FQueries.push_back(False);
    }
    Start = I + 1;
  }
  return List;
}

TMediaList TMediaList::Parse(std::string_view Text) {
  std::vector<TCssToken> Tokens;
  TCssTokenizer Tokenizer(Text);
  for (TCssToken Tk = Tokenizer.Next(); !Tk.Is(T::EndOfFile); Tk = Tokenizer.Next())
    Tokens.push_back(std::move(Tk));
  return Parse(Tokens);
}

bool TMediaList::FeatureHolds(const TFeature& F, const TMediaContext& Context) {
  const double Value = F.Em ? F.Value * Context.DefaultFontSize : F.Value;
  switch (F.Kind) {
    case TFeature::MinWidth:
      return Context.Width >= Value;
    case TFeature::MaxWidth:
      return Context.Width <= Value;
    case TFeature::Width:
      return Context.Width == Value;
    case TFeature::Always:
      return true;
    case TFeature::Never:
    case TFeature::Unknown:
      break;
  }
  return false;
}

bool TMediaList::Matches(const TMediaContext& Context) const {
  if (FQueries.empty()) return true;
  for (const TQuery& Q : FQueries) {
    bool Holds = Q.TypeMatches[static_cast<int>(Context.Medium)];
    for (const TFeature& F : Q.Features) Holds = Holds && FeatureHolds(F, Context);
    // Type and features must all hold, and Negated flips the outcome: "not print" on screen has
    // Holds false, and false != true is a match. One such query is enough for the list.
    if (Holds != Q.Negated) return true;
  }
  return false;
}

// Looks at the feature kinds and not at the type, so "print and (min-width: 600px)" gives true for
// a screen as well.
bool TMediaList::DependsOnWidth() const {
  for (const TQuery& Q : FQueries)
    for (const TFeature& F : Q.Features)
      if (F.Kind == TFeature::MinWidth || F.Kind == TFeature::MaxWidth || F.Kind == TFeature::Width)
        return true;
  return false;
}

}  // namespace vellora
