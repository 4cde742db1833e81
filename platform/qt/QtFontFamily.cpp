#include "platform/qt/QtFontFamily.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <utility>

namespace vellora {
namespace {

// The best match of the pattern Qt builds to rank the families for a missing one: the family
// and the slant, with the configuration's substitutions.
std::string BestMatch(const std::string& Name, bool Italic) {
  FcPattern* Pattern = FcPatternCreate();
  if (!Pattern) return Name;
  FcPatternAddString(Pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(Name.c_str()));
  FcPatternAddInteger(Pattern, FC_SLANT, Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, Pattern, FcMatchPattern);
  FcDefaultSubstitute(Pattern);
  FcResult Result = FcResultNoMatch;
  FcPattern* Match = FcFontMatch(nullptr, Pattern, &Result);
  FcPatternDestroy(Pattern);
  std::string Family = Name;
  FcChar8* Found = nullptr;
  if (Match && FcPatternGetString(Match, FC_FAMILY, 0, &Found) == FcResultMatch && Found)
    Family = reinterpret_cast<const char*>(Found);
  if (Match) FcPatternDestroy(Match);
  return Family;
}

}  // namespace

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
