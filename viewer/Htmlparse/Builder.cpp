// The two entry points, the start of a document, the body loop and the elements that open no
// nested structure.

#include "viewer/Htmlparse/Builder.h"

#include <algorithm>
#include <optional>

#include "platform/Exceptions.h"
#include "platform/FileNames.h"
#include "platform/StringList.h"
#include "viewer/HTMLUn2/ImageLoading.h"
#include "viewer/Htmlparse/BuilderStyles.h"
#include "viewer/Htmlparse/DocumentBuilder.h"
#include "viewer/Htmlparse/SymbolTables.h"
#include "viewer/Htmlsubs/BlockSections.h"
#include "viewer/Htmlsubs/BuilderState.h"
#include "viewer/Htmlsubs/FormControls.h"
#include "viewer/Htmlsubs/ImageObj.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

// Longest title kept, in bytes. ReadTitle cuts after each text token, so pieces of 200 and 100
// bytes end as a title of 255.
constexpr size_t MaxTitle = 255;

// The title and base of the document built last, kept also when its build failed part way.
// Each thread builds its own documents: the collection index reads files beside the window.
thread_local std::string TitleText;
thread_local std::string BaseText;
// Build sets this only once the source has opened, so it stays empty when opening raises.
thread_local std::string CharsetText;

std::string LowerCase(std::string S) {
  for (char& C : S)
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
  return S;
}

// Anchor names go through this before they are stored, so "Top" and "TOP" count as one name. Only
// ASCII letters change; other bytes pass as they are.
std::string UpperCase(std::string S) {
  for (char& C : S)
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  return S;
}

void BuildInto(TSectionList& Cell, TStringList& NameList,
               const std::function<void(THtmlReader&)>& Open, const std::string& Directory = {}) {
  TitleText.clear();
  BaseText.clear();
  CharsetText.clear();
  TDocumentBuilder(Cell, NameList).Build(Open, Directory);
}

// The elements that the body loop and the list loop hand to BuildCommon.
const TTokenSet CommonSet = [] {
  using enum HtmlSymbol;
  return TTokenSet{
      Text, ImgTag, InputTag, SelectTag, TextAreaTag, TextAreaEndTag, FormTag, FormEndTag, PTag,
      PEndTag, CenterTag, CenterEndTag, BRTag, BTag, BEndTag, ITag, IEndTag, EmTag, EmEndTag,
      StrongTag, StrongEndTag, UTag, UEndTag, CiteTag, CiteEndTag, VarTag, VarEndTag, SubTag,
      SubEndTag, SupTag, SupEndTag, TTTag, TTEndTag, CodeTag, CodeEndTag, KbdTag, KbdEndTag,
      SampTag, SampEndTag, FontTag, FontEndTag, BaseFontTag, BigTag, BigEndTag, SmallTag,
      SmallEndTag, AddressTag, AddressEndTag, ATag, AEndTag, HTag, HEndTag, PreTag, TableTag,
      // of later HTML
      DivTag, SectionTag, ArticleTag, NavTag, HeaderTag, FooterTag, MainTag, AsideTag, FigureTag,
      FigCaptionTag, DetailsTag, SummaryTag, HGroupTag, DivEndTag, SectionEndTag, ArticleEndTag,
      NavEndTag, HeaderEndTag, FooterEndTag, MainEndTag, AsideEndTag, FigureEndTag,
      FigCaptionEndTag, DetailsEndTag, SummaryEndTag, HGroupEndTag, STag, SEndTag, StrikeTag,
      StrikeEndTag, DelTag, DelEndTag, InsTag, InsEndTag, QTag, QEndTag};
}();

}  // namespace

// BuildList lives in another source file and cannot see CommonSet, so it asks through this.
bool TDocumentBuilder::InCommonSet(HtmlSymbol T) {
  return CommonSet.Contains(T);
}

void ParseHtmlFile(TSectionList& Cell, TStringList& NameList, const std::string& FileName) {
  try {
    BuildInto(
        Cell, NameList, [&](THtmlReader& R) { R.OpenFileSource(FileName); },
        ExtractFilePath(ResolveFileName(FileName)));
  } catch (const EParseError&) {
    // A comment left open at the end: the document read up to it stands.
  }
}

void ParseHtmlBuffer(TSectionList& Cell, TStringList& NameList, const char* Buffer, size_t Length) {
  BuildInto(Cell, NameList, [&](THtmlReader& R) { R.OpenBufferSource(Buffer, Length); });
}

