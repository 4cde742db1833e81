/*
 * Builds HTML pages in memory for the benchmarks, each as one string that grows by appending. The
 * running-text pages share one path: a prologue is written, a Writer appends whole blocks to the
 * same string until it reaches the target size, and the closing tags follow. Words and inline
 * markup are picked by a generator with a fixed seed, so the number and order of draws decide the
 * content: an added or removed draw changes what comes after it. The anchor and table pages seed
 * generators of their own, and the nested tables use none.
 */
#include "bench/MarkupGenerator.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <string_view>
#include <vector>

namespace vellora {
namespace {

constexpr std::array<std::string_view, 24> Words = {
    "the",   "viewer", "reads",   "documents", "from",  "local",   "disks",    "and",
    "shows", "them",   "quickly", "with",      "fonts", "links",   "pictures", "tables",
    "a",     "of",     "to",      "in",        "page",  "section", "index",    "network"};

// In UTF-8: Latin-1 letters, and punctuation beyond Latin-1 that Windows-1252 has.
constexpr std::array<std::string_view, 8> AccentedWords = {
    "caf\u00e9",      "na\u00efve", "Z\u00fcrich", "\u201cquoted\u201d",
    "d\u00e9j\u00e0", "se\u00f1or", "\u2013",      "r\u00e9sum\u00e9\u2026"};

class Writer {
 public:
  // TextOnly keeps to what the document builder lays out today: no pictures, lists or tables.
  // Accents makes one word in eight an accented one, in UTF-8.
  Writer(std::string& AHtml, bool ATextOnly, bool AAccents = false)
      : Html(AHtml), TextOnly(ATextOnly), Accents(AAccents) {}

  void Word() {
    // One draw serves both choices, so accents don't shift the random sequence. An accented word
    // needs R % 8 == 0, hence the division by 8 before indexing: R = 40 gives 40 / 8 = 5, "señor",
    // where R % 8 would give entry 0 each time. As 24 is a multiple of 8, accented words take the
    // place of exactly entries 0, 8 and 16 of Words.
    const uint32_t R = Random();
    if (Accents && R % 8 == 0)
      Html += AccentedWords[R / 8 % AccentedWords.size()];
    else
      Html += Words[R % Words.size()];
  }

  // One word of running text, often wrapped in markup.
  void InlineItem() {
    // Of the 40 outcomes, 0 to 16 have cases and the other 23 give a plain word. Cases 13 to 16
    // are markup only in text-only mode; otherwise they fall back to a word too, making 27 in 40
    // plain.
    switch (Random() % 40) {
      case 0:
        return Wrapped("<B>", "</B>");
      case 1:
        return Wrapped("<i>", "</i>");
      case 2:
        return Wrapped("<EM>", "</EM>");
      case 3:
        return Wrapped("<A HREF=\"page" + std::to_string(Random() % 100) + ".htm#top\">", "</A>");
      case 4:
        return Wrapped("<a href=index.htm>", "</a>");
      case 5:
        return Wrapped("<FONT SIZE=+1 COLOR=\"#800000\">", "</FONT>");
      case 6:
        // Text-only pages must hold no pictures, so this outcome becomes a TT word there.
        if (TextOnly) return Wrapped("<TT>", "</TT>");
        Html += "<IMG SRC=\"pic.gif\" ALT=\"a picture\" WIDTH=32 HEIGHT=32>";
        return;
      case 7:
        Html += "&amp;";
        return;
      case 8:
        Html += "caf&eacute;";
        return;
      case 9:
        Html += "a&nbsp;b";
        return;
      case 10:
        Html += "&lt;tag&gt;";
        return;
      case 11:
        Html += "&#169;";
        return;
      case 12:
        Html += "<BR>";
        return;
      case 13:
        if (!TextOnly) return Word();
        return Wrapped("<STRONG>", "</STRONG>");
      case 14:
        if (!TextOnly) return Word();
        return Wrapped("<U>", "</U>");
      case 15:
        if (!TextOnly) return Word();
        return Wrapped("<FONT FACE=Arial SIZE=2>", "</FONT>");
      case 16:
        if (!TextOnly) return Word();
        return Wrapped("<A NAME=\"n" + std::to_string(Random() % 1000) + "\">", "</A>");
      default:
        return Word();
    }
  }

