#include "platform/PdfTextMaps.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/WholeFile.h"
#include "tests/support/TestImages.h"

namespace vellora {
namespace {

using testing_support::TTempDir;

// A PDF as the printer's writer lays one out: a catalog, then a Type0 font of BaseFont with
// its ToUnicode map of Ranges, a classic cross-reference table and trailer.
std::string Pdf(const std::string& BaseFont, const std::string& Ranges) {
  const std::string CMap =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n2 beginbfrange\n"
      "<0000> <0000> <0000>\n" +
      Ranges + "\nendbfrange\nendcmap\nend\nend\n";
  const std::vector<std::string> Objects = {
      "<< /Type /Catalog >>",
      "<< /Type /Font\n/Subtype /Type0\n/BaseFont /" + BaseFont +
          "\n/Encoding /Identity-H\n/ToUnicode 3 0 R>>",
      "<< /Length " + std::to_string(CMap.size()) + " >>\nstream\n" + CMap + "\nendstream"};
  std::string File = "%PDF-1.4\n";
  std::string Xref = "xref\n0 4\n0000000000 65535 f \n";
  char Entry[32];
  for (size_t I = 0; I < Objects.size(); ++I) {
    std::snprintf(Entry, sizeof Entry, "%010zu 00000 n \n", File.size());
    Xref += Entry;
    File += std::to_string(I + 1) + " 0 obj\n" + Objects[I] + "\nendobj\n";
  }
  const size_t XrefAt = File.size();
  return File + Xref + "trailer\n<<\n/Size 4 \n/Root 1 0 R\n>>\nstartxref\n" +
         std::to_string(XrefAt) + " \n%%EOF\n";
}

class PdfTextMapsTest : public ::testing::Test {
 protected:
  // The file after mending Bytes, and whether it was changed.
  std::pair<std::string, bool> Mended(const std::string& Bytes,
                                      const std::vector<std::u16string>& Pieces = {}) {
    const std::string Name = Dir.Write("print.pdf", Bytes);
    const bool Changed = MendPdfTextMaps(Name, Pieces);
    std::string After;
    EXPECT_TRUE(ReadWholeFile(Name, After));
    return {After, Changed};
  }
  TTempDir Dir;
};

// The changed map is appended with a cross-reference section and a trailer pointing back to
// the first: nothing written before changes, and the new section finds the new object.
TEST_F(PdfTextMapsTest, MendedMapsAreAnIncrementalUpdate) {
  struct TCase {
    const char* Font;
    const char* Ranges;
    std::vector<const char*> Entries;  // of the mended map
  };
  const TCase Cases[] = {
      // Private-use characters of the text layer become their pieces; others stay.
      {"VelloraTextLayer",
       "<0001> <0003> [<E000> <E001> <E005> ]",
       {"<0001> <D83DDC69200DD83DDCBB>", "<0002> <0915094D0937>", "<0003> <E005>"}},
      // A CJK face's radicals become their ideographs, in either form of range.
      {"NotoSansCJKjp-Regular",
       "<0001> <0002> [<2F47> <672C> ]\n<0003> <0004> <2F00>\n<0005> <0005> [<2F08> ]",
       {"<0001> <65E5>", "<0002> <672C>", "<0003> <4E00>", "<0004> <4E28>", "<0005> <4EBA>"}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Font);
    const std::string Before = Pdf(Case.Font, Case.Ranges);
    const auto [After, Changed] = Mended(Before, {u"👩‍💻", u"क्ष"});
    ASSERT_TRUE(Changed);
    ASSERT_EQ(After.compare(0, Before.size(), Before), 0);
    const std::string Update = After.substr(Before.size());
    for (const char* Entry : Case.Entries)
      EXPECT_NE(Update.find(Entry), std::string::npos) << Entry;
    EXPECT_NE(Update.find("/Prev " + std::to_string(Before.find("xref\n"))), std::string::npos);
    const size_t Start = Update.rfind("startxref\n");
    ASSERT_NE(Start, std::string::npos);
    const size_t XrefAt = std::stoul(Update.substr(Start + 10));
    ASSERT_EQ(After.compare(XrefAt, 12, "xref\n3 1\n000"), 0);
    const size_t ObjectAt = std::stoul(After.substr(XrefAt + 9, 10));
    EXPECT_EQ(After.compare(ObjectAt, 8, "3 0 obj\n"), 0);
    EXPECT_EQ(After.substr(After.size() - 6), "%%EOF\n");
  }
}

// A file with nothing to mend, or not as the writer writes one, is left exactly as it was.
TEST_F(PdfTextMapsTest, OtherFilesAreLeftAsTheyWere) {
  const std::string Cjk = Pdf("NotoSansCJKjp-Regular", "<0001> <0001> [<2F47> ]");
  const std::string Radical = "<2F47>";
  std::string BadHex = Cjk, Updated = Cjk, BadXref = Cjk;
  BadHex.replace(BadHex.find(Radical), Radical.size(), "<2FZ7>");
  Updated.insert(Updated.rfind(">>\nstartxref"), "/Prev 9 ");
  BadXref.replace(BadXref.rfind("startxref\n") + 10, 1, "9");
  const std::pair<const char*, std::string> Cases[] = {
      {"Latin only", Pdf("LiberationSerif", "<0001> <0003> <0041>")},
      {"a private-use character outside the text layer", Pdf("Other", "<0001> <0001> <E000>")},
      {"cut short", Cjk.substr(0, Cjk.size() / 2)},
      {"a map it cannot read", BadHex},
      {"updated before", Updated},
      {"cross-references elsewhere", BadXref},
      {"empty", ""},
  };
  for (const auto& [What, Bytes] : Cases) {
    SCOPED_TRACE(What);
    const auto [After, Changed] = Mended(Bytes, {u"x"});
    EXPECT_FALSE(Changed);
    EXPECT_EQ(After, Bytes);
  }
  EXPECT_FALSE(MendPdfTextMaps(Dir / "missing.pdf", {}));
}

}  // namespace
}  // namespace vellora
