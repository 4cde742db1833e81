// Style sheets in the builder. In a document of today every tag also opens or closes an element
// of the style stack, which gives its computed style; the builder maps what the element's own
// declarations set onto what the document knows:
// - hidden content (display: none, visibility: hidden, position: fixed) never reaches the
//   builder: its tokens are passed over up to the element's end;
// - what the designed tags read from attributes (colours, widths, frames and alignment of
//   tables and cells, the body's colours, the alignment of blocks, the float of pictures) is
//   handed to them as those attributes, in front of the tag's own;
// - fonts (colour, family, size, weight, style, decoration) are pushed once the builder has
//   taken the tag, above whatever the tag itself pushed, and popped before its end tag is
//   taken; an inline element shown as a block ends the line at both ends, a block shown
//   inline ends none;
// - white-space follows the innermost open element: pre, pre-wrap and pre-line keep line ends
//   (each ends the line) and, but for pre-line, every space; pre and nowrap mark the text as
//   not to wrap (the sections' font marks carry it). A PRE keeps its designed reading unless
//   its style collapses white space: then it is a block in the fixed-pitch font.
// The open elements follow the markup's end tags, with the ends that HTML implies (a P before
// a block, an LI before the next, cells and rows before the next).

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "platform/FileNames.h"
#include "viewer/Htmlparse/Builder.h"
#include "viewer/Htmlparse/BuilderStyles.h"
#include "viewer/Htmlparse/DocumentBuilder.h"
#include "viewer/Htmlparse/DocumentStyles.h"
#include "viewer/Htmlparse/SymbolTables.h"
#include "viewer/Htmlsubs/BuilderState.h"
#include "viewer/Htmlsubs/IndentManager.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

thread_local TMediaContext Context;
thread_local bool LastStyled = false;
thread_local std::shared_ptr<const TStyleSet> LastWidthDependent;
thread_local std::string* Trace = nullptr;
// One manual's pages share their sheets: they are read once for all the documents a thread
// builds.
thread_local TSheetCache Cache;

// Elements nested deeper are not opened (their end tags close what they find): the open
// elements and their styles take memory for each level.
constexpr size_t MaxOpenElements = 100000;
// An end tag looks this far in for its element; farther ones stay open (a stray end tag
// among deep open elements then costs a bounded search).
constexpr size_t MaxEndSearch = 1024;
// The ends a start tag implies are looked for this far in: a P, an LI or a cell that encloses the
// new element more deeply is left open (no page nests inline elements so deep inside one).
constexpr size_t MaxImpliedSearch = 64;

