/*
 * Checks the lookups that turn words of the markup into values: a tag name into a table index, an
 * attribute name into a symbol, an entity into a character code and a colour text into a TColor.
 * Tag indexes are also taken through their start and end symbols back to a name, so the table and
 * the symbols must keep the same order.
 */
#include <gtest/gtest.h>

#include "viewer/Htmlparse/SymbolTables.h"

namespace vellora {
namespace {

TEST(SymbolTables, TagKindsFollowTheTable) {
  EXPECT_EQ(LookupTag("HTML"), 0);
  EXPECT_EQ(LookupTag("BASEFONT"), 51);
  EXPECT_EQ(LookupTag("html"), -1);  // the reader upper-cases before looking up
  EXPECT_EQ(LookupTag("H1"), -1);
  EXPECT_EQ(SymbolName(StartKindOfTag(LookupTag("BLOCKQUOTE"))), "BLOCKQUOTE");
  EXPECT_EQ(SymbolName(EndKindOfTag(LookupTag("P"))), "/P");
}

TEST(SymbolTables, AttributeNames) {
  EXPECT_EQ(LookupAttribute("VALUE"), HtmlSymbol::ValueAttr);
  EXPECT_EQ(LookupAttribute("ISMAP"), HtmlSymbol::IsMapAttr);
  EXPECT_EQ(LookupAttribute("CLASS"), HtmlSymbol::UnknownAttribute);
  EXPECT_EQ(SymbolName(HtmlSymbol::CellPaddingAttr), "CELLPADDING");
  EXPECT_EQ(SymbolName(HtmlSymbol::UnknownAttribute), "UnknownAttribute");
}

// Case counts here, unlike in colour names: Ouml is 214 and ouml 246. Latin-1 has the
// multiplication and division signs at 215 and 247, so the codes skip one before Oslash and
// oslash.
TEST(SymbolTables, EntityCodes) {
  EXPECT_EQ(LookupEntity("amp"), 38);
  EXPECT_EQ(LookupEntity("reg"), 174);
  EXPECT_EQ(LookupEntity("Agrave"), 192);
  EXPECT_EQ(LookupEntity("Ouml"), 214);
  EXPECT_EQ(LookupEntity("Oslash"), 216);
  EXPECT_EQ(LookupEntity("ouml"), 246);
  EXPECT_EQ(LookupEntity("oslash"), 248);
  EXPECT_EQ(LookupEntity("yuml"), 255);
  EXPECT_EQ(LookupEntity("AMP"), -1);
  EXPECT_EQ(LookupEntity(""), -1);
}

TEST(ParseColor, NamesAndHexValues) {
  const TColor Red = RGB(0xFF, 0, 0);
  EXPECT_EQ(ParseColor("#ff0000"), Red);
  EXPECT_EQ(ParseColor("RED"), Red);
  EXPECT_EQ(ParseColor("red"), Red);
  EXPECT_EQ(ParseColor("00FF00"), RGB(0, 0xFF, 0));
  EXPECT_EQ(ParseColor("Fuchsia"), RGB(0xFF, 0, 0xFF));
  EXPECT_EQ(ParseColor("#123456"), RGB(0x12, 0x34, 0x56));
  EXPECT_EQ(ParseColor("12#3456"), RGB(0x12, 0x34, 0x56));  // the first '#' anywhere goes
  EXPECT_EQ(ParseColor("FF123456"), RGB(0x12, 0x34, 0x56));  // higher bits dropped
  EXPECT_EQ(ParseColor("silverxxxxx"), std::nullopt);  // cut to 10, no name matches
  EXPECT_EQ(ParseColor(""), std::nullopt);
  // A name must match as a whole; starting with "red" is not enough.
  EXPECT_EQ(ParseColor("reddish"), std::nullopt);
  EXPECT_EQ(ParseColor("#"), std::nullopt);
  EXPECT_EQ(ParseColor("123456789"), std::nullopt);  // more than 32 bits
}

}  // namespace
}  // namespace vellora
