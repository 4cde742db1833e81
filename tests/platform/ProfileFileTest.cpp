/*
 * Checks how TIniFile reads and changes INI files, and which numbers ProfileInteger accepts. The
 * file tests mostly put exact bytes in place, work on them through a TIniFile and compare the
 * whole file afterwards, so a change to any other line shows. The later tests make writes fail and
 * check that an EInOutError comes out, the old content stays and no temporary file is left in the
 * directory.
 */
#include "platform/ProfileFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/Exceptions.h"
#include "tests/support/FileSizeLimit.h"

namespace vellora {
namespace {

namespace fs = std::filesystem;

// A fresh directory per test, removed afterwards.
class ProfileFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the real name over the X's in the string itself, so Template names the
    // directory only after the call.
    std::string Template = (fs::temp_directory_path() / "vellora-profile-XXXXXX").string();
    ASSERT_NE(mkdtemp(Template.data()), nullptr);
    Dir = Template;
    Path = (Dir / "VELLORA.INI").string();
  }
  void TearDown() override { fs::remove_all(Dir); }

  // Binary mode here and in Get keeps line ends as they are, since the tests compare them byte by
  // byte. The stream is a temporary, so the file is closed when Put returns.
  void Put(const std::string& Text) const { std::ofstream(Path, std::ios::binary) << Text; }
  std::string Get() const {
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream Out;
    Out << In.rdbuf();
    return Out.str();
  }
  std::vector<std::string> DirectoryEntries() const {
    std::vector<std::string> Names;
    // The order of the entries is unspecified, so tests compare names only where one entry is
    // expected and otherwise just the count.
    for (const auto& E : fs::directory_iterator(Dir)) Names.push_back(E.path().filename());
    return Names;
  }

  fs::path Dir;
  std::string Path;
};

std::vector<std::string> Contents(const TStringList& L) {
  std::vector<std::string> Out;
  for (int I = 0; I < L.Count(); ++I) Out.push_back(L.Strings(I));
  return Out;
}

// Old must occur in S, and only its first occurrence is replaced.
void Replace(std::string& S, const std::string& Old, const std::string& New) {
  S.replace(S.find(Old), Old.size(), New);
}
// Line must occur in S and include its own line end, so that New starts a fresh line.
void InsertAfter(std::string& S, const std::string& Line, const std::string& New) {
  S.insert(S.find(Line) + Line.size(), New);
}

TEST(ProfileIntegerTest, DecimalDollarAndZeroXWithin32Bits) {
  const struct {
    const char* Text;
    // Hex digits are read as a 32-bit pattern, so $FFFFFFFF is -1, while decimal stops at
    // 2147483647. Leading zeros do not count towards the width. Text that is not wholly a number,
    // blanks included, gives no value.
    std::optional<int32_t> Value;
  } Cases[] = {
      {"12", 12},
      {"-7", -7},
      {"+5", 5},
      {"007", 7},
      {"$1F", 31},
      {"$ff", 255},
      {"0x1F", 31},
      {"0X10", 16},
      {"-$10", -16},
      {"$FFFFFFFF", -1},  // a 32-bit pattern
      {"$00000000FF", 255},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"12abc", std::nullopt},
      {" 12", std::nullopt},
      {"12 ", std::nullopt},
      {"1.5", std::nullopt},
      {"$", std::nullopt},
      {"-", std::nullopt},
      {"0x", std::nullopt},
      {"0x-5", std::nullopt},
      {"-0x10", std::nullopt},  // "0x" stands for "$" only at the very start
      {"$1G", std::nullopt},
      {"1F", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"$100000000", std::nullopt},
  };
  for (const auto& C : Cases) EXPECT_EQ(ProfileInteger(C.Text), C.Value) << '"' << C.Text << '"';
}

