/*
 * Reads CSS colours from tokens: hex digits, names, and the rgb and hsl functions. ParseCssColor
 * picks the form from the first token and passes hex digits to HexColor and names to
 * NamedCssColor. For a function, ColorArguments first checks the punctuation and collects the
 * values, then RgbColor or HslColor checks their types and computes the channels. A failure at any
 * stage comes back as an empty optional, so a colour is either read whole or refused.
 */
#include "viewer/Htmlstyle/CssColors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace vellora {
namespace {

// A row of the table of names; the names are in lower case, which the lookup relies on.
struct TNamedColor {
  std::string_view Name;
  TColor Color;
};

// Sorted by name, for a binary search.
constexpr std::array<TNamedColor, 148> NamedColors = {{
    {"aliceblue", RGB(0xF0, 0xF8, 0xFF)},
    {"antiquewhite", RGB(0xFA, 0xEB, 0xD7)},
    {"aqua", RGB(0x00, 0xFF, 0xFF)},
    {"aquamarine", RGB(0x7F, 0xFF, 0xD4)},
    {"azure", RGB(0xF0, 0xFF, 0xFF)},
    {"beige", RGB(0xF5, 0xF5, 0xDC)},
    {"bisque", RGB(0xFF, 0xE4, 0xC4)},
    {"black", RGB(0x00, 0x00, 0x00)},
    {"blanchedalmond", RGB(0xFF, 0xEB, 0xCD)},
    {"blue", RGB(0x00, 0x00, 0xFF)},
    {"blueviolet", RGB(0x8A, 0x2B, 0xE2)},
    {"brown", RGB(0xA5, 0x2A, 0x2A)},
    {"burlywood", RGB(0xDE, 0xB8, 0x87)},
    {"cadetblue", RGB(0x5F, 0x9E, 0xA0)},
    {"chartreuse", RGB(0x7F, 0xFF, 0x00)},
    {"chocolate", RGB(0xD2, 0x69, 0x1E)},
    {"coral", RGB(0xFF, 0x7F, 0x50)},
    {"cornflowerblue", RGB(0x64, 0x95, 0xED)},
    {"cornsilk", RGB(0xFF, 0xF8, 0xDC)},
    {"crimson", RGB(0xDC, 0x14, 0x3C)},
    {"cyan", RGB(0x00, 0xFF, 0xFF)},
    {"darkblue", RGB(0x00, 0x00, 0x8B)},
    {"darkcyan", RGB(0x00, 0x8B, 0x8B)},
    {"darkgoldenrod", RGB(0xB8, 0x86, 0x0B)},
    {"darkgray", RGB(0xA9, 0xA9, 0xA9)},
    {"darkgreen", RGB(0x00, 0x64, 0x00)},
    {"darkgrey", RGB(0xA9, 0xA9, 0xA9)},
    {"darkkhaki", RGB(0xBD, 0xB7, 0x6B)},
    {"darkmagenta", RGB(0x8B, 0x00, 0x8B)},
    {"darkolivegreen", RGB(0x55, 0x6B, 0x2F)},
    {"darkorange", RGB(0xFF, 0x8C, 0x00)},
    {"darkorchid", RGB(0x99, 0x32, 0xCC)},
    {"darkred", RGB(0x8B, 0x00, 0x00)},
    {"darksalmon", RGB(0xE9, 0x96, 0x7A)},
    {"darkseagreen", RGB(0x8F, 0xBC, 0x8F)},
    {"darkslateblue", RGB(0x48, 0x3D, 0x8B)},
    {"darkslategray", RGB(0x2F, 0x4F, 0x4F)},
    {"darkslategrey", RGB(0x2F, 0x4F, 0x4F)},
    {"darkturquoise", RGB(0x00, 0xCE, 0xD1)},
    {"darkviolet", RGB(0x94, 0x00, 0xD3)},
    {"deeppink", RGB(0xFF, 0x14, 0x93)},
    {"deepskyblue", RGB(0x00, 0xBF, 0xFF)},
    {"dimgray", RGB(0x69, 0x69, 0x69)},
    {"dimgrey", RGB(0x69, 0x69, 0x69)},
    {"dodgerblue", RGB(0x1E, 0x90, 0xFF)},
    {"firebrick", RGB(0xB2, 0x22, 0x22)},
    {"floralwhite", RGB(0xFF, 0xFA, 0xF0)},
    {"forestgreen", RGB(0x22, 0x8B, 0x22)},
    {"fuchsia", RGB(0xFF, 0x00, 0xFF)},
    {"gainsboro", RGB(0xDC, 0xDC, 0xDC)},
    {"ghostwhite", RGB(0xF8, 0xF8, 0xFF)},
    {"gold", RGB(0xFF, 0xD7, 0x00)},
    {"goldenrod", RGB(0xDA, 0xA5, 0x20)},
    {"gray", RGB(0x80, 0x80, 0x80)},
    {"green", RGB(0x00, 0x80, 0x00)},
    {"greenyellow", RGB(0xAD, 0xFF, 0x2F)},
    {"grey", RGB(0x80, 0x80, 0x80)},
    {"honeydew", RGB(0xF0, 0xFF, 0xF0)},
    {"hotpink", RGB(0xFF, 0x69, 0xB4)},
    {"indianred", RGB(0xCD, 0x5C, 0x5C)},
    {"indigo", RGB(0x4B, 0x00, 0x82)},
    {"ivory", RGB(0xFF, 0xFF, 0xF0)},
    {"khaki", RGB(0xF0, 0xE6, 0x8C)},
    {"lavender", RGB(0xE6, 0xE6, 0xFA)},
    {"lavenderblush", RGB(0xFF, 0xF0, 0xF5)},
    {"lawngreen", RGB(0x7C, 0xFC, 0x00)},
    {"lemonchiffon", RGB(0xFF, 0xFA, 0xCD)},
    {"lightblue", RGB(0xAD, 0xD8, 0xE6)},
    {"lightcoral", RGB(0xF0, 0x80, 0x80)},
    {"lightcyan", RGB(0xE0, 0xFF, 0xFF)},
    {"lightgoldenrodyellow", RGB(0xFA, 0xFA, 0xD2)},
    {"lightgray", RGB(0xD3, 0xD3, 0xD3)},
    {"lightgreen", RGB(0x90, 0xEE, 0x90)},
    {"lightgrey", RGB(0xD3, 0xD3, 0xD3)},
    {"lightpink", RGB(0xFF, 0xB6, 0xC1)},
    {"lightsalmon", RGB(0xFF, 0xA0, 0x7A)},
    {"lightseagreen", RGB(0x20, 0xB2, 0xAA)},
    {"lightskyblue", RGB(0x87, 0xCE, 0xFA)},
    {"lightslategray", RGB(0x77, 0x88, 0x99)},
    {"lightslategrey", RGB(0x77, 0x88, 0x99)},
    {"lightsteelblue", RGB(0xB0, 0xC4, 0xDE)},
    {"lightyellow", RGB(0xFF, 0xFF, 0xE0)},
    {"lime", RGB(0x00, 0xFF, 0x00)},
    {"limegreen", RGB(0x32, 0xCD, 0x32)},
    {"linen", RGB(0xFA, 0xF0, 0xE6)},
    {"magenta", RGB(0xFF, 0x00, 0xFF)},
    {"maroon", RGB(0x80, 0x00, 0x00)},
    {"mediumaquamarine", RGB(0x66, 0xCD, 0xAA)},
    {"mediumblue", RGB(0x00, 0x00, 0xCD)},
    {"mediumorchid", RGB(0xBA, 0x55, 0xD3)},
    {"mediumpurple", RGB(0x93, 0x70, 0xDB)},
    {"mediumseagreen", RGB(0x3C, 0xB3, 0x71)},
    {"mediumslateblue", RGB(0x7B, 0x68, 0xEE)},
    {"mediumspringgreen", RGB(0x00, 0xFA, 0x9A)},
    {"mediumturquoise", RGB(0x48, 0xD1, 0xCC)},
    {"mediumvioletred", RGB(0xC7, 0x15, 0x85)},
    {"midnightblue", RGB(0x19, 0x19, 0x70)},
    {"mintcream", RGB(0xF5, 0xFF, 0xFA)},
    {"mistyrose", RGB(0xFF, 0xE4, 0xE1)},
    {"moccasin", RGB(0xFF, 0xE4, 0xB5)},
    {"navajowhite", RGB(0xFF, 0xDE, 0xAD)},
    {"navy", RGB(0x00, 0x00, 0x80)},
    {"oldlace", RGB(0xFD, 0xF5, 0xE6)},
    {"olive", RGB(0x80, 0x80, 0x00)},
    {"olivedrab", RGB(0x6B, 0x8E, 0x23)},
    {"orange", RGB(0xFF, 0xA5, 0x00)},
    {"orangered", RGB(0xFF, 0x45, 0x00)},
    {"orchid", RGB(0xDA, 0x70, 0xD6)},
    {"palegoldenrod", RGB(0xEE, 0xE8, 0xAA)},
    {"palegreen", RGB(0x98, 0xFB, 0x98)},
    {"paleturquoise", RGB(0xAF, 0xEE, 0xEE)},
    {"palevioletred", RGB(0xDB, 0x70, 0x93)},
    {"papayawhip", RGB(0xFF, 0xEF, 0xD5)},
    {"peachpuff", RGB(0xFF, 0xDA, 0xB9)},
    {"peru", RGB(0xCD, 0x85, 0x3F)},
    {"pink", RGB(0xFF, 0xC0, 0xCB)},
    {"plum", RGB(0xDD, 0xA0, 0xDD)},
    {"powderblue", RGB(0xB0, 0xE0, 0xE6)},
    {"purple", RGB(0x80, 0x00, 0x80)},
    {"rebeccapurple", RGB(0x66, 0x33, 0x99)},
    {"red", RGB(0xFF, 0x00, 0x00)},
    {"rosybrown", RGB(0xBC, 0x8F, 0x8F)},
    {"royalblue", RGB(0x41, 0x69, 0xE1)},
    {"saddlebrown", RGB(0x8B, 0x45, 0x13)},
    {"salmon", RGB(0xFA, 0x80, 0x72)},
    {"sandybrown", RGB(0xF4, 0xA4, 0x60)},
    {"seagreen", RGB(0x2E, 0x8B, 0x57)},
    {"seashell", RGB(0xFF, 0xF5, 0xEE)},
    {"sienna", RGB(0xA0, 0x52, 0x2D)},
    {"silver", RGB(0xC0, 0xC0, 0xC0)},
    {"skyblue", RGB(0x87, 0xCE, 0xEB)},
    {"slateblue", RGB(0x6A, 0x5A, 0xCD)},
    {"slategray", RGB(0x70, 0x80, 0x90)},
    {"slategrey", RGB(0x70, 0x80, 0x90)},
    {"snow", RGB(0xFF, 0xFA, 0xFA)},
    {"springgreen", RGB(0x00, 0xFF, 0x7F)},
    {"steelblue", RGB(0x46, 0x82, 0xB4)},
    {"tan", RGB(0xD2, 0xB4, 0x8C)},
    {"teal", RGB(0x00, 0x80, 0x80)},
    {"thistle", RGB(0xD8, 0xBF, 0xD8)},
    {"tomato", RGB(0xFF, 0x63, 0x47)},
    {"turquoise", RGB(0x40, 0xE0, 0xD0)},
    {"violet", RGB(0xEE, 0x82, 0xEE)},
    {"wheat", RGB(0xF5, 0xDE, 0xB3)},
    {"white", RGB(0xFF, 0xFF, 0xFF)},
    {"whitesmoke", RGB(0xF5, 0xF5, 0xF5)},
    {"yellow", RGB(0xFF, 0xFF, 0x00)},
    {"yellowgreen", RGB(0x9A, 0xCD, 0x32)},
}};

// Gives -1 for a character that is no hex digit, which HexColor uses to refuse the whole string.
int HexValue(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

std::optional<TColor> HexColor(std::string_view Digits) {
  // All digits are checked first, so the two helpers below never compute with -1.
  for (char C : Digits)
    if (HexValue(C) < 0) return std::nullopt;
  auto Pair = [&](size_t I) {
    // Two digits form one channel: "1E" is 1 * 16 + 14 = 30.
    return static_cast<uint8_t>(HexValue(Digits[I]) * 16 + HexValue(Digits[I + 1]));
  };
  // A short form doubles its digit, and multiplying by 17 does the same: 8 becomes 136, which is
  // 0x88, and F becomes 255.
  auto Single = [&](size_t I) { return static_cast<uint8_t>(HexValue(Digits[I]) * 17); };
  switch (Digits.size()) {
    case 3:
    // The fourth digit must be valid hex but does not enter the colour; the same goes for the last
    // two of eight.
    case 4:
      return RGB(Single(0), Single(1), Single(2));
    case 6:
    case 8:
      return RGB(Pair(0), Pair(2), Pair(4));
    default:
      return std::nullopt;
  }
}

uint8_t Channel(double Value) {
  // Clamping comes before the cast, which would otherwise wrap or be undefined for values outside
  // a byte: 300 gives 255 and -5 gives 0. Halves round up, so 127.5 gives 128.
  return static_cast<uint8_t>(std::lround(std::clamp(Value, 0.0, 255.0)));
}

// The arguments of rgb() or hsl(): three numbers or percentages, then an optional alpha, with
// commas between all of them or blanks between the three and "/" before the alpha.
bool ColorArguments(std::span<const TCssToken> Arguments, std::vector<const TCssToken*>& Out) {
  // Separator is true while a value is due. It starts true, so a leading comma or slash is
  // refused.
  bool Commas = false, Slash = false, Separator = true;
  for (const TCssToken& T : Arguments) {
    // Blanks are not recorded; two values in a row with no comma or slash between them are taken
    // as separated by blanks.
    if (T.Is(TCssTokenType::Whitespace)) continue;
    if (T.Is(TCssTokenType::Comma) || T.IsDelim('/')) {
      // Refuses two separators in a row, and any separator once the slash has been seen.
      if (Separator || Slash) return false;
      if (T.Is(TCssTokenType::Comma)) {
        // The first comma must follow the first value directly, which settles the comma form for
        // the rest: "1 2, 3" is refused because two values have already been read.
        if (!Commas && Out.size() != 1) return false;
        Commas = true;
      } else {
        // A slash belongs to the blank form alone, and only after three values, as in "1 2 3 /
        // 0.5".
        if (Commas || Out.size() != 3) return false;
        Slash = true;
      }
      Separator = true;
      continue;
    }
    // Dimensions are let through for a hue with an angle unit; RgbColor and HslColor check the
    // types of the three main values afterwards.
    if (!T.Is(TCssTokenType::Number) && !T.Is(TCssTokenType::Percentage) &&
        !T.Is(TCssTokenType::Dimension))
      return false;
    // Values may follow each other without a separator only in the blank form and only up to the
    // third, so "1, 2 3" and "1 2 3 4" are both refused.
    if (!Separator && (Commas || Out.size() >= 3)) return false;
    Separator = false;
    Out.push_back(&T);
  }
  // A trailing separator leaves Separator true and fails. The first value must be finite because
  // it may be a hue, and fmod of infinity is NaN, which clamping would not remove.
  return !Separator && (Out.size() == 3 || Out.size() == 4) && std::isfinite(Out[0]->Number);
}

// Needs at least three entries in A, which ColorArguments ensures. The first one decides whether
// all three must be percentages or plain numbers; a mix is refused.
std::optional<TColor> RgbColor(const std::vector<const TCssToken*>& A) {
  const bool Percent = A[0]->Is(TCssTokenType::Percentage);
  std::array<uint8_t, 3> C;
  for (size_t I = 0; I < 3; ++I) {
    if (A[I]->Is(TCssTokenType::Dimension) || A[I]->Is(TCssTokenType::Percentage) != Percent)
      return std::nullopt;
    // 100% corresponds to 255, so 50% gives 127.5 and is rounded to 128.
    C[I] = Channel(Percent ? A[I]->Number * 255 / 100 : A[I]->Number);
  }
  return RGB(C[0], C[1], C[2]);
}

// Gives one channel, from 0 to 1, at the hue H measured in turns. It climbs from M1 to M2 over the
// first sixth, stays at M2 until one half, falls back by two thirds and is M1 for the rest.
double HueToRgb(double M1, double M2, double H) {
  // The caller shifts a hue within one turn by a third at most, so a single step brings it back
  // into range.
  if (H < 0) H += 1;
  if (H > 1) H -= 1;
  if (H * 6 < 1) return M1 + (M2 - M1) * H * 6;
  if (H * 2 < 1) return M2;
  // The falling part: at H = 7/12 the factor is (2/3 - 7/12) * 6 = 0.5, halfway between M1 and M2.
  if (H * 3 < 2) return M1 + (M2 - M1) * (2.0 / 3 - H) * 6;
  return M1;
}

std::optional<TColor> HslColor(const std::vector<const TCssToken*>& A) {
  // A plain number counts as degrees; the units below are converted to degrees, and an unknown
  // unit or a percentage is refused.
  double Degrees = A[0]->Number;
  if (A[0]->Is(TCssTokenType::Dimension)) {
    const std::string Unit = AsciiLower(A[0]->Unit);
    if (Unit == "rad")
      Degrees *= 180 / M_PI;
    else if (Unit == "grad")
      Degrees *= 0.9;
    else if (Unit == "turn")
      Degrees *= 360;
    else if (Unit != "deg")
      return std::nullopt;
  } else if (!A[0]->Is(TCssTokenType::Number)) {
    return std::nullopt;
  }
  if (!A[1]->Is(TCssTokenType::Percentage) || !A[2]->Is(TCssTokenType::Percentage))
    return std::nullopt;
  // fmod keeps the sign of its argument, so a turn is added and the remainder taken again: -30
  // becomes 330, and 390 becomes 30. The division then turns degrees into a fraction of a turn.
  const double H = std::fmod(std::fmod(Degrees, 360) + 360, 360) / 360;
  const double S = std::clamp(A[1]->Number / 100, 0.0, 1.0);
  const double L = std::clamp(A[2]->Number / 100, 0.0, 1.0);
  // M2 is the highest channel and M1 the lowest, placed evenly around the lightness. With S = 1
  // and L = 0.5 they are 1 and 0; with S = 0 both equal L, which gives a grey.
  const double M2 = L <= 0.5 ? L * (S + 1) : L + S - L * S;
  const double M1 = L * 2 - M2;
  // Red is read a third of a turn ahead of the hue and blue a third behind. For hsl(0, 100%, 50%)
  // that gives 1, 0 and 0, which is pure red.
  return RGB(Channel(HueToRgb(M1, M2, H + 1.0 / 3) * 255), Channel(HueToRgb(M1, M2, H) * 255),
             Channel(HueToRgb(M1, M2, H - 1.0 / 3) * 255));
}

}  // namespace

std::optional<TColor> NamedCssColor(std::string_view Name) {
  // The table is in lower case and compared byte by byte, so the name is lowered before the
  // search.
  const std::string Lower = AsciiLower(Name);
  const auto It =
      std::lower_bound(NamedColors.begin(), NamedColors.end(), Lower,
                       [](const TNamedColor& C, const std::string& N) { return C.Name < N; });
  // The search stops at the first name not less than the one sought, so a match must be confirmed:
  // "blu" lands on "blue" and is refused.
  if (It == NamedColors.end() || It->Name != Lower) return std::nullopt;
  return It->Color;
}

// The colour must fill the whole of Value: blanks around it or further tokens make it fail, so
// callers pass exactly one component.
std::optional<TCssColor> ParseCssColor(std::span<const TCssToken> Value) {
  if (Value.empty()) return std::nullopt;
  const TCssToken& First = Value.front();
  if (First.Is(TCssTokenType::Hash)) {
    if (Value.size() != 1) return std::nullopt;
    if (const auto C = HexColor(First.Value)) return TCssColor{false, *C};
    return std::nullopt;
  }
  if (First.Is(TCssTokenType::Ident)) {
    if (Value.size() != 1) return std::nullopt;
    // This keyword is tested on its own because the table of names holds only opaque colours.
    if (EqualsIgnoringAsciiCase(First.Value, "transparent")) return TCssColor{true, 0};
    if (const auto C = NamedCssColor(First.Value)) return TCssColor{false, *C};
    return std::nullopt;
  }
  if (!First.Is(TCssTokenType::Function) || !Value.back().Is(TCssTokenType::RightParen))
    return std::nullopt;
  const std::string Name = AsciiLower(First.Value);
  std::vector<const TCssToken*> Arguments;
  // The function token already includes its opening parenthesis, so dropping the first and last
  // tokens leaves just the arguments.
  if (!ColorArguments(Value.subspan(1, Value.size() - 2), Arguments)) return std::nullopt;
  std::optional<TColor> C;
  if (Name == "rgb" || Name == "rgba")
    C = RgbColor(Arguments);
  else if (Name == "hsl" || Name == "hsla")
    C = HslColor(Arguments);
  // Still empty when the function has another name or its values were refused.
  if (!C) return std::nullopt;
  return TCssColor{false, *C};
}

}  // namespace vellora