bool IsOneOf(std::string_view Name, std::initializer_list<std::string_view> Names) {
  return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

// What a tag's name says about its element, looked up once per tag: whether it has no end,
// whether it ends an open P, and its part in the ends that HTML implies (TagRole bits).
uint32_t TagRoles(std::string_view Name) {
  static const std::unordered_map<std::string_view, uint32_t> Roles = [] {
    std::unordered_map<std::string_view, uint32_t> R;
    for (std::string_view N :
         {"area",   "base",  "basefont", "br",     "col",    "embed",   "frame",
          "img",    "input", "isindex",  "keygen", "link",   "meta",    "param",
          "source", "track", "wbr",      "style",  "script", "template"})
      R[N] = TagRole::Void;
    // The start tags that end an open P.
    for (std::string_view N :
         {"address", "article", "aside",  "blockquote", "center",   "dd",         "details",
          "dir",     "div",     "dl",     "dt",         "fieldset", "figcaption", "figure",
          "footer",  "form",    "h1",     "h2",         "h3",       "h4",         "h5",
          "h6",      "header",  "hgroup", "li",         "main",     "menu",       "nav",
          "ol",      "p",       "pre",    "section",    "summary",  "table",      "ul"})
      R[N] = TagRole::ClosesParagraph;
    R["hr"] = TagRole::Void | TagRole::ClosesParagraph;
    const auto Add = [&](std::initializer_list<std::string_view> Names, uint32_t Role) {
      for (std::string_view N : Names) R[N] |= Role;
    };
    Add({"p"}, TagRole::Paragraph);
    Add({"li"}, TagRole::ListItem);
    Add({"dt", "dd"}, TagRole::DefinitionPart);
    Add({"td", "th"}, TagRole::Cell);
    Add({"tr"}, TagRole::Row);
    Add({"thead", "tbody", "tfoot"}, TagRole::RowGroup);
    Add({"option"}, TagRole::Option);
    Add({"head"}, TagRole::Head);
    Add({"body"}, TagRole::Body);
    Add({"table", "html"}, TagRole::Boundary);
    Add({"caption", "button"}, TagRole::ParagraphScope);
    Add({"ul", "ol", "menu", "dir"}, TagRole::List);
    Add({"dl"}, TagRole::DefinitionList);
    Add({"select"}, TagRole::Select);
    Add({"style", "link"}, TagRole::SheetSource);
    Add({"a"}, TagRole::Anchor);
    Add({"table", "thead", "tbody", "tfoot", "tr"}, TagRole::Grid);
    return R;
  }();
  const auto It = Roles.find(Name);
  return It == Roles.end() ? 0 : It->second;
}

// The ends that HTML implies at a start tag of a StartTag role: the innermost open element of a
// Targets role, unless one of a Scope role stands between, in this order.
struct TImpliedEnd {
  uint32_t StartTag, Targets, Scope;
};
constexpr TImpliedEnd ImpliedEnds[] = {
    {TagRole::ClosesParagraph, TagRole::Paragraph, TagRole::Cell | TagRole::ParagraphScope},
    {TagRole::ListItem, TagRole::ListItem, TagRole::List | TagRole::Cell},
    {TagRole::DefinitionPart, TagRole::DefinitionPart, TagRole::DefinitionList | TagRole::Cell},
    {TagRole::Row | TagRole::RowGroup, TagRole::Cell, TagRole::Row},
    {TagRole::Row, TagRole::Row, 0},
    {TagRole::RowGroup, TagRole::RowGroup, 0},
    {TagRole::Cell, TagRole::Cell, TagRole::Row},
    {TagRole::Option, TagRole::Option, TagRole::Select},
    {TagRole::Body, TagRole::Head, 0},
};

std::string_view Attribute(const THtmlReader::TStyleTag& Tag, std::string_view Name) {
  for (const auto& [N, V] : Tag.Attributes)
    if (N == Name) return V;
  return {};
}

bool HasWord(std::string_view List, std::string_view LowerWord) {
  size_t At = 0;
  while (At < List.size()) {
    while (At < List.size() && static_cast<unsigned char>(List[At]) <= ' ') ++At;
    size_t End = At;
    while (End < List.size() && static_cast<unsigned char>(List[End]) > ' ') ++End;
    const std::string_view Word = List.substr(At, End - At);
    if (Word.size() == LowerWord.size() &&
        std::equal(Word.begin(), Word.end(), LowerWord.begin(),
                   [](char C, char L) { return (C >= 'A' && C <= 'Z' ? C + 32 : C) == L; }))
      return true;
    At = End;
  }
  return false;
}

std::string HexColor(TColor Color) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string S = "#";
  for (int Shift : {0, 8, 16}) {
    const int Byte = (Color >> Shift) & 0xFF;
    S += Digits[Byte >> 4];
    S += Digits[Byte & 15];
  }
  return S;
}

bool SetsFont(const TComputedStyle& S) {
  using enum TCssProperty;
  for (TCssProperty P : {Color, FontFamily, FontSize, FontWeight, FontStyle, TextDecoration})
    if (S.IsSpecified(P)) return true;
  return false;
}

// The design's size nearest to Pixels (of the 16 that stand for the document's base size).
int NearestRelSize(double Pixels) {
  const double Wanted = Pixels * NormalFontSize / 16;
  int Best = NormalFontSize;
  for (int Size = 1; Size <= 7; ++Size) {
    const int Rel = RelSizeOfFontSize(Size, false);
    if (std::abs(Rel - Wanted) < std::abs(Best - Wanted)) Best = Rel;
  }
  return Best;
}

