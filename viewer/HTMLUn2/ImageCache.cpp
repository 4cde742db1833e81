/*
 * Ages, evicts and hands out cached pictures. AgeEntries and SetCacheLimit share one eviction
 * pass, and TakeImage sets an age back to 0.
 */
#include "viewer/HTMLUn2/ImageCache.h"

#include <limits>

namespace vellora {
namespace {

constexpr size_t MaxKey = 80;

}  // namespace

TBitmapItem::TBitmapItem(std::unique_ptr<TBitmap> AImage, std::unique_ptr<TMaskBitmap> AMask,
                         uint8_t ATransparencyMode)
    : TransparencyMode(ATransparencyMode), Image(std::move(AImage)), Mask(std::move(AMask)) {}

// The picture goes before its mask.
TBitmapItem::~TBitmapItem() {
  Image.reset();
  Mask.reset();
}

std::string ImageCacheKey(const std::string& Name) {
  std::string Key = Name.substr(0, MaxKey);
  for (char& C : Key)
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  return Key;
}

void TStringBitmapList::EvictOlderThan(int16_t Limit) {
  // Runs backwards so that a deletion shifts only entries already checked.
  for (int I = Count() - 1; I >= 0; --I)
    if (Item(I).Age > Limit) Delete(I);
}

void TStringBitmapList::SetCacheLimit(int16_t N) {
  EvictOlderThan(N);
  FCacheLimit = N;
}

void TStringBitmapList::AgeEntries() {
  for (int I = Count() - 1; I >= 0; --I) {
    TBitmapItem& E = Item(I);
    // Stops at 32767, since a wrapped, negative age would pass for a new entry.
    if (E.Age < std::numeric_limits<int16_t>::max()) ++E.Age;
  }
  // With the limit 4, an entry goes at the fifth load after its last use.
  EvictOlderThan(FCacheLimit);
}

const TBitmap* TStringBitmapList::TakeImage(int Index) {
  TBitmapItem& E = Item(Index);
  // The entry keeps ownership, so the pointer is good only while the entry stays.
  E.Age = 0;
  return E.Image.get();
}

}  // namespace vellora
