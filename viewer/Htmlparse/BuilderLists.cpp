// Lists (UL, OL, DIR, MENU, DL, BLOCKQUOTE) and preformatted text (PRE), the two structures
// whose contents the builder reads with a loop of their own.
//
// A list nested in a list is a frame on an explicit stack, not a call, so that no depth of
// nesting in a document can exhaust the call stack. Each frame keeps its own item counter; any
// list end closes the innermost open list, whichever kind opened it.

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "platform/StringList.h"
#include "viewer/Htmlparse/DocumentBuilder.h"
#include "viewer/Htmlsubs/BlockSections.h"
#include "viewer/Htmlsubs/BuilderState.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

// A preformatted line longer than this goes to its section in pieces as it is read.
constexpr size_t MaxPreformattedPiece = 200;

bool IsListEnd(HtmlSymbol T) {
  using enum HtmlSymbol;
  return T == OLEndTag || T == ULEndTag || T == DirEndTag || T == MenuEndTag || T == DLEndTag ||
         T == BlockQuoteEndTag;
}

// Whether the line gathered so far, after what its section holds, ends in a space or is empty.
bool EndsInSpace(const std::string& Line, const TSection& Section) {
  if (!Line.empty()) return Line.back() == ' ';
  return Section.TextLen == 0 || Section.Unit(Section.TextLen - 1) == ' ';
}

struct TOpenList {
  HtmlSymbol Kind;  // the tag that opened it
  int Level;        // nesting level, from 1
  int ItemNumber;   // of the next ordered item
  int LineLevel;    // given to sections other than items: the item level, one less after DT
};

}  // namespace

bool TDocumentBuilder::BuildList(int Level, HtmlSymbol ListKind, const TTokenSet& StopSet) {
  using enum HtmlSymbol;
  const auto SectionLevel = [](int NestingLevel) { return std::min(NestingLevel, MaxListLevel); };
  std::vector<TOpenList> Lists;
  // The list just opened ended at once: it leaves the open section as it was.
  bool Empty = false;
  // Opens the list whose start tag is current. Only OL reads its attributes: UL and the others
  // collect none.
  const auto Open = [&](int NestingLevel, HtmlSymbol Kind) {
    int First = 1;
    const TAttribute* Start = nullptr;
    if (Kind == OLTag && Reader.Attributes.FindSymbol(StartAttr, Start) && Start->Number >= 0)
      First = Start->Number;
    Lists.push_back({Kind, NestingLevel, First, SectionLevel(NestingLevel)});
    Next();
    Empty = IsListEnd(Token());
  };

  Open(Level, ListKind);
  for (;;) {
    if (Empty || IsListEnd(Token()) || Token() == EndOfInput) {
      if (!Empty) AddCurrentSection();
      Empty = false;
      Lists.pop_back();
      if (Lists.empty()) return true;
      Next();  // the enclosing list reads past the end of the inner one
      continue;
    }
    TOpenList& List = Lists.back();
    const int ItemLevel = SectionLevel(List.Level);
    switch (Token()) {
      case LITag:
        AddCurrentSection();
        if (List.Kind == OLTag) {
          CurrentSection =
              std::make_unique<TOListItem>(ItemLevel, List.ItemNumber, TopFont(), LinkTarget);
        } else {
          CurrentSection = std::make_unique<TUListItem>(ItemLevel, TopFont(), LinkTarget);
          // A style sheet may number the items of any list.
          CurrentSection->ItemNumber = List.ItemNumber;
        }
        if (List.ItemNumber < INT_MAX) ++List.ItemNumber;
        List.LineLevel = ItemLevel;
        Next();
        break;
      case DTTag:
      case DDTag:
        AddCurrentSection();
        List.LineLevel = Token() == DTTag ? ItemLevel - 1 : ItemLevel;
        CurrentSection = std::make_unique<TDListItem>(List.LineLevel, TopFont(), LinkTarget);
        Next();
        break;
      case OLTag:
      case ULTag:
      case DirTag:
      case MenuTag:
      case DLTag:
        // An item that starts with a list or a quotation keeps a line for its marker, as one
        // that starts with a table does.
        if (EmptyMarkedSection()) CurrentSection->EnsureContent();
        Open(List.Level + 1, Token());
        break;
      case BlockQuoteTag:
        if (EmptyMarkedSection()) CurrentSection->EnsureContent();
        AddCurrentSection();
        Open(List.Level + 1, BlockQuoteTag);
        break;
      case HRTag:
        AddCurrentSection();
        AddSection(std::make_unique<THorzLine>());
        Next();
        break;
      case TableTag:
        // An item that starts with a table keeps a line for its marker.
        if (CurrentSection) CurrentSection->EnsureContent();
        BuildTable();
        break;
      default:
        if (InCommonSet(Token())) {
          BuildCommon(List.LineLevel);
        } else {
          // A stop token belongs to the structure around the lists (a table's cell or row
          // mark, its end): every open list leaves it to that structure, the open section
          // staying open.
          if (StopSet.Contains(Token())) return false;
          Next();
        }
    }
  }
}

