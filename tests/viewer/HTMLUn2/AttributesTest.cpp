/*
 * Pins down the attribute list's lookup by symbol, the length limit on an attribute's text and
 * what counts as a blank when trimming.
 */
#include <gtest/gtest.h>

#include <memory>

#include "viewer/HTMLUn2/Attributes.h"

namespace vellora {
namespace {

TEST(AttributeList, FindSymbolTakesTheFirstOccurrence) {
  TAttributeList List;
  List.Add(std::make_unique<TAttribute>(HtmlSymbol::SrcAttr, 0, "a.gif"));
  List.Add(std::make_unique<TAttribute>(HtmlSymbol::AltAttr, 0, "alt"));
  List.Add(std::make_unique<TAttribute>(HtmlSymbol::SrcAttr, 0, "b.gif"));

  const TAttribute* Found = nullptr;
  ASSERT_TRUE(List.FindSymbol(HtmlSymbol::SrcAttr, Found));
  EXPECT_EQ(Found->Text, "a.gif");

  // A constructor that walks the list applies every occurrence: the last one wins.
  std::string Walked;
  for (const auto& A : List)
    if (A->Symbol == HtmlSymbol::SrcAttr) Walked = A->Text;
  EXPECT_EQ(Walked, "b.gif");
}

TEST(AttributeList, FindSymbolLeavesOutputWhenMissing) {
  TAttributeList List;
  List.Add(std::make_unique<TAttribute>(HtmlSymbol::SrcAttr, 0, "a.gif"));
  // A recognisable starting value shows that a failed search writes nothing, not even null.
  const TAttribute Sentinel(HtmlSymbol::NameAttr, 7, "kept");
  const TAttribute* Found = &Sentinel;
  EXPECT_FALSE(List.FindSymbol(HtmlSymbol::HrefAttr, Found));
  EXPECT_EQ(Found, &Sentinel);
}

TEST(Attribute, TextIsCutAt255) {
  // Of the 300 characters the last 45 are dropped.
  const TAttribute A(HtmlSymbol::AltAttr, 0, std::string(300, 'x'));
  EXPECT_EQ(A.Text.size(), 255u);
}

TEST(TrimBlanks, RemovesControlCharactersAndSpacesAtBothEnds) {
  EXPECT_EQ(TrimBlanks(" \t\r\n  \t"), "");
  EXPECT_EQ(TrimBlanks(""), "");
  EXPECT_EQ(TrimBlanks("\x01 Red  Apple\t\x1f"), "Red  Apple");
  // Byte A0, the no-break space, is kept. Where char is signed it is negative, so a plain
  // comparison with ' ' would wrongly trim it.
  EXPECT_EQ(TrimBlanks("\xa0x\xa0"), "\xa0x\xa0");
}

}  // namespace
}  // namespace vellora
