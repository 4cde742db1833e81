// Files of today's character sets, read into the engine's UTF-8: from the file and from memory
// (as LoadDocumentText reads), both of which must give the same tokens. The token dump writes a
// character of Windows-1252 as its byte (\xhh), any other as \u{hhhh}.

#include <gtest/gtest.h>

#include <cstdio>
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

const std::string Fixtures = std::string(VELLORA_FIXTURES) + "/charsets/";

std::string Dump(THtmlReader& Reader) {
  std::ostringstream Out;
  DumpTokens(Reader, Out);
  return Out.str();
}

std::string DumpFile(const std::string& Name) {
  THtmlReader Reader;
  Reader.OpenFileSource(Name);
  return Dump(Reader);
}

std::string DumpMemory(const std::string& Bytes) {
  THtmlReader Reader;
  Reader.OpenBufferSource(Bytes.data(), Bytes.size());
  return Dump(Reader);
}

std::string Contents(const std::string& Name) {
  std::ifstream In(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

struct Case {
  const char* File;
  const char* Tokens;
};

// "café “naïve” — 10 €… →": the Windows-1252 letters and punctuation, and an arrow beyond it.
constexpr const char* Sample =
    "P\nText \"caf\\xe9 \\x93na\\xefve\\x94 \\x97 10 \\x80\\x85 \\u{2192}\"\n/P\n";

const Case Cases[] = {
    {"utf8-bom.htm", Sample},
    {"utf8.htm", Sample},
    {"utf16le.htm", Sample},
    {"utf16be.htm", Sample},
    {"iso8859-15.htm", "UnknownTag\nP\nText \"10 \\x80 \\x9cuvre\"\n/P\n"},
    // Cyrillic; a declared document decodes &mdash;.
    {"koi8r.htm",
     "UnknownTag\nP\nText \"\\u{041f}\\u{0440}\\u{0438}\\u{0432}\\u{0435}\\u{0442} \"\n"
     "Text \"\\x97\"\nText \" \\u{043c}\\u{0438}\\u{0440}\"\n/P\n"},
    // Eighteen Japanese characters, undeclared: detected.
    {"shift-jis.htm",
     "P\nText \"\\u{65e5}\\u{672c}\\u{8a9e}\\u{306e}\\u{6587}\\u{66f8}\\u{3067}\\u{3059}\\u{3002}"
     "\\u{3053}\\u{308c}\\u{306f}\\u{30c6}\\u{30b9}\\u{30c8}\\u{3067}\\u{3059}\\u{3002}A\"\n/P\n"},
    // Declared UTF-8 but written in Windows-1252: the byte that is no UTF-8 becomes U+FFFD.
    {"wrong-declaration.htm", "UnknownTag\nP\nText \"caf\\u{fffd} \"\nText \"\\xe9\"\n/P\n"},
    // A stray byte, a cut two-byte and a cut three-byte sequence: one U+FFFD each.
    {"invalid-utf8.htm", "UnknownTag\nP\nText \"a\\u{fffd}b\\u{fffd}c\\u{fffd}d \\xe9\"\n/P\n"},
    // A META beyond byte 1024 declares nothing: the document is read as it is (HTML 4's entity
    // names decode in every document).
    {"late-declaration.htm", "UnknownTag\nP\nText \"\\x97\"\nText \" \\xe9\"\n/P\n"},
    {"entities-declared.htm",
     "UnknownTag\nP\nText \"\\x97\"\nText \"\\x97\"\nText \"A\"\nText \"B\"\nText \"\\x85\"\n"
     "Text \"\\u{2192}\"\nText \"\\xbd\"\nText \"\\xa0\"\nText \"\\u{1f600}\"\nText \"&bogus;\"\n/P\n"},
    {"entities-undeclared.htm",
     "P\nText \"&#821\"\nText \"2;\"\nText \"\\x97\"\nText \"&#\"\nText \"x41;\"\n"
     "Text \"\\x85\"\nText \"\\xbd\"\n/P\n"},
};

void PrintTo(const Case& C, std::ostream* Out) {
  *Out << C.File;
}

class CharsetCase : public testing::TestWithParam<Case> {};

TEST_P(CharsetCase, ReadsAsUtf8FromFileAndMemory) {
  const std::string Name = Fixtures + GetParam().File;
  const std::string Expected = std::string(GetParam().Tokens) + "EndOfInput\n";
  EXPECT_EQ(DumpFile(Name), Expected);
  EXPECT_EQ(DumpMemory(Contents(Name)), Expected);
}

INSTANTIATE_TEST_SUITE_P(Files, CharsetCase, testing::ValuesIn(Cases), [](const auto& Info) {
  std::string N = Info.param.File;
  for (char& C : N)
    if (!isalnum(static_cast<unsigned char>(C))) C = '_';
  return N;
});

// Long converted text crosses the read buffers: characters of two, three and four bytes and an
// invalid byte stand at every offset around the converted buffer's end (2000 bytes) and the raw
// buffer's (4096).
TEST(Charset, ConversionAcrossBufferBoundaries) {
  const std::string Piece = "\xc3\xa9\xe2\x80\x94\xf0\x9f\x98\x80\xff";  // é — 😀 invalid
  const std::string Converted = "\xc3\xa9\xe2\x80\x94\xf0\x9f\x98\x80\xef\xbf\xbd";
  const std::string Name = ::testing::TempDir() + "vellora-charset.htm";
  const std::string Head = "<meta charset=utf-8>";
  for (size_t Lead = 1960; Lead < 4120; Lead += Lead == 2010 ? 2040 : 1) {
    std::ofstream(Name, std::ios::binary) << Head + std::string(Lead, 'b') + Piece + Piece;
    THtmlReader Reader;
    Reader.OpenFileSource(Name);
    Reader.AdvanceChar();
    std::string Text;
    for (Reader.NextToken(); Reader.Token != HtmlSymbol::EndOfInput; Reader.NextToken())
      if (Reader.Token == HtmlSymbol::Text) Text += Reader.TokenText;
    ASSERT_EQ(Text, std::string(Lead, 'b') + Converted + Converted) << Lead;
  }
  std::remove(Name.c_str());
}

// Whatever bytes follow a mark or a declaration, reading ends and every token consumed input.
TEST(Charset, ArbitraryBytesInEverySetEnd) {
  std::mt19937 Random(2026);
  const std::string Heads[] = {"\xef\xbb\xbf",
                               "\xff\xfe",
                               "\xfe\xff",
                               "<meta charset=utf-8>",
                               "<meta charset=shift_jis>",
                               "<meta charset=iso-2022-jp>",
                               "<meta charset=utf-7>",
                               ""};
  const std::string_view Markup = "<>&#;x1\x1b$B";
  for (const std::string& Head : Heads) {
    for (int Round = 0; Round < 50; ++Round) {
      std::string Html = Head + std::string(1 + Random() % 5000, ' ');
      for (size_t I = Head.size(); I < Html.size(); ++I)
        Html[I] =
            Random() % 4 ? static_cast<char>(0x80 | Random()) : Markup[Random() % Markup.size()];
      SCOPED_TRACE(Head);
      testing_support::ReadToEnd(Html);
    }
  }
}

// A declared set that ASCII markup cannot be in (the META itself was read as ASCII) stands for
// UTF-8, as UTF-16 does; Japanese sets, which read backslash and tilde otherwise, still apply.
TEST(Charset, DeclarationsOfSetsThatAreNotAsciiReadAsUtf8) {
  const std::string Expected = "UnknownTag\nP\nText \"caf\\xe9\"\n/P\nEndOfInput\n";
  for (const char* Name : {"utf-16", "UTF-32", "ucs-4", "UCS-2", "IBM037", "cp500", "EBCDIC-US",
                           "IBM1047", "utf-32le"}) {
    SCOPED_TRACE(Name);
    EXPECT_EQ(DumpMemory(std::string("<meta charset=") + Name + "><p>caf\xc3\xa9</p>"), Expected);
  }
  EXPECT_EQ(DumpMemory("<meta charset=shift_jis><p>\x83\x41</p>"),
            "UnknownTag\nP\nText \"\\u{30a2}\"\n/P\nEndOfInput\n");  // ア
  EXPECT_EQ(DumpMemory("<meta charset=koi8-r><p>\xc1</p>"),
            "UnknownTag\nP\nText \"\\u{0430}\"\n/P\nEndOfInput\n");  // а
}

// A document of today reports its set; one read as it is reports none.
TEST(Charset, ReaderTellsTheSourceCharset) {
  THtmlReader Reader;
  const std::string Utf8 = Contents(Fixtures + "koi8r.htm");
  Reader.OpenBufferSource(Utf8.data(), Utf8.size());
  EXPECT_EQ(Reader.SourceCharset, "koi8-r");
  EXPECT_TRUE(Reader.TodayDocument);
  const std::string Old = "<p>caf\xe9</p>";
  Reader.OpenBufferSource(Old.data(), Old.size());
  EXPECT_EQ(Reader.SourceCharset, "");
  EXPECT_FALSE(Reader.TodayDocument);
}

}  // namespace
}  // namespace vellora
