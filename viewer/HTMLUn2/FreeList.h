#pragma once
// TFreeList: the owning list that holds every list of document objects.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace vellora {

// An ordered list that owns its elements. Elements may be of mixed classes derived from T
// (T needs a virtual destructor then); each is destroyed through its own destructor, and
// clearing or destroying the list destroys them in index order, first to last.
template <class T>
class TFreeList {
 public:
  TFreeList() = default;
  TFreeList(const TFreeList&) = delete;
  TFreeList& operator=(const TFreeList&) = delete;
  TFreeList(TFreeList&&) noexcept = default;
  TFreeList& operator=(TFreeList&& other) noexcept {
    if (this != &other) {
      Clear();
      Items = std::move(other.Items);
    }
    return *this;
  }
  virtual ~TFreeList() { Clear(); }

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }

  T* operator[](int Index) const { return Items[static_cast<size_t>(Index)].get(); }
  T* Get(int Index) const { return (*this)[Index]; }
  T* Last() const { return Items.empty() ? nullptr : Items.back().get(); }

  T* Add(std::unique_ptr<T> Item) {
    Items.push_back(std::move(Item));
    return Items.back().get();
  }
  T* Insert(int Index, std::unique_ptr<T> Item) {
    auto It = Items.insert(Items.begin() + Index, std::move(Item));
    return It->get();
  }
  // Removes the element without destroying it: ownership goes back to the caller.
  std::unique_ptr<T> Delete(int Index) {
    auto It = Items.begin() + Index;
    std::unique_ptr<T> Item = std::move(*It);
    Items.erase(It);
    return Item;
  }
  int IndexOf(const T* Item) const {
    for (size_t I = 0; I < Items.size(); ++I)
      if (Items[I].get() == Item) return static_cast<int>(I);
    return -1;
  }

  // Gives back the room kept for more elements, once no more come.
  void ShrinkToFit() { Items.shrink_to_fit(); }

  // Destroys every element, first to last, then empties the list.
  void Clear() {
    for (auto& Item : Items) Item.reset();
    Items.clear();
  }

  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

 private:
  std::vector<std::unique_ptr<T>> Items;
};

}  // namespace vellora