// list-style-type's markers, in the sections' order.
static_assert(static_cast<int>(TCssListStyleType::Disc) == msDisc &&
              static_cast<int>(TCssListStyleType::UpperRoman) == msUpperRoman);

bool IsMonospace(const TFontFamilies& Families) {
  return Families && !Families->empty() && Families->front() == "monospace";
}

// Left margin and padding in list levels of ListLevelIndent pixels, less the level a list or a
// quotation indents by itself (its padding, its margin), which they stand for.
int IndentLevels(std::string_view Name, const TComputedStyle& Style) {
  using enum TCssProperty;
  const auto Pixels = [&](const TStyleLength& L, TCssProperty P, double Own) {
    if (!Style.IsSpecified(P)) return Own;
    if (L.Kind == TStyleLength::Percent) return L.Value * Context.Width / 100;
    return L.Kind == TStyleLength::Pixels ? L.Value : 0.0;
  };
  const bool List = IsOneOf(Name, {"ul", "ol", "dir", "menu"});
  const bool Quote = Name == "blockquote";
  const double Own = ListLevelIndent;
  const double Total = Pixels(Style.MarginLeft, MarginLeft, Quote ? Own : 0) +
                       Pixels(Style.PaddingLeft, PaddingLeft, List ? Own : 0);
  const double Levels = std::clamp(Total / ListLevelIndent, -1000.0, 1000.0);
  return static_cast<int>(std::lround(Levels)) - (List || Quote ? 1 : 0);
}

// The indent in levels of the open elements in Cell.
int IndentIn(const std::vector<TBuilderStyles::TIndent>& Indents, const TCell* Cell) {
  return !Indents.empty() && Indents.back().Cell == Cell ? Indents.back().Total : 0;
}

}  // namespace

void SetStyleMedium(TMedium Medium, int Width) {
  Context.Medium = Medium;
  Context.Width = std::max(0, Width);
}

bool ParsedStyled() {
  return LastStyled;
}

std::shared_ptr<const TStyleSet> ParsedWidthDependentStyles() {
  return LastWidthDependent;
}

void TraceStyles(std::string* Out) {
  Trace = Out;
}

void TDocumentBuilder::StartStyles(const std::string& DocumentDirectory) {
  LastStyled = false;
  LastWidthDependent.reset();
  if (!Reader.TodayDocument) return;
  Styles = std::make_unique<TBuilderStyles>(Context);
  Styles->DocumentDirectory = DocumentDirectory;
  Reader.ReadsStyleTags = true;
}

void TDocumentBuilder::FinishStyles() {
  if (!Styles) return;
  LastStyled = Styles->Styled;
  if (Styles->Set->DependsOnWidth()) LastWidthDependent = Styles->Set;
}

void TDocumentBuilder::NextStyled() {
  ApplyPendingStyle();
  IndentNewSection();
  THtmlReader::TStyleTag& Tag = Reader.StyleTag;
  // A TEXTAREA's end tag, read by its own token step.
  if (Tag.Fresh && Tag.End) CloseStyledElement(Tag.Name);
  Tag.Fresh = false;
  for (;;) {
    Reader.NextToken();
    if (!Reader.TagId.empty()) {
      if (Styles->Hiding == 0) PendingIds.push_back(Reader.TagId);
      Reader.TagId.clear();
    }
    if (Token() == HtmlSymbol::EndOfInput) return;
    const bool WasHiding = Styles->Hiding > 0;
    bool Skip = WasHiding;
    if (Tag.Fresh) {
      Tag.Fresh = false;
      Skip = Tag.End ? CloseStyledElement(Tag.Name) || WasHiding : OpenStyledElement();
    }
    if (!Skip) return;
    ApplyPendingStyle();  // an element whose tag the builder is not to take: its style holds now
  }
}

bool TDocumentBuilder::CloseStyledElement(const std::string& Name) {
  std::vector<TStyledElement>& Open = Styles->Open;
  const size_t Reach = std::min(Open.size(), MaxEndSearch);
  for (size_t I = 1; I <= Reach; ++I) {
    if (Open[Open.size() - I].Name != Name) continue;
    const bool Swallows = Open[Open.size() - I].SwallowsEnd;
    CloseStyledElements(Open.size() - I);
    return Swallows;
  }
  return false;
}