TEST_F(ProfileFileTest, IntegersAndBooleansFallBackToTheirDefaults) {
  // ProfileInteger refuses blanks, so the ones around "$10" must be gone before the value is
  // converted.
  Put("[S]\nHex = $10 \nZeroX=0x20\nBad=12abc\nEmpty=\nZero=0\nOne=1\nMinus=-1\nTwo=2\nWord=yes\n");
  const TIniFile Ini(Path);
  EXPECT_EQ(Ini.ReadInteger("S", "Hex", 0), 16);
  EXPECT_EQ(Ini.ReadInteger("S", "ZeroX", 0), 32);
  EXPECT_EQ(Ini.ReadInteger("S", "Bad", 99), 99);
  EXPECT_EQ(Ini.ReadInteger("S", "Empty", 99), 99);
  EXPECT_EQ(Ini.ReadInteger("S", "Missing", -5), -5);

  // A boolean is read as a number, and anything but zero is true. "yes" is no number, so it gives
  // whichever default is passed; asking with both defaults shows this.
  const struct {
    const char* Key;
    bool Default, Expected;
  } Bools[] = {
      {"Zero", true, false}, {"One", false, true},      {"Minus", false, true},
      {"Two", false, true},  {"Word", true, true},      {"Word", false, false},
      {"Empty", true, true}, {"Missing", false, false}, {"Missing", true, true},
  };
  for (const auto& B : Bools)
    EXPECT_EQ(Ini.ReadBool("S", B.Key, B.Default), B.Expected) << B.Key << ' ' << B.Default;
}

TEST_F(ProfileFileTest, ReadsNamesWithoutRegardToCaseAndTheFirstOfRepeatedKeys) {
  // The section appears twice under different spellings, and FontSize is given three times besides
  // the commented line. The value 14 is the first that counts.
  Put("Orphan=before any section\n"
      "[viewer]\n"
      ";FontSize=9\n"
      "  FONTSIZE = 14 \n"
      "fontsize=15\n"
      "Quoted=\"C:\\My Programs\\edit.exe\"\n"
      "Single='x'\n"
      "Half=\"x\n"
      "Empty=\n"
      "stray text without equals\n"
      "[Other]\n"
      "FontName=Arial\n"
      "[VIEWER]\n"
      "FontSize=16\n"
      "Late=yes\n");
  const TIniFile Ini(Path);
  EXPECT_EQ(Ini.ReadString("Viewer", "FontSize", "-"), "14");
  EXPECT_EQ(Ini.ReadString("VIEWER", "fontsize", "-"), "14");
  // A pair of enclosing quotes, double or single, is removed; a quote without its partner stays
  // part of the value.
  EXPECT_EQ(Ini.ReadString("Viewer", "Quoted", "-"), "C:\\My Programs\\edit.exe");
  EXPECT_EQ(Ini.ReadString("Viewer", "Single", "-"), "x");
  EXPECT_EQ(Ini.ReadString("Viewer", "Half", "-"), "\"x");
  EXPECT_EQ(Ini.ReadString("Viewer", "Empty", "-"), "");    // present, so not the default
  EXPECT_EQ(Ini.ReadString("Viewer", "Late", "-"), "yes");  // from the repeated section
  EXPECT_EQ(Ini.ReadString("Viewer", "FontName", "-"), "-");
  // A key ahead of the first section belongs to none, not even to one with an empty name.
  EXPECT_EQ(Ini.ReadString("", "Orphan", "-"), "-");
  EXPECT_EQ(Ini.ReadString("Viewer", "stray text without equals", "-"), "-");
  EXPECT_TRUE(Ini.ValueExists("viewer", "LATE"));
  EXPECT_FALSE(Ini.ValueExists("Other", "Late"));
  EXPECT_TRUE(Ini.SectionExists("other"));
  EXPECT_FALSE(Ini.SectionExists("Orphan"));

  TStringList Keys;
  // The old entry must vanish, as ReadSection replaces the contents of the list.
  Keys.Add("left over");
  Ini.ReadSection("Viewer", Keys);
  // Keys of both parts come in file order and in the file's spelling, with a repeated one listed
  // once. Comments and the line without an equals sign are left out.
  EXPECT_EQ(Contents(Keys),
            (std::vector<std::string>{"FONTSIZE", "Quoted", "Single", "Half", "Empty", "Late"}));
  TStringList Values;
  Ini.ReadSectionValues("other", Values);
  EXPECT_EQ(Contents(Values), std::vector<std::string>{"FontName=Arial"});
}

