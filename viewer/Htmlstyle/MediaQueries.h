#pragma once
// Media queries: the media types all, screen and print, and the features width, min-width and
// max-width (in px, em or the other lengths; the device widths read as the width) and
// prefers-color-scheme, which is light. A query with any other type or feature, or one that
// cannot be read, is false; the others of its list still count.

#include <optional>
#include <string_view>
#include <vector>

#include "viewer/Htmlstyle/ComponentValues.h"

namespace vellora {

enum class TMedium : uint8_t { Screen, Print };

// What the document is styled for: the viewer's width on screen, the paper's in print.
struct TMediaContext {
  TMedium Medium = TMedium::Screen;
  double Width = 800;           // pixels
  double DefaultFontSize = 16;  // pixels: what "medium" and an em of a query stand for
};

class TMediaList {
 public:
  // The list of a sheet's @media or @import, a STYLE or LINK element's MEDIA attribute. An
  // empty list is true everywhere.
  static TMediaList Parse(TTokenSpan Tokens);
  static TMediaList Parse(std::string_view Text);

  bool Matches(const TMediaContext& Context) const;
  // Whether a change of width alone can change the result.
  bool DependsOnWidth() const;

 private:
  struct TFeature {
    enum TKind : uint8_t { MinWidth, MaxWidth, Width, Always, Never, Unknown } Kind = Unknown;
    double Value = 0;
    bool Em = false;
  };
  struct TQuery {
    bool Negated = false;
    bool TypeMatches[2] = {true, true};  // by TMedium
    std::vector<TFeature> Features;
  };
  std::vector<TQuery> FQueries;

  static std::optional<TQuery> ParseQuery(std::span<const TTokenSpan> Parts);
  static TFeature ParseFeature(TTokenSpan Contents);
  static bool FeatureHolds(const TFeature& F, const TMediaContext& Context);
};

}  // namespace vellora
