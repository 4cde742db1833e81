/*
 * Checks the conversion between colour values and their texts in both directions. Two tables, one
 * of basic and one of system colours, drive the round trip through ColorToString, StringToColor
 * and IdentToColor. The remaining tests cover values without a name, texts that hold numbers and
 * the errors for text that gives no colour.
 */
#include "platform/ColorNames.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

namespace vellora {
namespace {

// The basic colours by value, so that a name bound to the wrong value shows.
constexpr struct {
  const char* Name;
  TColor Color;
} BasicColors[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x000080},  {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080},  {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},     {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
};

// The system colours, -1 downwards.
constexpr const char* SystemColors[] = {
    "clScrollBar",    "clBackground",  "clActiveCaption", "clInactiveCaption",
    "clMenu",         "clWindow",      "clWindowFrame",   "clMenuText",
    "clWindowText",   "clCaptionText", "clActiveBorder",  "clInactiveBorder",
    "clAppWorkSpace", "clHighlight",   "clHighlightText", "clBtnFace",
    "clBtnShadow",    "clGrayText",    "clBtnText",       "clInactiveCaptionText",
    "clBtnHighlight",
};

TEST(ColorNamesTest, EveryNamedColourIsWrittenAsItsNameAndReadBack) {
  for (const auto& C : BasicColors) {
    EXPECT_EQ(ColorToString(C.Color), C.Name);
    EXPECT_EQ(StringToColor(C.Name), C.Color) << C.Name;
  }
  // The table holds no values: the value follows from the position, so a name out of order fails
  // here. The first name is -1 and the twenty-first -21.
  TColor System = -1;
  for (const char* Name : SystemColors) {
    EXPECT_EQ(ColorToString(System), Name);
    EXPECT_EQ(IdentToColor(Name), System) << Name;
    --System;
  }
  // The loop ends one below the last name it saw, so a table that lost its last names fails here
  // rather than passing with fewer checks.
  EXPECT_EQ(System, clBtnHighlight - 1);
}

TEST(ColorNamesTest, OtherColoursAreWrittenAsEightUpperCaseHexDigits) {
  // RGB puts red in the lowest byte, so the digits read blue, green, red: 40, 80, C0 becomes
  // C08040.
  EXPECT_EQ(ColorToString(RGB(0x40, 0x80, 0xC0)), "$00C08040");
  EXPECT_EQ(ColorToString(RGB(0xAB, 0, 1)), "$000100AB");
  EXPECT_EQ(ColorToString(0x02000080), "$02000080");  // palette-relative maroon has no name
  // One below the last system colour there is no name, and the 32-bit pattern of -22 is written.
  EXPECT_EQ(ColorToString(-22), "$FFFFFFEA");
}

TEST(ColorNamesTest, NamesIgnoreCaseAndNumbersUseTheIntegerSyntax) {
  const struct {
    const char* Text;
    // A number may be a system colour too: $FFFFFFEB is the pattern of -21. The largest value
    // accepted is 50331647, which is 0x02FFFFFF.
    TColor Color;
  } Cases[] = {
      {"clNavy", 0x800000},
      {"CLNAVY", 0x800000},
      {"clnavy", 0x800000},
      {"$00800000", 0x800000},
      {"0x00800000", 0x800000},
      {"128", 0x000080},  // maroon
      {"$00C08040", 0x00C08040},
      {"-1", clScrollBar},
      {"-21", clBtnHighlight},
      {"$FFFFFFEB", clBtnHighlight},
      {"0", 0},
      {"50331647", 0x02FFFFFF},
      {"$2FFFFFF", 0x02FFFFFF},
      {"clBtnFace", clBtnFace},
  };
  for (const auto& C : Cases) EXPECT_EQ(StringToColor(C.Text), C.Color) << C.Text;
  // IdentToColor takes names only, with their prefix; a number is left to StringToColor.
  EXPECT_EQ(IdentToColor("$00800000"), std::nullopt);
  EXPECT_EQ(IdentToColor("Navy"), std::nullopt);
}

TEST(ColorNamesTest, ValuesOutOfRangeAndOtherTextAreConversionErrors) {
  // A well-formed number outside -21 to 0x02FFFFFF gets the range message, other text the second
  // one. Both quote the text as given, trailing blank included.
  const struct {
    const char* Text;
    const char* Message;
  } Cases[] = {
      {"-22", "Colour value '-22' is out of range"},
      {"50331648", "Colour value '50331648' is out of range"},
      {"$03000000", "Colour value '$03000000' is out of range"},
      {"$FFFFFFEA", "Colour value '$FFFFFFEA' is out of range"},
      {"navy", "'navy' is not a valid colour"},
      {"clNavy ", "'clNavy ' is not a valid colour"},
      {"", "'' is not a valid colour"},
      {"#800000", "'#800000' is not a valid colour"},
  };
  for (const auto& C : Cases) {
    try {
      StringToColor(C.Text);
      // Without this a call that does not throw would pass unseen; unlike FAIL it lets the
      // remaining cases run.
      ADD_FAILURE() << "no exception for '" << C.Text << "'";
    } catch (const EConvertError& E) {
      EXPECT_STREQ(E.what(), C.Message);
    }
  }
}

}  // namespace
}  // namespace vellora