TEST_F(ProfileFileTest, ValuesAndDefaultsAreCutAt255Characters) {
  const std::string Long(300, 'v');
  Put("[S]\nKey=" + Long + "\n");
  const TIniFile Ini(Path);
  EXPECT_EQ(Ini.ReadString("S", "Key", ""), Long.substr(0, 255));
  // The limit holds for the default as well, so a caller gets at most 255 characters whether or
  // not the key exists.
  EXPECT_EQ(Ini.ReadString("S", "Missing", Long), Long.substr(0, 255));
}

TEST_F(ProfileFileTest, AMissingFileReadsAsEmptyAndOnlyAWriteCreatesIt) {
  TIniFile Ini(Path);
  EXPECT_EQ(Ini.ReadString("S", "K", "default"), "default");
  TStringList Keys;
  Ini.ReadSection("S", Keys);
  EXPECT_EQ(Keys.Count(), 0);
  // There is nothing to erase, so this must not create the file either.
  Ini.EraseSection("S");
  EXPECT_FALSE(fs::exists(Path));

  // Outside a batch the writes are in the file at once, as Get shows while Ini is still alive. A
  // blank line goes before a new section, but not at the start of the file.
  Ini.WriteInteger("Windows", "Top", 115);
  Ini.WriteInteger("Windows", "Left", -96);
  Ini.WriteBool("Windows", "ToolBar", true);
  Ini.WriteBool("Windows", "MenuBar", false);
  Ini.WriteString("Viewer", "FontName", "Times New Roman");
  EXPECT_EQ(Get(),
            "[Windows]\nTop=115\nLeft=-96\nToolBar=1\nMenuBar=0\n"
            "\n[Viewer]\nFontName=Times New Roman\n");
  EXPECT_EQ(Ini.ReadInteger("windows", "LEFT", 0), -96);
  EXPECT_FALSE(Ini.ReadBool("Windows", "menubar", true));
  EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"VELLORA.INI"});
}

TEST_F(ProfileFileTest, AWriteChangesOnlyItsOwnLine) {
  // The text holds a repeated key, a line without an equals sign, a repeated section and a last
  // line without an ending. Expected is changed step by step along with the file, so a later write
  // that disturbs an earlier one fails too.
  const std::string Before =
      "; Vellora settings\r\n"
      "\r\n"
      "[Windows]\r\n"
      "  Top = 115\r\n"
      "Top=200\r\n"
      "odd line\r\n"
      "; about the viewer\r\n"
      "[Viewer]\r\n"
      "FontSize=12\r\n"
      "\r\n"
      "[Helpers]\r\n"
      "; one program per extension\r\n"
      "\r\n"
      "[Windows]\r\n"
      "Width=640";
  Put(Before);
  TIniFile Ini(Path);

  // An existing key keeps its spelling and place; the repeated one below it stays as it was.
  Ini.WriteInteger("WINDOWS", "top", 300);
  std::string Expected = Before;
  // The line is written anew as key and value: the indent and the blanks around the equals sign
  // go, but "Top" stays although the call says "top".
  Replace(Expected, "  Top = 115", "Top=300");
  EXPECT_EQ(Get(), Expected);

  // A key of a later repeated section is changed where it stands.
  Ini.WriteInteger("Windows", "Width", 800);
  // The last line had no line end, and changing its value adds none.
  Replace(Expected, "Width=640", "Width=800");
  EXPECT_EQ(Get(), Expected);

  // A new key follows the section's last key, ahead of the comment on the next section.
  Ini.WriteString("windows", "Left", "96");
  // The key joins the first [Windows] part, behind its second Top and ahead of the odd line, not
  // the later part that holds Width.
  InsertAfter(Expected, "Top=200\r\n", "Left=96\r\n");
  EXPECT_EQ(Get(), Expected);

  // In a section without keys, after its opening comments.
  Ini.WriteString("Helpers", "txt", "edit");
  InsertAfter(Expected, "; one program per extension\r\n", "txt=edit\r\n");
  EXPECT_EQ(Get(), Expected);

  // A new section goes at the end, after a blank line; the last line gets its ending.
  Ini.WriteString("Editor", "Program", "edit.exe");
  // The first line end closes the Width line and the second makes the blank line. The new lines
  // end in "\r\n" like the rest of the file.
  Expected += "\r\n\r\n[Editor]\r\nProgram=edit.exe\r\n";
  EXPECT_EQ(Get(), Expected);
}

