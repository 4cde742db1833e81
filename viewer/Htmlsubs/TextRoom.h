#pragma once
// TTextRoom: the room a section's text is kept in. Most sections of a table hold a word or two:
// up to InPlaceBytes bytes are kept in place, and only longer text takes from the heap, exactly
// the room asked for. The room holds bytes, or UTF-16 units of two bytes each; the section knows
// which (TSection::Wide).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

namespace vellora {

class TTextRoom {
 public:
  static constexpr uint32_t InPlaceBytes = 20;

  TTextRoom() = default;
  TTextRoom(const TTextRoom& Source) {
    Resize(Source.FBytes);
    std::memcpy(Data(), Source.Data(), FBytes);
  }
  TTextRoom& operator=(const TTextRoom&) = delete;
  ~TTextRoom() { Release(); }

  uint32_t Bytes() const { return FBytes; }
  char* Narrow() { return reinterpret_cast<char*>(Data()); }
  const char* Narrow() const { return reinterpret_cast<const char*>(Data()); }
  char16_t* Wide() { return reinterpret_cast<char16_t*>(Data()); }
  const char16_t* Wide() const { return reinterpret_cast<const char16_t*>(Data()); }

  // Makes the room Bytes bytes, keeping what fits of the present bytes; new bytes are zero.
  void Resize(uint32_t Bytes) {
    if (Bytes == FBytes) return;
    unsigned char Kept[InPlaceBytes];
    unsigned char* Room = Bytes > InPlaceBytes ? new unsigned char[Bytes] : Kept;
    const uint32_t Common = std::min(Bytes, FBytes);
    std::memcpy(Room, Data(), Common);
    std::memset(Room + Common, 0, Bytes - Common);
    Release();
    FBytes = Bytes;
    if (Room == Kept)
      std::memcpy(FRoom, Kept, Bytes);
    else
      std::memcpy(FRoom, &Room, sizeof Room);
  }
  // Takes Other's bytes in place of its own; Other is left empty.
  void Take(TTextRoom& Other) {
    Release();
    std::memcpy(FRoom, Other.FRoom, InPlaceBytes);
    FBytes = Other.FBytes;
    Other.FBytes = 0;
  }

 private:
  bool OnHeap() const { return FBytes > InPlaceBytes; }
  unsigned char* Heap() const {
    unsigned char* Room;
    std::memcpy(&Room, FRoom, sizeof Room);
    return Room;
  }
  // Both addresses read, one chosen: no branch at every access.
  unsigned char* Data() {
    unsigned char* H = Heap();
    return OnHeap() ? H : FRoom;
  }
  const unsigned char* Data() const {
    const unsigned char* H = Heap();
    return OnHeap() ? H : FRoom;
  }
  void Release() {
    if (OnHeap()) delete[] Heap();
    FBytes = 0;
  }

  // The bytes in place, or the address of the heap's; aligned for UTF-16 units.
  alignas(4) unsigned char FRoom[InPlaceBytes] = {};
  uint32_t FBytes = 0;
};

static_assert(sizeof(TTextRoom) == 24);

}  // namespace vellora
