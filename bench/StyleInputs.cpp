/*
 * Builds a synthetic HTML page and a matching style sheet from a fixed-seed generator, so repeated
 * runs of a build get identical input. The page is written first as repeated sections, then the
 * sheet as randomly shaped rules; both append to one TStyledInput. They share no state beyond the
 * class count and the class and ID naming, which is what lets the rules match elements.
 */
#include "bench/StyleInputs.h"

#include <cstdint>

namespace vellora {
namespace {

// A linear congruential generator that relies on unsigned wrap at 2^32. The shift drops the low 8
// bits, which repeat with short periods, so results stay below 2^24.
class TRandom {
 public:
  uint32_t Next() {
    FState = FState * 1664525u + 1013904223u;
    return FState >> 8;
  }
  // Gives 0 to N - 1; N must be positive, as zero would divide by zero.
  int Below(int N) { return static_cast<int>(Next() % static_cast<uint32_t>(N)); }

 private:
  uint32_t FState = 12345;
};

// Used for both markup and selectors, k0 to k79; a wider range on one side would leave classes
// unmatched.
constexpr int ClassCount = 80;
constexpr int IdEvery = 10;  // one element in ten has an ID

std::string ClassName(int I) {
  return "k" + std::to_string(I);
}

// Appends to the caller's markup, which must outlive it. Nesting isn't tracked, so callers pair
// Open and Close themselves.
class TDocumentWriter {
 public:
  TDocumentWriter(TStyledInput& Out, size_t TextBytesPerElement)
      : FOut(Out), FTextBytes(TextBytesPerElement) {}

  int Elements() const { return FElements; }

  // Each random draw advances the shared sequence, so adding or reordering one changes all the
  // markup after it.
  void Open(const std::string& Tag, bool Link = false) {
    FOut.Markup += "<" + Tag;
    if (FRandom.Below(3) == 0) {
      FOut.Markup += " class=\"" + ClassName(FRandom.Below(ClassCount));
      if (FRandom.Below(3) == 0) FOut.Markup += " " + ClassName(FRandom.Below(ClassCount));
      FOut.Markup += "\"";
    }
    // The increment runs for every element, making IDs unique multiples of ten: s10, s20 and so
    // on.
    if (++FElements % IdEvery == 0) FOut.Markup += " id=\"s" + std::to_string(FElements) + "\"";
    if (Link) FOut.Markup += " href=\"page" + std::to_string(FRandom.Below(50)) + ".html\"";
    FOut.Markup += ">";
  }
  void Close(const std::string& Tag) { FOut.Markup += "</" + Tag + ">"; }
  void Text() {
    static constexpr const char* Words[] = {"the",  "style", "of",   "each",  "element", "comes",
                                            "from", "rules", "that", "match", "it",      "page"};
    // Measured from the current size, so tags don't count. Whole words are written, so the text
    // may overshoot by part of a word.
    const size_t Target = FOut.Markup.size() + FTextBytes;
    while (FOut.Markup.size() < Target) {
      FOut.Markup += Words[FRandom.Below(12)];
      FOut.Markup += ' ';
    }
  }
  void Leaf(const std::string& Tag, bool Link = false) {
    Open(Tag, Link);
    Text();
    Close(Tag);
  }

