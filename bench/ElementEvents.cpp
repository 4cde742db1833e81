/*
 * Reads markup in one forward pass into a flat list of element start and end events, and gathers
 * the linked style sheets and the texts of STYLE elements on the way. TReader moves a single
 * position through the markup: Run stops at each '<' and picks the kind of tag, StartTag and
 * EndTag add the events. A stack of open tag names links the two, so that an end tag also ends
 * whatever is still open inside its element. Text between tags is passed over.
 */
#include "bench/ElementEvents.h"

#include <algorithm>
#include <cctype>

namespace vellora {
namespace {

bool IsVoid(std::string_view Tag) {
  for (std::string_view V : {"area", "base", "br", "col", "embed", "hr", "img", "input", "link",
                             "meta", "param", "source", "track", "wbr"})
    if (Tag == V) return true;
  return false;
}

// The cast matters: std::isspace is undefined for negative values, which bytes above 127 may be as
// plain char.
bool IsBlank(char C) {
  return std::isspace(static_cast<unsigned char>(C)) != 0;
}

std::string Lower(std::string_view S) {
  std::string Out(S);
  for (char& C : Out) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return Out;
}

class TReader {
 public:
  TReader(std::string_view Markup, TPageElements& Out) : M(Markup), FOut(Out) {}

  void Run() {
    while ((I = M.find('<', I)) != std::string_view::npos) {
      // Tested before the other "<!" forms, because a comment may contain '>' and ends only at
      // "-->".
      if (M.substr(I, 4) == "<!--") {
        I = Skip(M.find("-->", I), 3);
      } else if (I + 1 < M.size() && (M[I + 1] == '!' || M[I + 1] == '?')) {
        I = Skip(M.find('>', I), 1);
      } else if (I + 1 < M.size() && M[I + 1] == '/') {
        I += 2;
        EndTag(Lower(Name()));
        I = Skip(M.find('>', I), 1);
      } else if (I + 1 < M.size() && std::isalpha(static_cast<unsigned char>(M[I + 1]))) {
        ++I;
        StartTag();
      } else {
        // A '<' that starts no tag, as in "a < b", is plain text.
        ++I;
      }
    }
  }

 private:
  std::string_view M;
  TPageElements& FOut;
  size_t I = 0;
  std::vector<std::string> FOpen;

  // Turns a search result into the position after the match. When nothing was found it gives the
  // end of the markup, which ends the loop in Run.
  size_t Skip(size_t At, size_t Length) const {
    return At == std::string_view::npos ? M.size() : At + Length;
  }

  std::string_view Name() {
    const size_t Start = I;
    while (I < M.size() && !IsBlank(M[I]) && M[I] != '>' && M[I] != '/' && M[I] != '=') ++I;
    return M.substr(Start, I - Start);
  }

  void StartTag() {
    TElementEvent E;
    E.Tag = Lower(Name());
    bool SelfClosing = false;
    while (I < M.size() && M[I] != '>') {
      if (IsBlank(M[I])) {
        ++I;
      } else if (M[I] == '/') {
        SelfClosing = true;
        ++I;
      } else {
        // Each pass moves on: a name takes at least one character, and a stray '=' gives an empty
        // name, is consumed below and is then dropped.
        std::string AttributeName = Lower(Name());
        std::string Value;
        while (I < M.size() && IsBlank(M[I])) ++I;
        if (I < M.size() && M[I] == '=') {
          ++I;
          while (I < M.size() && IsBlank(M[I])) ++I;
          if (I < M.size() && (M[I] == '"' || M[I] == '\'')) {
            // Only the same kind of quote ends the value. If it is missing, the value runs to the
            // end of the markup.
            const size_t End = std::min(M.find(M[I], I + 1), M.size());
            Value = M.substr(I + 1, End - I - 1);
            I = std::min(End + 1, M.size());
          } else {
            Value = Name();
          }
        }
        if (!AttributeName.empty()) E.Attributes.emplace_back(AttributeName, Value);
        // A slash counts only when no attribute follows it before the '>'.
        SelfClosing = false;
      }
    }
    I = std::min(I + 1, M.size());
    auto Attribute = [&E](std::string_view Name) -> const std::string* {
      for (const auto& [N, V] : E.Attributes)
        if (N == Name) return &V;
      return nullptr;
    };
    E.IsLink = E.Tag == "a" && Attribute("href");
    if (E.Tag == "link" && Attribute("href") && Attribute("rel") &&
        Lower(*Attribute("rel")) == "stylesheet")
      FOut.LinkedSheets.push_back(*Attribute("href"));
    // Copied because E is moved from on the next line, while the tag is still needed below.
    const std::string Tag = E.Tag;
    FOut.Events.push_back(std::move(E));
    ++FOut.Elements;
    // Such an element ends at once and never goes on the stack, so a later end tag cannot match
    // it.
    if (IsVoid(Tag) || SelfClosing) {
      FOut.Events.push_back({false, {}, {}, false});
      return;
    }
    FOpen.push_back(Tag);
    if (Tag == "script" || Tag == "style") {  // their text is no markup
      // Searched in lower case so that "</STYLE" matches too. For "<style>a{}</style>" End is 3,
      // the text is "a{}", and the position stops at the end tag, which Run then reads as usual.
      const size_t End = Lower(M.substr(I)).find("</" + Tag);
      if (Tag == "style") FOut.StyleTexts.emplace_back(M.substr(I, End));
      I = End == std::string::npos ? M.size() : I + End;
    }
  }

  // With div, p and b open, "</p>" finds p one place from the top, so N is 2: b and p are popped,
  // with an end event for each. An end tag that matches nothing open is ignored.
  void EndTag(const std::string& Tag) {
    const auto It = std::find(FOpen.rbegin(), FOpen.rend(), Tag);
    if (It == FOpen.rend()) return;
    for (size_t N = static_cast<size_t>(It - FOpen.rbegin()) + 1; N > 0; --N) {
      FOpen.pop_back();
      FOut.Events.push_back({false, {}, {}, false});
    }
  }
};

}  // namespace

TPageElements ReadElementEvents(std::string_view Markup) {
  TPageElements Out;
  TReader(Markup, Out).Run();
  return Out;
}

}  // namespace vellora