// The reference is to this thread's own string, which the next build on the thread overwrites;
// copy the text to keep it longer.
const std::string& ParsedTitle() {
  return TitleText;
}
const std::string& ParsedBase() {
  return BaseText;
}
const std::string& ParsedCharset() {
  return CharsetText;
}

// The order matters: NewSection reads the top font, so the base font must be on the stack before
// the first section is made.
TDocumentBuilder::TDocumentBuilder(TSectionList& Cell, TStringList& ANameList)
    : MasterList(&Cell), CurrentCell(&Cell), NameList(&ANameList), Justification(alLeft) {
  auto BaseFont = std::make_unique<TMyFont>();
  BaseFont->RelSize = NormalFontSize;
  BaseFont->Refresh(Cell, Cell.FontColor);
  FontStack.push_back(std::move(BaseFont));
  // Wipes the style and script position that an earlier build left behind. The pool is set after
  // this, as the reset would clear it again.
  BuilderState() = {};
  BuilderState().FontPool = &Cell.FontPool;
  CurrentSection = NewSection(0, alLeft);
}

// Sections made after the build are no part of this document, nor in its styles (a document
// may end inside text that may not wrap).
TDocumentBuilder::~TDocumentBuilder() {
  BuilderState() = {};
}

void TDocumentBuilder::Build(const std::function<void(THtmlReader&)>& Open,
                             const std::string& DocumentDirectory) {
  struct TFinish {
    TDocumentBuilder& B;
    ~TFinish() {
      B.FinishStyles();
      B.Reader.CloseSource();
      B.AddCurrentSection();
      // The last anchor of a name wins: reversed, it is the first of its equals, the one the
      // name list keeps.
      std::reverse(B.Anchors.begin(), B.Anchors.end());
      B.NameList->AddObjects(std::move(B.Anchors));
    }
  } Finish{*this};
  Open(Reader);
  StartStyles(DocumentDirectory);
  CharsetText = Reader.SourceCharset;
  Reader.AdvanceChar();
  Next();
  BuildBody({});
}

// Expects the first token to be current already. On a stop token it returns with that token still
// current, for the caller to handle; at the end of the input or at BODY's end tag it reads one
// token further.
void TDocumentBuilder::BuildBody(const TTokenSet& StopSet) {
  while (Token() != HtmlSymbol::EndOfInput && Token() != HtmlSymbol::BodyEndTag) {
    switch (Token()) {
      case HtmlSymbol::TitleTag:
        // No Next here: ReadTitle has already moved to the first token that is not text, and the
        // loop must still see it.
        ReadTitle();
        break;
      case HtmlSymbol::BodyTag:
        ApplyBody();
        Next();
        break;
      case HtmlSymbol::HRTag:
        AddCurrentSection();
        AddSection(std::make_unique<THorzLine>());
        Next();
        break;
      case HtmlSymbol::BaseTag: {
        const TAttribute* Href = nullptr;
        // A later BASE with an HREF replaces an earlier one.
        if (Reader.Attributes.FindSymbol(HtmlSymbol::HrefAttr, Href)) BaseText = Href->Text;
        Next();
        break;
      }
      case HtmlSymbol::OLTag:
      case HtmlSymbol::ULTag:
      case HtmlSymbol::DirTag:
      case HtmlSymbol::MenuTag:
      case HtmlSymbol::DLTag:
        // False means that a stop token ended the lists. It is still current, so this loop returns
        // as well and leaves it to the table: in a cell holding an unclosed UL, the next TD ends
        // both loops. True means the list's end tag is current and must be stepped over.
        if (!BuildList(1, Token(), StopSet)) return;
        Next();
        break;
      case HtmlSymbol::BlockQuoteTag:
        AddCurrentSection();
        if (!BuildList(1, HtmlSymbol::BlockQuoteTag, StopSet)) return;
        Next();
        break;
      default:
        if (CommonSet.Contains(Token())) {
          BuildCommon(0);
        } else {
          if (StopSet.Contains(Token())) return;
          Next();
        }
    }
  }
  // Steps past BODY's end tag. ReadTableFlat depends on this: it calls the loop again for as long
  // as there is input, and would stand on that tag forever if it stayed current.
  Next();
}

