#include "viewer/Htmlsubs/Section.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/TextBreaks.h"
#include "platform/Unicode.h"
#include "platform/Win1252.h"
#include "viewer/HTMLUn2/Marks.h"
#include "viewer/Htmlsubs/BuilderState.h"
#include "viewer/Htmlsubs/FontPool.h"
#include "viewer/Htmlsubs/IndentManager.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {

TBuilderState& BuilderState() {
  thread_local TBuilderState State;
  return State;
}

namespace {

// The pool of the document being built, else the fallback.
TFontPool& PoolForNewSections() {
  TFontPool* Pool = BuilderState().FontPool;
  return Pool ? *Pool : TFontPool::Fallback();
}

// Pool's font for text in Font with the builder's current style added and, in a subscript or
// superscript, the smaller size that Master's base size gives.
const TMeasuredFont* StyledFont(TFontPool& Pool, const TMyFont& Font, const TSectionList* Master) {
  // Master is dereferenced only for script 1 or 2, so a null Master is allowed as long as
  // CurrentScript is neither.
  const TBuilderState& State = BuilderState();
  const TFontStyles Style = Font.Style() | State.CurrentStyle;
  if (State.CurrentScript != 1 && State.CurrentScript != 2)
    return Pool.Intern(Font, Style, Font.RelSize, Font.Size());
  const int RelSize = ScriptRelSize(Font.RelSize);
  return Pool.Intern(Font, Style, RelSize, RelSizePoints(*Master, RelSize));
}

}  // namespace

TSection::TSection(int Level, const TMyFont& AFont, const std::string& AnURL, uint8_t AAlign)
    : ListLevel(static_cast<uint8_t>(std::clamp(Level, 0, 255))),
      Align(AAlign),
      FontMarks(PoolForNewSections()) {
  TBuilderState& State = BuilderState();
  State.CurrentScript = 0;  // a new section ends any subscript or superscript
  TFontObj* Mark = FontMarks.Add(StyledFont(FontMarks.Pool(), AFont, nullptr), 0);
  if (!AnURL.empty()) Mark->Link = FontMarks.Pool().InternLink(AnURL);
  Mark->NoWrap = NoWrapMarks = State.CurrentNoWrap;
  StartFont = Mark->Font();
}

TSection::TSection(const TSection& Source, TSectionList& Master)
    : TSectionBase(),
      ListLevel(Source.ListLevel),
      ListKind(Source.ListKind),
      MarkerStyle(Source.MarkerStyle),
      Align(Source.Align),
      ClearMode(Source.ClearMode),
      Continues(Source.Continues),
      Wide(Source.Wide),
      PreWraps(Source.PreWraps),
      NoWrapMarks(Source.NoWrapMarks),
      Text(Source.Text),
      FontMarks(Source.FontMarks.Duplicate(Master.FontPool)),

      StartFont(Master.FontPool.Intern(*Source.StartFont)),
      ItemNumber(Source.ItemNumber) {
  BlockHeight = Source.BlockHeight;
  TextLen = Source.TextLen;
  for (const auto& Image : Source.Images()) MadeObjects().Images.Add(Image->Duplicate());
  for (const TControlBox* Control : Source.Controls()) {
    MadeObjects().CopiedControls.push_back(Control->PrintCopy());
    Objects->CopiedControls.back()->TextPos = Control->TextPos;
    Objects->Controls.Add(Objects->CopiedControls.back().get());
  }
}

TSection::~TSection() = default;

TSection::TObjects& TSection::MadeObjects() {
  if (!Objects) Objects = std::make_unique<TObjects>();
  return *Objects;
}

