#include "platform/StringList.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "platform/Exceptions.h"

namespace vellora {
namespace {

// Notes its destruction, so tests can see who frees it and when.
class TTracked : public TObject {
 public:
  TTracked(std::vector<int>& Log, int Id) : Log(Log), Id(Id) {}
  ~TTracked() override { Log.push_back(Id); }

 private:
  // A reference, so the log must outlive the tracked objects; the tests declare it first.
  std::vector<int>& Log;
  int Id;
};

std::vector<std::string> Contents(const TStringList& L) {
  std::vector<std::string> Out;
  for (int I = 0; I < L.Count(); ++I) Out.push_back(L.Strings(I));
  return Out;
}

TEST(StringListTest, CompareTextIgnoresCaseInEveryScript) {
  struct TCase {
    const char* A;
    const char* B;
    int Sign;
  };
  const TCase Cases[] = {
      {"abc", "ABC", 0},
      {"ab", "abc", -1},
      {"b", "A", 1},
      // Upper-cased, '_' (0x5F) sorts after the letters; a plain byte compare of "a" would not.
      {"a", "_", -1},
      // Windows-1252 bytes, as files of the design's time hold them.
      {"caf\xE9", "CAF\xC9", 0},
      {"\xE9", "z", 1},  // accented letters after ASCII
      {"\x9A", "\x8A", 0},
      // The same letters in UTF-8 keep the code page's order and case.
      {"caf\u00e9", "CAF\u00c9", 0},
      {"caf\u00e9", "caf\xC9", 0},
      {"\u00e9", "z", 1},
      {"\u00e9", "\u00ea", -1},
      {"\u0161", "\u0160", 0},
      {"\u00ff", "\u0178", 0},
      // Beyond the code page, Unicode's case folding; those characters after the code page's.
      {"\u0451\u0436", "\u0401\u0416", 0},  // ёж, ЁЖ
      {"\u03c3", "\u03a3", 0},              // σ, Σ
      {"\u03c2", "\u03a3", 0},              // ς, Σ
      {"\u0430", "\u0431", -1},             // а before б
      {"\u0411", "\u0430", 1},              // Б after а
      {"\u0430", "\u00ff", 1},              // Cyrillic after the code page
      {"\u0430", "\u0430a", -1},
      {"\u2c00", "\u2c30", 0},  // Glagolitic, beyond the common table
      {"K", "\u212a", 0},       // the Kelvin sign folds to k
  };
  for (const TCase& C : Cases) {
    const int Forward = CompareText(C.A, C.B), Backward = CompareText(C.B, C.A);
    EXPECT_EQ((Forward > 0) - (Forward < 0), C.Sign) << C.A << " / " << C.B;
    EXPECT_EQ((Backward > 0) - (Backward < 0), -C.Sign) << C.A << " / " << C.B;
  }
}

TEST(StringListTest, SortedListOrdersUnicodeByCaseFolding) {
  TStringList L;
  L.SetSorted(true);
  for (const char* S : {"\u0411\u0435\u0442\u0430", "\u0430\u043b\u044c\u0444\u0430", "zeta",
                        "\u00c9t\u00e9", "alpha", "\u0410\u043b\u044c\u0444\u0430"})
    L.Add(S);
  // alpha, zeta, été, альфа (the upper-case twin is a duplicate), Бета
  EXPECT_EQ(Contents(L), (std::vector<std::string>{"alpha", "zeta", "\u00c9t\u00e9",
                                                   "\u0430\u043b\u044c\u0444\u0430",
                                                   "\u0411\u0435\u0442\u0430"}));
  EXPECT_EQ(L.IndexOf("\u0411\u0415\u0422\u0410"), 4);
  EXPECT_EQ(L.IndexOf("\u00e9T\u00c9"), 2);
}

TEST(StringListTest, SortedListKeepsCaseInsensitiveOrderAndFindsByBinarySearch) {
  TStringList L;
  L.SetSorted(true);
  for (const char* S : {"pear", "Apple", "banana", "_x", "apricot", "Cherry"}) L.Add(S);
  EXPECT_EQ(Contents(L),
            (std::vector<std::string>{"Apple", "apricot", "banana", "Cherry", "pear", "_x"}));

  int Index = -1;
  EXPECT_TRUE(L.Find("CHERRY", Index));
  EXPECT_EQ(Index, 3);
  EXPECT_FALSE(L.Find("blueberry", Index));
  EXPECT_EQ(Index, 3);  // where it would go
  EXPECT_FALSE(L.Find("zzz", Index));
  // "ZZZ" sorts before "_X" (0x5A against 0x5F), so the place is 5 and not the end, 6.
  EXPECT_EQ(Index, 5);
  EXPECT_EQ(L.IndexOf("APPLE"), 0);
  EXPECT_EQ(L.IndexOf("kiwi"), -1);

  // A string already present is not added again; its index comes back.
  EXPECT_EQ(L.Add("PEAR"), 4);
  EXPECT_EQ(L.Count(), 6);
  L.Duplicates = TDuplicates::Accept;
  // The same index comes back, but the count grows from 6 to 7: the new string goes in front of
  // the equal "pear".
  EXPECT_EQ(L.Add("PEAR"), 4);
  EXPECT_EQ(L.Count(), 7);

  // The order decides positions in a sorted list, so placing or replacing a string by index is
  // refused.
  EXPECT_THROW(L.Insert(0, "x"), Exception);
  EXPECT_THROW(L.SetString(0, "x"), Exception);
}

TEST(StringListTest, SortingAnUnsortedListIsStable) {
  TStringList L;
  for (const char* S : {"b", "A", "a", "B"}) L.Add(S);
  int Index = -1;
  EXPECT_TRUE(L.Find("B", Index));  // linear while unsorted
  // "b" at 0 already equals "B"; the exact match at 3 is not reached.
  EXPECT_EQ(Index, 0);
  L.SetSorted(true);
  EXPECT_EQ(Contents(L), (std::vector<std::string>{"A", "a", "b", "B"}));
}

// Many strings at once end as they would one by one, in every mode of the list; among equal
// strings the first added is the one Find gives on an Ignore list.
TEST(StringListTest, AddingManyAtOnceEndsAsAddingThemOneByOne) {
  std::vector<int> Log;
  const std::vector<std::string> Before = {"m", "B", "x", "Chapter-two"};
  // Strings alike in their first eight bytes, accented, one with a zero byte among them, and
  // characters beyond ASCII that fold into it (the Kelvin sign is a k).
  const std::vector<std::string> Added = {
      "b",           "a",           "M",           "z",       "A",
      "b",           "_",           "C",           "m",       "chapter-one",
      "CHAPTER-TWO", "chapter-One", "chapter-",    "chapter", std::string("b\0", 2),
      "\xE9t\xE9",   "\xC9T\xC9",   "chapter-onf", "ChApTeR", "\u212Aelvin",
      "kelvin",      "KELVIN",      "\u212A",      "j\u00e9"};
  std::deque<TTracked> Objects;
  for (size_t I = 0; I < Before.size() + Added.size(); ++I)
    Objects.emplace_back(Log, static_cast<int>(I));
  for (const bool Sorted : {false, true})
    for (const TDuplicates Duplicates : {TDuplicates::Ignore, TDuplicates::Accept}) {
      SCOPED_TRACE(std::string(Sorted ? "sorted" : "unsorted") +
                   (Duplicates == TDuplicates::Ignore ? " ignore" : " accept"));
      TStringList OneByOne, AtOnce;
      std::vector<std::pair<std::string, TObject*>> Batch;
      for (TStringList* L : {&OneByOne, &AtOnce}) {
        L->SetSorted(Sorted);
        L->Duplicates = Duplicates;
        for (size_t I = 0; I < Before.size(); ++I) L->AddObject(Before[I], &Objects[I]);
      }
      for (size_t I = 0; I < Added.size(); ++I) {
        OneByOne.AddObject(Added[I], &Objects[Before.size() + I]);
        Batch.emplace_back(Added[I], &Objects[Before.size() + I]);
      }
      AtOnce.AddObjects(std::move(Batch));
      ASSERT_EQ(Contents(AtOnce), Contents(OneByOne));
      for (int I = 0; I < OneByOne.Count(); ++I)
        EXPECT_EQ(AtOnce.Objects(I), OneByOne.Objects(I)) << I;
    }
  TStringList L;
  L.SetSorted(true);
  L.AddObjects({{"b", &Objects[0]}, {"B", &Objects[1]}, {"a", &Objects[2]}, {"A", &Objects[3]}});
  EXPECT_EQ(Contents(L), (std::vector<std::string>{"a", "b"}));
  int Index = -1;
  ASSERT_TRUE(L.Find("B", Index));
  EXPECT_EQ(L.Objects(Index), &Objects[0]);
  EXPECT_TRUE(Log.empty());  // not owned: nothing freed

  // An owning list frees what it leaves out.
  L.Clear();
  L.OwnsObjects = true;
  L.AddObject("a", new TTracked(Log, 1));
  L.AddObjects(
      {{"A", new TTracked(Log, 2)}, {"b", new TTracked(Log, 3)}, {"B", new TTracked(Log, 4)}});
  EXPECT_EQ(Log, (std::vector<int>{2, 4}));
  EXPECT_EQ(L.Count(), 2);
}

TEST(StringListTest, InsertDeleteExchangeKeepObjectsWithTheirStrings) {
  std::vector<int> Log;
  TTracked One(Log, 1), Two(Log, 2);
  TStringList L;
  L.AddObject("one", &One);
  L.Add("three");
  L.InsertObject(1, "two", &Two);
  // An index equal to the count appends; the Insert at 1 on the emptied list below is one past
  // that and throws.
  L.Insert(L.Count(), "four");
  EXPECT_EQ(Contents(L), (std::vector<std::string>{"one", "two", "three", "four"}));
  L.Exchange(0, 1);
  EXPECT_EQ(L.Strings(0), "two");
  EXPECT_EQ(L.Objects(0), &Two);
  EXPECT_EQ(L.Objects(1), &One);
  L.Delete(0);
  EXPECT_EQ(Contents(L), (std::vector<std::string>{"one", "three", "four"}));
  EXPECT_EQ(L.Objects(0), &One);
  L.Clear();
  EXPECT_EQ(L.Count(), 0);
  EXPECT_TRUE(Log.empty());  // not owned: nothing freed

  EXPECT_THROW(L.Strings(0), Exception);
  EXPECT_THROW(L.Delete(-1), Exception);
  EXPECT_THROW(L.Insert(1, "x"), Exception);
}

TEST(StringListTest, OwningListFreesItsObjectsInIndexOrder) {
  std::vector<int> Log;
  {
    TStringList L;
    L.OwnsObjects = true;
    L.AddObject("a", new TTracked(Log, 1));
    L.AddObject("b", new TTracked(Log, 2));
    L.AddObject("c", new TTracked(Log, 3));
    L.AddObject("d", new TTracked(Log, 4));
    L.Delete(1);
    EXPECT_EQ(Log, std::vector<int>{2});
    L.SetObject(0, new TTracked(Log, 5));
    EXPECT_EQ(Log, (std::vector<int>{2, 1}));
    L.SetSorted(true);
    L.AddObject("A", new TTracked(Log, 6));  // ignored duplicate: its object is freed
    EXPECT_EQ(Log, (std::vector<int>{2, 1, 6}));
    EXPECT_EQ(L.Count(), 3);
  }
  // Leaving the scope frees what remains by index: "a" holds 5 since SetObject, then "c" 3 and "d"
  // 4.
  EXPECT_EQ(Log, (std::vector<int>{2, 1, 6, 5, 3, 4}));
}

}  // namespace
}  // namespace vellora
