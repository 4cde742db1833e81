/*
 * Reads the tokens of a selector list into selectors ready for matching. ParseSelectorList cuts
 * the list at its commas and gives each piece to a TSelectorReader, which moves one position,
 * FPos, from compound to compound; the contents of square brackets and of :not() go to a nested
 * reader over just those tokens. Two outcomes are kept apart: syntax that cannot be read discards
 * the whole list, while a known pseudo-class that never holds here only sets NeverMatches and
 * leaves the other selectors in force. Specificity is worked out once, when a selector is
 * complete.
 */
#include "viewer/Htmlstyle/Selectors.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace vellora {
namespace {

using T = TCssTokenType;

// Pseudo-classes that are valid and never match here.
constexpr std::string_view NeverClasses[] = {
    "visited",      "hover",         "active",       "focus",
    "focus-within", "focus-visible", "target",       "last-child",
    "only-child",   "last-of-type",  "only-of-type", "empty",
    "checked",      "disabled",      "enabled",      "indeterminate",
    "default",      "valid",         "invalid",      "required",
    "optional",     "read-only",     "read-write",   "placeholder-shown",
    "fullscreen",   "target-within", "in-range",     "out-of-range",
    "scope"};
constexpr std::string_view NeverFunctions[] = {"nth-last-child", "nth-of-type", "nth-last-of-type",
                                               "lang", "dir"};
// Pseudo-elements written with one colon, as CSS 2 wrote them.
constexpr std::string_view OldPseudoElements[] = {"before", "after", "first-line", "first-letter"};

template <size_t N>
bool OneOf(std::string_view Name, const std::string_view (&List)[N]) {
  return std::any_of(std::begin(List), std::end(List),
                     [&](std::string_view L) { return EqualsIgnoringAsciiCase(Name, L); });
}

// an+b from the argument of :nth-child, read from its tokens written out without blanks.
std::optional<std::pair<int, int>> ParseNth(TTokenSpan Tokens) {
  std::string Text;
  for (const TCssToken& Tk : Tokens) {
    if (Tk.Is(T::Whitespace)) continue;
    if (Tk.Is(T::Ident))
      Text += Tk.Value;
    else if (Tk.Is(T::Number) || Tk.Is(T::Dimension)) {
      // Only whole numbers are taken, and the limit of 1e9 keeps them inside an int when they are
      // read back below.
      if (!Tk.Integer || std::fabs(Tk.Number) > 1e9) return std::nullopt;
      if (Tk.Number >= 0 && !Text.empty()) Text += '+';
      Text += std::to_string(static_cast<long long>(Tk.Number));
      Text += Tk.Unit;
    } else if (Tk.IsDelim('+'))
      Text += '+';
    else
      return std::nullopt;
  }
  Text = AsciiLower(Text);
  if (Text == "odd") return std::pair{2, 1};
  if (Text == "even") return std::pair{2, 0};
  // [+-]? digits? n ([+-] digits)? | [+-]? digits
  size_t I = 0;
  // Reads an optional sign and up to ten digits at I, and tells whether there was a digit. The
  // sign is consumed even when no digit follows, and an eleventh digit stays unread, which the
  // position checks after the calls then reject.
  auto Number = [&](int& Out) {
    int Sign = 1;
    if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) Sign = Text[I++] == '-' ? -1 : 1;
    const size_t Start = I;
    long long Value = 0;
    while (I < Text.size() && std::isdigit(static_cast<unsigned char>(Text[I])) && I - Start < 10)
      Value = Value * 10 + (Text[I++] - '0');
    Out = static_cast<int>(Sign * Value);
    return I > Start;
  };
  int A = 0, B = 0;
  const size_t N = Text.find('n');
  if (N == std::string::npos) {
    if (!Number(B) || I != Text.size()) return std::nullopt;
    return std::pair{0, B};
  }
  if (!Number(A)) A = Text.starts_with('-') ? -1 : 1;
  if (I != N) return std::nullopt;
  I = N + 1;
  if (I < Text.size() && (!(Text[I] == '+' || Text[I] == '-') || !Number(B))) return std::nullopt;
  if (I != Text.size()) return std::nullopt;
  return std::pair{A, B};
}

// A cursor over one selector or the inside of one block. Methods that succeed leave FPos after
// what they took; a failure may leave it anywhere, since the selector is then given up.
// TypeSelector is the exception: it returns false with FPos unmoved, because a compound need not
// start with a type.
class TSelectorReader {
 public:
  explicit TSelectorReader(TTokenSpan Tokens) : FTokens(Tokens) {}

