/*
 * Turns markup into a text dump of computed styles by driving a TStyleStack as a document builder
 * would. One index runs through the markup and is shared by the small scanning helpers; a start
 * tag opens an element and is described at once, an end tag closes one. The overloads that take
 * sheet text parse it into a set and end in the same scan, and StyleOf picks one line from the
 * result.
 */
#include "tests/viewer/Htmlstyle/StyleFixture.h"

#include <cctype>
#include <sstream>

#include "viewer/Htmlstyle/StyleStack.h"

namespace vellora {
namespace {

bool IsVoid(const std::string& Tag) {
  return Tag == "img" || Tag == "br" || Tag == "hr" || Tag == "input" || Tag == "meta";
}

std::string Lower(std::string S) {
  for (char& C : S) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return S;
}

}  // namespace

std::string StyleDump(const TStyleSet& Styles, const std::string& Markup) {
  TStyleStack Stack(Styles);
  std::ostringstream Out;
  size_t I = 0;
  auto Skip = [&]() {
    while (I < Markup.size() && std::isspace(static_cast<unsigned char>(Markup[I]))) ++I;
  };
  auto Name = [&]() {
    const size_t Start = I;
    while (I < Markup.size() && !std::isspace(static_cast<unsigned char>(Markup[I])) &&
           Markup[I] != '>' && Markup[I] != '=' && Markup[I] != '/')
      ++I;
    return Markup.substr(Start, I - Start);
  };
  while ((I = Markup.find('<', I)) != std::string::npos) {
    ++I;
    if (Markup[I] == '/') {
      ++I;
      Name();
      // The name of the end tag is not compared: the element opened last is closed, so the markup
      // has to nest properly.
      Stack.Close();
      I = Markup.find('>', I);
      continue;
    }
    const std::string Tag = Lower(Name());
    std::vector<std::pair<std::string, std::string>> Attributes;
    for (Skip(); I < Markup.size() && Markup[I] != '>'; Skip()) {
      // Name also stops at a slash, so an attribute value containing one must be quoted.
      if (Markup[I] == '/') {
        ++I;
        continue;
      }
      std::string Attribute = Lower(Name()), Value;
      Skip();
      if (I < Markup.size() && Markup[I] == '=') {
        ++I;
        Skip();
        if (Markup[I] == '"' || Markup[I] == '\'') {
          const size_t End = Markup.find(Markup[I], I + 1);
          Value = Markup.substr(I + 1, End - I - 1);
          I = End + 1;
        } else {
          Value = Name();
        }
      }
      Attributes.emplace_back(std::move(Attribute), std::move(Value));
    }
    bool Link = false;
    std::string Label = Tag;
    // The label and the link flag are taken here because Attributes is moved into Open below.
    for (const auto& [N, V] : Attributes) {
      if (N == "id") Label += "#" + V;
      if (N == "href" && Tag == "a") Link = true;
    }
    Out << Label << ": " << DescribeStyle(Stack.Open(Tag, std::move(Attributes), Link)) << "\n";
    if (IsVoid(Tag)) Stack.Close();
  }
  return Out.str();
}

std::string StyleDump(const std::string& Sheet, const std::string& Markup,
                      const TMediaContext& Context) {
  TStyleSet Styles(Context);
  Styles.AddSheet(std::make_shared<const TStyleSheet>(ParseStyleSheet(Sheet)));
  return StyleDump(Styles, Markup);
}

std::string StyleOf(const std::string& Sheet, const std::string& Markup, const std::string& Label,
                    const TMediaContext& Context) {
  std::istringstream Lines(StyleDump(Sheet, Markup, Context));
  // The colon is part of the match, so "p" does not find "p#p1"; an element with an id needs its
  // full label.
  for (std::string Line; std::getline(Lines, Line);)
    if (Line.starts_with(Label + ": ")) return Line.substr(Label.size() + 2);
  return "(no " + Label + ")";
}

}  // namespace vellora