  void Wrapped(const std::string& Open, std::string_view Close) {
    Html += Open;
    Word();
    Html += Close;
  }

  void Paragraph() {
    Html += Random() % 4 ? "<P>" : "<P ALIGN=LEFT>";
    // From 20 to 79 items, with a line end after every twelfth.
    const int Count = 20 + static_cast<int>(Random() % 60);
    for (int I = 0; I < Count; ++I) {
      InlineItem();
      Html += (I % 12 == 11) ? "\n" : " ";
    }
    Html += "</P>\n";
  }

  void List() {
    Html += "<UL>\n";
    // Three to seven items of six inline pieces each. LI is left unclosed, which HTML allows: the
    // next LI or the end of the list closes it.
    for (int I = 0, N = 3 + static_cast<int>(Random() % 5); I < N; ++I) {
      Html += "<LI>";
      for (int W = 0; W < 6; ++W) {
        InlineItem();
        Html += ' ';
      }
      Html += '\n';
    }
    Html += "</UL>\n";
  }

  void Table() {
    Html += "<TABLE BORDER=1 CELLPADDING=4 WIDTH=\"80%\">\n";
    for (int Row = 0; Row < 3; ++Row) {
      Html += "<TR>";
      for (int Col = 0; Col < 3; ++Col) {
        Html += "<TD WIDTH=\"33%\" VALIGN=TOP>";
        // Cells take plain words, not inline items, so no markup is nested in them.
        Word();
        Html += ' ';
        Word();
        Html += "</TD>";
      }
      Html += "</TR>\n";
    }
    Html += "</TABLE>\n";
  }

  // Headings of three levels, a rule before each chapter, paragraphs of inline markup and now
  // and then a centred one.
  void TextBody(size_t TargetBytes) {
    Html += "<BASEFONT SIZE=3>\n";
    // The size is tested only between blocks, so the text runs past the target by up to a block
    // and no paragraph is cut. Html already holds the prologue, which counts towards the target; a
    // target smaller than that gives no blocks. The remainders set the rhythm: an H1 at blocks 0
    // and 40, an H2 at 10 and 30, an h3 at 5 and 15.
    for (int Block = 0; Html.size() < TargetBytes; ++Block) {
      if (Block % 40 == 0) Html += "<HR>\n<H1>Chapter heading</H1>\n";
      if (Block % 20 == 10) Html += "<H2 ALIGN=CENTER>Section heading</H2>\n";
      if (Block % 10 == 5) Html += "<h3>A smaller heading</h3>\n";
      if (Block % 25 == 7) Html += "<!-- a comment between paragraphs -->\n";
      if (Block % 30 == 22) Html += "<CENTER>\n";
      Paragraph();
      // Must repeat the condition that opened CENTER, or the tags no longer pair up.
      if (Block % 30 == 22) Html += "</CENTER>\n";
    }
  }

  void Body(size_t TargetBytes) {
    for (int Block = 0; Html.size() < TargetBytes; ++Block) {
      if (Block % 20 == 0) Html += "<H2 ALIGN=CENTER>Section heading</H2>\n";
      if (Block % 25 == 7) Html += "<!-- a comment between paragraphs -->\n";
      // Lists come at blocks 14, 29 and 44, tables at 22 and 52. They can't collide, since a
      // remainder of 22 by 30 means 7 by 15.
      if (Block % 15 == 14)
        List();
      else if (Block % 30 == 22)
        Table();
      else
        Paragraph();
    }
  }