  std::optional<TSelector> Selector() {
    TSelector S;
    TCombinator Pending = TCombinator::None;
    for (;;) {
      const bool Blank = SkipBlanks();
      if (AtEnd()) break;
      const TCssToken& Tk = FTokens[FPos];
      TCombinator Explicit = TCombinator::None;
      if (Tk.IsDelim('>')) Explicit = TCombinator::Child;
      if (Tk.IsDelim('+')) Explicit = TCombinator::NextSibling;
      if (Tk.IsDelim('~')) Explicit = TCombinator::LaterSibling;
      if (Explicit != TCombinator::None) {
        // A combinator can neither start a selector nor follow another, so "> a" and "a > ~ b"
        // fail.
        if (S.Compounds.empty() || Pending != TCombinator::None) return std::nullopt;
        Pending = Explicit;
        ++FPos;
        continue;
      }
      if (!S.Compounds.empty() && Pending == TCombinator::None) {
        // A blank is a combinator only where no explicit one was read. With no blank either, the
        // last compound stopped at a token it cannot take, as in "li*".
        if (!Blank) return std::nullopt;
        Pending = TCombinator::Descendant;
      }
      auto C = Compound(true);
      // The matcher recurses once per compound, so this limit also bounds its depth.
      if (!C || S.Compounds.size() >= MaxCompounds) return std::nullopt;
      C->Combinator = Pending;
      Pending = TCombinator::None;
      S.Compounds.push_back(std::move(*C));
    }
    if (S.Compounds.empty() || Pending != TCombinator::None) return std::nullopt;
    S.Specificity = Specificity(S.Compounds);
    return S;
  }

  // A compound selector; inside :not() (TopLevel false) one simple selector and no :not().
  std::optional<TCompoundSelector> Compound(bool TopLevel) {
    TCompoundSelector C;
    size_t Simple = 0;
    // A type can only come first: the loop below has no case for an ident or "*" and stops there.
    if (TypeSelector(C)) ++Simple;
    while (!AtEnd()) {
      const TCssToken& Tk = FTokens[FPos];
      if (Tk.Is(T::Hash)) {
        if (!Tk.HashIsId) return std::nullopt;
        C.Ids.emplace_back(Tk.Value);
        C.IdHashes.push_back(FeatureHash(TFeatureKind::Id, Tk.Value));
        ++FPos;
      } else if (Tk.IsDelim('.')) {
        if (FPos + 1 >= FTokens.size() || !FTokens[FPos + 1].Is(T::Ident)) return std::nullopt;
        C.Classes.emplace_back(FTokens[FPos + 1].Value);
        C.ClassHashes.push_back(FeatureHash(TFeatureKind::Class, C.Classes.back()));
        FPos += 2;
      } else if (Tk.Is(T::LeftSquare)) {
        if (!Attribute(C)) return std::nullopt;
      } else if (Tk.Is(T::Colon)) {
        if (!Pseudo(C, TopLevel)) return std::nullopt;
      } else {
        break;
      }
      ++Simple;
    }
    // Inside :not() exactly one simple selector may stand: :not(.a) passes, while :not(.a.b)
    // counts two and fails.
    if (Simple == 0 || (!TopLevel && Simple != 1)) return std::nullopt;
    return C;
  }

  bool SkipBlanks() {
    bool Any = false;
    while (!AtEnd() && FTokens[FPos].Is(T::Whitespace)) {
      ++FPos;
      Any = true;
    }
    return Any;
  }
  // After an unclosed block FPos can be one past the size, hence >= and not ==.
  bool AtEnd() const { return FPos >= FTokens.size(); }

 private:
  TTokenSpan FTokens;
  size_t FPos = 0;

  bool IsNamePart(size_t I) const {
    return I < FTokens.size() && (FTokens[I].Is(T::Ident) || FTokens[I].IsDelim('*'));
  }

