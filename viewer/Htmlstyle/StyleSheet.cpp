#include "viewer/Htmlstyle/StyleSheet.h"

namespace vellora {
namespace {

using T = TCssTokenType;

// Reads rules from the token stream as they come: only one rule's selector or one
// declaration is held as tokens at a time.
class TSheetParser {
 public:
  TSheetParser(std::string_view Text, TStyleSheet& Sheet) : FTokenizer(Text), FSheet(Sheet) {}

  void Sheet() { RuleList(true, -1, 0); }

  void Declarations(TDeclarationList& Out) { DeclarationList(Out); }

 private:
  TCssTokenizer FTokenizer;
  TStyleSheet& FSheet;
  TCssToken FToken;
  bool FImportsAllowed = true;
  // The tokens of the rule's selector or the at-rule's prelude being read, and of the
  // declaration being read: kept, so that reading a sheet does not allocate for every rule.
  std::vector<TCssToken> FPrelude, FDeclaration;
  std::vector<T> FClosers;  // the closing tokens of the blocks Component is in

  const TCssToken& Next() {
    FToken = FTokenizer.Next();
    return FToken;
  }

  // Appends the component value that starts with FToken (Out may be null: skipped), a block
  // up to its closing token; past Limit tokens only the nesting is followed.
  void Component(std::vector<TCssToken>* Out) {
    std::vector<T>& Closers = FClosers;
    Closers.clear();
    for (;;) {
      if (!Closers.empty() && FToken.Type == Closers.back())
        Closers.pop_back();
      else if (const T Close = ClosingToken(FToken); Close != T::EndOfFile)
        Closers.push_back(Close);
      if (Out && Out->size() <= MaxRuleTokens) Out->push_back(FToken);
      if (Closers.empty()) return;
      if (Next().Is(T::EndOfFile)) return;
    }
  }

  // Tokens up to a "{" or (Semicolon) a ";" at this level, or the end (or a "}" closing the
  // block around, when Nested). The token that ends them is left in FToken.
  void Prelude(std::vector<TCssToken>* Out, bool StopAtSemicolon, bool Nested) {
    for (;;) {
      if (FToken.Is(T::EndOfFile) || FToken.Is(T::LeftCurly) ||
          (StopAtSemicolon && FToken.Is(T::Semicolon)) || (Nested && FToken.Is(T::RightCurly)))
        return;
      Component(Out);
      Next();
    }
  }

  void RuleList(bool TopLevel, int Media, int Depth) {
    for (Next();; Next()) {
      if (FToken.Is(T::EndOfFile) || (!TopLevel && FToken.Is(T::RightCurly))) return;
      if (FToken.Is(T::Whitespace) || (TopLevel && (FToken.Is(T::CDO) || FToken.Is(T::CDC))))
        continue;
      const bool Ended = FToken.Is(T::AtKeyword) ? AtRule(TopLevel, Media, Depth)
                                                 : QualifiedRule(Media, !TopLevel);
      if (Ended) return;
    }
  }

  // Each rule reader leaves the token that ended it in FToken, and tells whether that also
  // ended the block around (or the text).
  bool AtRule(bool TopLevel, int Media, int Depth) {
    const std::string Name = AsciiLower(FToken.Value);
    std::vector<TCssToken>& Prelude = FPrelude;
    Prelude.clear();
    Next();
    this->Prelude(&Prelude, true, !TopLevel);
    if (!FToken.Is(T::LeftCurly)) {  // a statement: ";", or the end
      if (Name == "import" && TopLevel && FImportsAllowed) Import(Prelude);
      return !FToken.Is(T::Semicolon);
    }
    FImportsAllowed = false;
    if (Name == "media" && Depth < MaxMediaDepth) {
      FSheet.Media.push_back({TMediaList::Parse(Prelude), Media});
      RuleList(false, static_cast<int>(FSheet.Media.size()) - 1, Depth + 1);
    } else {
      Component(nullptr);
    }
    return FToken.Is(T::EndOfFile);
  }