TSection::TSection(TGoOn, const TSection& Full)
    : ListLevel(Full.ListLevel),
      Align(Full.Align),
      Continues(Full.DropsLeadingSpace() ? ctAfterSpace : ctAfterText),
      PreWraps(Full.PreWraps),
      NoWrapMarks(Full.NoWrapMarks),
      FontMarks(Full.FontMarks.Pool()) {
  // The font of the full section's last mark as it is, builder state and all: the text goes on
  // in it, inside the same link.
  const TFontObj& Last = *Full.FontMarks.Last();
  TFontObj* Mark = FontMarks.Add(*Last.Font(), 0);
  Mark->Link = Last.Link;
  Mark->Script = Last.Script;
  Mark->NoWrap = Last.NoWrap;
  StartFont = Mark->Font();
}

// The result is a plain section: ListKind and ItemNumber are not carried over, so the continued
// text is not a second list item.
std::unique_ptr<TSection> TSection::Continuation() const {
  return std::unique_ptr<TSection>(new TSection(TGoOn{}, *this));
}

// Staying a TPreFormated keeps leading spaces in the text that follows.
std::unique_ptr<TSection> TPreFormated::Continuation() const {
  return std::unique_ptr<TSection>(new TPreFormated(TGoOn{}, *this));
}

std::unique_ptr<TSectionBase> TSection::Duplicate(TSectionList& Master) const {
  return std::unique_ptr<TSectionBase>(new TSection(*this, Master));
}

std::unique_ptr<TSectionBase> TPreFormated::Duplicate(TSectionList& Master) const {
  return std::unique_ptr<TSectionBase>(new TPreFormated(*this, Master));
}

std::unique_ptr<TSectionBase> TUListItem::Duplicate(TSectionList& Master) const {
  return std::unique_ptr<TSectionBase>(new TUListItem(*this, Master));
}

std::unique_ptr<TSectionBase> TDListItem::Duplicate(TSectionList& Master) const {
  return std::unique_ptr<TSectionBase>(new TDListItem(*this, Master));
}

std::unique_ptr<TSectionBase> TOListItem::Duplicate(TSectionList& Master) const {
  return std::unique_ptr<TSectionBase>(new TOListItem(*this, Master));
}

const TImageList TSection::NoImages;
const TFormControlList TSection::NoControls;

int TSection::ListIndent() const {
  return ListLevel * ListLevelIndent;
}

void TSection::RefreshFonts() {
  FontMarks.RefreshAll(*MasterList);
  // StartFont is refreshed on its own because SwitchFont may have replaced the font of the first
  // mark, leaving no mark that uses it.
  StartFont = FontMarks.Pool().Refreshed(*StartFont, false, *MasterList);
  Rescale();
}

void TSection::Reserve(int N) {
  if (TextCapacity() < N) Text.Resize(static_cast<uint32_t>(N) * UnitBytes());
}

// Most text is ASCII, copied as it is; other characters of the code page become its bytes, and
// the first beyond it turns the section wide.
void TSection::StoreGeneral(std::string_view S, bool Ascii) {
  if (Wide) return StoreWide(S);
  // A character takes at least a byte: room for the bytes is room for the text.
  const int32_t Most = TextLen + static_cast<int32_t>(S.size());
  if (static_cast<uint32_t>(Most) + 1 > Text.Bytes()) Reserve(Most + TextGrowth);
  const size_t Copied = Ascii ? S.size() : AsciiPrefix(S);
  std::memcpy(Text.Narrow() + TextLen, S.data(), Copied);
  TextLen += static_cast<int32_t>(Copied);
  if (Copied < S.size()) StoreBeyondAscii(S.substr(Copied));
}

void TSection::StoreBeyondAscii(std::string_view S) {
  for (size_t I = 0; I < S.size();) {
    const size_t From = I;
    const char32_t C = NextUtf8(S, I);
    const int Byte = C == ReplacementCharacter ? -1 : UnicodeToWin1252(C);
    if (Byte < 0) {
      Widen();
      return StoreWide(S.substr(From));
    }
    Text.Narrow()[TextLen++] = static_cast<char>(Byte);
    const size_t Ascii = AsciiPrefix(S.substr(I));
    std::memcpy(Text.Narrow() + TextLen, S.data() + I, Ascii);
    TextLen += static_cast<int32_t>(Ascii);
    I += Ascii;
  }
}