// A carriage return that ends the file ends its line: the value is the same before and after a
// write adds a line behind it.
TEST_F(ProfileFileTest, ACarriageReturnEndingTheFileEndsItsLastLine) {
  Put("[Viewer]\nColor=$FF00FF\r");
  TIniFile Ini(Path);
  EXPECT_EQ(Ini.ReadString("Viewer", "Color", "-"), "$FF00FF");
  Ini.WriteString("Viewer", "Size", "12");
  // The lone carriage return is completed with a line feed, so Size starts its own line; the new
  // line ends in "\n" as the first line does.
  EXPECT_EQ(Get(), "[Viewer]\nColor=$FF00FF\r\nSize=12\n");
  // A new object reads the value from the file as written.
  EXPECT_EQ(TIniFile(Path).ReadString("Viewer", "Color", "-"), "$FF00FF");
}

TEST_F(ProfileFileTest, AWrittenValueStaysOnItsLine) {
  Put("[S]\nA=1\nB=2\n");
  TIniFile Ini(Path);
  Ini.WriteString("S", "A", "one\r\n[Evil]\nB=3");
  // Each carriage return or line feed in the value becomes one blank, which is why two stand after
  // "one". The text can then start neither a section nor a second B.
  EXPECT_EQ(Get(), "[S]\nA=one  [Evil] B=3\nB=2\n");
  EXPECT_FALSE(Ini.SectionExists("Evil"));
}

TEST_F(ProfileFileTest, EraseSectionRemovesEveryPartOfItAndNothingElse) {
  // Both spellings of the section go, along with the comment and blank line inside it. The line
  // ahead of the first section belongs to no section and stays.
  Put("; head\n"
      "[Helpers]\ntxt=edit\n; note\n\n"
      "[Editor]\nProgram=e\n"
      "[helpers]\ngif=view\n"
      "[Last]\nX=1\n");
  TIniFile Ini(Path);
  Ini.EraseSection("HELPERS");
  EXPECT_EQ(Get(), "; head\n[Editor]\nProgram=e\n[Last]\nX=1\n");
  EXPECT_FALSE(Ini.SectionExists("Helpers"));

  // Erasing a section that is not there must not rewrite the file, so its time stays the same.
  const auto Written = fs::last_write_time(Path);
  Ini.EraseSection("Helpers");
  EXPECT_EQ(fs::last_write_time(Path), Written);
  EXPECT_EQ(Get(), "; head\n[Editor]\nProgram=e\n[Last]\nX=1\n");
}

TEST_F(ProfileFileTest, AWriteReplacesTheFileWholeAndKeepsItsModeAndLinks) {
  Put("[S]\nA=1\n");
  // This is mode 0640, which the new file must take over from the old one.
  fs::permissions(Path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const std::string Link = (Dir / "LINK.INI").string();
  fs::create_symlink(Path, Link);
  struct stat Before, After;
  ASSERT_EQ(stat(Path.c_str(), &Before), 0);

  // The write goes through the link and must replace the file it points to. A rename onto the link
  // itself would turn it into a plain file and leave VELLORA.INI unchanged.
  TIniFile(Link).WriteString("S", "A", "2");
  ASSERT_EQ(stat(Path.c_str(), &After), 0);
  EXPECT_NE(After.st_ino, Before.st_ino);  // a new file renamed into place
  EXPECT_EQ(After.st_mode & 07777, 0640u);
  EXPECT_TRUE(fs::is_symlink(Link));
  EXPECT_EQ(Get(), "[S]\nA=2\n");
  // The two entries are the file and the link.
  EXPECT_EQ(DirectoryEntries().size(), 2u);  // no temporary left behind
}

// Root may write into any directory, so the failures below are ones that hold for root too.

TEST_F(ProfileFileTest, AWriteWhoseDirectoryIsAFileFails) {
  Put("not a directory");
  // A path that leads through a plain file cannot be opened or created, whatever rights the user
  // has. Reading then gives the default quietly; only the write reports it.
  const std::string Inside = Path + "/VELLORA.INI";
  TIniFile Ini(Inside);
  EXPECT_EQ(Ini.ReadString("S", "K", "d"), "d");
  try {
    Ini.WriteString("S", "K", "v");
    FAIL() << "no exception";
  } catch (const EInOutError& E) {
    EXPECT_STREQ(E.what(), ("Unable to write to " + Inside).c_str());
  }
  EXPECT_EQ(Get(), "not a directory");
}

TEST_F(ProfileFileTest, AWriteThatRunsOutOfSpaceLeavesTheOldFileWhole) {
  // The value alone has 100 characters, so the rewritten file is sure to pass the limit of 64 set
  // below.
  const std::string Old = "; keep me\n[S]\nA=" + std::string(100, 'a') + "\n";
  Put(Old);
  TIniFile Ini(Path);

  std::string Message;
  try {
    // The limit lives only in the try block, so it is gone before the handler and the checks after
    // it run.
    const testing_support::TFileSizeLimit Limit(64);
    Ini.WriteString("S", "B", "new");
  } catch (const EInOutError& E) {
    Message = E.what();
  }

  EXPECT_EQ(Message, "Unable to write to " + Path);
  EXPECT_EQ(Get(), Old);
  EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"VELLORA.INI"});
}

