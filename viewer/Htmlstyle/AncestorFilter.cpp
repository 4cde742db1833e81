#include "viewer/Htmlstyle/AncestorFilter.h"

namespace vellora {

void TAncestorFilter::Change(uint32_t Hash, bool Adding) {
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
