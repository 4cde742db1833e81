#pragma once
// TStringList: strings with an object each, as the old class library kept them. A sorted list
// keeps its strings in the old case-insensitive order (CompareText) and finds them by binary
// search. The list frees its objects only when OwnsObjects is set; otherwise they belong to
// whoever put them there.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Object.h"

namespace vellora {

// The old case-insensitive comparison: both strings upper-cased in Windows-1252, then compared
// character by character; characters beyond the code page are compared by Unicode's case folding
// after those of the code page. A string that is not UTF-8 is read as Windows-1252. Negative,
// zero or positive.
int CompareText(std::string_view A, std::string_view B);

// What Add does on a sorted list with a string that is already there.
enum class TDuplicates { Ignore, Accept };

class TStringList {
 public:
  TStringList() = default;
  TStringList(const TStringList&) = delete;
  TStringList& operator=(const TStringList&) = delete;
  ~TStringList();

  int Count() const { return static_cast<int>(Items.size()); }
  // Index out of range raises Exception("List index out of bounds") in every accessor.
  const std::string& Strings(int Index) const;
  TObject* Objects(int Index) const;
  // Replaces the string; not allowed on a sorted list.
  void SetString(int Index, std::string S);
  // Replaces the object; an owning list frees the one it held.
  void SetObject(int Index, TObject* Object);

  // Appends, or on a sorted list inserts at the string's place; the index it took. On a sorted
  // list with Duplicates Ignore a string already present is not added: the existing index is
  // returned, and an owning list frees the object it was given.
  int Add(std::string S) { return AddObject(std::move(S), nullptr); }
  int AddObject(std::string S, TObject* Object);
  // Adds every string with its object, in order, to the same effect as AddObject one by one
  // (only the objects an owning list frees go in sorted order), but sorts them once: n log n,
  // where adding many strings one by one to a sorted list shifts it for each.
  void AddObjects(std::vector<std::pair<std::string, TObject*>> New);
  // Inserts before Index (Count appends); not allowed on a sorted list.
  void Insert(int Index, std::string S) { InsertObject(Index, std::move(S), nullptr); }
  void InsertObject(int Index, std::string S, TObject* Object);
  void Delete(int Index);
  void Exchange(int Index1, int Index2);
  void Clear();

  // Whether S is present (case-insensitive) and where: its first index, or where it would be
  // inserted (Count on an unsorted list). Binary search when sorted.
  bool Find(std::string_view S, int& Index) const;
  // The first index of S, or -1.
  int IndexOf(std::string_view S) const;

  bool Sorted() const { return FSorted; }
  // Turning sorting on sorts the list (stable, so equal strings keep their order).
  void SetSorted(bool Value);

  TDuplicates Duplicates = TDuplicates::Ignore;
  bool OwnsObjects = false;

 private:
  struct TItem {
    std::string S;
    TObject* Object = nullptr;
  };

  // Sorts the items from First to Last in CompareText's order, equal strings in the order they
  // had.
  static void SortStable(std::vector<TItem>::iterator First, std::vector<TItem>::iterator Last);
  // The binary search of Find, over the first Count items.
  bool FindSorted(std::string_view S, size_t Count, int& Index) const;
  void CheckIndex(int Index) const;
  void CheckUnsorted() const;
  void Release(TObject* Object) const;

  std::vector<TItem> Items;
  bool FSorted = false;
};

}  // namespace vellora
