#include "viewer/Htmlstyle/AncestorFilter.h"

#include <algorithm>
#include <iterator>

namespace vellora {

void TAncestorFilter::Change(uint32_t Hash, bool Adding) {
  // From the back: the features of the innermost elements, which close first, were added last.
  auto Back =
      std::find_if(FHeld.rbegin(), FHeld.rend(), [&](const auto& H) { return H.first == Hash; });
  auto It = Back == FHeld.rend() ? FHeld.end() : std::prev(Back.base());
  if (Adding) {
    if (It != FHeld.end())
      ++It->second;
    else if (FHeld.size() < MaxListed)
      FHeld.emplace_back(Hash, 1);
    else
      ++FUnlisted;
  } else if (It == FHeld.end()) {
    FUnlisted -= FUnlisted > 0;
  } else if (--It->second == 0) {
    *It = FHeld.back();
    FHeld.pop_back();
  }
  for (const uint32_t Slot : {Hash & Mask, (Hash >> 12) & Mask}) {
    uint8_t& Count = FCounts[Slot];
    if (Count == UINT8_MAX) continue;  // stuck: it may hold more than it counts
    Count = static_cast<uint8_t>(Adding ? Count + 1 : Count - 1);
  }
}

void TAncestorFilter::Change(const TStyleElement& Element, bool Adding) {
  Change(Element.TagHash, Adding);
  if (!Element.Id.empty()) Change(Element.IdHash, Adding);
  for (const uint32_t Class : Element.ClassHashes) Change(Class, Adding);
}

}  // namespace vellora
