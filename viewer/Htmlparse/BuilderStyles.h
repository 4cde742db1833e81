#pragma once
// The builder's side of style sheets: the open elements as the sheets see them, with what each
// one's style changed in the builder, so that its end undoes it. The builder keeps one only in
// a document of today (BuilderStyles.cpp).

#include <memory>
#include <string>
#include <vector>

#include "platform/Font.h"
#include "viewer/Htmlstyle/SheetSources.h"
#include "viewer/Htmlstyle/StyleStack.h"

namespace vellora {

class TCell;
class TMyFont;

// What the builder's styles need to know of a tag (BuilderStyles.cpp reads them from its name).
namespace TagRole {
enum : uint32_t {
  Void = 1 << 0,             // no end tag
  ClosesParagraph = 1 << 1,  // its start tag ends an open P
  Paragraph = 1 << 2,
  ListItem = 1 << 3,
  DefinitionPart = 1 << 4,  // DT, DD
  Cell = 1 << 5,            // TD, TH
  Row = 1 << 6,
  RowGroup = 1 << 7,  // THEAD, TBODY, TFOOT
  Option = 1 << 8,
  Head = 1 << 9,
  Body = 1 << 10,
  Boundary = 1 << 11,        // TABLE, HTML: no end is implied across them
  ParagraphScope = 1 << 12,  // CAPTION, BUTTON: a P inside stays open past them
  List = 1 << 13,            // UL, OL, MENU, DIR
  DefinitionList = 1 << 14,
  Select = 1 << 15,
  SheetSource = 1 << 16,  // STYLE, LINK
  Anchor = 1 << 17,
  Grid = 1 << 18,  // TABLE, THEAD, TBODY, TFOOT, TR: rows and cells, no text between them
};
}  // namespace TagRole

struct TStyledElement {
  std::string Name;            // lower case
  uint32_t Roles = 0;          // TagRole bits of its name
  bool InStack = false;        // opened in the style stack (not inside hidden content)
  bool Hides = false;          // display: none or visibility: hidden
  bool SwallowsEnd = false;    // a block shown inline: its end tag builds nothing either
  bool EndsLine = false;       // an inline element shown as a block: its end ends the line
  bool ListStyled = false;     // it or an element around it declares list-style-type
  bool Indented = false;       // it pushed an entry of TBuilderStyles::Indents
  int IndentLevels = 0;        // its left margin and padding beyond its tag's own indent
  TMyFont* Font = nullptr;     // the font pushed for its declarations
  TFontStyles SavedStyle = 0;  // the builder's styles before it, where Changed says
  TFontStyles Changed = 0;
  // The white space in force inside it: its own declaration's, else pre in a PRE, else that of
  // the element around it.
  TCssWhiteSpace WhiteSpace = TCssWhiteSpace::Normal;
  // A PRE whose white space collapses: a block in the fixed-pitch font.
  bool PreBlock = false;
};

struct TBuilderStyles {
  explicit TBuilderStyles(const TMediaContext& Context)
      : Set(std::make_shared<TStyleSet>(Context)), Stack(*Set) {}

  std::shared_ptr<TStyleSet> Set;  // kept beyond the build when a width can switch its rules
  TStyleStack Stack;
  std::vector<TStyledElement> Open;  // innermost last
  int Hiding = 0;                    // open elements that hide their content
  // The style of the element opened last, to apply once the builder has taken its tag; the
  // stack keeps it while the element is open.
  const TComputedStyle* Pending = nullptr;
  bool PendingEndsLine = false;
  // The open elements' left margins and paddings in list levels, innermost last: Total counts
  // this one and those before it in the same cell (a table's cells begin at their own left).
  struct TIndent {
    const TCell* Cell;
    int Total;
  };
  std::vector<TIndent> Indents;
  const void* LastSection = nullptr;  // the section that last took its indent, and that indent
  int LastIndent = 0;
  bool NoWrap = false;            // the builder state's CurrentNoWrap, as set last
  std::string DocumentDirectory;  // what a STYLE's imports and a LINK are relative to
  bool Styled = false;
};

}  // namespace vellora