 private:
  // Refers to the caller's string, which must outlive the Writer.
  std::string& Html;
  const bool TextOnly;
  const bool Accents;
  // The standard fixes this engine's output, and the draws are reduced with % instead of a library
  // distribution, whose results may differ between standard libraries.
  std::mt19937 Random{42};
};

}  // namespace

namespace {

// Utf8 turns on both the META charset and the accented words, so that non-ASCII bytes appear only
// in a page that declares them.
std::string Generate(size_t TargetBytes, bool TextOnly, bool Utf8 = false) {
  std::string Html =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\n<HTML><HEAD>" +
      std::string(Utf8 ? "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">"
                       : "") +
      "<TITLE>Generated</TITLE></HEAD>\n<BODY BGCOLOR=\"#FFFFFF\" TEXT=black>\n";
  // The extra 4096 bytes leave room for the block that crosses the target and for the closing
  // tags, to spare a late reallocation.
  Html.reserve(TargetBytes + 4096);
  Writer W(Html, TextOnly, Utf8);
  if (TextOnly)
    W.TextBody(TargetBytes);
  else
    W.Body(TargetBytes);
  Html += "</BODY></HTML>\n";
  return Html;
}

}  // namespace

std::string GenerateMarkup(size_t TargetBytes) {
  return Generate(TargetBytes, false);
}

std::string GenerateUtf8Markup(size_t TargetBytes) {
  return Generate(TargetBytes, false, true);
}

std::string GenerateTextDocument(size_t TargetBytes) {
  return Generate(TargetBytes, true);
}

std::string GenerateAnchors(int Count) {
  // A negative Count is taken as 0 and gives a page without anchors.
  std::vector<int> Numbers(static_cast<size_t>(std::max(Count, 0)));
  // Numbering from 0 to Count - 1 before the shuffle is what keeps the names distinct.
  std::iota(Numbers.begin(), Numbers.end(), 0);
  std::shuffle(Numbers.begin(), Numbers.end(), std::mt19937(42));
  std::string Html = "<HTML><HEAD><TITLE>Anchors</TITLE></HEAD>\n<BODY>\n";
  for (size_t I = 0; I < Numbers.size(); ++I) {
    if (I % 50 == 0) Html += "<P>";
    Html += "<A NAME=\"n" + std::to_string(Numbers[I]) + "\">" +
            std::string(Words[I % Words.size()]) + "</A>";
    Html += I % 50 == 49 ? "\n" : " ";
  }
  Html += "</BODY></HTML>\n";
  return Html;
}

std::string GenerateTable(int Rows, int Columns) {
  std::string Html = "<HTML><HEAD><TITLE>Table</TITLE></HEAD>\n<BODY>\n<TABLE BORDER>\n";
  std::mt19937 Random(42);
  for (int Row = 0; Row < Rows; ++Row) {
    Html += "<TR>";
    for (int Col = 0; Col < Columns; ++Col) {
      Html += "<TD>";
      // The first draw sets one to four words, then each word takes a draw. TD and TR are left
      // unclosed; the next cell, row or the table's end closes them.
      for (int W = 0, N = 1 + static_cast<int>(Random() % 4); W < N; ++W) {
        if (W > 0) Html += ' ';
        Html += Words[Random() % Words.size()];
      }
    }
    Html += '\n';
  }
  Html += "</TABLE>\n</BODY></HTML>\n";
  return Html;
}

std::string GenerateNestedTables(int Depth) {
  std::string Html = "<HTML><HEAD><TITLE>Nested tables</TITLE></HEAD>\n<BODY>\n";
  for (int Level = 1; Level <= Depth; ++Level)
    Html += "<TABLE BORDER><TR><TD>Level " + std::to_string(Level) +
            ": the viewer reads documents from local disks\n";
  // Closes as many tables as were opened, innermost first. Depth 2 writes the Level 1 line, the
  // Level 2 table inside the same cell, then two closing runs; Depth 0 leaves the body empty.
  for (int Level = 0; Level < Depth; ++Level) Html += "</TD></TR></TABLE>\n";
  Html += "</BODY></HTML>\n";
  return Html;
}

}  // namespace vellora
