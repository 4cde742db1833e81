// Which documents are of today: the decision from a document's head, and the reader that makes
// it as the source opens.

#include <gtest/gtest.h>

#include <string>

#include "platform/Charset.h"
#include "viewer/Htmlparse/HtmlReader.h"
#include "viewer/Htmlparse/TodayDocument.h"

namespace vellora {
namespace {

bool Today(const std::string& Head) {
  const auto* Bytes = reinterpret_cast<const uint8_t*>(Head.data());
  return IsTodayDocument(DecideCharset(Bytes, Head.size()), Head);
}

TEST(TodayDocument, DecidedByCharsetDoctypeAndStyleSheets) {
  const struct {
    const char* Head;
    bool Today;
  } Cases[] = {
      {"<HTML><BODY>plain</BODY></HTML>", false},
      {"<P>caf\xe9 cr\xe8me", false},
      // The character set: declared, or read as UTF-8.
      {"<META CHARSET=iso-8859-1><P>x", true},
      {"<P>caf\xc3\xa9", true},
      // The DOCTYPE: HTML 4, XHTML and today's bare "html"; HTML 2 and 3.2 stay of their era.
      {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">", true},
      {"<!doctype html public \"-//W3C//DTD XHTML 1.0 Strict//EN\" \"x.dtd\">", true},
      {"<!DOCTYPE html>\n<p>x", true},
      {"<!DOCTYPE html SYSTEM \"about:legacy-compat\">", true},
      {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">", false},
      {"<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">", false},
      {"<!DOCTYPE htmlx>", false},
      // Only the first DOCTYPE counts.
      {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\"><!DOCTYPE html>", false},
      // A style sheet: the element, a linked sheet, an attribute.
      {"<HEAD><STYLE>p { color: red }</STYLE></HEAD>", true},
      {"<link rel=\"alternate stylesheet\" href=\"a.css\">", true},
      {"<link rel=start href=\"#top\"><P>x", false},
      {"<P STYLE = \"margin: 0\">x", true},
      {"<P CLASS=style>x<STYLES>", false},
      // Not in comments and scripts; and "style" in the text is no sheet.
      {"<!-- <style> --><P>x", false},
      {"<SCRIPT>document.write('<style>')</SCRIPT><P>x", false},
      {"<SCRIPT>if (a < b) x();</SCRIPT><DIV STYLE=\"x\">", true},
      {"<P>the style = sheet", false},
      {"<!-- never closed <style>", false},
  };
  for (const auto& C : Cases) EXPECT_EQ(Today(C.Head), C.Today) << C.Head;
}

// The reader decides once, as the source opens, and says so in TodayDocument.
TEST(TodayDocument, TheReaderDecidesAsTheSourceOpens) {
  THtmlReader Reader;
  const std::string Html4 = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"><P>&#8212;";
  Reader.OpenBufferSource(Html4.data(), Html4.size());
  EXPECT_TRUE(Reader.TodayDocument);
  const std::string Old = "<P>&#8212;";
  Reader.OpenBufferSource(Old.data(), Old.size());
  EXPECT_FALSE(Reader.TodayDocument);
}

}  // namespace
}  // namespace vellora
