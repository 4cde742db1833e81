#include "viewer/Htmlparse/SymbolTables.h"

#include <array>
#include <cstdint>
#include <string>

namespace vellora {
namespace {

constexpr std::array<std::string_view, TagCount> TagNames = {
    "HTML",   "TITLE", "BODY",   "HEAD",     "B",      "I",        "H",       "EM",
    "STRONG", "U",     "CITE",   "VAR",      "TT",     "CODE",     "KBD",     "SAMP",
    "OL",     "UL",    "DIR",    "MENU",     "DL",     "A",        "ADDRESS", "BLOCKQUOTE",
    "PRE",    "CENTER", "TABLE", "TD",       "TH",     "CAPTION",  "FORM",    "TEXTAREA",
    "SELECT", "OPTION", "FONT",  "SUB",      "SUP",    "BIG",      "SMALL",   "P",
    "LI",     "BR",    "HR",     "DD",       "DT",     "IMG",      "BASE",    "TR",
    "BUTTON", "INPUT", "SELECTED", "BASEFONT"};

// Tags of later HTML, looked up when the design's table has no entry. The last three hold
// content that is never shown.
constexpr std::array<std::string_view, TodayTagCount> TodayTagNames = {
    "DIV",     "SECTION",    "ARTICLE", "NAV",     "HEADER", "FOOTER", "MAIN",
    "ASIDE",   "FIGURE",     "FIGCAPTION", "DETAILS", "SUMMARY", "HGROUP", "S",
    "STRIKE",  "DEL",        "INS",     "Q",       "SCRIPT", "STYLE",  "TEMPLATE"};

struct AttributeEntry {
  std::string_view Name;
  HtmlSymbol Kind;
};

// VALUE stands twice in the table; both entries give the same kind.
constexpr std::array<AttributeEntry, 38> AttributeTable = {{
    {"HREF", HtmlSymbol::HrefAttr},
    {"NAME", HtmlSymbol::NameAttr},
    {"SRC", HtmlSymbol::SrcAttr},
    {"ALT", HtmlSymbol::AltAttr},
    {"ALIGN", HtmlSymbol::AlignAttr},
    {"TEXT", HtmlSymbol::TextAttr},
    {"BGCOLOR", HtmlSymbol::BgColorAttr},
    {"LINK", HtmlSymbol::LinkAttr},
    {"BACKGROUND", HtmlSymbol::BackgroundAttr},
    {"COLSPAN", HtmlSymbol::ColSpanAttr},
    {"ROWSPAN", HtmlSymbol::RowSpanAttr},
    {"BORDER", HtmlSymbol::BorderAttr},
    {"CELLPADDING", HtmlSymbol::CellPaddingAttr},
    {"CELLSPACING", HtmlSymbol::CellSpacingAttr},
    {"VALIGN", HtmlSymbol::VAlignAttr},
    {"WIDTH", HtmlSymbol::WidthAttr},
    {"START", HtmlSymbol::StartAttr},
    {"VALUE", HtmlSymbol::ValueAttr},
    {"TYPE", HtmlSymbol::TypeAttr},
    {"CHECKBOX", HtmlSymbol::CheckboxAttr},
    {"RADIO", HtmlSymbol::RadioAttr},
    {"METHOD", HtmlSymbol::MethodAttr},
    {"ACTION", HtmlSymbol::ActionAttr},
    {"CHECKED", HtmlSymbol::CheckedAttr},
    {"SIZE", HtmlSymbol::SizeAttr},
    {"MAXLENGTH", HtmlSymbol::MaxLengthAttr},
    {"COLS", HtmlSymbol::ColsAttr},
    {"ROWS", HtmlSymbol::RowsAttr},
    {"MULTIPLE", HtmlSymbol::MultipleAttr},
    {"VALUE", HtmlSymbol::ValueAttr},
    {"SELECTED", HtmlSymbol::SelectedAttr},
    {"FACE", HtmlSymbol::FaceAttr},
    {"COLOR", HtmlSymbol::ColorAttr},
    {"TRANSP", HtmlSymbol::TranspAttr},
    {"CLEAR", HtmlSymbol::ClearAttr},
    {"ISMAP", HtmlSymbol::IsMapAttr},
    {"HEIGHT", HtmlSymbol::HeightAttr},
    {"DIR", HtmlSymbol::DirAttr},
}};

// Entry N has code N + 184 from entry 8 on; the two entries that no name can match (codes 215
// and 247, the multiplication and division signs) are empty views, which Lookup skips.
constexpr std::array<std::string_view, 71> EntityNames = {
    "amp",    "lt",     "gt",     "quot",   "nbsp",   "copy",   "reg",    "Agrave", "Aacute",
    "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",
    "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute",
    "Ocirc",  "Otilde", "Ouml",   {},       "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",
    "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
    "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",
    "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   {},
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
constexpr std::array<uint8_t, 7> FirstEntityCodes = {38, 60, 62, 34, 160, 169, 174};

struct ColorEntry {
  std::string_view Name;
  TColor Color;
};
constexpr std::array<ColorEntry, 16> ColorTable = {{
    {"BLACK", RGB(0x00, 0x00, 0x00)},  {"MAROON", RGB(0x80, 0x00, 0x00)},
    {"GREEN", RGB(0x00, 0x80, 0x00)},  {"OLIVE", RGB(0x80, 0x80, 0x00)},
    {"NAVY", RGB(0x00, 0x00, 0x80)},   {"PURPLE", RGB(0x80, 0x00, 0x80)},
    {"TEAL", RGB(0x00, 0x80, 0x80)},   {"GRAY", RGB(0x80, 0x80, 0x80)},
    {"SILVER", RGB(0xC0, 0xC0, 0xC0)}, {"RED", RGB(0xFF, 0x00, 0x00)},
    {"LIME", RGB(0x00, 0xFF, 0x00)},   {"YELLOW", RGB(0xFF, 0xFF, 0x00)},
    {"BLUE", RGB(0x00, 0x00, 0xFF)},   {"FUCHSIA", RGB(0xFF, 0x00, 0xFF)},
    {"AQUA", RGB(0x00, 0xFF, 0xFF)},   {"WHITE", RGB(0xFF, 0xFF, 0xFF)},
}};

constexpr std::array<HtmlSymbol, 21> CollectingTags = {
    HtmlSymbol::BodyTag,    HtmlSymbol::PTag,      HtmlSymbol::BRTag,       HtmlSymbol::HTag,
    HtmlSymbol::BaseTag,    HtmlSymbol::OLTag,     HtmlSymbol::ImgTag,      HtmlSymbol::ATag,
    HtmlSymbol::TableTag,   HtmlSymbol::TDTag,     HtmlSymbol::TRTag,       HtmlSymbol::THTag,
    HtmlSymbol::CaptionTag, HtmlSymbol::InputTag,  HtmlSymbol::FormTag,     HtmlSymbol::TextAreaTag,
    HtmlSymbol::SelectTag,  HtmlSymbol::OptionTag, HtmlSymbol::FontTag,     HtmlSymbol::BaseFontTag,
    HtmlSymbol::DivTag};

constexpr std::array<std::string_view, 5> OtherTokenNames = {"Text", "UnknownTag", "OtherChar",
                                                              "TextAreaLineEnd", "EndOfInput"};

// "/B" and friends, built once so SymbolName can hand out views.
template <size_t N>
std::array<std::string, N> EndNamesOf(const auto& StartNames) {
  std::array<std::string, N> Names;
  for (size_t I = 0; I < N; ++I) Names[I] = "/" + std::string(StartNames[I]);
  return Names;
}
const std::array<std::string, EndTagCount>& EndTagNames() {
  static const auto Names = EndNamesOf<EndTagCount>(TagNames);
  return Names;
}
const std::array<std::string, TodayEndTagCount>& TodayEndTagNames() {
  static const auto Names = EndNamesOf<TodayEndTagCount>(TodayTagNames);
  return Names;
}

// A name table's entries grouped by first byte and length, in table order within each group: a
// lookup compares only the names that can match, mostly one, and still finds the first matching
// entry. Empty names are left out, so nothing finds them.
template <size_t N>
class NameIndex {
 public:
  constexpr explicit NameIndex(const std::array<std::string_view, N>& ANames) : Names(ANames) {
    Heads.fill(NoEntry);
    Chain.fill(NoEntry);
    // Backwards, so that each group's chain runs in table order.
    for (size_t I = N; I-- > 0;) {
      if (Names[I].empty()) continue;
      if (Names[I].size() > MaxLength) throw "a name too long for the index";
      const size_t K = Group(Names[I]);
      Chain[I] = Heads[K];
      Heads[K] = static_cast<uint8_t>(I);
    }
  }

  // The table index of the first entry named Name, or -1.
  constexpr int Find(std::string_view Name) const {
    if (Name.empty() || Name.size() > MaxLength) return -1;
    for (uint8_t I = Heads[Group(Name)]; I != NoEntry; I = Chain[I])
      if (SameBytes(Names[I], Name)) return I;
    return -1;
  }

 private:
  static constexpr size_t MaxLength = 15;
  static constexpr uint8_t NoEntry = 255;
  static_assert(N < NoEntry);

  // Letters of either case keep their own groups in the low six bits; other bytes may share a
  // group with them, which the comparison sorts out.
  static constexpr size_t Group(std::string_view Name) {
    return (static_cast<uint8_t>(Name[0]) & 0x3F) << 4 | Name.size();
  }

  // Of two names of the same length. Names are a few letters long: a plain loop beats a call to
  // memcmp.
  static constexpr bool SameBytes(std::string_view A, std::string_view B) {
    for (size_t I = 0; I < A.size(); ++I)
      if (A[I] != B[I]) return false;
    return true;
  }

  std::array<std::string_view, N> Names;
  std::array<uint8_t, 64 * (MaxLength + 1)> Heads{};
  std::array<uint8_t, N> Chain{};
};

constexpr NameIndex TagIndex(TagNames);
constexpr NameIndex TodayTagIndex(TodayTagNames);
constexpr NameIndex AttributeIndex([] {
  std::array<std::string_view, AttributeTable.size()> Names;
  for (size_t I = 0; I < Names.size(); ++I) Names[I] = AttributeTable[I].Name;
  return Names;
}());
constexpr NameIndex EntityIndex(EntityNames);

constexpr std::array<bool, 256> CollectingTable = [] {
  std::array<bool, 256> T{};
  for (HtmlSymbol S : CollectingTags) T[static_cast<uint8_t>(S)] = true;
  return T;
}();

char UpCase(char C) { return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 32) : C; }

// A hexadecimal 32-bit number: at least one digit, nothing else, at most 8 significant digits.
std::optional<uint32_t> HexValue(std::string_view S) {
  if (S.empty()) return std::nullopt;
  uint64_t Value = 0;
  for (char C : S) {
    int Digit;
    if (C >= '0' && C <= '9') Digit = C - '0';
    else if (C >= 'A' && C <= 'F') Digit = C - 'A' + 10;
    else if (C >= 'a' && C <= 'f') Digit = C - 'a' + 10;
    else return std::nullopt;
    Value = Value * 16 + static_cast<uint64_t>(Digit);
    if (Value > 0xFFFFFFFFull) return std::nullopt;
  }
  return static_cast<uint32_t>(Value);
}

}  // namespace

int LookupTag(std::string_view UpperName) { return TagIndex.Find(UpperName); }

int LookupTodayTag(std::string_view UpperName) { return TodayTagIndex.Find(UpperName); }

HtmlSymbol LookupAttribute(std::string_view UpperName) {
  const int I = AttributeIndex.Find(UpperName);
  return I >= 0 ? AttributeTable[I].Kind : HtmlSymbol::UnknownAttribute;
}

int LookupEntity(std::string_view Name) {
  const int I = EntityIndex.Find(Name);
  if (I < 0) return -1;
  return I < static_cast<int>(FirstEntityCodes.size()) ? FirstEntityCodes[I] : I + 1 + 184;
}

bool CollectsAttributes(HtmlSymbol Tag) { return CollectingTable[static_cast<uint8_t>(Tag)]; }

std::string_view SymbolName(HtmlSymbol Symbol) {
  const int N = static_cast<int>(Symbol);
  if (N < TagCount) return TagNames[N];
  if (N < TagCount + EndTagCount) return EndTagNames()[N - TagCount];
  const int Other = N - (TagCount + EndTagCount);
  if (Other < static_cast<int>(OtherTokenNames.size())) return OtherTokenNames[Other];
  if (Symbol == HtmlSymbol::UnknownAttribute) return "UnknownAttribute";
  const int Today = N - static_cast<int>(HtmlSymbol::DivTag);
  if (Today >= 0 && Today < TodayTagCount) return TodayTagNames[Today];
  if (Today >= TodayTagCount && Today < TodayTagCount + TodayEndTagCount)
    return TodayEndTagNames()[Today - TodayTagCount];
  for (const auto& Entry : AttributeTable)
    if (Entry.Kind == Symbol) return Entry.Name;
  return "?";
}

std::optional<TColor> ParseColor(std::string_view Value) {
  if (Value.empty()) return std::nullopt;
  std::string Upper(Value.substr(0, 10));
  for (char& C : Upper) C = UpCase(C);
  for (const auto& Entry : ColorTable)
    if (Entry.Name == Upper) return Entry.Color;

  std::string Digits(Value);
  if (auto Hash = Digits.find('#'); Hash != std::string::npos) Digits.erase(Hash, 1);
  auto Number = HexValue(Digits);
  if (!Number) return std::nullopt;
  const uint32_t N = *Number;
  return RGB(static_cast<uint8_t>(N >> 16), static_cast<uint8_t>(N >> 8), static_cast<uint8_t>(N));
}

}  // namespace vellora
