#include "platform/StringList.h"

#include <algorithm>
#include <cstdint>

#include "platform/Exceptions.h"
#include "platform/Win1252.h"

namespace vellora {
namespace {

// A string's first eight bytes as CompareText orders them, in one number (a shorter string is
// padded with zeros): strings whose keys differ compare as their keys do; equal keys leave the
// order to CompareText.
uint64_t SortKey(std::string_view S) {
  uint64_t Key = 0;
  for (size_t I = 0; I < sizeof Key; ++I)
    Key = Key << 8 | (I < S.size() ? Win1252UpperCase(static_cast<uint8_t>(S[I])) : 0);
  return Key;
}

}  // namespace

int CompareText(std::string_view A, std::string_view B) {
  const size_t N = std::min(A.size(), B.size());
  for (size_t I = 0; I < N; ++I) {
    if (A[I] == B[I]) continue;  // most of two names that sort near each other is alike
    const int CA = Win1252UpperCase(static_cast<uint8_t>(A[I]));
    const int CB = Win1252UpperCase(static_cast<uint8_t>(B[I]));
    if (CA != CB) return CA - CB;
  }
  return A.size() < B.size() ? -1 : A.size() > B.size() ? 1 : 0;
}

TStringList::~TStringList() {
  Clear();
}

void TStringList::CheckIndex(int Index) const {
  if (Index < 0 || Index >= Count()) throw Exception("List index out of bounds");
}

void TStringList::CheckUnsorted() const {
  if (FSorted) throw Exception("Operation not allowed on sorted string list");
}

void TStringList::Release(TObject* Object) const {
  if (OwnsObjects) delete Object;
}

const std::string& TStringList::Strings(int Index) const {
  CheckIndex(Index);
  return Items[Index].S;
}

TObject* TStringList::Objects(int Index) const {
  CheckIndex(Index);
  return Items[Index].Object;
}

void TStringList::SetString(int Index, std::string S) {
  CheckUnsorted();
  CheckIndex(Index);
  Items[Index].S = std::move(S);
}

void TStringList::SetObject(int Index, TObject* Object) {
  CheckIndex(Index);
  if (Items[Index].Object != Object) Release(Items[Index].Object);
  Items[Index].Object = Object;
}

int TStringList::AddObject(std::string S, TObject* Object) {
  int Index = Count();
  if (FSorted && Find(S, Index) && Duplicates == TDuplicates::Ignore) {
    if (Object != Items[Index].Object) Release(Object);
    return Index;
  }
  Items.insert(Items.begin() + Index, TItem{std::move(S), Object});
  return Index;
}

void TStringList::AddObjects(std::vector<std::pair<std::string, TObject*>> New) {
  const size_t Old = Items.size();
  Items.reserve(Old + New.size());
  for (auto& [S, Object] : New) Items.push_back(TItem{std::move(S), Object});
  if (!FSorted) return;
  const auto Less = [](const TItem& A, const TItem& B) { return CompareText(A.S, B.S) < 0; };
  const auto Same = [](const TItem& A, const TItem& B) { return CompareText(A.S, B.S) == 0; };
  const auto Added = Items.begin() + static_cast<std::ptrdiff_t>(Old);
  SortStable(Added, Items.end());
  if (Duplicates == TDuplicates::Ignore) {
    // One by one, a string already in the list, or added before it, would be left out.
    auto Kept = Added;
    for (auto It = Added; It != Items.end(); ++It) {
      int Index;
      const TItem* First = Kept != Added && Same(Kept[-1], *It) ? &Kept[-1]
                           : FindSorted(It->S, Old, Index)      ? &Items[Index]
                                                                : nullptr;
      if (First) {
        if (It->Object != First->Object) Release(It->Object);
      } else {
        if (Kept != It) *Kept = std::move(*It);
        ++Kept;
      }
    }
    Items.erase(Kept, Items.end());
  } else {
    // One by one, each string would go before the equal ones already there (Find gives the
    // first of them): the later added come first.
    for (auto Run = Added; Run != Items.end();) {
      const auto End =
          std::find_if(Run, Items.end(), [&](const TItem& Item) { return !Same(Item, *Run); });
      std::reverse(Run, End);
      Run = End;
    }
  }
  // The added strings go first, so that they come before equal ones in the stable merge.
  const auto Moved =
      std::rotate(Items.begin(), Items.begin() + static_cast<std::ptrdiff_t>(Old), Items.end());
  std::inplace_merge(Items.begin(), Moved, Items.end(), Less);
}

void TStringList::InsertObject(int Index, std::string S, TObject* Object) {
  CheckUnsorted();
  if (Index != Count()) CheckIndex(Index);
  Items.insert(Items.begin() + Index, TItem{std::move(S), Object});
}

void TStringList::Delete(int Index) {
  CheckIndex(Index);
  TObject* Object = Items[Index].Object;
  Items.erase(Items.begin() + Index);
  Release(Object);
}

void TStringList::Exchange(int Index1, int Index2) {
  CheckIndex(Index1);
  CheckIndex(Index2);
  std::swap(Items[Index1], Items[Index2]);
}

void TStringList::Clear() {
  // Index order, and the list is already empty while objects are freed.
  std::vector<TItem> Old;
  Old.swap(Items);
  for (TItem& Item : Old) Release(Item.Object);
}

bool TStringList::Find(std::string_view S, int& Index) const {
  if (!FSorted) {
    Index = IndexOf(S);
    if (Index >= 0) return true;
    Index = Count();
    return false;
  }
  return FindSorted(S, Items.size(), Index);
}

bool TStringList::FindSorted(std::string_view S, size_t Count, int& Index) const {
  const auto End = Items.begin() + static_cast<std::ptrdiff_t>(Count);
  const auto It = std::lower_bound(
      Items.begin(), End, S,
      [](const TItem& Item, std::string_view Key) { return CompareText(Item.S, Key) < 0; });
  Index = static_cast<int>(It - Items.begin());
  return It != End && CompareText(It->S, S) == 0;
}

int TStringList::IndexOf(std::string_view S) const {
  if (FSorted) {
    int Index;
    return Find(S, Index) ? Index : -1;
  }
  for (int I = 0; I < Count(); ++I)
    if (CompareText(Items[I].S, S) == 0) return I;
  return -1;
}

void TStringList::SetSorted(bool Value) {
  if (Value && !FSorted) SortStable(Items.begin(), Items.end());
  FSorted = Value;
}

// Sorted as keys and places, which are cheap to move and mostly decide by their keys alone;
// the items then move once, each to its place.
void TStringList::SortStable(std::vector<TItem>::iterator First,
                             std::vector<TItem>::iterator Last) {
  struct TKeyed {
    uint64_t Key;
    size_t Index;
  };
  std::vector<TKeyed> Keyed;
  Keyed.reserve(static_cast<size_t>(Last - First));
  for (auto It = First; It != Last; ++It)
    Keyed.push_back({SortKey(It->S), static_cast<size_t>(It - First)});
  std::stable_sort(Keyed.begin(), Keyed.end(), [First](const TKeyed& A, const TKeyed& B) {
    if (A.Key != B.Key) return A.Key < B.Key;
    return CompareText(First[static_cast<std::ptrdiff_t>(A.Index)].S,
                       First[static_cast<std::ptrdiff_t>(B.Index)].S) < 0;
  });
  std::vector<TItem> Sorted;
  Sorted.reserve(Keyed.size());
  for (const TKeyed& K : Keyed)
    Sorted.push_back(std::move(First[static_cast<std::ptrdiff_t>(K.Index)]));
  std::move(Sorted.begin(), Sorted.end(), First);
}

}  // namespace vellora