void TDocumentBuilder::CloseStyledElements(size_t Index) {
  Styles->Pending = nullptr;
  std::vector<TStyledElement>& Open = Styles->Open;
  while (Open.size() > Index) {
    TStyledElement& E = Open.back();
    if (E.InStack) Styles->Stack.Close();
    if (E.Hides) --Styles->Hiding;
    if (E.Indented) Styles->Indents.pop_back();
    if (E.Font) {
      const auto It = std::find_if(FontStack.begin() + 1, FontStack.end(),
                                   [&](const auto& F) { return F.get() == E.Font; });
      if (It != FontStack.end()) {
        SpareFonts.push_back(std::move(*It));
        FontStack.erase(It);
      }
    }
    if (E.Changed) {
      TFontStyles& Current = BuilderState().CurrentStyle;
      Current = (Current & ~E.Changed) | (E.SavedStyle & E.Changed);
    }
    if (E.Font || E.Changed) RecordFont();
    if (E.EndsLine && CurrentSection) EndBlockLine(CurrentSection->ListLevel, std::nullopt);
    Open.pop_back();
  }
  FollowWhiteSpace();
}

// Closes what a start tag ends: the innermost element of a Targets role, when it is open inside
// none of a Scope role (nor a table, nor outside the document's root).
void TDocumentBuilder::CloseImplied(uint32_t Targets, uint32_t Scope) {
  const std::vector<TStyledElement>& Open = Styles->Open;
  const size_t Reach = std::min(Open.size(), MaxImpliedSearch);
  for (size_t I = 1; I <= Reach; ++I) {
    const uint32_t Roles = Open[Open.size() - I].Roles;
    if (Roles & Targets) return CloseStyledElements(Open.size() - I);
    if (Roles & (Scope | TagRole::Boundary)) return;
  }
}

bool TDocumentBuilder::OpenStyledElement() {
  const THtmlReader::TStyleTag& Tag = Reader.StyleTag;
  const std::string& Name = Tag.Name;
  if (Name.empty()) return false;
  const uint32_t Roles = TagRoles(Name);
  const bool IsVoid = Roles & TagRole::Void;
  for (const TImpliedEnd& End : ImpliedEnds)
    if (Roles & End.StartTag) CloseImplied(End.Targets, End.Scope);

  if (Roles & TagRole::SheetSource) AddStyleSheet();
  const TCssWhiteSpace Outer =
      Styles->Open.empty() ? TCssWhiteSpace::Normal : Styles->Open.back().WhiteSpace;
  if (Styles->Hiding > 0) {
    if (!IsVoid && Styles->Open.size() < MaxOpenElements)
      Styles->Open.push_back({.Name = Name, .Roles = Roles, .WhiteSpace = Outer});
    return true;
  }
  const bool IsLink = (Roles & TagRole::Anchor) && !Attribute(Tag, "href").empty();
  const TComputedStyle& Style = Styles->Stack.Open(Name, Tag.Attributes, IsLink);
  // A fixed element stands over the page wherever it scrolls (bars, menus slid out of sight,
  // banners), no part of the document's flow: it is not shown either.
  const bool Hides = Style.Display == TCssDisplay::None ||
                     Style.Visibility == TCssVisibility::Hidden ||
                     Style.Position == TCssPosition::Fixed;
  const bool Specified = Style.Specified.any();
  if (Specified) Styles->Styled = true;
  if (Trace && Specified)
    *Trace += std::string(Styles->Open.size(), ' ') + Name + ' ' + DescribeStyle(Style) + '\n';
  // A list item's marker goes by the list's list-style-type, which it inherits.
  const bool ListStyled = Style.IsSpecified(TCssProperty::ListStyleType) ||
                          (!Styles->Open.empty() && Styles->Open.back().ListStyled);
  if ((Specified || ((Roles & TagRole::ListItem) && ListStyled)) && !Hides) {
    MapStyleToAttributes(Style);
    Styles->Pending = &Style;
  }
  const bool Block =
      Style.IsSpecified(TCssProperty::Display) &&
      (Style.Display == TCssDisplay::Block || Style.Display == TCssDisplay::ListItem);
  // A block or a list item shown inline: the builder never sees its tags, so it ends no line
  // and an item has no marker.
  const bool InlineBlock = Style.IsSpecified(TCssProperty::Display) &&
                           Style.Display == TCssDisplay::Inline &&
                           (IsBlockTag(Token()) || Token() == HtmlSymbol::LITag);
  using enum TCssWhiteSpace;
  const TCssWhiteSpace WhiteSpace = Style.IsSpecified(TCssProperty::WhiteSpace) ? Style.WhiteSpace
                                    : Name == "pre"                             ? Pre
                                                                                : Outer;
  const bool PreBlock = Name == "pre" && WhiteSpace != Pre && WhiteSpace != PreWrap && !Hides;
  Styles->PendingEndsLine = (Block && Token() == HtmlSymbol::UnknownTag) || PreBlock;
  if (IsVoid || Styles->Open.size() >= MaxOpenElements) {
    Styles->Stack.Close();
    Styles->Pending = nullptr;  // what its attributes take is all that applies to it
    return Hides;
  }
  const bool Indents = (Style.IsSpecified(TCssProperty::MarginLeft) ||
                        Style.IsSpecified(TCssProperty::PaddingLeft)) &&
                       ((Roles & TagRole::ClosesParagraph) || Block) && !InlineBlock &&
                       Name != "table";
  Styles->Open.push_back({.Name = Name,
                          .Roles = Roles,
                          .InStack = true,
                          .Hides = Hides,
                          .SwallowsEnd = InlineBlock,
                          .EndsLine = Styles->PendingEndsLine,
                          .ListStyled = ListStyled,
                          .IndentLevels = Indents ? IndentLevels(Name, Style) : 0,
                          .WhiteSpace = WhiteSpace,
                          .PreBlock = PreBlock});
  if (Hides) {
    ++Styles->Hiding;
    Styles->Pending = nullptr;
  }
  FollowWhiteSpace();
  return Hides || InlineBlock || PreBlock;
}

