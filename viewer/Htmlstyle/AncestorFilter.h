#pragma once
// A counting Bloom filter of the tags, IDs and classes of the open elements, so that a rule
// whose selector needs an ancestor that none of them can be is passed over without walking
// the ancestors. A false "might" costs only the walk; a count that reaches its top stays
// there, so the filter never says "no" for what it holds. Beside it, the distinct hashes
// held, while they are few, so that rules can be looked up by the ancestors there are.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "viewer/Htmlstyle/StyleElement.h"

namespace vellora {

class TAncestorFilter {
 public:
  void Add(const TStyleElement& Element) { Change(Element, true); }
  void Remove(const TStyleElement& Element) { Change(Element, false); }
  bool MightContain(uint32_t Hash) const {
    return FCounts[Hash & Mask] != 0 && FCounts[(Hash >> 12) & Mask] != 0;
  }
  // The distinct hashes held and how many open elements have each; null when there are more
  // than a lookup for each would be worth.
  const std::vector<std::pair<uint32_t, uint32_t>>* Held() const {
    return FUnlisted == 0 ? &FHeld : nullptr;
  }

 private:
  static constexpr uint32_t Mask = 4095;
  static constexpr size_t MaxListed = 32;
  std::array<uint8_t, Mask + 1> FCounts{};
  std::vector<std::pair<uint32_t, uint32_t>> FHeld;  // at most MaxListed
  size_t FUnlisted = 0;                              // hashes held that FHeld had no room for

  void Change(const TStyleElement& Element, bool Adding);
  void Change(uint32_t Hash, bool Adding);
};

}  // namespace vellora
