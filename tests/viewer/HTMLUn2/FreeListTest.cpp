/*
 * Checks that TFreeList owns its elements: Clear and the list's destruction destroy them, Delete
 * hands one back, and order survives growing, shrinking and moving. Base and Derived write to a
 * log of the test's from their destructors, so the log shows which objects died and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "viewer/HTMLUn2/FreeList.h"

namespace vellora {
namespace {

struct Base {
  explicit Base(std::vector<std::string>* ALog, std::string AName)
      : Log(ALog), Name(std::move(AName)) {}
  // Virtual, so that an element held as Base still runs the Derived destructor first and logs two
  // lines.
  virtual ~Base() { Log->push_back("Base " + Name); }
  std::vector<std::string>* Log;
  std::string Name;
};

struct Derived : Base {
  using Base::Base;
  ~Derived() override { Log->push_back("Derived " + Name); }
};

TEST(FreeList, ClearDestroysMixedClassesInIndexOrder) {
  // Declared before the list: locals die in reverse order, and dying elements still write here.
  std::vector<std::string> Log;
  TFreeList<Base> List;
  List.Add(std::make_unique<Derived>(&Log, "0"));
  List.Add(std::make_unique<Base>(&Log, "2"));
  List.Insert(1, std::make_unique<Derived>(&Log, "1"));
  List.Clear();
  // Insert moved "2" from index 1 to 2, so the log follows the index, not the order of adding.
  EXPECT_EQ(Log,
            (std::vector<std::string>{"Derived 0", "Base 0", "Derived 1", "Base 1", "Base 2"}));
  EXPECT_EQ(List.Count(), 0);
}

TEST(FreeList, DestroyingTheListDestroysItsElements) {
  std::vector<std::string> Log;
  {
    TFreeList<Base> List;
    List.Add(std::make_unique<Base>(&Log, "a"));
    List.Add(std::make_unique<Derived>(&Log, "b"));
  }
  EXPECT_EQ(Log, (std::vector<std::string>{"Base a", "Derived b", "Base b"}));
}

TEST(FreeList, DeleteHandsOwnershipBack) {
  std::vector<std::string> Log;
  TFreeList<Base> List;
  List.Add(std::make_unique<Base>(&Log, "a"));
  List.Add(std::make_unique<Base>(&Log, "b"));
  std::unique_ptr<Base> Taken = List.Delete(0);
  // Nothing has died yet: Taken keeps the removed element alive.
  EXPECT_TRUE(Log.empty());
  EXPECT_EQ(Taken->Name, "a");
  EXPECT_EQ(List.Count(), 1);
  EXPECT_EQ(List[0]->Name, "b");
  EXPECT_EQ(List.IndexOf(List[0]), 0);
  EXPECT_EQ(List.IndexOf(Taken.get()), -1);
}

// One element is kept in place, more on the heap: order and ownership hold across the change,
// both ways, and through a move.
TEST(FreeList, KeepsOrderBetweenOneInPlaceAndMany) {
  std::vector<std::string> Log;
  const auto Names = [](const TFreeList<Base>& List) {
    std::string Result;
    for (const auto& Item : List) Result += Item->Name;
    return Result;
  };
  TFreeList<Base> List;
  List.Add(std::make_unique<Base>(&Log, "b"));
  List.Insert(0, std::make_unique<Base>(&Log, "a"));
  for (const char* Name : {"c", "d", "e"}) List.Add(std::make_unique<Base>(&Log, Name));
  EXPECT_EQ(Names(List), "abcde");
  while (List.Count() > 1) List.Delete(1);
  List.ShrinkToFit();
  EXPECT_EQ(Names(List), "a");
  // Here the list holds one element; the move back below carries two.
  TFreeList<Base> Moved(std::move(List));
  EXPECT_EQ(Names(Moved), "a");
  EXPECT_TRUE(List.Empty());
  Moved.Add(std::make_unique<Base>(&Log, "f"));
  List = std::move(Moved);
  EXPECT_EQ(Names(List), "af");
  EXPECT_EQ(List.Last()->Name, "f");
  // These four died when the loop dropped the pointers Delete(1) returned; "a" and "f" still
  // belong to List.
  EXPECT_EQ(Log, (std::vector<std::string>{"Base b", "Base c", "Base d", "Base e"}));
}

}  // namespace
}  // namespace vellora