 private:
  TStyledInput& FOut;
  size_t FTextBytes;
  TRandom FRandom;
  int FElements = 0;
};

void WriteDocument(TStyledInput& Out, size_t MarkupBytes, int Elements) {
  // A section holds 20 elements: div, h2, 2 paragraphs of 4 inline elements, a list of 5.
  const size_t TextBytes = MarkupBytes * 5 / 8 / static_cast<size_t>(Elements);
  // For 1 MiB and 20000 elements this is 655360 / 20000 = 32 bytes per text run; Elements must not
  // be zero.
  TDocumentWriter W(Out, TextBytes);
  Out.Markup = "<!DOCTYPE html><html><head><title>Styled</title></head>";
  W.Open("body");
  // Body already counts as one, so 20000 gives 999 sections and 19981 elements; below 21 only body
  // is written.
  while (W.Elements() + 20 <= Elements) {
    W.Open("div");
    W.Leaf("h2");
    for (int P = 0; P < 2; ++P) {
      W.Open("p");
      W.Text();
      W.Leaf("a", true);
      W.Text();
      W.Leaf("code");
      W.Leaf("em");
      W.Open("span");
      W.Leaf("strong");
      W.Close("span");
      W.Close("p");
    }
    W.Open("ul");
    for (int I = 0; I < 5; ++I) W.Leaf("li");
    W.Close("ul");
    W.Close("div");
  }
  W.Close("body");
  Out.Markup += "</html>";
}

void WriteSheet(TStyledInput& Out, int Rules) {
  TRandom R;
  static constexpr const char* Tags[] = {"div",  "p",  "a",  "code", "em",
                                         "span", "li", "ul", "h2",   "strong"};
  static constexpr const char* Declarations[] = {"color: #336699",
                                                 "background-color: #f8f8f8",
                                                 "font-weight: bold",
                                                 "font-style: italic",
                                                 "margin-left: 2em",
                                                 "padding: 0 0 0 10px",
                                                 "text-decoration: none",
                                                 "display: block",
                                                 "font-family: \"DejaVu Sans\", sans-serif",
                                                 "font-size: 90%",
                                                 "text-align: center",
                                                 "list-style: square",
                                                 "border: 1px solid #ccc",
                                                 "white-space: pre-wrap",
                                                 "line-height: 1.4",
                                                 "margin: 0 auto"};
  auto Class = [&]() { return "." + ClassName(R.Below(ClassCount)); };
  auto Tag = [&]() { return std::string(Tags[R.Below(10)]); };
  auto Block = [&]() {
    std::string B = " { ";
    // N is drawn once, giving one to three declarations, possibly repeated.
    for (int I = 0, N = 1 + R.Below(3); I < N; ++I)
      B += std::string(Declarations[R.Below(16)]) + "; ";
    return B + "}\n";
  };
  // The output's own counter drives the loop, so it ends as the rule count. A selector list counts
  // as one rule.
  for (; Out.Rules < Rules; ++Out.Rules) {
    std::string Selector;
    // The mix of the manuals' sheets on this system (Python's, Node's): half the rules end in
    // a class, a third in a tag under a class, the rest in an ID, a bare tag or a sibling.
    const int Kind = R.Below(20);
    // Thresholds are cumulative twentieths: Kind 4 to 7, for instance, gives a fifth of the rules
    // two nested classes.
    if (Kind < 4)
      Selector = Class();
    else if (Kind < 8)
      Selector = Class() + " " + Class();
    else if (Kind < 10)
      Selector = "div" + Class() + " " + Tag() + Class();
    else if (Kind < 11)
      Selector = "p a" + Class() + ":hover, p a" + Class() + ":link";
    else if (Kind < 14)
      Selector = "div" + Class() + " " + Tag();
    else if (Kind < 16)
      Selector = Class() + " > " + Tag() + (R.Below(2) ? ":first-child" : ":nth-child(2n+1)");
    else if (Kind < 17)
      Selector = Class() + " " + Tag() + ":not(" + Class() + ")";
    else if (Kind < 18)
      Selector = "#s" + std::to_string(10 * (1 + R.Below(2000))) + " " + Tag();
    else if (Kind < 19)
      Selector = Tag();
    else
      Selector = Class() + " " + Tag() + Class() + " + " + Tag();
    // Of 2000 rules, 100 go into narrow-screen blocks and 100 into print blocks, one rule per
    // block.
    if (Out.Rules % 20 == 0)
      Out.Sheet += "@media screen and (max-width: 600px) { " + Selector + Block() + "}\n";
    else if (Out.Rules % 20 == 1)
      Out.Sheet += "@media print { " + Selector + Block() + "}\n";
    else
      Out.Sheet += Selector + Block();
  }
}

}  // namespace

TStyledInput GenerateStyledInput(size_t MarkupBytes, int Elements, int Rules) {
  TStyledInput Out;
  WriteDocument(Out, MarkupBytes, Elements);
  WriteSheet(Out, Rules);
  return Out;
}

}  // namespace vellora
