#include "platform/ProfileFile.h"

#include <set>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Unicode.h"
#include "platform/WholeFile.h"
#include "platform/Win1252.h"

// The file is kept as its lines rather than as a map of sections, because a write must give back
// every line it does not change exactly as it was: comments, blank lines, stray text, repeated
// keys and sections, spacing and line endings.

namespace vellora {
namespace {

constexpr size_t MaxValueLength = 255;  // the old 256-byte read buffer

bool IsBlank(char C) {
  return C == ' ' || C == '\t';
}

std::string_view Trim(std::string_view S) {
  while (!S.empty() && IsBlank(S.front())) S.remove_prefix(1);
  while (!S.empty() && IsBlank(S.back())) S.remove_suffix(1);
  return S;
}

bool SameName(std::string_view A, std::string_view B) {
  return CompareText(Trim(A), Trim(B)) == 0;
}

// Orders names as the case-blind lookups see them.
struct TNameLess {
  bool operator()(std::string_view A, std::string_view B) const { return CompareText(A, B) < 0; }
};

bool IsComment(std::string_view Text) {
  Text = Trim(Text);
  return !Text.empty() && Text.front() == ';';
}

// The name of a section header line.
std::optional<std::string_view> HeaderName(std::string_view Text) {
  Text = Trim(Text);
  if (Text.empty() || Text.front() != '[') return std::nullopt;
  Text.remove_prefix(1);
  return Trim(Text.substr(0, Text.find(']')));
}

struct TEntry {
  std::string_view Key, Value;
};

// The key and raw value of a "Key=Value" line (header lines are told apart by the caller).
std::optional<TEntry> EntryOf(std::string_view Text) {
  const size_t Equals = Text.find('=');
  if (Equals == std::string_view::npos) return std::nullopt;
  const std::string_view Key = Trim(Text.substr(0, Equals));
  if (Key.empty() || Key.front() == ';') return std::nullopt;
  return TEntry{Key, Trim(Text.substr(Equals + 1))};
}

// A value as the profile functions hand it out: enclosing quotes dropped, cut to the buffer.
std::string ValueText(std::string_view Value) {
  if (Value.size() >= 2 && (Value.front() == '"' || Value.front() == '\'') &&
      Value.back() == Value.front())
    Value = Value.substr(1, Value.size() - 2);
  return std::string(Utf8Prefix(Value, MaxValueLength));
}

// A name or value to be written, on one line and without surrounding blanks.
std::string OneLine(std::string_view S) {
  std::string Out(Trim(S));
  for (char& C : Out)
    if (C == '\r' || C == '\n') C = ' ';
  return Out;
}

struct TLine {
  std::string Text;
  std::string Ending;  // "\r\n", "\n", or empty on a last line without one
};

}  // namespace

class TProfileText {
 public:
  // Reads FileName; false when it exists but cannot be read (a missing file is empty).
  bool Load(const std::string& FileName);
  std::string Join() const;

  // The entry lines of the sections named Section in file order, the first of each key only.
  std::vector<size_t> Entries(std::string_view Section) const;
  std::optional<size_t> FindEntry(std::string_view Section, std::string_view Ident) const;
  std::optional<size_t> FindHeader(std::string_view Section) const;
  TEntry Entry(size_t Line) const { return *EntryOf(Lines[Line].Text); }

  void SetValue(const std::string& Section, const std::string& Ident, const std::string& Value);
  bool EraseSection(std::string_view Section);

 private:
  std::string NewLineEnding() const;
  void InsertLine(size_t At, std::string Text);
  size_t InsertionPoint(size_t Header) const;

