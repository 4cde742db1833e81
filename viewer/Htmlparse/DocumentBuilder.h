#pragma once
// TDocumentBuilder: the state of one document build and the recursive-descent routines that
// read the token stream into it. It decides, token by token, which section is open, which
// font is current and which styles apply; what a section does with text, a font change or a
// link is the section's business. The styles and script that sections read when they make
// font marks live in BuilderState(), which the builder sets.
//
// Routines by file: Builder.cpp (entry points, body loop, common elements), BuilderBlocks.cpp
// (the blocks of later HTML, quotations), BuilderFonts.cpp (font stack and sizes),
// BuilderLists.cpp (lists, PRE), BuilderTables.cpp (tables), BuilderForms.cpp (forms, controls
// and the contents of SELECT and TEXTAREA).

#include <bitset>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Object.h"
#include "viewer/HTMLUn2/HtmlSymbol.h"
#include "viewer/Htmlparse/HtmlReader.h"
#include "viewer/Htmlsubs/Fonts.h"

namespace vellora {

struct TBuilderStyles;
struct TComputedStyle;
class TCell;
class TSection;
class TSectionBase;
class TSectionList;
class TFormControlObj;
class TListBoxFormControlObj;
class TStringList;
class TTextAreaFormControlObj;
class ThtmlForm;

// Tokens that end a body loop; the loop returns with the token current.
class TTokenSet {
 public:
  TTokenSet() = default;
  TTokenSet(std::initializer_list<HtmlSymbol> Tokens) {
    for (HtmlSymbol T : Tokens) Bits.set(static_cast<size_t>(T));
  }
  bool Contains(HtmlSymbol T) const { return Bits.test(static_cast<size_t>(T)); }

 private:
  std::bitset<256> Bits;
};

class TDocumentBuilder {
 public:
  // The font stack holds at most this many fonts, the base font included.
  static constexpr int MaxFonts = 25;
  // Lists nest without limit, but sections take at most this list level: deeper lists keep
  // its indent. Each level is an indent record that layout scans for every section below it,
  // so an unbounded level would make a deep nesting quadratic to lay out, and 35 pixels a
  // level is far off any page long before this.
  static constexpr int MaxListLevel = 100;
  // Tables nest up to this depth; deeper ones are read flat into the innermost cell. Layout
  // takes time linear in the document at any depth, but each level is a few frames of
  // recursion in building, layout, painting, the queries and destruction: this bound keeps
  // them far within the stack, also with instrumented builds' larger frames, and is far
  // beyond what any page nests.
  static constexpr int MaxTableNesting = 100;

  TDocumentBuilder(TSectionList& Cell, TStringList& ANameList);
  ~TDocumentBuilder();
  TDocumentBuilder(const TDocumentBuilder&) = delete;
  TDocumentBuilder& operator=(const TDocumentBuilder&) = delete;

  // Reads the source that Open opens into the document. Whatever happens, the source is
  // closed and the open section joins the document before this returns or throws. A STYLE
  // element's imports and LINKs are relative to DocumentDirectory (or BASE).
  void Build(const std::function<void(THtmlReader&)>& Open,
             const std::string& DocumentDirectory = {});

 private:
  // Builder.cpp
  void BuildBody(const TTokenSet& StopSet);
  void BuildCommon(int Level);
  static bool InCommonSet(HtmlSymbol T);
  // Images, controls and forms, which PRE takes as the body does; reads no following token.
  void BuildObject(int Level);
  // B, STRONG, I, EM, CITE, VAR, U, and S, STRIKE, DEL (struck out) and INS (underlined), and
  // their end tags: sets or clears the style and records the font. False, doing nothing, for any
  // other token.
  bool ApplyStyleTag();
  void ReadTitle();
  void ApplyBody();
  void Paragraph(int Level);
  void LineBreak(int Level);
  // Ends the line as BR does, without its CLEAR: an empty line keeps its height, and the next
  // line keeps the alignment.
  void BreakLine(int Level);
  void Anchor(int Level);
  void EndAnchor();
  void Heading(int Level);
  void EndHeading();
  void SetStyle(TFontStyles Style, bool On);

  // An open section with room: a new one when none is open, the continuation of the open one
  // when that is full, so that no text is lost however long a block runs.
  void EnsureSection(int Level);
  // The same when a section is to be made or continued, or anchors wait for one.
  void OpenSection(int Level);
  // The open section when it is empty and carries a list marker: a block that starts there
  // (a paragraph, a heading, PRE) takes the marker to its first line, without space above it.
  TSection* EmptyMarkedSection() const;
  // Text for the open section (EnsureSection), nothing when S is empty; KeepSpaces keeps a
  // leading space the section would drop; Ascii says S is known to be all ASCII.
  void AddText(int Level, std::string_view S, bool KeepSpaces = false, bool Ascii = false);
  std::unique_ptr<TSection> NewSection(int Level, uint8_t Align);
  void AddCurrentSection();
  void AddSection(std::unique_ptr<TSectionBase> Section);
  // ALIGN of the current tag ("left", "center", "right" in any case), else Default.
  uint8_t AlignAttribute(uint8_t Default) const;

  // BuilderBlocks.cpp
  static bool IsBlockTag(HtmlSymbol T);
  // DIV and the other blocks of later HTML, start or end: ends the line.
  void Block(int Level);
  // Ends a line that holds something: the next line takes Align, else the ended line's
  // alignment. An empty line is not ended; it takes Align itself, unless it is a list item.
  void EndBlockLine(int Level, std::optional<uint8_t> Align);
  // Q and /Q: their quotation marks.
  void Quotation(int Level);