  // [namespace|](tag|*): any namespace is taken as HTML's.
  bool TypeSelector(TCompoundSelector& C) {
    // Looks ahead with its own index so that a miss moves nothing. A "*" succeeds but leaves Tag
    // empty, so it adds nothing to the specificity.
    size_t I = FPos;
    if (IsNamePart(I) && I + 1 < FTokens.size() && FTokens[I + 1].IsDelim('|') && IsNamePart(I + 2))
      I += 2;
    else if (I < FTokens.size() && FTokens[I].IsDelim('|') && IsNamePart(I + 1))
      I += 1;
    if (!IsNamePart(I)) return false;
    if (FTokens[I].Is(T::Ident)) {
      C.Tag = AsciiLower(FTokens[I].Value);
      C.TagHash = FeatureHash(TFeatureKind::Tag, C.Tag);
    }
    FPos = I + 1;
    return true;
  }

  bool Attribute(TCompoundSelector& C) {
    const size_t End = BlockEnd(FPos);
    TSelectorReader Inside(FTokens.subspan(FPos + 1, End - FPos - 1));
    FPos = End + 1;
    return Inside.AttributeContents(C);
  }

  bool AttributeContents(TCompoundSelector& C) {
    TAttributeSelector A;
    SkipBlanks();
    if (!AtEnd() && FTokens[FPos].IsDelim('|')) ++FPos;  // no namespace
    // In [a|b] the bar ends a namespace, in [a|=b] it begins an operator; the token after the bar
    // tells them apart.
    if (IsNamePart(FPos) && FPos + 1 < FTokens.size() && FTokens[FPos + 1].IsDelim('|') &&
        !(FPos + 2 < FTokens.size() && FTokens[FPos + 2].IsDelim('=')))
      FPos += 2;
    if (AtEnd() || !FTokens[FPos].Is(T::Ident)) return false;
    A.Name = AsciiLower(FTokens[FPos++].Value);
    SkipBlanks();
    if (!AtEnd()) {
      const TCssToken& Op = FTokens[FPos];
      if (Op.IsDelim('=')) {
        A.Match = TAttributeSelector::Equals;
        ++FPos;
      } else {
        static constexpr std::pair<char, TAttributeSelector::TMatch> Ops[] = {
            {'~', TAttributeSelector::Includes},
            {'|', TAttributeSelector::DashMatch},
            {'^', TAttributeSelector::Prefix},
            {'$', TAttributeSelector::Suffix},
            {'*', TAttributeSelector::Substring}};
        const auto It = std::find_if(std::begin(Ops), std::end(Ops),
                                     [&](const auto& O) { return Op.IsDelim(O.first); });
        if (It == std::end(Ops) || FPos + 1 >= FTokens.size() || !FTokens[FPos + 1].IsDelim('='))
          return false;
        A.Match = It->second;
        FPos += 2;
      }
      SkipBlanks();
      if (AtEnd() || !(FTokens[FPos].Is(T::Ident) || FTokens[FPos].Is(T::String))) return false;
      A.Value = FTokens[FPos++].Value;
      SkipBlanks();
      // An ident after the value must be the flag i or s; s is accepted and changes nothing.
      if (!AtEnd() && FTokens[FPos].Is(T::Ident)) {
        if (EqualsIgnoringAsciiCase(FTokens[FPos].Value, "i"))
          A.IgnoreCase = true;
        else if (!EqualsIgnoringAsciiCase(FTokens[FPos].Value, "s"))
          return false;
        ++FPos;
        SkipBlanks();
      }
    }
    if (!AtEnd()) return false;
    C.Attributes.push_back(std::move(A));
    return true;
  }