  std::string ByteOrderMark;  // kept so that a header on the first line is still seen
  std::vector<TLine> Lines;
};

bool TProfileText::Load(const std::string& FileName) {
  std::string Data;
  if (!ReadWholeFile(FileName, Data)) return false;
  // Values are UTF-8; a file of the old code page reads the same.
  Data = TextFileToUtf8(std::move(Data));

  if (Data.starts_with("\xEF\xBB\xBF")) ByteOrderMark = Data.substr(0, 3);
  std::string_view Rest = std::string_view(Data).substr(ByteOrderMark.size());
  while (!Rest.empty()) {
    const size_t End = Rest.find('\n');
    std::string_view Text = Rest.substr(0, End);
    Rest.remove_prefix(End == std::string_view::npos ? Rest.size() : End + 1);
    std::string Ending;
    if (End != std::string_view::npos) Ending = "\n";
    // A carriage return ending the file ends its last line too: kept in the text, it would
    // merge with the line end a later write adds, and the value would change.
    if (Text.ends_with('\r')) {
      Text.remove_suffix(1);
      Ending = "\r\n";
    }
    Lines.push_back({std::string(Text), std::move(Ending)});
  }
  return true;
}

std::string TProfileText::Join() const {
  std::string Out = ByteOrderMark;
  for (const TLine& L : Lines) Out += L.Text + L.Ending;
  return Out;
}

std::vector<size_t> TProfileText::Entries(std::string_view Section) const {
  std::vector<size_t> Out;
  std::set<std::string_view, TNameLess> Seen;
  bool Inside = false;
  for (size_t I = 0; I < Lines.size(); ++I) {
    if (const auto Name = HeaderName(Lines[I].Text)) {
      Inside = SameName(*Name, Section);
      continue;
    }
    if (!Inside) continue;
    if (const auto E = EntryOf(Lines[I].Text); E && Seen.insert(E->Key).second) Out.push_back(I);
  }
  return Out;
}

std::optional<size_t> TProfileText::FindEntry(std::string_view Section,
                                              std::string_view Ident) const {
  for (const size_t I : Entries(Section))
    if (SameName(Entry(I).Key, Ident)) return I;
  return std::nullopt;
}

std::optional<size_t> TProfileText::FindHeader(std::string_view Section) const {
  for (size_t I = 0; I < Lines.size(); ++I)
    if (const auto Name = HeaderName(Lines[I].Text); Name && SameName(*Name, Section)) return I;
  return std::nullopt;
}

std::string TProfileText::NewLineEnding() const {
  return Lines.empty() || Lines.front().Ending.empty() ? "\n" : Lines.front().Ending;
}

void TProfileText::InsertLine(size_t At, std::string Text) {
  const std::string Ending = NewLineEnding();
  if (At > 0 && Lines[At - 1].Ending.empty()) Lines[At - 1].Ending = Ending;
  Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(At), {std::move(Text), Ending});
}

// After the section's last key, so that comments ahead of the next section stay with it; in a
// section without keys, after the comments that open it.
size_t TProfileText::InsertionPoint(size_t Header) const {
  std::optional<size_t> LastEntry;
  size_t End = Header + 1;
  for (; End < Lines.size() && !HeaderName(Lines[End].Text); ++End)
    if (EntryOf(Lines[End].Text)) LastEntry = End;
  if (LastEntry) return *LastEntry + 1;
  size_t At = Header + 1;
  while (At < End && IsComment(Lines[At].Text)) ++At;
  return At;
}

void TProfileText::SetValue(const std::string& Section, const std::string& Ident,
                            const std::string& Value) {
  if (const auto I = FindEntry(Section, Ident)) {
    Lines[*I].Text = std::string(Entry(*I).Key) + "=" + Value;
  } else if (const auto Header = FindHeader(Section)) {
    InsertLine(InsertionPoint(*Header), Ident + "=" + Value);
  } else {
    if (!Lines.empty() && !Trim(Lines.back().Text).empty()) InsertLine(Lines.size(), "");
    InsertLine(Lines.size(), "[" + Section + "]");
    InsertLine(Lines.size(), Ident + "=" + Value);
  }
}

bool TProfileText::EraseSection(std::string_view Section) {
  std::vector<TLine> Kept;
  bool Erasing = false, Erased = false;
  for (TLine& L : Lines) {
    if (const auto Name = HeaderName(L.Text)) Erasing = SameName(*Name, Section);
    Erased = Erased || Erasing;
    if (!Erasing) Kept.push_back(std::move(L));
  }
  Lines = std::move(Kept);
  return Erased;
}

namespace {

[[noreturn]] void WriteFailed(const std::string& FileName) {
  throw EInOutError("Unable to write to " + FileName);
}

TProfileText ReadText(const std::string& FileName) {
  TProfileText Text;
  Text.Load(FileName);  // one that cannot be read stays empty, as a missing one
  return Text;
}

// A write that cannot first read the old file would lose what it holds.
TProfileText ReadTextForWrite(const std::string& FileName) {
  TProfileText Text;
  if (!Text.Load(FileName)) WriteFailed(FileName);
  return Text;
}

}  // namespace

