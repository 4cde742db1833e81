#pragma once
// The image cache: the pictures of one viewer's image names, kept across documents so that a
// picture used again is not decoded again. Each entry counts the document loads since it was
// last handed out (Age); a load ages every entry, and one older than CacheLimit goes. So an
// image that none of the last CacheLimit documents used is evicted, while every picture of
// the document shown has Age 0 and stays.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "platform/StringList.h"

namespace vellora {

// One picture with the mask built for it, if any; it owns both.
class TBitmapItem : public TObject {
 public:
  TBitmapItem(std::unique_ptr<TBitmap> AImage, std::unique_ptr<TMaskBitmap> AMask,
              uint8_t ATransparencyMode);
  ~TBitmapItem() override;

  int16_t Age = 0;
  uint8_t TransparencyMode = 0;  // the mode Mask was built for; 0 without a mask
  std::unique_ptr<TBitmap> Image;
  std::unique_ptr<TMaskBitmap> Mask;  // transparent (white) where the picture is
};

// The cache's key of an image name: upper-cased (ASCII letters) and cut to 80 characters.
std::string ImageCacheKey(const std::string& Name);

// Keys with their TBitmapItems, which the list owns.
class TStringBitmapList : public TStringList {
 public:
  TStringBitmapList() { OwnsObjects = true; }

  TBitmapItem& Item(int Index) const { return static_cast<TBitmapItem&>(*Objects(Index)); }
  int16_t CacheLimit() const { return FCacheLimit; }
  // Evicts every entry older than N, then keeps N as the limit.
  void SetCacheLimit(int16_t N);
  // One more document load: every entry one older, and those past the limit evicted.
  void AgeEntries();
  // Hands out entry Index's picture, which makes the entry new again.
  const TBitmap* TakeImage(int Index);

 private:
  void EvictOlderThan(int16_t Limit);

  int16_t FCacheLimit = 4;
};

}  // namespace vellora