// Text is appended, so a second TITLE continues the first one. Any tag ends the title, and the
// body loop takes over from there.
void TDocumentBuilder::ReadTitle() {
  Next();
  while (Token() == HtmlSymbol::Text) {
    TitleText += Reader.TokenText;
    TitleText.resize(std::min(TitleText.size(), MaxTitle));
    Next();
  }
}

void TDocumentBuilder::ApplyBody() {
  if (!CurrentCell->Empty()) return;  // a second BODY, or one after content, is ignored
  CurrentSection.reset();             // text read before BODY is dropped
  for (const auto& A : Reader.Attributes) {
    if (A->Symbol == HtmlSymbol::BackgroundAttr) {
      // The design's documents know no SVG pictures.
      if (Reader.TodayDocument || !IsTodaysPictureName(A->Text))
        MasterList->SetBackgroundImage(A->Text);
      continue;
    }
    const std::optional<TColor> Color = ParseColor(A->Text);
    if (!Color) continue;
    const TColor Relative = *Color | PaletteRelative;
    switch (A->Symbol) {
      case HtmlSymbol::TextAttr:
        TopFont().SetColor(Relative);
        MasterList->FontColor = Relative;
        break;
      case HtmlSymbol::BgColorAttr:
        MasterList->SetBackground(Relative);
        break;
      case HtmlSymbol::LinkAttr:
        MasterList->LinkColor = Relative;
        break;
      default:
        break;
    }
  }
  CurrentSection = std::make_unique<TSection>(0, *FontStack.front(), std::string(), Justification);
}

void TDocumentBuilder::BuildCommon(int Level) {
  using enum HtmlSymbol;
  switch (Token()) {
    case Text:
      if (Styles && Reader.InPreformatted)  // a style sheet keeps its white space
        AddPreservedText(Level, Reader.TokenText);
      else
        AddText(Level, Reader.TokenText, /*KeepSpaces=*/false, Reader.TokenAscii);
      break;
    case ImgTag:
    case InputTag:
    case SelectTag:
    case TextAreaTag:
    case FormTag:
    case FormEndTag:
      BuildObject(Level);
      break;
    case PTag:
    case PEndTag:
      Paragraph(Level);
      return;  // it has read the token after the paragraph marks
    case CenterTag:
    case CenterEndTag:
      AddCurrentSection();
      Justification = Token() == CenterTag ? alCenter : alLeft;
      CurrentSection = NewSection(Level, Justification);
      break;
    case BRTag:
      LineBreak(Level);
      break;
    case SubTag:
    case SupTag:
    case SubEndTag:
    case SupEndTag:
      BuilderState().CurrentScript = Token() == SubTag ? 1 : Token() == SupTag ? 2 : 0;
      RecordFont();
      break;
    case TTTag:
    case CodeTag:
    case KbdTag:
    case SampTag:
      if (PushFont()) {
        MakeTopFontFixed();
        RecordFont();
      }
      break;
    case TTEndTag:
    case CodeEndTag:
    case KbdEndTag:
    case SampEndTag:
    case FontEndTag:
    case BigEndTag:
    case SmallEndTag:
      PopFont();
      RecordFont();
      break;
    case FontTag:
    case BaseFontTag:
      if (ApplyFontAttributes(Token() == BaseFontTag, false)) RecordFont();
      break;
    case BigTag:
    case SmallTag:
      if (StepSize(Token() == BigTag)) RecordFont();
      break;
    case AddressTag:
      AddCurrentSection();
      PushFont();  // when the stack is full, the font in force turns italic itself
      TopFont().SetStyle(TopFont().Style() | fsItalic);
      CurrentSection = NewSection(Level, Justification);
      break;
    case AddressEndTag:
      AddCurrentSection();
      PopFont();
      break;
    case ATag:
      Anchor(Level);
      break;
    case AEndTag:
      EndAnchor();
      break;
    case HTag:
      Heading(Level);
      break;
    case HEndTag:
      EndHeading();
      break;
    case PreTag:
      BuildPreformatted(Level);
      return;
    case TableTag:
      BuildTable();
      return;
    case QTag:
    case QEndTag:
      Quotation(Level);
      break;
    default:  // the blocks of later HTML, the style tags; TEXTAREA's end tag builds nothing
      if (IsBlockTag(Token()))
        Block(Level);
      else
        ApplyStyleTag();
      break;
  }
  Next();
}