void TDocumentBuilder::BuildPreformatted(int Level) {
  TSection* Marked = EmptyMarkedSection();
  AddCurrentSection();
  PushFont();  // when the stack is full, the font in force turns fixed itself
  MakeTopFontFixed();
  CurrentSection = PreformattedSection(Level, Marked);
  Reader.InPreformatted = true;
  std::string Line;
  // The text is read character by character, so that every space and line end stays; an
  // element inside whose style collapses white space (the reader is then not preformatted)
  // keeps one space of each run, line ends included.
  for (bool Done = false; !Done;) {
    const uint8_t C = Reader.CurrentChar;
    if ((C == ' ' || C == LineEndChar) && !Reader.InPreformatted) {
      if (!EndsInSpace(Line, *CurrentSection)) Line.push_back(' ');
      Reader.AdvanceChar();
      continue;
    }
    switch (C) {
      case '&':
        Next();  // an entity
        Line += Reader.TokenText;
        if (Line.size() > MaxPreformattedPiece) FlushLine(Line, Level);
        break;
      case '<':
        // The text before the tag is handed over first: in a document of today the tag may
        // change the font or the white space as it is read.
        FlushLine(Line, Level);
        Next();  // a tag, read past its ">"
        Done = PreformattedTag(Line, Level);
        // The style of an element the tag opened holds from the next character on.
        if (Styles) ApplyPendingStyle();
        break;
      case LineEndChar:
        NewPreformattedLine(Line, Level);
        Reader.AdvanceChar();
        break;
      case EndOfInputChar:
        Done = true;
        break;
      default:
        Line.push_back(static_cast<char>(C));
        if (Line.size() > MaxPreformattedPiece) FlushLine(Line, Level);
        Reader.AdvanceChar();
    }
  }
  FlushLine(Line, Level);
  AddCurrentSection();
  if (Styles)
    FollowWhiteSpace();  // as the elements around the PRE have it
  else
    Reader.InPreformatted = false;
  PopFont();
  Next();
}

bool TDocumentBuilder::PreformattedTag(std::string& Line, int Level) {
  using enum HtmlSymbol;
  switch (Token()) {
    case PTag:
    case BRTag:
      NewPreformattedLine(Line, Level);
      // The source's own line break after the tag would make the same line end twice.
      if (Reader.CurrentChar == LineEndChar) Reader.AdvanceChar();
      return false;
    case PreEndTag:
      return true;
    case Text:
      // Text read as a token, after content a style sheet hides.
      FlushLine(Line, Level);
      for (char C : Reader.TokenText) {
        if (C == static_cast<char>(LineEndChar))
          NewPreformattedLine(Line, Level);
        else
          Line.push_back(C);
      }
      FlushLine(Line, Level);
      return false;
    case FontTag:
    case BaseFontTag:
      FlushLine(Line, Level);
      if (ApplyFontAttributes(Token() == BaseFontTag, true)) RecordFont();
      return false;
    case FontEndTag:
      PopFont();
      FlushLine(Line, Level);
      RecordFont();
      return false;
    case ATag:
      FlushLine(Line, Level);
      Anchor(Level);
      return false;
    case AEndTag:
      FlushLine(Line, Level);
      EndAnchor();
      return false;
    case ImgTag:
    case InputTag:
    case SelectTag:
    case TextAreaTag:
    case FormTag:
    case FormEndTag:
      FlushLine(Line, Level);
      BuildObject(Level);
      return false;
    default:
      // The style tags change the font from here on; every other tag (headings, lists,
      // tables, rules, TT and the like) means nothing inside PRE, and handing over the text
      // before it changes nothing either.
      FlushLine(Line, Level);
      ApplyStyleTag();
      return false;
  }
}

void TDocumentBuilder::NewPreformattedLine(std::string& Line, int Level) {
  FlushLine(Line, Level);
  TSection* Marked = EmptyMarkedSection();
  AddCurrentSection();
  CurrentSection = PreformattedSection(Level, Marked);
}

std::unique_ptr<TSection> TDocumentBuilder::PreformattedSection(int Level, TSection* Marked) {
  auto Section = std::make_unique<TPreFormated>(Level, TopFont(), LinkTarget, alLeft);
  if (Marked) Section->TakeMarker(*Marked);
  Section->PreWraps = PreformattedWraps();
  return Section;
}

void TDocumentBuilder::FlushLine(std::string& Line, int Level) {
  AddText(Level, Line);
  Line.clear();
}

}  // namespace vellora
