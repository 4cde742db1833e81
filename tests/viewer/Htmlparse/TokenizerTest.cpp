// The reader's token stream, checked through the same dump that htmlinspect prints. Every case
// is read from memory and again from files in which the case straddles the 2000-byte read
// buffer at each of its bytes; all readings must agree.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "platform/Exceptions.h"
#include "tests/viewer/Htmlparse/ReadToEnd.h"
#include "tools/htmlinspect/TokenDump.h"
#include "viewer/Htmlparse/HtmlReader.h"

namespace vellora {
namespace {

// A parse error does not escape from here: DumpTokens writes it as the last line of the dump, so
// failing input is compared like any other.
std::string DumpBuffer(const std::string& Html, bool Pre = false) {
  THtmlReader Reader;
  Reader.OpenBufferSource(Html.data(), Html.size());
  Reader.InPreformatted = Pre;
  std::ostringstream Out;
  DumpTokens(Reader, Out);
  return Out.str();
}

// A file that lasts as long as the object. The process id keeps test programs running side by side
// apart, and the serial number keeps apart the files of one process.
class TempFile {
 public:
  explicit TempFile(const std::string& Content) {
    Path = std::filesystem::temp_directory_path() /
           ("vellora-reader-" + std::to_string(::getpid()) + "-" + std::to_string(Serial++));
    // The unnamed stream closes at the end of this statement, so the content is on disk before a
    // reader opens it. Binary mode keeps CR and LF as the case wrote them.
    std::ofstream(Path, std::ios::binary) << Content;
  }
  ~TempFile() { std::filesystem::remove(Path); }
  std::string Name() const { return Path.string(); }