  bool Pseudo(TCompoundSelector& C, bool TopLevel) {
    ++FPos;
    bool Element = false;
    if (!AtEnd() && FTokens[FPos].Is(T::Colon)) {
      Element = true;
      ++FPos;
    }
    if (AtEnd()) return false;
    const TCssToken& Name = FTokens[FPos];
    if (Element) {  // ::before, ::selection, ::-vendor-thing(): none is generated here
      if (Name.Is(T::Function))
        FPos = BlockEnd(FPos) + 1;
      else if (Name.Is(T::Ident))
        ++FPos;
      else
        return false;
      // A pseudo-element is accepted whatever its name, so "p, p::before" keeps its first
      // selector.
      C.NeverMatches = true;
      return true;
    }
    if (Name.Is(T::Ident)) {
      ++FPos;
      const std::string N = AsciiLower(Name.Value);
      if (N == "first-child")
        C.PseudoClasses.push_back({TPseudoClass::FirstChild});
      else if (N == "first-of-type")
        C.PseudoClasses.push_back({TPseudoClass::FirstOfType});
      else if (N == "link" || N == "any-link")
        C.PseudoClasses.push_back({TPseudoClass::Link});
      else if (N == "root")
        C.PseudoClasses.push_back({TPseudoClass::Root});
      else if (OneOf(N, NeverClasses) || OneOf(N, OldPseudoElements))
        C.NeverMatches = true;
      else
        return false;
      return true;
    }
    if (!Name.Is(T::Function)) return false;
    const size_t End = BlockEnd(FPos);
    const TTokenSpan Argument = FTokens.subspan(FPos + 1, End - FPos - 1);
    FPos = End + 1;
    if (EqualsIgnoringAsciiCase(Name.Value, "nth-child")) {
      const auto Nth = ParseNth(Argument);
      if (!Nth) return false;
      C.PseudoClasses.push_back({TPseudoClass::NthChild, Nth->first, Nth->second});
      return true;
    }
    // A :not() inside another skips this branch, is not among NeverFunctions either, and is
    // rejected below, so the matcher's recursion into Negations goes one level deep.
    if (EqualsIgnoringAsciiCase(Name.Value, "not") && TopLevel) {
      TSelectorReader Inside(Argument);
      Inside.SkipBlanks();
      auto N = Inside.Compound(false);
      Inside.SkipBlanks();
      if (!N || !Inside.AtEnd()) return false;
      C.Negations.push_back(std::move(*N));
      return true;
    }
    // The argument is not examined, since the compound never matches whatever it says.
    if (OneOf(Name.Value, NeverFunctions)) {
      C.NeverMatches = true;
      return true;
    }
    return false;
  }

  // The index of the token closing the block opened at Open (the last index when unclosed).
  size_t BlockEnd(size_t Open) const {
    const size_t End = Open + ComponentLength(FTokens.subspan(Open)) - 1;
    const bool Closed = End > Open && FTokens[End].Type == ClosingToken(FTokens[Open]);
    // An unclosed block gives the token count, one past the last index, so that contents taken up
    // to End include the last token.
    return Closed ? End : FTokens.size();
  }

  // A :not() adds nothing itself, but what it holds is counted: li:not(.a) comes to one type and
  // one class.
  static void Count(const TCompoundSelector& C, uint32_t& Ids, uint32_t& Classes, uint32_t& Types) {
    Ids += static_cast<uint32_t>(C.Ids.size());
    Classes +=
        static_cast<uint32_t>(C.Classes.size() + C.Attributes.size() + C.PseudoClasses.size());
    if (!C.Tag.empty()) ++Types;
    for (const TCompoundSelector& N : C.Negations) Count(N, Ids, Classes, Types);
  }

  static uint32_t Specificity(const std::vector<TCompoundSelector>& Compounds) {
    uint32_t Ids = 0, Classes = 0, Types = 0;
    for (const TCompoundSelector& C : Compounds) Count(C, Ids, Classes, Types);
    // Each count has ten bits, so comparing two results compares ids first, then classes, then
    // types: "#nav li.on" gives 1 << 20 | 1 << 10 | 1 = 1049601. The cap of 1023 keeps a large
    // count from spilling into the field above it.
    return std::min(Ids, 1023u) << 20 | std::min(Classes, 1023u) << 10 | std::min(Types, 1023u);
  }
};

}  // namespace

std::optional<std::vector<TSelector>> ParseSelectorList(TTokenSpan Tokens) {
  std::vector<TSelector> List;
  size_t Start = 0;
  const std::vector<TTokenSpan> Parts = Components(Tokens);
  // Commas at the top level part the list; a comma inside a block belongs to it.
  auto Flush = [&](size_t End) {
    // An empty item fails the list, so "a,,b", "a," and empty input are all rejected.
    if (End == Start) return false;
    // Spans from the start of the first part to the end of the last, so blanks between the parts
    // are included; the reader needs them to see a descendant combinator. This relies on the parts
    // lying in order in one token array.
    const TTokenSpan One(Parts[Start].data(), Parts[End - 1].data() + Parts[End - 1].size());
    auto S = TSelectorReader(One).Selector();
    if (!S) return false;
    List.push_back(std::move(*S));
    return true;
  };
  for (size_t I = 0; I < Parts.size(); ++I) {
    if (Parts[I].size() == 1 && Parts[I][0].Is(T::Comma)) {
      if (!Flush(I)) return std::nullopt;
      Start = I + 1;
    }
  }
  if (!Flush(Parts.size())) return std::nullopt;
  return List;
}

}  // namespace vellora
