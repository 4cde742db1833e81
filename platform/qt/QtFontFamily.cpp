#include "platform/qt/QtFontFamily.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <utility>

namespace vellora {
namespace {

// The configuration's best match for a pattern of a family (with its substitutions), which
// Add completes; its family is passed to Read, with the match, when there is one.
template <class TAdd, class TRead>
void MatchFamily(const std::string& Name, TAdd Add, TRead Read) {
  FcPattern* Pattern = FcPatternCreate();
  if (!Pattern) return;
  FcPatternAddString(Pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(Name.c_str()));
  Add(Pattern);
  FcConfigSubstitute(nullptr, Pattern, FcMatchPattern);
  FcDefaultSubstitute(Pattern);
  FcResult Result = FcResultNoMatch;
  FcPattern* Match = FcFontMatch(nullptr, Pattern, &Result);
  FcPatternDestroy(Pattern);
  FcChar8* Found = nullptr;
  if (Match && FcPatternGetString(Match, FC_FAMILY, 0, &Found) == FcResultMatch && Found)
    Read(Match, std::string(reinterpret_cast<const char*>(Found)));
  if (Match) FcPatternDestroy(Match);
}

// The best match of the pattern Qt builds to rank the families for a missing one: the family
// and the slant, with the configuration's substitutions.
std::string BestMatch(const std::string& Name, bool Italic) {
  std::string Family = Name;
  MatchFamily(
      Name,
      [&](FcPattern* Pattern) {
        FcPatternAddInteger(Pattern, FC_SLANT, Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
      },
      [&](FcPattern*, std::string Found) { Family = std::move(Found); });
  return Family;
}

std::string ColourEmojiMatch() {
  std::string Family;
  MatchFamily(
      "emoji", [](FcPattern* Pattern) { FcPatternAddBool(Pattern, FC_COLOR, FcTrue); },
      [&](FcPattern* Match, std::string Found) {
        FcBool Colour = FcFalse;
        if (FcPatternGetBool(Match, FC_COLOR, 0, &Colour) == FcResultMatch && Colour)
          Family = std::move(Found);
      });
  return Family;
}

}  // namespace

const std::string& EmojiFamily() {
  static const std::string Family = ColourEmojiMatch();
  return Family;
}

std::string InstalledFamily(const std::string& Name, bool Italic) {
  // Qt's own search runs in the thread that draws, as this does.
  static std::map<std::pair<std::string, bool>, std::string> Known;
  if (Name.empty()) return Name;
  const auto Key = std::make_pair(Name, Italic);
  auto It = Known.find(Key);
  if (It == Known.end()) It = Known.emplace(Key, BestMatch(Name, Italic)).first;
  return It->second;
}

}  // namespace vellora
