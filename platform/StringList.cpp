#include "platform/StringList.h"

#include <algorithm>

#include "platform/Exceptions.h"
#include "platform/Win1252.h"

namespace vellora {

int CompareText(std::string_view A, std::string_view B) {
  const size_t N = std::min(A.size(), B.size());
  for (size_t I = 0; I < N; ++I) {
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
  const auto It = std::lower_bound(
      Items.begin(), Items.end(), S,
      [](const TItem& Item, std::string_view Key) { return CompareText(Item.S, Key) < 0; });
  Index = static_cast<int>(It - Items.begin());
  return It != Items.end() && CompareText(It->S, S) == 0;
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
  if (Value && !FSorted)
    std::stable_sort(Items.begin(), Items.end(),
                     [](const TItem& A, const TItem& B) { return CompareText(A.S, B.S) < 0; });
  FSorted = Value;
}

}  // namespace vellora
