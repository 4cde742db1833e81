#pragma once
// The lines a section was laid out in. Most sections make a single line: it is kept in place,
// and only longer sections take from the heap, exactly the room their lines need.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace vellora {

// One laid-out line. A line occupies SpaceAbove + TextHeight + SpaceBelow; its baseline lies
// Descent above the bottom of the text part. A document holds thousands of lines: within a
// section, positions and the heights of one line are 16-bit as designed (LineField saturates
// at absurd sizes); the x values and DrawTop are coordinates, 32-bit like every other.
struct LineRec {
  int16_t Start = 0;       // position of the first character
  int16_t Count = 0;       // characters, images and controls counting one each
  int16_t SpaceAbove = 0;  // clear gap on the first line, plus what bottom/middle objects need
  int16_t TextHeight = 0;  // the largest LineHeight of the fonts on the line
  int16_t Descent = 0;     // of the first font that reached TextHeight
  int16_t SpaceBelow = 0;  // what top/middle-aligned images need
  int16_t Extent = 0;      // height that must fit on one printed page with the line
  int X = 0;               // left end of the text, from the container's left edge
  int DrawX = 0;           // where the line was last painted
  int32_t DrawTop = 0;
};

static_assert(sizeof(LineRec) == 28);

// What a LineRec field keeps of V: V, or the nearest value it can hold (only absurd sizes).
constexpr int16_t LineField(int V) {
  return static_cast<int16_t>(std::clamp(V, int{INT16_MIN}, int{INT16_MAX}));
}

class TLineList {
 public:
  TLineList() = default;
  TLineList(const TLineList&) = delete;
  TLineList& operator=(const TLineList&) = delete;
  ~TLineList() { clear(); }

  // Takes a layout's lines, in order, in place of the ones held.
  void Assign(const std::vector<LineRec>& Laid) {
    clear();
    LineRec* To =
        Laid.size() > 1 ? *new (FRoom) LineRec*(new LineRec[Laid.size()]) : new (FRoom) LineRec();
    FCount = static_cast<uint32_t>(Laid.size());
    std::copy(Laid.begin(), Laid.end(), To);
  }
  void clear() {
    if (FCount > 1) delete[] Many();
    FCount = 0;
  }

  size_t size() const { return FCount; }
  bool empty() const { return FCount == 0; }
  LineRec& operator[](size_t I) { return data()[I]; }
  const LineRec& operator[](size_t I) const { return data()[I]; }
  const LineRec& front() const { return data()[0]; }
  const LineRec& back() const { return data()[FCount - 1]; }
  LineRec* begin() { return data(); }
  LineRec* end() { return data() + FCount; }
  const LineRec* begin() const { return data(); }
  const LineRec* end() const { return data() + FCount; }

 private:
  // The room holds the one line in place, or the heap's copy of more.
  LineRec* Many() const { return *std::launder(reinterpret_cast<LineRec* const*>(FRoom)); }
  LineRec* One() { return std::launder(reinterpret_cast<LineRec*>(FRoom)); }
  const LineRec* One() const { return std::launder(reinterpret_cast<const LineRec*>(FRoom)); }
  LineRec* data() { return FCount > 1 ? Many() : One(); }
  const LineRec* data() const { return FCount > 1 ? Many() : One(); }

  alignas(LineRec*) unsigned char FRoom[sizeof(LineRec)];
  uint32_t FCount = 0;
};

static_assert(sizeof(TLineList) == 32);

}  // namespace vellora