void TSection::StoreWide(std::string_view S) {
  const std::u16string Units = Utf8ToUtf16(S);
  const int32_t N = TextLen + static_cast<int32_t>(Units.size());
  if (N + 1 > TextCapacity()) Reserve(N + TextGrowth);
  std::copy(Units.begin(), Units.end(), Text.Wide() + TextLen);
  TextLen = N;
}

void TSection::Widen() {
  TTextRoom Units;
  Units.Resize(Text.Bytes() * sizeof(char16_t));
  for (int32_t I = 0; I < TextLen; ++I)
    Units.Wide()[I] =
        static_cast<char16_t>(Win1252ToUnicode(static_cast<uint8_t>(Text.Narrow()[I])));
  Text.Take(Units);
  Wide = 1;
}

std::string TSection::Utf8Text(int Q, int N) const {
  if (Wide) return Utf16ToUtf8(std::u16string_view(Text.Wide() + Q, static_cast<size_t>(N)));
  return Win1252ToUtf8(std::string_view(Text.Narrow() + Q, static_cast<size_t>(N)));
}

void TSection::ShrinkText() {
  if (TextLen == 0) return Text.Resize(0);
  Text.Resize((static_cast<uint32_t>(TextLen) + 1) * UnitBytes());
  if (Wide)
    Text.Wide()[TextLen] = 0;
  else
    Text.Narrow()[TextLen] = 0;
}

bool TSection::HoldsOnlyFloats() const {
  for (int I = 0; I < TextLen; ++I) {
    if (Unit(I) != ImageMark) return false;
    const TImageBox* Image = Images().FindImage(I);
    if (!Image || !Image->Floats()) return false;
  }
  return true;
}

void TSection::AppendText(std::string_view S, bool Ascii) {
  if (S.empty() || Full()) return;
  // The reader has already made every run of white space one space, so one is enough.
  if (S.front() == ' ' && DropsLeadingSpace()) S.remove_prefix(1);
  Store(S, Ascii);
}

void TPreFormated::AppendText(std::string_view S, bool Ascii) {
  AppendKept(S, Ascii);
}

void TSection::Finish() {
  ShrinkText();
  FontMarks.ShrinkToFit();
}

void TPreFormated::Finish() {
  if (TextLen == 0) AppendText(" ");
  TSection::Finish();
}

namespace {

// How much of a full section's text the cut after it is judged with: the grapheme rules look
// back past one character only for emoji sequences and pairs of flags.
constexpr int GraphemeContext = 16;

// Where in UTF-8 S its first Units units of UTF-16 end.
size_t Utf8OffsetOfUnits(std::string_view S, int Units) {
  size_t I = 0;
  while (Units > 0 && I < S.size()) Units -= NextUtf8(S, I) > 0xFFFF ? 2 : 1;
  return I;
}

}  // namespace

std::string_view TSection::TakeWordEnd(std::string_view S) {
  if (DropsLeadingSpace()) return S;  // the text stops after a space: no word to end
  const size_t Space = S.find(' ');
  const size_t WordEnd = Space == std::string_view::npos ? S.size() : Space + 1;
  // The end of the text, then the word: the cut must fall where a grapheme cluster begins.
  std::u16string Units;
  for (int Q = std::max(0, TextLen - GraphemeContext); Q < TextLen; ++Q)
    Units.push_back(Wide ? Unit(Q) : static_cast<char16_t>(Win1252ToUnicode(Unit(Q) & 0xFF)));
  const int Before = static_cast<int>(Units.size());
  Units += Utf8ToUtf16(S.substr(0, WordEnd));
  const int End = static_cast<int>(Units.size());
  int Cut = std::min(End, Before + std::max(0, MaxSectionTextWithWordEnd - TextLen));
  if (Cut < End) {
    const int Start = GraphemeStart(Units.data(), End, Cut);
    // A cluster begun in the text is finished here, as far as the room for one goes.
    Cut = Start >= Before ? Start
                          : std::min(NextGraphemeBoundary(Units.data(), End, Cut),
                                     Before + std::max(0, MaxSectionTextWithCluster - TextLen));
  }
  const size_t N = Utf8OffsetOfUnits(S, Cut - Before);
  Store(S.substr(0, N));
  return S.substr(N);
}