void TDocumentBuilder::FollowWhiteSpace() {
  using enum TCssWhiteSpace;
  const std::vector<TStyledElement>& Open = Styles->Open;
  const TCssWhiteSpace Mode = Open.empty() ? Normal : Open.back().WhiteSpace;
  // Between a table's rows and cells text means nothing, whatever its white space.
  const bool Grid = !Open.empty() && (Open.back().Roles & TagRole::Grid);
  Reader.InPreformatted = (Mode == Pre || Mode == PreWrap || Mode == PreLine) && !Grid;
  const bool NoWrap = Mode == Pre || Mode == Nowrap;
  if (NoWrap != Styles->NoWrap) BuilderState().CurrentNoWrap = Styles->NoWrap = NoWrap;
}

bool TDocumentBuilder::PreformattedWraps() const {
  return Styles && !Styles->Open.empty() &&
         Styles->Open.back().WhiteSpace == TCssWhiteSpace::PreWrap;
}

void TDocumentBuilder::AddPreservedText(int Level, std::string_view S) {
  const bool PreLine =
      !Styles->Open.empty() && Styles->Open.back().WhiteSpace == TCssWhiteSpace::PreLine;
  for (;;) {
    const size_t End = S.find(static_cast<char>(LineEndChar));
    const std::string_view Line = S.substr(0, End);
    if (!PreLine) {
      AddText(Level, Line, true);
    } else {
      // One space of each run, none before a line end (the section drops one after it).
      std::string Collapsed;
      for (char C : Line)
        if (C != ' ' || Collapsed.empty() || Collapsed.back() != ' ') Collapsed += C;
      while (End != std::string_view::npos && !Collapsed.empty() && Collapsed.back() == ' ')
        Collapsed.pop_back();
      AddText(Level, Collapsed);
    }
    if (End == std::string_view::npos) return;
    BreakLine(Level);
    S.remove_prefix(End + 1);
  }
}

