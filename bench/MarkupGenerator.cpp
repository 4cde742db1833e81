#include "bench/MarkupGenerator.h"

#include <array>
#include <random>
#include <string_view>

namespace vellora {

std::string GenerateMarkup(size_t TargetBytes) {
  static constexpr std::array<std::string_view, 16> Words = {
      "the",      "viewer", "reads",   "documents", "from",  "local", "disks",    "and",
      "shows",    "them",   "quickly", "with",      "fonts", "links", "pictures", "tables"};
  std::mt19937 Random(42);
  auto Word = [&] { return Words[Random() % Words.size()]; };

  std::string Html = "<HTML><HEAD><TITLE>Generated</TITLE></HEAD>\n<BODY BGCOLOR=\"#FFFFFF\">\n";
  Html.reserve(TargetBytes + 4096);
  int Paragraph = 0;
  while (Html.size() < TargetBytes) {
    if (Paragraph % 20 == 0) Html += "<H2 ALIGN=CENTER>Section heading</H2>\n";
    if (Paragraph % 25 == 0) Html += "<!-- a comment between paragraphs -->\n";
    Html += "<P>";
    for (int I = 0; I < 60; ++I) {
      switch (Random() % 24) {
        case 0: Html += "<B>"; Html += Word(); Html += "</B>"; break;
        case 1: Html += "<I>"; Html += Word(); Html += "</I>"; break;
        case 2:
          Html += "<A HREF=\"page"; Html += std::to_string(Random() % 100);
          Html += ".htm#top\">"; Html += Word(); Html += "</A>";
          break;
        case 3: Html += "<FONT SIZE=+1 COLOR=\"#800000\">"; Html += Word(); Html += "</FONT>"; break;
        case 4: Html += "&amp;"; break;
        case 5: Html += "caf&eacute;"; break;
        case 6: Html += "<IMG SRC=\"pic.gif\" ALT=\"a picture\" WIDTH=32 HEIGHT=32>"; break;
        default: Html += Word(); break;
      }
      Html += (I % 12 == 11) ? "\n" : " ";
    }
    Html += "</P>\n";
    ++Paragraph;
  }
  Html += "</BODY></HTML>\n";
  return Html;
}

}  // namespace vellora
