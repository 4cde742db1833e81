#include "viewer/Htmlparse/TodayDocument.h"

#include <algorithm>
#include <cstddef>

#include "platform/AsciiCase.h"

namespace vellora {
namespace {

bool IsLetter(char C) {
  C = AsciiLowerCase(C);
  return C >= 'a' && C <= 'z';
}

bool IsBlank(char C) {
  return C == ' ' || C == '\t' || C == '\r' || C == '\n';
}

bool ContainsNoCase(std::string_view S, std::string_view LowerWord) {
  for (size_t I = 0; I + LowerWord.size() <= S.size(); ++I)
    if (StartsWithNoCase(S.substr(I), LowerWord)) return true;
  return false;
}

std::string_view SkipBlanks(std::string_view S) {
  while (!S.empty() && IsBlank(S.front())) S.remove_prefix(1);
  return S;
}

// The text of a DOCTYPE after its keyword: HTML 4 and XHTML by their public identifiers, today's
// HTML by a bare "html" (perhaps with a SYSTEM identifier, but no public one). HTML 2 and 3.2
// name themselves in public identifiers too, and stay of their era.
bool TodayDoctype(std::string_view Declaration) {
  Declaration = SkipBlanks(Declaration);
  if (!StartsWithNoCase(Declaration, "html")) return false;
  if (ContainsNoCase(Declaration, "xhtml") || ContainsNoCase(Declaration, "html 4")) return true;
  const std::string_view Rest = SkipBlanks(Declaration.substr(4));
  return Rest.empty() || StartsWithNoCase(Rest, "system");
}

// A STYLE attribute among a tag's attributes: the word after a blank, then "=". Found by its
// "y", rare in markup, so that long tags are passed over quickly.
bool HasStyleAttribute(std::string_view Attributes) {
  for (size_t Y = 3; Y + 2 < Attributes.size(); ++Y) {
    if ((Attributes[Y] | 0x20) != 'y' || !IsBlank(Attributes[Y - 3]) ||
        !StartsWithNoCase(Attributes.substr(Y - 2), "style"))
      continue;
    const std::string_view After = SkipBlanks(Attributes.substr(Y + 3));
    if (!After.empty() && After.front() == '=') return true;
  }
  return false;
}

// The markup half of the decision: the first DOCTYPE, and any style sheet, outside comments and
// scripts.
bool TodayMarkup(std::string_view Head) {
  bool DoctypeSeen = false;
  for (size_t At = Head.find('<'); At != std::string_view::npos; At = Head.find('<', At + 1)) {
    const std::string_view Rest = Head.substr(At + 1);
    if (Rest.empty() || Rest.front() == '/') continue;  // an end tag holds no sheet
    if (Rest.starts_with("!--")) {
      const size_t End = Head.find("-->", At + 4);
      if (End == std::string_view::npos) return false;
      At = End;
      continue;
    }
    const size_t Close = std::min(Rest.find('>'), Rest.size());
    const std::string_view Tag = Rest.substr(0, Close);
    if (StartsWithNoCase(Tag, "!doctype")) {
      if (!DoctypeSeen && TodayDoctype(Tag.substr(8))) return true;
      DoctypeSeen = true;
      continue;
    }
    size_t NameLength = 0;
    while (NameLength < Tag.size() && IsLetter(Tag[NameLength])) ++NameLength;
    const std::string_view Name = Tag.substr(0, NameLength);
    const auto Is = [Name](std::string_view LowerName) {
      return Name.size() == LowerName.size() && StartsWithNoCase(Name, LowerName);
    };
    if (Is("style")) return true;
    if (Is("link") && ContainsNoCase(Tag, "stylesheet")) return true;
    if (HasStyleAttribute(Tag.substr(NameLength))) return true;
    if (Is("script")) {
      // Markup written inside a script's text is no part of the document.
      size_t End = At + 1;
      while ((End = Head.find("</", End)) != std::string_view::npos &&
             !StartsWithNoCase(Head.substr(End + 2), "script"))
        End += 2;
      if (End == std::string_view::npos) return false;
      At = End;
    }
  }
  return false;
}

}  // namespace

bool IsTodayDocument(const TCharsetChoice& Charset, std::string_view Head) {
  return Charset.Today || TodayMarkup(Head);
}

}  // namespace vellora