  void Import(const std::vector<TCssToken>& Prelude) {
    const TTokenSpan Tokens = TrimBlanks(Prelude);
    if (Tokens.empty()) return;
    const TCssToken& First = Tokens[0];
    size_t Used = 1;
    std::string Url;
    if (First.Is(T::String) || First.Is(T::Url)) {
      Url = First.Value;
    } else if (First.Is(T::Function) && EqualsIgnoringAsciiCase(First.Value, "url")) {
      const TTokenSpan Inside = TrimBlanks(BlockContents(Tokens.first(ComponentLength(Tokens))));
      if (Inside.size() != 1 || !Inside[0].Is(T::String)) return;
      Url = Inside[0].Value;
      Used = ComponentLength(Tokens);
    } else {
      return;
    }
    FSheet.Imports.push_back({Url, TMediaList::Parse(Tokens.subspan(Used))});
  }

  bool QualifiedRule(int Media, bool Nested) {
    FImportsAllowed = false;
    std::vector<TCssToken>& Prelude = FPrelude;
    Prelude.clear();
    this->Prelude(&Prelude, false, Nested);
    if (!FToken.Is(T::LeftCurly)) return true;  // the end, or the end of the block around
    TStyleRule Rule;
    Rule.Media = Media;
    DeclarationList(Rule.Declarations);
    const bool Ended = FToken.Is(T::EndOfFile);
    if (FSheet.Rules.size() >= MaxRules || Prelude.size() > MaxRuleTokens ||
        Rule.Declarations.empty())
      return Ended;
    auto Selectors = ParseSelectorList(Prelude);
    if (!Selectors) return Ended;
    Rule.Selectors = std::move(*Selectors);
    FSheet.Rules.push_back(std::move(Rule));
    return Ended;
  }

  // Declarations up to the "}" that closes the block (or the end of the text).
  void DeclarationList(TDeclarationList& Out) {
    std::vector<TCssToken>& Declaration = FDeclaration;
    for (Next();; Next()) {
      if (FToken.Is(T::EndOfFile) || FToken.Is(T::RightCurly)) return;
      if (FToken.Is(T::Whitespace) || FToken.Is(T::Semicolon)) continue;
      if (FToken.Is(T::AtKeyword)) {
        Next();
        Prelude(nullptr, true, true);
        if (FToken.Is(T::LeftCurly))
          Component(nullptr);
        else if (!FToken.Is(T::Semicolon))
          return;
        continue;
      }
      const bool Readable = FToken.Is(T::Ident);
      Declaration.clear();
      while (!FToken.Is(T::EndOfFile) && !FToken.Is(T::Semicolon) && !FToken.Is(T::RightCurly)) {
        Component(&Declaration);
        Next();
      }
      if (Readable && Declaration.size() <= MaxRuleTokens) ParseDeclaration(Declaration, Out);
      if (!FToken.Is(T::Semicolon)) return;
    }
  }
};

bool ListDependsOnWidth(const TMediaList& List) {
  return List.DependsOnWidth();
}

}  // namespace

bool TStyleSheet::Applies(const TStyleRule& Rule, const TMediaContext& Context) const {
  for (int M = Rule.Media; M >= 0; M = Media[static_cast<size_t>(M)].Parent)
    if (!Media[static_cast<size_t>(M)].List.Matches(Context)) return false;
  return true;
}

bool TStyleSheet::DependsOnWidth() const {
  for (const TMediaCondition& M : Media)
    if (ListDependsOnWidth(M.List)) return true;
  for (const TImportRule& I : Imports)
    if (ListDependsOnWidth(I.Media)) return true;
  return false;
}

TStyleSheet ParseStyleSheet(std::string_view Text) {
  TStyleSheet Sheet;
  TSheetParser(Text, Sheet).Sheet();
  return Sheet;
}

TDeclarationList ParseStyleAttribute(std::string_view Text) {
  TStyleSheet Unused;
  TDeclarationList Out;
  TSheetParser(Text, Unused).Declarations(Out);
  return Out;
}

}  // namespace vellora