void TDocumentBuilder::AddStyleSheet() {
  const THtmlReader::TStyleTag& Tag = Reader.StyleTag;
  const TMediaList Media = TMediaList::Parse(Attribute(Tag, "media"));
  std::string Directory = Styles->DocumentDirectory;
  if (!ParsedBase().empty())
    Directory = ExtractFilePath(ResolveLocalSheet(ParsedBase(), Directory));
  if (Tag.Name == "style") {
    auto Sheet = std::make_shared<const TStyleSheet>(ParseStyleSheet(Tag.Content));
    AddSheetAndImports(*Styles->Set, std::move(Sheet), Media, "", Directory, Cache);
  } else {
    if (!HasWord(Attribute(Tag, "rel"), "stylesheet") ||
        HasWord(Attribute(Tag, "rel"), "alternate"))
      return;
    const std::string Path = ResolveLocalSheet(std::string(Attribute(Tag, "href")), Directory);
    if (Path.empty()) return;
    std::shared_ptr<const TStyleSheet> Sheet = Cache.Load(Path);
    if (!Sheet) return;
    AddSheetAndImports(*Styles->Set, std::move(Sheet), Media, Path, ExtractFilePath(Path), Cache);
  }
  Styles->Styled = true;
}

// The designed tags read these from their attributes: a declaration goes in front of the
// attribute it stands for, which it replaces.
void TDocumentBuilder::MapStyleToAttributes(const TComputedStyle& Style) {
  using enum TCssProperty;
  const std::string& Name = Reader.StyleTag.Name;
  const auto Put = [this](HtmlSymbol Symbol, int32_t Number, const std::string& Text) {
    for (int I = Reader.Attributes.Count() - 1; I >= 0; --I)
      if (Reader.Attributes[I]->Symbol == Symbol) Reader.Attributes.Delete(I);
    Reader.Attributes.Insert(0, std::make_unique<TAttribute>(Symbol, Number, Text));
  };
  if (!CollectsAttributes(Token())) return;
  const bool Cell = Name == "td" || Name == "th";
  const bool Table = Name == "table";
  if (Style.IsSpecified(BackgroundColor) && Style.BackgroundColor &&
      (Table || Cell || Name == "tr" || Name == "body"))
    Put(HtmlSymbol::BgColorAttr, 0, HexColor(*Style.BackgroundColor));
  if (Name == "body" && Style.IsSpecified(Color))
    Put(HtmlSymbol::TextAttr, 0, HexColor(Style.Color));
  if (Style.IsSpecified(Width) && (Table || Cell) && Style.Width.Kind != TStyleLength::Auto) {
    const int N = static_cast<int>(std::lround(std::min(Style.Width.Value, 30000.0)));
    if (N > 0)
      Put(HtmlSymbol::WidthAttr, N,
          std::to_string(N) + (Style.Width.Kind == TStyleLength::Percent ? "%" : ""));
  }
  if (Table && (Style.IsSpecified(BorderWidth) || Style.IsSpecified(BorderStyle))) {
    const int N = static_cast<int>(std::ceil(std::min(Style.FrameWidth(), 100.0)));
    Put(HtmlSymbol::BorderAttr, N, std::to_string(N));
  }
  if (Style.IsSpecified(VerticalAlign) && (Cell || Name == "tr")) {
    static constexpr std::array<const char*, 7> Names = {"baseline", "top", "middle", "bottom",
                                                         "",         "",    ""};
    const char* V = Names[static_cast<size_t>(Style.VerticalAlign)];
    if (*V) Put(HtmlSymbol::VAlignAttr, 0, V);
  }
  if (Style.IsSpecified(TextAlign) && Name != "img" && Name != "table") {
    static constexpr std::array<const char*, 4> Names = {"left", "right", "center", "left"};
    Put(HtmlSymbol::AlignAttr, 0, Names[static_cast<size_t>(Style.TextAlign)]);
  }
  if (Style.IsSpecified(Float) && Name == "img" && Style.Float != TCssFloat::None)
    Put(HtmlSymbol::AlignAttr, 0, Style.Float == TCssFloat::Left ? "left" : "right");
}

