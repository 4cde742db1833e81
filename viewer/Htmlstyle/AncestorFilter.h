#pragma once
// A counting Bloom filter of the tags, IDs and classes of the open elements, so that a rule
// whose selector needs an ancestor that none of them can be is passed over without walking
// the ancestors. A false "might" costs only the walk; a count that reaches its top stays
// there, so the filter never says "no" for what it holds.

#include <array>
#include <cstdint>
#include <string_view>

#include "viewer/Htmlstyle/StyleElement.h"

namespace vellora {

class TAncestorFilter {
 public:
  void Add(const TStyleElement& Element) { Change(Element, true); }
  void Remove(const TStyleElement& Element) { Change(Element, false); }
  bool MightContain(uint32_t Hash) const {
    return FCounts[Hash & Mask] != 0 && FCounts[(Hash >> 12) & Mask] != 0;
  }

 private:
  static constexpr uint32_t Mask = 4095;
  std::array<uint8_t, Mask + 1> FCounts{};

  void Change(const TStyleElement& Element, bool Adding);
  void Change(uint32_t Hash, bool Adding);
};

}  // namespace vellora
