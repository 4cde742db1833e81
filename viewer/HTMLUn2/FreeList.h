#pragma once
// TFreeList: the owning list that holds every list of document objects.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace vellora {

// An ordered list that owns its elements. Elements may be of mixed classes derived from T
// (T needs a virtual destructor then); each is destroyed through its own destructor, and
// clearing or destroying the list destroys them in index order, first to last.
//
// Most lists of a document hold one element (the one paragraph of a table cell), so one is kept
// in place and only a second one takes room from the heap.
template <class T>
class TFreeList {
 public:
  using TItem = std::unique_ptr<T>;

  TFreeList() { new (&FOne) TItem(); }
  TFreeList(const TFreeList&) = delete;
  TFreeList& operator=(const TFreeList&) = delete;
  TFreeList(TFreeList&& Other) noexcept {
    new (&FOne) TItem();
    TakeFrom(Other);
  }
  TFreeList& operator=(TFreeList&& Other) noexcept {
    if (this != &Other) {
      Clear();
      TakeFrom(Other);
    }
    return *this;
  }
  virtual ~TFreeList() {
    Clear();
    FOne.~TItem();
  }

  int Count() const { return static_cast<int>(FCount); }
  bool Empty() const { return FCount == 0; }

  T* operator[](int Index) const { return Data()[Index].get(); }
  T* Get(int Index) const { return (*this)[Index]; }
  T* Last() const { return FCount ? Data()[FCount - 1].get() : nullptr; }

  T* Add(TItem Item) {
    if (FCount == FCapacity) Reallocate(2 * FCapacity);
    TItem& Slot = Data()[FCount++];
    Slot = std::move(Item);
    return Slot.get();
  }
  T* Insert(int Index, TItem Item) {
    Add(std::move(Item));
    std::rotate(Data() + Index, Data() + FCount - 1, Data() + FCount);
    return (*this)[Index];
  }
  // Removes the element without destroying it: ownership goes back to the caller.
  TItem Delete(int Index) {
    TItem Item = std::move(Data()[Index]);
    std::move(Data() + Index + 1, Data() + FCount, Data() + Index);
    --FCount;
    return Item;
  }
  int IndexOf(const T* Item) const {
    for (uint32_t I = 0; I < FCount; ++I)
      if (Data()[I].get() == Item) return static_cast<int>(I);
    return -1;
  }

  // Gives back the room kept for more elements, once no more come.
  void ShrinkToFit() { Reallocate(FCount); }

  // Destroys every element, first to last, then empties the list.
  void Clear() {
    for (TItem& Item : *this) Item.reset();
    FCount = 0;
    Reallocate(1);
  }

  TItem* begin() { return Data(); }
  TItem* end() { return Data() + FCount; }
  const TItem* begin() const { return Data(); }
  const TItem* end() const { return Data() + FCount; }

 private:
  TItem* Data() { return FCapacity > 1 ? FMany : &FOne; }
  const TItem* Data() const { return FCapacity > 1 ? FMany : &FOne; }

  // Moves the elements to room for Capacity of them (at least Count), in place for one.
  void Reallocate(uint32_t Capacity) {
    Capacity = std::max({Capacity, FCount, uint32_t{1}});
    if (Capacity == FCapacity) return;
    TItem* Old = Data();
    TItem Kept = Capacity == 1 && FCount == 1 ? std::move(*Old) : TItem();
    TItem* New = Capacity > 1 ? new TItem[Capacity] : nullptr;
    if (New) std::move(Old, Old + FCount, New);
    if (FCapacity > 1)
      delete[] FMany;
    else
      FOne.~TItem();
    FCapacity = Capacity;
    if (New)
      FMany = New;
    else
      new (&FOne) TItem(std::move(Kept));
  }
  // Takes Other's elements into this empty list; Other is left empty.
  void TakeFrom(TFreeList& Other) {
    std::swap(FCount, Other.FCount);
    if (Other.FCapacity > 1) {
      FOne.~TItem();
      FMany = Other.FMany;
      FCapacity = Other.FCapacity;
      new (&Other.FOne) TItem();
      Other.FCapacity = 1;
    } else {
      FOne = std::move(Other.FOne);
    }
  }

  union {
    TItem FOne;
    TItem* FMany;
  };
  uint32_t FCount = 0;
  uint32_t FCapacity = 1;  // 1: the element is in place
};

}  // namespace vellora