void TDocumentBuilder::BuildObject(int Level) {
  using enum HtmlSymbol;
  switch (Token()) {
    case ImgTag:
      EnsureSection(Level);
      CurrentSection->AppendImage(std::make_unique<TImageObj>(
          CurrentSection->TextLen, Reader.Attributes, Reader.TodayDocument));
      break;
    case InputTag:
      EnsureSection(Level);
      AppendControl();
      break;
    case SelectTag:
      EnsureSection(Level);
      ReadOptions(static_cast<TListBoxFormControlObj&>(AppendControl()));
      break;
    case TextAreaTag:
      EnsureSection(Level);
      ReadTextArea(static_cast<TTextAreaFormControlObj&>(AppendControl()));
      break;
    default:
      OpenOrCloseForm();
      break;
  }
}

bool TDocumentBuilder::ApplyStyleTag() {
  using enum HtmlSymbol;
  switch (Token()) {
    case BTag:
    case StrongTag:
      SetStyle(fsBold, true);
      return true;
    case BEndTag:
    case StrongEndTag:
      SetStyle(fsBold, false);
      return true;
    case ITag:
    case EmTag:
    case CiteTag:
    case VarTag:
      SetStyle(fsItalic, true);
      return true;
    case IEndTag:
    case EmEndTag:
    case CiteEndTag:
    case VarEndTag:
      SetStyle(fsItalic, false);
      return true;
    case UTag:
      SetStyle(fsUnderline, true);
      return true;
    case UEndTag:
      SetStyle(fsUnderline, false);
      return true;
    case STag:
    case StrikeTag:
    case DelTag:
      SetStyle(fsStrikeOut, true);
      return true;
    case SEndTag:
    case StrikeEndTag:
    case DelEndTag:
      SetStyle(fsStrikeOut, false);
      return true;
    case InsTag:
      SetStyle(fsUnderline, true);
      return true;
    case InsEndTag:
      SetStyle(fsUnderline, false);
      return true;
    default:
      return false;
  }
}

// Styles are flags and not stack entries, so crossed tags work: in <B>a<I>b</B>c</I> the c is
// italic only. Nothing is counted either, so one end tag undoes several start tags.
void TDocumentBuilder::SetStyle(TFontStyles Style, bool On) {
  TFontStyles& Current = BuilderState().CurrentStyle;
  Current = On ? Current | Style : Current & ~Style;
  RecordFont();
}

void TDocumentBuilder::Paragraph(int Level) {
  TSection* Marked = EmptyMarkedSection();
  AddCurrentSection();
  if (!Marked) AddSection(std::make_unique<TParagraphSpace>());
  // A run of paragraph marks makes one paragraph; blanks at its start are skipped. Its
  // alignment is that of the run's first start tag: a closing </P>, which carries none, so
  // often comes before the next <P ALIGN=...>.
  std::optional<uint8_t> Align;
  do {
    if (Token() == HtmlSymbol::PTag && !Align) Align = AlignAttribute(Justification);
    if (!Reader.InPreformatted) Reader.SkipBlanks();  // a sheet may keep them
    Next();
  } while (Token() == HtmlSymbol::PTag || Token() == HtmlSymbol::PEndTag);
  CurrentSection = NewSection(Level, Align.value_or(Justification));
  if (Marked) CurrentSection->TakeMarker(*Marked);
}

void TDocumentBuilder::LineBreak(int Level) {
  BreakLine(Level);
  CurrentSection->ApplyClear(Reader.Attributes);
}

void TDocumentBuilder::BreakLine(int Level) {
  const uint8_t Align = CurrentSection ? CurrentSection->EnsureContent() : Justification;
  AddCurrentSection();
  CurrentSection = NewSection(Level, Align);
}

void TDocumentBuilder::Anchor(int Level) {
  for (const auto& A : Reader.Attributes) {
    if (A->Text.empty()) continue;
    if (A->Symbol == HtmlSymbol::NameAttr) {
      // A named anchor needs a section to point to, so one is made if none is open. A link does
      // not: NewSection hands LinkTarget to whatever section comes next.
      EnsureSection(Level);
      Anchors.emplace_back(UpperCase(A->Text), CurrentSection.get());
    } else if (A->Symbol == HtmlSymbol::HrefAttr) {
      LinkTarget = A->Text;
      PushFont();
      TopFont().SetStyle(TopFont().Style() | fsUnderline);
      TopFont().SetColor(MasterList->LinkColor);
      if (CurrentSection)
        CurrentSection->SetLink(HtmlSymbol::ATag, *MasterList, LinkTarget, TopFont());
    }
  }
}

