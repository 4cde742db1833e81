/*
 * Builds HTML pages as strings by appending tags and words until a size or count is reached. The
 * size-driven pages, apart from the mixed-script one, go through Generate, which writes the head,
 * hands the string to a Writer for the body and then closes it; the remaining functions assemble
 * their pages directly. Random choices come from std::mt19937 engines created per call with the
 * seed 42, so a call neither depends on earlier ones nor affects later ones. Adding, removing or
 * reordering a draw changes everything generated after it.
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

// Appends body markup to a string owned by the caller. TextBody and Body choose the blocks, blocks
// are filled by InlineItem or Word, and all of them draw from the one engine in call order.
class Writer {
 public:
  // TextOnly keeps to what the document builder lays out today: no pictures, lists or tables.
  // Accents makes one word in eight an accented one, in UTF-8.
  Writer(std::string& AHtml, bool ATextOnly, bool AAccents = false)
      : Html(AHtml), TextOnly(ATextOnly), Accents(AAccents) {}

  void Word() {
    const uint32_t R = Random();
    // The remainder that selects an accented word is already zero, so the index comes from the
    // quotient: R = 24 passes the test and 24 / 8 = 3 picks the fourth entry. Either branch costs
    // one draw, which keeps the sequence independent of Accents.
    if (Accents && R % 8 == 0)
      Html += AccentedWords[R / 8 % AccentedWords.size()];
    else
      Html += Words[R % Words.size()];
  }

  // One word of running text, often wrapped in markup.
  void InlineItem() {
    // Of the 40 outcomes, 23 fall through to a plain word. Cases 13 to 16 add four more plain
    // words unless TextOnly is set, when they become extra inline markup instead.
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
        // The picture is replaced by a word in TT, which takes a draw that the picture does not,
        // so the two modes diverge from here on.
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

  // Encloses exactly one word, so inline tags are closed at once and never nest in each other.
  void Wrapped(const std::string& Open, std::string_view Close) {
    Html += Open;
    Word();
    Html += Close;
  }

  void Paragraph() {
    Html += Random() % 4 ? "<P>" : "<P ALIGN=LEFT>";
    // Gives 20 to 79 items; a line ends after every twelfth, at I = 11, 23 and so on.
    const int Count = 20 + static_cast<int>(Random() % 60);
    for (int I = 0; I < Count; ++I) {
      InlineItem();
      Html += (I % 12 == 11) ? "\n" : " ";
    }
    Html += "</P>\n";
  }

  void List() {
    Html += "<UL>\n";
    // N is drawn once, before the items, and gives three to seven of them. The LI tags are left
    // open, as HTML allows.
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
    // The size is checked only between blocks and counts the head already in the string, so the
    // result passes TargetBytes by up to one block plus the closing tags. The remainders stagger
    // the extras: block 0 gets the rule and H1, 5 an H3, 7 a comment, 10 an H2, and 22 is centred.
    for (int Block = 0; Html.size() < TargetBytes; ++Block) {
      if (Block % 40 == 0) Html += "<HR>\n<H1>Chapter heading</H1>\n";
      if (Block % 20 == 10) Html += "<H2 ALIGN=CENTER>Section heading</H2>\n";
      if (Block % 10 == 5) Html += "<h3>A smaller heading</h3>\n";
      if (Block % 25 == 7) Html += "<!-- a comment between paragraphs -->\n";
      if (Block % 30 == 22) Html += "<CENTER>\n";
      Paragraph();
      if (Block % 30 == 22) Html += "</CENTER>\n";
    }
  }

  void Body(size_t TargetBytes) {
    for (int Block = 0; Html.size() < TargetBytes; ++Block) {
      if (Block % 20 == 0) Html += "<H2 ALIGN=CENTER>Section heading</H2>\n";
      if (Block % 25 == 7) Html += "<!-- a comment between paragraphs -->\n";
      // Lists fall on blocks 14, 29, 44 and tables on 22, 52, 82. A table block leaves 7 when
      // divided by 15, so the list test never takes its place.
      if (Block % 15 == 14)
        List();
      else if (Block % 30 == 22)
        Table();
      else
        Paragraph();
    }
  }

 private:
  // A reference to the string itself, which must outlive the Writer; reallocation while appending
  // does no harm.
  std::string& Html;
  const bool TextOnly;
  const bool Accents;
  std::mt19937 Random{42};
};

}  // namespace

namespace {

std::string Generate(size_t TargetBytes, bool TextOnly, bool Utf8 = false) {
  std::string Html =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\n<HTML><HEAD>" +
      std::string(Utf8 ? "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">"
                       : "") +
      "<TITLE>Generated</TITLE></HEAD>\n<BODY BGCOLOR=\"#FFFFFF\" TEXT=black>\n";
  // The extra room is for the last block's overshoot and the closing tags. It only saves
  // reallocations, since the string still grows if it needs more.
  Html.reserve(TargetBytes + 4096);
  // Utf8 also switches on the accented words, so non-ASCII bytes appear only in a page whose META
  // declares the charset.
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

// Takes the same draws as GenerateMarkup, so the blocks and tags match until one page reaches its
// size first; accented words and the META tag change the byte counts.
std::string GenerateUtf8Markup(size_t TargetBytes) {
  return Generate(TargetBytes, false, true);
}

std::string GenerateTextDocument(size_t TargetBytes) {
  return Generate(TargetBytes, true);
}

std::string GenerateMixedScripts(size_t TargetBytes) {
  static constexpr const char* Sentences[] = {
      "Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144, p\u0159\u00edli\u0161 \u017elu\u0165ou\u010dk\u00fd k\u016f\u0148.",
      "\u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1 \u03ba\u03cc\u03c3\u03bc\u03b5, \u03be\u03b5\u03c3\u03ba\u03b5\u03c0\u03ac\u03b6\u03c9 \u03c4\u03b7\u03bd \u03c8\u03c5\u03c7\u03bf\u03c6\u03b8\u03cc\u03c1\u03b1.",
      "\u0421\u044a\u0435\u0448\u044c \u0436\u0435 \u0435\u0449\u0451 \u044d\u0442\u0438\u0445 \u043c\u044f\u0433\u043a\u0438\u0445 \u0444\u0440\u0430\u043d\u0446\u0443\u0437\u0441\u043a\u0438\u0445 \u0431\u0443\u043b\u043e\u043a.",
      "\u65e5\u672c\u8a9e\u306e\u6587\u7ae0\u306f\u5358\u8a9e\u306e\u9593\u306b\u7a7a\u767d\u3092\u7f6e\u304b\u305a\u306b\u66f8\u304b\u308c\u307e\u3059\u3002",
      "\u4e2d\u6587\u7684\u53e5\u5b50\u6ca1\u6709\u7a7a\u683c\uff0c\u6bcf\u4e2a\u6c49\u5b57\u4e4b\u95f4\u90fd\u53ef\u4ee5\u6362\u884c\u3002",
      "\ub2e4\ub78c\uc950 \ud5cc \uccc7\ubc14\ud034\uc5d0 \ud0c0\uace0\ud30c.",
      "\u090b\u0937\u093f\u092f\u094b\u0902 \u0915\u094b \u0938\u0924\u093e\u0928\u0947 \u0935\u093e\u0932\u0947 \u0926\u0941\u0937\u094d\u091f \u0930\u093e\u0915\u094d\u0937\u0938\u094b\u0902 \u0915\u0947 \u0930\u093e\u091c\u093e\u0964",
      "\u0e40\u0e1b\u0e47\u0e19\u0e21\u0e19\u0e38\u0e29\u0e22\u0e4c\u0e2a\u0e38\u0e14\u0e1b\u0e23\u0e30\u0e40\u0e2a\u0e23\u0e34\u0e10\u0e40\u0e25\u0e34\u0e28\u0e04\u0e38\u0e13\u0e04\u0e48\u0e32",
      "\u0646\u0635 \u062d\u0643\u064a\u0645 \u0644\u0647 \u0633\u0631 \u0642\u0627\u0637\u0639 \u0648\u0630\u0648 \u0634\u0623\u0646 \u0639\u0638\u064a\u0645.",
      "\u05d3\u05d2 \u05e1\u05e7\u05e8\u05df \u05e9\u05d8 \u05d1\u05d9\u05dd \u05de\u05d0\u05d5\u05db\u05d6\u05d1.",
      "\u03c0 \u2264 2\u03c4 and \u221e \u2260 \u2205; \u2200x \u2208 \u211d: x\u00b2 \u2265 0.",
      "\U0001f600 \U0001f469\u200d\U0001f4bb \U0001f1ef\U0001f1f5 \U0001f44d\U0001f3fd",
      "e\u0301 a\u0308 n\u0303 o\u0302\u0323 u\u031b\u0300",
  };
  std::string Html =
      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Mixed scripts</title></head>\n"
      "<body>\n";
  std::mt19937 Random(42);
  for (size_t N = 0; Html.size() < TargetBytes; ++N) {
    // Blocks 6, 13, 20 and so on are lists, with one item per sentence.
    const bool List = N % 7 == 6;
    Html += List ? "<ul>" : "<p>";
    for (int S = 0, Count = 2 + static_cast<int>(Random() % 4); S < Count; ++S) {
      const char* Sentence = Sentences[Random() % std::size(Sentences)];
      if (List) Html += "<li>";
      // MixedScriptsParagraphStart counts these closing tags with their trailing space, so this
      // text must appear once per block and nowhere else.
      if (S == 0) Html += "<b>" + std::to_string(N) + "</b> ";
      if (Random() % 3 == 0)
        Html += std::string("<a href=\"p") + std::to_string(N) + ".htm\">" + Sentence + "</a> ";
      else
        Html += std::string(Sentence) + ' ';
    }
    Html += List ? "</ul>\n" : "</p>\n";
  }
  Html += "</body></html>\n";
  return Html;
}

std::string MixedScriptsParagraphStart(const std::string& Html) {
  // Every paragraph and list begins with its number in bold.
  size_t Paragraphs = 0;
  // The step of 5 is the length of the text searched for. Numbering starts at 0, so seven blocks
  // are 0 to 6 and 7 / 2 = 3 names the middle one; a page without blocks gives "0 ".
  for (size_t At = 0; (At = Html.find("</b> ", At)) != std::string::npos; At += 5) ++Paragraphs;
  return std::to_string(Paragraphs / 2) + " ";
}

std::string GenerateAnchors(int Count) {
  // A negative Count is raised to 0 before the cast, which would otherwise turn it into a huge
  // size.
  std::vector<int> Numbers(static_cast<size_t>(std::max(Count, 0)));
  std::iota(Numbers.begin(), Numbers.end(), 0);
  // Shuffling 0 to Count - 1 keeps the names distinct. The order is repeatable with one standard
  // library, but std::shuffle may order them differently in another.
  std::shuffle(Numbers.begin(), Numbers.end(), std::mt19937(42));
  std::string Html = "<HTML><HEAD><TITLE>Anchors</TITLE></HEAD>\n<BODY>\n";
  for (size_t I = 0; I < Numbers.size(); ++I) {
    // With 120 anchors, paragraphs open at 0, 50 and 100, and the last holds 20.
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
      // One to four words per cell. Cells are drawn row by row, so with the same Columns a taller
      // table begins with the rows of a shorter one.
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
  // All the tables are opened first and then closed in a second loop, so depth costs string length
  // and no recursion. A Depth of 0 or less leaves the body empty.
  for (int Level = 1; Level <= Depth; ++Level)
    Html += "<TABLE BORDER><TR><TD>Level " + std::to_string(Level) +
            ": the viewer reads documents from local disks\n";
  for (int Level = 0; Level < Depth; ++Level) Html += "</TD></TR></TABLE>\n";
  Html += "</BODY></HTML>\n";
  return Html;
}

}  // namespace vellora