std::optional<int32_t> ProfileInteger(std::string_view Text) {
  bool Negative = false, Hex = false;
  if (Text.size() > 2 && Text[0] == '0' && (Text[1] == 'x' || Text[1] == 'X')) {
    Hex = true;
    Text.remove_prefix(2);
  } else {
    if (!Text.empty() && (Text[0] == '+' || Text[0] == '-')) {
      Negative = Text[0] == '-';
      Text.remove_prefix(1);
    }
    if (!Text.empty() && Text[0] == '$') {
      Hex = true;
      Text.remove_prefix(1);
    }
  }
  if (Text.empty()) return std::nullopt;
  // Hexadecimal is a 32-bit pattern; decimal must fit a signed 32-bit number.
  const uint64_t Limit = Hex ? 0xFFFFFFFFu : Negative ? 0x80000000u : 0x7FFFFFFFu;
  uint64_t Value = 0;
  for (const char C : Text) {
    int Digit;
    if (C >= '0' && C <= '9')
      Digit = C - '0';
    else if (Hex && C >= 'A' && C <= 'F')
      Digit = C - 'A' + 10;
    else if (Hex && C >= 'a' && C <= 'f')
      Digit = C - 'a' + 10;
    else
      return std::nullopt;
    Value = Value * (Hex ? 16 : 10) + static_cast<uint64_t>(Digit);
    if (Value > Limit) return std::nullopt;
  }
  const uint32_t Bits = static_cast<uint32_t>(Value);
  return static_cast<int32_t>(Negative ? 0u - Bits : Bits);
}

TIniFile::TIniFile(std::string FileName) : FFileName(std::move(FileName)) {}
TIniFile::~TIniFile() = default;
TIniFile::TIniFile(TIniFile&&) noexcept = default;
TIniFile& TIniFile::operator=(TIniFile&&) noexcept = default;

TProfileText TIniFile::Current() const {
  return Pending ? *Pending : ReadText(FFileName);
}

void TIniFile::BeginUpdate() {
  Pending = std::make_unique<TProfileText>(ReadTextForWrite(FFileName));
}

void TIniFile::CommitUpdate() {
  if (!Pending) return;
  const std::unique_ptr<TProfileText> Batch = std::move(Pending);
  ReplaceFile(FFileName, Batch->Join());
}

std::string TIniFile::ReadString(std::string_view Section, std::string_view Ident,
                                 std::string_view Default) const {
  const TProfileText Text = Current();
  if (const auto I = Text.FindEntry(Section, Ident)) return ValueText(Text.Entry(*I).Value);
  return std::string(Utf8Prefix(Default, MaxValueLength));
}

int32_t TIniFile::ReadInteger(std::string_view Section, std::string_view Ident,
                              int32_t Default) const {
  return ProfileInteger(ReadString(Section, Ident, "")).value_or(Default);
}

bool TIniFile::ReadBool(std::string_view Section, std::string_view Ident, bool Default) const {
  return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view Section, std::string_view Ident,
                           std::string_view Value) {
  if (Pending) {
    Pending->SetValue(OneLine(Section), OneLine(Ident), OneLine(Value));
    return;
  }
  TProfileText Text = ReadTextForWrite(FFileName);
  Text.SetValue(OneLine(Section), OneLine(Ident), OneLine(Value));
  ReplaceFile(FFileName, Text.Join());
}

void TIniFile::WriteInteger(std::string_view Section, std::string_view Ident, int32_t Value) {
  WriteString(Section, Ident, std::to_string(Value));
}

void TIniFile::WriteBool(std::string_view Section, std::string_view Ident, bool Value) {
  WriteString(Section, Ident, Value ? "1" : "0");
}

void TIniFile::ReadSection(std::string_view Section, TStringList& Keys) const {
  Keys.Clear();
  const TProfileText Text = Current();
  for (const size_t I : Text.Entries(Section)) Keys.Add(std::string(Text.Entry(I).Key));
}

void TIniFile::ReadSectionValues(std::string_view Section, TStringList& Values) const {
  Values.Clear();
  const TProfileText Text = Current();
  for (const size_t I : Text.Entries(Section)) {
    const TEntry E = Text.Entry(I);
    Values.Add(std::string(E.Key) + "=" + ValueText(E.Value));
  }
}

void TIniFile::EraseSection(std::string_view Section) {
  if (Pending) {
    Pending->EraseSection(Section);
    return;
  }
  TProfileText Text = ReadTextForWrite(FFileName);
  if (Text.EraseSection(Section)) ReplaceFile(FFileName, Text.Join());
}

bool TIniFile::SectionExists(std::string_view Section) const {
  return Current().FindHeader(Section).has_value();
}

bool TIniFile::ValueExists(std::string_view Section, std::string_view Ident) const {
  return Current().FindEntry(Section, Ident).has_value();
}

}  // namespace vellora