void TDocumentBuilder::EndAnchor() {
  // A non-empty LinkTarget is the mark that a link pushed a font. The end tag of an anchor with
  // only a NAME therefore pops nothing.
  if (!LinkTarget.empty()) {
    LinkTarget.clear();
    PopFont();
  }
  if (CurrentSection)
    CurrentSection->SetLink(HtmlSymbol::AEndTag, *MasterList, std::string(), TopFont());
}

void TDocumentBuilder::Heading(int Level) {
  if (static_cast<int>(FontStack.size()) >= MaxFonts) return;  // no room: no heading at all
  TSection* Marked = EmptyMarkedSection();
  AddCurrentSection();
  PushHeadingFont(Reader.HeadingLevel);
  if (!Marked) AddSection(std::make_unique<THeadingSpace>(Reader.HeadingLevel, true));
  CurrentSection = NewSection(Level, AlignAttribute(Justification));
  if (Marked) CurrentSection->TakeMarker(*Marked);
}

void TDocumentBuilder::EndHeading() {
  if (FontStack.size() <= 1) return;
  AddCurrentSection();
  // The space after a heading has the level of its end tag.
  AddSection(std::make_unique<THeadingSpace>(Reader.HeadingLevel, false));
  PopFont();
}

// Most text goes on in the open section: only the rest takes a call.
void TDocumentBuilder::EnsureSection(int Level) {
  if (!CurrentSection || CurrentSection->Full() || !PendingIds.empty()) OpenSection(Level);
}

void TDocumentBuilder::OpenSection(int Level) {
  if (!CurrentSection) {
    CurrentSection = NewSection(Level, Justification);
  } else if (CurrentSection->Full()) {
    std::unique_ptr<TSection> Continuation = CurrentSection->Continuation();
    AddCurrentSection();
    CurrentSection = std::move(Continuation);
  }
  for (const std::string& Id : PendingIds)
    Anchors.emplace_back(UpperCase(Id), CurrentSection.get());
  PendingIds.clear();
}

TSection* TDocumentBuilder::EmptyMarkedSection() const {
  const bool Marked = CurrentSection && CurrentSection->TextLen == 0 && CurrentSection->HasMarker();
  return Marked ? CurrentSection.get() : nullptr;
}

void TDocumentBuilder::AddText(int Level, std::string_view S, bool KeepSpaces, bool Ascii) {
  // A full section first takes the end of its last word, so the continuation starts with one.
  if (CurrentSection && CurrentSection->Full()) S = CurrentSection->TakeWordEnd(S);
  if (S.empty()) return;
  EnsureSection(Level);
  // Where a style sheet lets text wrap or not, a mark begins.
  if (Styles && CurrentSection->FontMarks.Last()->NoWrap != Styles->NoWrap) RecordFont();
  if (KeepSpaces)
    CurrentSection->AppendKept(S, Ascii);
  else
    CurrentSection->AppendText(S, Ascii);
}

std::unique_ptr<TSection> TDocumentBuilder::NewSection(int Level, uint8_t Align) {
  return std::make_unique<TSection>(Level, TopFont(), LinkTarget, Align);
}

// Leaves CurrentSection null: the caller sets a new one or leaves that to EnsureSection.
// CurrentCell must be set, which it is not between the cells of a table.
void TDocumentBuilder::AddCurrentSection() {
  CurrentCell->AddSection(std::move(CurrentSection));
}

void TDocumentBuilder::AddSection(std::unique_ptr<TSectionBase> Section) {
  CurrentCell->AddSection(std::move(Section));
}

uint8_t TDocumentBuilder::AlignAttribute(uint8_t Default) const {
  const TAttribute* Align = nullptr;
  // Right-to-left text begins at the right.
  const TAttribute* Dir = nullptr;
  if (Reader.TodayDocument && Reader.Attributes.FindSymbol(HtmlSymbol::DirAttr, Dir) &&
      LowerCase(Dir->Text) == "rtl")
    Default = alRight;
  if (!Reader.Attributes.FindSymbol(HtmlSymbol::AlignAttr, Align)) return Default;
  const std::string Value = LowerCase(Align->Text);
  if (Value == "left") return alLeft;
  if (Value == "center") return alCenter;
  if (Value == "right") return alRight;
  return Default;
}

}  // namespace vellora