TEST_F(ProfileFileTest, ABatchReachesTheFileWholeOrNotAtAll) {
  const std::string Old = "; keep me\n[S]\nA=old\n";
  Put(Old);
  TIniFile Ini(Path);
  // From here to CommitUpdate the writes are gathered, and the commit puts them into the file in
  // one replacement.
  Ini.BeginUpdate();
  Ini.WriteString("S", "A", "new");
  Ini.WriteInteger("T", "B", 2);
  EXPECT_EQ(Ini.ReadString("S", "A", ""), "new");  // reads see the batch
  EXPECT_EQ(Get(), Old);                            // the file does not, yet
  Ini.CommitUpdate();
  EXPECT_EQ(Get(), "; keep me\n[S]\nA=new\n\n[T]\nB=2\n");

  // A batch whose one replacement fails leaves every value as it was.
  const std::string Before = Get();
  Ini.BeginUpdate();
  // 200 characters are below the cut at 255 but take the file past the limit of 64. The short
  // second value shows that the failure drops the whole batch and not just the long value.
  Ini.WriteString("S", "A", std::string(200, 'x'));
  Ini.WriteString("T", "B", "3");
  {
    // The inner block ends the limit before the file is checked.
    const testing_support::TFileSizeLimit Limit(64);
    EXPECT_THROW(Ini.CommitUpdate(), EInOutError);
  }
  EXPECT_EQ(Get(), Before);
  EXPECT_EQ(Ini.ReadString("T", "B", ""), "2");  // the batch ended with the failure
}

// A directory, or a FIFO that no one writes to (which must not stall the read), in the file's
// place.
TEST_F(ProfileFileTest, AnOldFileThatCannotBeReadIsNotOverwritten) {
  for (const bool Fifo : {false, true}) {
    SCOPED_TRACE(Fifo ? "FIFO" : "directory");
    if (Fifo) {
      ASSERT_EQ(mkfifo(Path.c_str(), 0600), 0);
    } else {
      fs::create_directory(Path);
      // Something inside the directory makes its loss or replacement visible.
      fs::create_directory(Dir / "VELLORA.INI" / "inside");
    }
    TIniFile Ini(Path);
    // Reading falls back to the default, but a write must refuse: it would otherwise build the new
    // file as if the old one were empty and put it in place of what is there.
    EXPECT_EQ(Ini.ReadInteger("S", "K", 7), 7);
    EXPECT_THROW(Ini.WriteString("S", "K", "v"), EInOutError);
    EXPECT_THROW(Ini.EraseSection("S"), EInOutError);
    // The type is looked up without opening the path, since opening a FIFO to read would wait for
    // a writer.
    EXPECT_EQ(fs::status(Path).type(), Fifo ? fs::file_type::fifo : fs::file_type::directory);
    if (!Fifo) {
      EXPECT_TRUE(fs::is_directory(Dir / "VELLORA.INI" / "inside"));
    }
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"VELLORA.INI"});
    // The name must be free again before the next round, because mkfifo fails on one that exists.
    fs::remove_all(Path);
  }
}

}  // namespace
}  // namespace vellora