 private:
  static inline int Serial = 0;
  std::filesystem::path Path;
};

// File is declared before Reader and so outlives it: the file is removed only after the reader is
// gone.
std::string DumpFile(const std::string& Content, bool Pre = false) {
  TempFile File(Content);
  THtmlReader Reader;
  Reader.OpenFileSource(File.Name());
  Reader.InPreformatted = Pre;
  std::ostringstream Out;
  DumpTokens(Reader, Out);
  return Out.str();
}

// A leading comment yields no token, so it shifts the case to any file offset unchanged.
std::string ShiftedTo(size_t Offset, const std::string& Html) {
  // The comment's own marks take 7 bytes, 4 before the filling and 3 after, so an offset of 2000
  // needs 1993 letters. An offset below 7 would wrap round in the unsigned subtraction, so callers
  // have to leave those out.
  return "<!--" + std::string(Offset - 7, 'x') + "-->" + Html;
}

// One input with the dump expected for it. Html is a std::string because some cases hold NUL
// bytes, and these are built with an explicit length.
struct Case {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits only.
  const char* Name;
  std::string Html;
  std::string Tokens;
  // Read as preformatted text, where blanks are kept and each line end, be it CR, LF, CR LF or LF
  // CR, is dumped as \x0d.
  bool Pre = false;
};

const Case Cases[] = {
    {"HeadingWithAttribute", "<h2 align=center>x</H2>",
     "H level=2\n  ALIGN number=0 text=\"center\"\nText \"x\"\n/H level=2\nEndOfInput\n"},
    {"BlankBeforeHeadingDigit", "<H 2>", "H level=2\nEndOfInput\n"},
    {"HeadingLevelOutOfRange", "<h7><H>", "H level=0\nH level=0\nEndOfInput\n"},
    {"DashCommentJoinsText", "a<!-- c -->b", "Text \"ab\"\nEndOfInput\n"},
    {"DeclarationJoinsText", "a<!DOCTYPE x>b", "Text \"ab\"\nEndOfInput\n"},
    {"ThreeDashesDoNotEndComment", "<!-- a --->b -->c", "Text \"c\"\nEndOfInput\n"},
    {"EmptyComment", "<!---->a", "Text \"a\"\nEndOfInput\n"},
    {"BlanksBeforeCommentEnd", "<!-- a -- \n >b", "Text \"b\"\nEndOfInput\n"},
    {"CommentInsideAttributeValue", "<a href=\"x<!-- y -->z\">",
     "A\n  HREF number=0 text=\"xz\"\nEndOfInput\n"},
    {"UnquotedAndQuotedAgree", "<IMG SRC=x.gif><img src=\"x.gif\">",
     "IMG\n  SRC number=0 text=\"x.gif\"\nIMG\n  SRC number=0 text=\"x.gif\"\nEndOfInput\n"},
    {"BareBorderIsOne", "<TABLE BORDER><TABLE BORDER=0><TABLE border='x'>",
     "TABLE\n  BORDER number=1 text=\"\"\nTABLE\n  BORDER number=0 text=\"0\"\n"
     "TABLE\n  BORDER number=0 text=\"x\"\nEndOfInput\n"},
    {"PercentForms", "<TD WIDTH=\"50%\" WIDTH=50% WIDTH=50 % WIDTH=\"5%%\">",
     "TD\n  WIDTH number=50 text=\"50%\"\n  WIDTH number=50 text=\"50\"\n"
     "  WIDTH number=50 text=\"50\"\n  WIDTH number=0 text=\"5%%\"\nEndOfInput\n"},
    {"HexDigitsReadAsNumberValue", "<BODY BGCOLOR=00ff00 TEXT=-12>",
     "BODY\n  BGCOLOR number=0 text=\"00FF00\"\n  TEXT number=-12 text=\"-12\"\nEndOfInput\n"},
    // A number that a signed 32-bit integer cannot hold fails its conversion and is 0.
    {"ExtremeNumbers",
     "<FONT SIZE=2147483647 SIZE=-2147483648 SIZE=2147483648 SIZE=-2147483649 SIZE=-0 SIZE=+"
     " SIZE=\"+2147483647%\" SIZE=" +
         std::string(300, '9') + ">",
     "FONT\n  SIZE number=2147483647 text=\"2147483647\"\n"
     "  SIZE number=-2147483648 text=\"-2147483648\"\n  SIZE number=0 text=\"2147483648\"\n"
     "  SIZE number=0 text=\"-2147483649\"\n  SIZE number=0 text=\"-0\"\n"
     "  SIZE number=0 text=\"+\"\n  SIZE number=2147483647 text=\"+2147483647%\"\n"
     "  SIZE number=0 text=\"" +
         std::string(255, '9') + "\"\nEndOfInput\n"},
    {"QuotedValueEndsAtTagEnd", "<IMG ALT=\"a > b\">",
     "IMG\n  ALT number=0 text=\"a \"\nText \" b\\\"\"\nOtherChar \">\"\nEndOfInput\n"},
    {"LineEndsDroppedInQuotes", "<A HREF=\"a\r\nb\">",
     "A\n  HREF number=0 text=\"ab\"\nEndOfInput\n"},
    {"UnknownAttributeKept", "<A FOO=1 name = 'n'>",
     "A\n  UnknownAttribute number=1 text=\"1\"\n  NAME number=0 text=\"n\"\nEndOfInput\n"},
    {"NonCollectingTagKeepsList", "<A HREF=x><B CLASS=y></B>",
     "A\n  HREF number=0 text=\"x\"\nB\n/B\nEndOfInput\n"},
    {"EndTagsOfLastTwelveAreUnknown", "</LI></TR></P>", "UnknownTag\nUnknownTag\n/P\nEndOfInput\n"},
    // Later HTML's tags: DIV collects its attributes; SCRIPT, STYLE and TEMPLATE take their
    // content and end tag with them, so their end tag alone is unknown.
    {"LaterTags", "<div align=right></DIV><FIGCAPTION><q></Q><SCRIPT>a<b></SCRIPT></STYLE><SPAN>",
     "DIV\n  ALIGN number=0 text=\"right\"\n/DIV\nFIGCAPTION\nQ\n/Q\nSCRIPT\nUnknownTag\n"
     "UnknownTag\nEndOfInput\n"},
    {"NamedEntities", "&amp;&lt;&gt;&quot;&AMP;&eacute;&Eacute;&nbsp;",
     "Text \"&\"\nText \"<\"\nText \">\"\nText \"\\\"\"\nText \"&AMP;\"\nText \"\\xe9\"\n"
     "Text \"\\xc9\"\nText \"\\xa0\"\nEndOfInput\n"},
    {"EntityWithoutSemicolon", "AT&T", "Text \"AT\"\nText \"&T\"\nEndOfInput\n"},
    // A name is read to its eighth letter or digit; one that no table knows stays text.
    {"EntityTooLong", "&abcdefghi;&abcdefg;",
     "Text \"&abcdefgh\"\nText \"i;\"\nText \"&abcdefg;\"\nEndOfInput\n"},
    // HTML 4's names beyond the reader's own table, in a document of the design's era; what the
    // code page lacks is "?".
    {"Html4EntityNames", "&bull;&hellip;&times;&frac12;&thetasym;&ge;",
     "Text \"\\x95\"\nText \"\\x85\"\nText \"\\xd7\"\nText \"\\xbd\"\n"
     "Text \"\\u{03d1}\"\nText \"\\u{2265}\"\nEndOfInput\n"},
    {"BareAmpersand", "a & b&", "Text \"a \"\nText \"&\"\nText \" b\"\nText \"&\"\nEndOfInput\n"},
    {"NumericReferences", "&#65;&#7;&#300;&#10;&#;",
     "Text \"A\"\nText \"\\x01\"\nText \"\\x01\"\nText \"\\x0a\"\nText \"\\x01\"\nEndOfInput\n"},
    {"FourDigitReferenceStaysLiteral", "&#1234;&#0160;",
     "Text \"&#123\"\nText \"4;\"\nText \"&#016\"\nText \"0;\"\nEndOfInput\n"},
    {"LongTextSplitsAtHundred", std::string(250, 'w'),
     "Text \"" + std::string(100, 'w') + "\"\nText \"" + std::string(100, 'w') + "\"\nText \"" +
         std::string(50, 'w') + "\"\nEndOfInput\n"},
    {"WhiteSpaceCollapses", "a  \nb\tc", "Text \"a b c\"\nEndOfInput\n"},
    {"WhiteSpaceKeptInPre", "a  \nb\tc", "Text \"a  \\x0db c\"\nEndOfInput\n", true},
    {"LineEndForms", "a\r\nb\n\rc\r\rd", "Text \"a\\x0db\\x0dc\\x0d\\x0dd\"\nEndOfInput\n", true},
    {"StrayGreaterThan", "a > b", "Text \"a \"\nOtherChar \">\"\nText \" b\"\nEndOfInput\n"},
    {"LessThanStartsUnknownTag", "a < b and c > d",
     "Text \"a \"\nUnknownTag\nText \" d\"\nEndOfInput\n"},
    {"ControlCharacters", std::string("a\0b\x01", 4),
     "Text \"a\"\nOtherChar \"\\x00\"\nText \"b\"\nOtherChar \"\\x01\"\nEndOfInput\n"},
    // The byte looked at after a line end or "<" is dropped when it is a NUL.
    {"NulAfterLineEndOrLessThanIsDropped", std::string("a\r\0b<\0c>d", 9),
     "Text \"a b\"\nUnknownTag\nText \"d\"\nEndOfInput\n"},
    {"CtrlZEndsInput", "a\x1a<b>c", "Text \"a\"\nEndOfInput\n"},
    {"LoneLessThanAtEnd", "a<", "Text \"a\"\nUnknownTag\nEndOfInput\n"},
    {"TextArea", "<TEXTAREA NAME=t>a &amp; <b>\nline</textarea >after",
     "TEXTAREA\n  NAME number=0 text=\"t\"\nText \"a &amp; \"\nUnknownTag \"<b\"\nText \">\"\n"
     "TextAreaLineEnd\nText \"line\"\n/TEXTAREA \"</textarea\"\nText \"after\"\nEndOfInput\n"},
    {"TextAreaEndsAtEndOfInput", "<textarea>x<xyz",
     "TEXTAREA\nText \"x\"\nUnknownTag \"<xyz\"\nEndOfInput\n"},
    {"UnterminatedCommentAfterText", "a b<!-- never closed",
     "Text \"a b\"\nEParseError: Open Comment at End of HTML File\n"},
    {"UnterminatedCommentInTag", "<b x=\"<!-- never closed",
     "EParseError: Open Comment at End of HTML File\n"},
    {"UnterminatedDeclaration", "<!DOCTYPE", "EParseError: Open Comment at End of HTML File\n"},
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failure would show the bytes of the struct instead of the name.
void PrintTo(const Case& C, std::ostream* Out) {
  *Out << C.Name;
}

// Both tests below share this fixture, so a case added to the table runs from memory and from
// files alike.
class TokenizerCase : public testing::TestWithParam<Case> {};

TEST_P(TokenizerCase, ReadsTheExpectedTokens) {
  EXPECT_EQ(DumpBuffer(GetParam().Html, GetParam().Pre), GetParam().Tokens);
}

// Split is the number of the case's bytes that lie before file offset 2000. For the five bytes of
// "<H 2>" the case starts at 2000, then 1999, and so on down to 1995, where it ends exactly at the
// boundary. The subtraction needs cases of at most 2000 bytes. The assertion stops at the first
// split that differs, so one fault is not reported again for each later split.
TEST_P(TokenizerCase, FileBufferBoundaryChangesNothing) {
  const Case& C = GetParam();
  EXPECT_EQ(DumpFile(C.Html, C.Pre), C.Tokens);
  for (size_t Split = 0; Split <= C.Html.size(); ++Split) {
    const size_t Offset = 2000 - Split;
    if (Offset < 7) continue;
    ASSERT_EQ(DumpFile(ShiftedTo(Offset, C.Html), C.Pre), C.Tokens) << "split after " << Split;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TokenizerCase, testing::ValuesIn(Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The rest of a cut value is read as attributes: a long run of letters is one unknown name, and
// the closing quote then ends the attribute list.
TEST(Tokenizer, LongQuotedValueIsCutAt255) {
  // ALT takes 255 letters, and the other 99745 make up the unknown name. As the quote ends the
  // list, SRC=a is passed over up to the ">" and leaves no attribute in the dump.
  const std::string Long(100000, 'v');
  const std::string Dump = DumpBuffer("<IMG ALT=\"" + Long + "\" SRC=a>z");
  const std::string Expected = "IMG\n  ALT number=0 text=\"" + std::string(255, 'v') +
                               "\"\n  UnknownAttribute number=0 text=\"\"\nText \"z\"\n"
                               "EndOfInput\n";
  EXPECT_EQ(Dump, Expected);
}

// The name of 1048576 letters shows only as UnknownAttribute, and the value keeps 255 of its
// 1048576 blanks. The end of input closes the tag without a parse error, unlike an open comment.
TEST(Tokenizer, MegabyteWithoutTagEndIsOneTag) {
  std::string Html = "<P " + std::string(1 << 20, 'a') + " x=\"" + std::string(1 << 20, ' ');
  EXPECT_EQ(DumpBuffer(Html),
            "P\n  UnknownAttribute number=0 text=\"\"\n  UnknownAttribute number=0 text=\"" +
                std::string(255, ' ') + "\"\nEndOfInput\n");
}

// The one AdvanceChar loads the first character, which NextToken expects to find ready. The first
// NextToken then takes the "a", and each later call must give EndOfInput again instead of failing.
TEST(Tokenizer, ReadsAfterTheTokenStreamEnds) {
  THtmlReader Reader;
  Reader.OpenBufferSource("a", 1);
  Reader.AdvanceChar();
  Reader.NextToken();
  for (int I = 0; I < 3; ++I) {
    Reader.NextToken();
    EXPECT_EQ(Reader.Token, HtmlSymbol::EndOfInput);
  }
}

// A FIFO without a writer and /dev/zero would hold the reader for ever; like a directory they
// are reported as a missing file is.
TEST(Tokenizer, WhatIsNoRegularFileCannotBeLocated) {
  // The temporary file only supplies an unused name. It has to go before mkfifo, which fails on an
  // existing path, and the destructor later removes the FIFO in its place.
  TempFile Fifo("");
  std::filesystem::remove(Fifo.Name());
  ASSERT_EQ(::mkfifo(Fifo.Name().c_str(), 0600), 0);
  const std::string Directory = std::filesystem::temp_directory_path().string();
  for (const std::string& Name : {std::string("/nonexistent/dir/page.htm"), Fifo.Name(),
                                  std::string("/dev/zero"), Directory}) {
    THtmlReader Reader;
    try {
      Reader.OpenFileSource(Name);
      ADD_FAILURE() << Name;
    } catch (const EInOutError& E) {
      // The message carries the last part of the path alone, for example "page.htm" for the first
      // name and "zero" for the device.
      EXPECT_EQ(E.Message, "Can't locate file: " + std::filesystem::path(Name).filename().string());
    }
  }
}

// Whatever the bytes, reading ends, and every token but the last consumed input.
TEST(Tokenizer, ArbitraryBytesAlwaysEnd) {
  // The fixed seed gives the same inputs on every run, so a failure can be repeated.
  std::mt19937 Random(1996);
  using namespace std::string_literals;
  // The s suffix keeps the whole literal; taken as a C string, the alphabet would end at its NUL
  // and lose the last two characters.
  const std::string Alphabet = "<>&#;!-=\"' \r\n\tabHhTEXTAREA/0123456789\x1a\0\x01\xe9"s;
  for (int Round = 0; Round < 300; ++Round) {
    std::string Html(1 + Random() % 3000, ' ');
    // Seven bytes in eight come from the alphabet, which makes tags, entities and comments likely;
    // the eighth may have any value from 0 to 255.
    for (char& C : Html)
      C = Random() % 8 ? Alphabet[Random() % Alphabet.size()] : static_cast<char>(Random());
    // An input of n bytes may give n + 1 tokens, the extra one being EndOfInput. A parse error
    // also counts as an end. A failed assertion in the helper returns only from the helper, so the
    // remaining rounds still run.
    testing_support::ReadToEnd(Html);
  }
}

// A text run says it is all ASCII only when it is, so the builder may copy it without a look;
// plain text, most of a document, says so.
TEST(Tokenizer, TextRunsFlaggedAsciiAreAscii) {
  const auto Flags = [](const std::string& Html) {
    THtmlReader Reader;
    Reader.OpenBufferSource(Html.data(), Html.size());
    Reader.AdvanceChar();
    std::string Seen;
    try {
      for (Reader.NextToken(); Reader.Token != HtmlSymbol::EndOfInput; Reader.NextToken()) {
        if (Reader.Token != HtmlSymbol::Text) continue;
        const bool Ascii = std::all_of(Reader.TokenText.begin(), Reader.TokenText.end(),
                                       [](char C) { return !(C & 0x80); });
        EXPECT_TRUE(Ascii || !Reader.TokenAscii) << Reader.TokenText;
        Seen += Reader.TokenAscii ? 'A' : '-';
      }
    } catch (const EParseError&) {
    }
    return Seen;
  };
  EXPECT_EQ(Flags("plain words,  spaced\n<B>bold</B> caf\xC3\xA9 \x85 and <I>\xE9</I>"), "AA--");
  std::mt19937 Random(2024);
  const std::string Alphabet = "<>&; \n\tabB/\xC3\xA9\x80\xFF";
  for (int Round = 0; Round < 200; ++Round) {
    std::string Html(1 + Random() % 500, ' ');
    for (char& C : Html) C = Alphabet[Random() % Alphabet.size()];
    Flags(Html);
  }
}

}  // namespace
}  // namespace vellora