// A section takes the indent of the elements open where it begins: seen at the token after the
// one that made it, once the builder has taken that token, and again while it is empty (a block
// that ends no line, such as one at the top of the document, goes on in the section before).
void TDocumentBuilder::IndentNewSection() {
  if (!CurrentSection) return;
  if (CurrentSection.get() != Styles->LastSection) {
    Styles->LastSection = CurrentSection.get();
    Styles->LastIndent = 0;
  } else if (CurrentSection->TextLen > 0) {
    return;
  }
  const int Indent = IndentIn(Styles->Indents, CurrentCell);
  if (Indent == Styles->LastIndent) return;
  CurrentSection->ListLevel = static_cast<uint8_t>(
      std::clamp(CurrentSection->ListLevel + Indent - Styles->LastIndent, 0, MaxListLevel));
  Styles->LastIndent = Indent;
}

// Once the builder has taken the tag of the element opened last: its fonts, and the line it
// ends as a block.
void TDocumentBuilder::ApplyPendingStyle() {
  if (!Styles->Pending) return;
  const TComputedStyle& Style = *Styles->Pending;
  Styles->Pending = nullptr;
  TStyledElement* E = Styles->Open.empty() ? nullptr : &Styles->Open.back();
  if (Styles->PendingEndsLine && CurrentSection)
    EndBlockLine(CurrentSection->ListLevel, std::nullopt);
  if (E && (E->Roles & TagRole::ListItem) && E->ListStyled && !E->SwallowsEnd && CurrentSection &&
      CurrentSection->HasMarker()) {
    if (Style.ListStyleType == TCssListStyleType::None)
      CurrentSection->ListKind = lkNone;
    else
      CurrentSection->MarkerStyle = static_cast<uint8_t>(Style.ListStyleType);
  }
  if (E && E->IndentLevels != 0) {
    const int Before = IndentIn(Styles->Indents, CurrentCell);
    Styles->Indents.push_back({CurrentCell, Before + E->IndentLevels});
    E->Indented = true;
  }
  if (!E || !(SetsFont(Style) || E->PreBlock)) return;
  using enum TCssProperty;
  TFontStyles& Current = BuilderState().CurrentStyle;
  const auto Mark = [&](TFontStyles Bit, bool On) {
    if (!(E->Changed & Bit)) E->SavedStyle = (E->SavedStyle & ~Bit) | (Current & Bit);
    E->Changed |= Bit;
    Current = On ? Current | Bit : Current & ~Bit;
  };
  const bool Pushed = PushFont();
  TMyFont& Font = TopFont();
  if (Pushed && E->PreBlock) MakeTopFontFixed();
  TFontStyles Bits = Font.Style();
  const auto Set = [&](TFontStyles Bit, bool On) {
    Mark(Bit, On);
    Bits = On ? Bits | Bit : Bits & ~Bit;
  };
  if (Style.IsSpecified(FontWeight)) Set(fsBold, Style.FontWeight >= 600);
  if (Style.IsSpecified(FontStyle)) Set(fsItalic, Style.FontStyle == TCssFontStyle::Italic);
  if (Style.IsSpecified(TextDecoration)) {
    Set(fsUnderline, Style.TextDecoration & DecorationUnderline);
    Set(fsStrikeOut, Style.TextDecoration & DecorationLineThrough);
  }
  if (Pushed) {
    E->Font = &Font;
    Font.SetStyle(Bits);
    if (Style.IsSpecified(Color) && E->Name != "body") Font.SetColor(Style.Color);
    if (Style.IsSpecified(FontFamily) && Style.FontFamily) {
      if (IsMonospace(Style.FontFamily)) {
        MakeTopFontFixed();
      } else if (!Style.FontFamily->empty() &&
                 !IsOneOf(Style.FontFamily->front(),
                          {"serif", "sans-serif", "cursive", "fantasy", "system-ui"})) {
        Font.SetName(Style.FontFamily->front());
        Font.Fixed = false;
      }
    }
    if (Style.IsSpecified(FontSize)) Font.SetRelSize(*MasterList, NearestRelSize(Style.FontSize));
  }
  RecordFont();
}

}  // namespace vellora