void TSection::SwitchFont(const TSectionList& Master, const TMyFont& NewFont) {
  const TMeasuredFont* Font = StyledFont(FontMarks.Pool(), NewFont, &Master);
  const TBuilderState& State = BuilderState();
  TFontObj* M = FontMarks.Last();
  if (M->Pos == TextLen) {
    M->SetFont(Font);  // nothing appended since M: replace its font
  } else {
    const TLinkId Link = M->Link;
    M = FontMarks.Add(Font, TextLen);
    M->Link = Link;  // a link goes on across font changes inside it
  }
  M->Script = State.CurrentScript;
  M->NoWrap = State.CurrentNoWrap;
  if (State.CurrentNoWrap) NoWrapMarks = 1;
}

void TSection::SetLink(HtmlSymbol Which, const TSectionList& Master, const std::string& URL,
                       const TMyFont& NewFont) {
  // After SwitchFont the last mark starts at TextLen, so setting its link leaves the text before
  // it alone. A symbol other than ATag ends the link.
  SwitchFont(Master, NewFont);
  FontMarks.Last()->Link = Which == HtmlSymbol::ATag ? FontMarks.Pool().InternLink(URL) : 0;
}

TImageBox* TSection::AppendImage(std::unique_ptr<TImageBox> Image) {
  Image->TextPos = TextLen;
  TImageBox* Added = MadeObjects().Images.Add(std::move(Image));
  AppendText(std::string_view(&ImageMark, 1));
  return Added;
}

TControlBox* TSection::AppendControl(TControlBox* Control) {
  Control->TextPos = TextLen;
  if (!Control->HiddenInput) {
    MadeObjects().Controls.Add(Control);
    AppendText(std::string_view(&ControlMark, 1));
  }
  return Control;
}

void TSection::ApplyClear(const TAttributeList& Attributes) {
  const TAttribute* Clear = nullptr;
  if (!Attributes.FindSymbol(HtmlSymbol::ClearAttr, Clear)) return;
  std::string Value = Clear->Text.substr(0, 15);
  for (char& C : Value)
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
  // A value other than left or right clears both sides; without the attribute ClearMode stays as
  // it was.
  ClearMode = Value == "left" ? cmLeft : Value == "right" ? cmRight : cmBoth;
}

uint8_t TSection::EnsureContent() {
  if (TextLen == 0) Store(" ");
  return Align;
}

void TSection::TakeMarker(TSection& Item) {
  ListKind = Item.ListKind;
  MarkerStyle = Item.MarkerStyle;
  ItemNumber = Item.ItemNumber;
  StartFont = Item.StartFont;
  Item.ListKind = lkNone;
}

// List items are always left-aligned.
TUListItem::TUListItem(int Level, const TMyFont& AFont, const std::string& AnURL)
    : TSection(Level, AFont, AnURL, alLeft) {
  ListKind = lkUnordered;
}

TDListItem::TDListItem(int Level, const TMyFont& AFont, const std::string& AnURL)
    : TUListItem(Level, AFont, AnURL) {
  // The TUListItem constructor has already set lkUnordered, so the kind has to be replaced in the
  // body, after it has run.
  ListKind = lkDefinition;
}

TOListItem::TOListItem(int Level, int Number, const TMyFont& AFont, const std::string& AnURL)
    : TUListItem(Level, AFont, AnURL) {
  ItemNumber = Number;
  ListKind = lkOrdered;
}

}  // namespace vellora
