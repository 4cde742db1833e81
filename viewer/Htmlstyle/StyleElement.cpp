/*
 * Derives from an element's tag and attributes the ID, classes and hashes that selectors are
 * looked up by. They are stored, so TakeIdAndClasses has to run after Tag and Attributes are set.
 */
#include "viewer/Htmlstyle/StyleElement.h"

namespace vellora {

uint32_t FeatureHash(TFeatureKind Kind, std::string_view Name) {
  uint32_t Hash = 2166136261u;  // FNV-1a
  auto Mix = [&Hash](unsigned char C) {
    Hash ^= C;
    Hash *= 16777619u;
  };
  Mix(static_cast<unsigned char>(Kind));
  for (const char C : Name) Mix(static_cast<unsigned char>(C));
  return Hash ? Hash : 1;
}

void TStyleElement::TakeIdAndClasses() {
  TagHash = FeatureHash(TFeatureKind::Tag, Tag);
  const std::string* IdValue = Attribute("id");
  Id = IdValue ? *IdValue : std::string();
  // Without an ID this is still a nonzero hash, so test Id for emptiness, not IdHash for 0.
  IdHash = FeatureHash(TFeatureKind::Id, Id);
  Classes.clear();
  ClassHashes.clear();
  const std::string* ClassValue = Attribute("class");
  if (!ClassValue) return;
  ForEachWord(*ClassValue, [this](std::string_view Word) {
    Classes.emplace_back(Word);
    ClassHashes.push_back(FeatureHash(TFeatureKind::Class, Word));
  });
}

const std::string* TStyleElement::Attribute(std::string_view Name) const {
  for (const auto& [N, Value] : Attributes)
    if (N == Name) return &Value;
  return nullptr;
}

}  // namespace vellora
