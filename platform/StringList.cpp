#include "platform/StringList.h"

#include <algorithm>
#include <cstdint>

#include "platform/Exceptions.h"
#include "platform/Unicode.h"
#include "platform/Win1252.h"

namespace vellora {
namespace {

// The key CompareText orders a character by: a character of the code page keeps its old key
// (its upper-case byte), so Latin order stays as it was; any other is folded by Unicode's case
// folding and comes after them. A byte that does not begin well-formed UTF-8 is read as the
// Windows-1252 of files of the design's time.
uint32_t NextKey(std::string_view S, size_t& I) {
  const uint8_t Lead = static_cast<uint8_t>(S[I]);
  if (Lead < 0x80) {
    ++I;
    return Win1252UpperCase(Lead);
  }
  const size_t From = I;
  char32_t C = NextUtf8(S, I);
  if (C == ReplacementCharacter && S.substr(From, I - From) != "\xEF\xBF\xBD") {
    I = From + 1;
    C = Win1252ToUnicode(Lead);
  }
  int Byte = UnicodeToWin1252(C);
  if (Byte < 0) Byte = UnicodeToWin1252(C = FoldCase(C));
  return Byte >= 0 ? Win1252UpperCase(static_cast<uint8_t>(Byte)) : 0x100 + C;
}

// The first eight bytes of a string, or all of a shorter one, as CompareText orders them, in
// one number (a shorter string padded with zeros), while they are ASCII: two such keys that
// differ compare as their strings do. A string with a byte beyond ASCII among them gets NoKey:
// its characters are ordered by keys that need decoding, and some fold into ASCII.
constexpr uint64_t NoKey = ~uint64_t{0};  // no ASCII bytes make it: they keep the top bits 0
uint64_t SortKey(std::string_view S) {
  uint64_t Key = 0;
  for (size_t I = 0; I < sizeof Key; ++I) {
    const uint8_t C = I < S.size() ? static_cast<uint8_t>(S[I]) : 0;
    if (C >= 0x80) return NoKey;
    Key = Key << 8 | Win1252UpperCase(C);
  }
  return Key;
}

}  // namespace

int CompareText(std::string_view A, std::string_view B) {
  size_t I = 0, J = 0;
  while (I < A.size() && J < B.size()) {
    const uint8_t CA = static_cast<uint8_t>(A[I]), CB = static_cast<uint8_t>(B[J]);
    if ((CA | CB) < 0x80) {  // names are mostly ASCII, and alike where they sort near each other
      if (CA != CB) {
        const int UA = CA >= 'a' && CA <= 'z' ? CA - 0x20 : CA;
        const int UB = CB >= 'a' && CB <= 'z' ? CB - 0x20 : CB;
        if (UA != UB) return UA - UB;
      }
      ++I, ++J;
      continue;
    }
    const uint32_t KA = NextKey(A, I), KB = NextKey(B, J);
    if (KA != KB) return KA < KB ? -1 : 1;
  }
  return I < A.size() ? 1 : J < B.size() ? -1 : 0;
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
  // Setting the object already held must not free it, since it stays in the list.
  if (Items[Index].Object != Object) Release(Items[Index].Object);
  Items[Index].Object = Object;
}

int TStringList::AddObject(std::string S, TObject* Object) {
  // An unsorted list appends here; on a sorted one Find replaces Index with the first equal
  // string's place or the insertion point.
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
  // Index equal to Count appends, though CheckIndex would reject it.
  if (Index != Count()) CheckIndex(Index);
  Items.insert(Items.begin() + Index, TItem{std::move(S), Object});
}

void TStringList::Delete(int Index) {
  CheckIndex(Index);
  // Fetched before the erase and released after it, so the item is gone from the list by the time
  // its object is destroyed.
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
  // The first item not less than S is both the first match and the insertion point: in "a", "C",
  // "c", looking for "c" gives 1 and true, "b" gives 1 and false.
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
    if (A.Key != B.Key && A.Key != NoKey && B.Key != NoKey) return A.Key < B.Key;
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