  // BuilderFonts.cpp
  TMyFont& TopFont() { return *FontStack.back(); }
  bool PushFont();
  void PopFont();
  void RecordFont();
  void PushHeadingFont(int HeadingLevel);
  void MakeTopFontFixed();
  // FONT or BASEFONT: true when a font was pushed. FixedTable sizes by the preformatted table.
  bool ApplyFontAttributes(bool IsBaseFont, bool FixedTable);
  // BIG (Bigger) or SMALL: true when a font was pushed.
  bool StepSize(bool Bigger);

  // BuilderLists.cpp
  // Reads the list whose start tag (ListKind) is current, at nesting level Level, and every
  // list nested in it. Returns true with the list's end token (or EndOfInput) current, which
  // the caller reads past; false with a token of StopSet current, which every enclosing
  // level leaves for its own caller.
  [[nodiscard]] bool BuildList(int Level, HtmlSymbol ListKind, const TTokenSet& StopSet);
  // Preformatted text at list level Level, where the PRE stands.
  void BuildPreformatted(int Level);
  // The tag just read inside PRE; true for /PRE.
  bool PreformattedTag(std::string& Line, int Level);
  // Ends the source line: the open line section takes Line and joins the document, and a new
  // one opens. A marker on a line still empty goes on to the next.
  void NewPreformattedLine(std::string& Line, int Level);
  // Hands the text gathered so far to the open line section.
  void FlushLine(std::string& Line, int Level);
  // A line section of preformatted text, which takes a marker the open section holds while it
  // is empty.
  std::unique_ptr<TSection> PreformattedSection(int Level, TSection* Marked);
  // BuilderTables.cpp
  // Reads the table whose start tag is current, and the token after its end.
  void BuildTable();
  // A table nested too deeply: its content goes to the open cell as it comes, without rows
  // or cells, and the tables inside it likewise.
  void ReadTableFlat();
  // BuilderForms.cpp
  // FORM opens a form, replacing any still open; /FORM closes it.
  void OpenOrCloseForm();
  // The control of the current INPUT, SELECT or TEXTAREA tag, in the open form (or, when none
  // is open, a form made for it that the controls after it share), at the end of the open
  // section.
  TFormControlObj& AppendControl();
  // Reads the options up to /SELECT (or the end), which is left current.
  void ReadOptions(TListBoxFormControlObj& Control);
  // Reads the lines up to the end tag and past its ">".
  void ReadTextArea(TTextAreaFormControlObj& Control);

  // BuilderStyles.cpp
  void StartStyles(const std::string& DocumentDirectory);
  void FinishStyles();
  // Next in a styled document: the token after the ones hidden content holds.
  void NextStyled();
  // The tag just read opens or closes styled elements; true when the builder is not to take it.
  bool OpenStyledElement();
  bool CloseStyledElement(const std::string& Name);
  void CloseStyledElements(size_t Index);
  void CloseImplied(uint32_t Targets, uint32_t Scope);
  void AddStyleSheet();
  void MapStyleToAttributes(const TComputedStyle& Style);
  void ApplyPendingStyle();
  void IndentNewSection();
  // The reader's and the sections' white space as the innermost open element has it.
  void FollowWhiteSpace();
  // A text run where the style keeps line ends (and spaces, but for pre-line).
  void AddPreservedText(int Level, std::string_view S);
  // Whether the lines of a PRE opened now wrap (pre-wrap).
  bool PreformattedWraps() const;

  THtmlReader Reader;
  std::unique_ptr<TBuilderStyles> Styles;  // in a document of today only
  HtmlSymbol Token() const { return Reader.Token; }
  void Next() {
    if (Styles) return NextStyled();
    Reader.NextToken();
    if (!Reader.TagId.empty()) {
      PendingIds.push_back(Reader.TagId);
      Reader.TagId.clear();
    }
  }

  TSectionList* MasterList;
  TCell* CurrentCell;
  std::unique_ptr<TSection> CurrentSection;
  TStringList* NameList;
  // The named anchors as they come, given to NameList in one step when the build ends.
  std::vector<std::pair<std::string, TObject*>> Anchors;
  // IDs read on tags, named as anchors in the section that takes the next content, so that an
  // ID on an element around a heading leads to the heading.
  std::vector<std::string> PendingIds;
  std::vector<std::unique_ptr<TMyFont>> FontStack;   // the base font first
  std::vector<std::unique_ptr<TMyFont>> SpareFonts;  // popped, for the next push to reuse
  std::string LinkTarget;
  uint8_t Justification;
  int BaseFontSize = 3;
  int TableDepth = 0;                // tables being read, the current one included
  int FlatDepth = 0;                 // tables open inside the one being read flat, it included
  ThtmlForm* CurrentForm = nullptr;  // the open form; the document owns it
  // DIVs nest without limit, but only this many keep the alignment their end restores; the
  // ones deeper are counted, and their ALIGN is not taken.
  static constexpr size_t MaxDivNesting = 100;
  std::vector<uint8_t> DivAlignments;  // Justification before each open DIV, innermost last
  int DeepDivs = 0;
  int OpenQuotations = 0;  // Q elements open: a /Q closes only one of them
};

}  // namespace vellora
