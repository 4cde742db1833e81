/*
 * Corrects the text that a PDF's character codes stand for by appending an incremental update,
 * leaving the existing bytes as they are. ReadPdf collects the object offsets from the
 * cross-reference table, then PdfTextMapsUpdate goes through the Type0 fonts, reads the ToUnicode
 * map each one names, lets Mend replace entries and writes a changed map again under its old
 * object number. A new cross-reference section and trailer follow, pointing back to the old table.
 * A file or map whose layout is not recognised gives an empty update, and MendPdfTextMaps then
 * writes nothing.
 */
#include "platform/PdfTextMaps.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <string_view>

#include "platform/Exceptions.h"
#include "platform/TextLayerFace.h"
#include "platform/WholeFile.h"

namespace vellora {
namespace {

using TMap = std::map<unsigned, std::u16string>;  // CID -> its text

// The number at S[At] (after spaces), advancing At past it.
std::optional<size_t> NumberAt(std::string_view S, size_t& At) {
  while (At < S.size() && (S[At] == ' ' || S[At] == '\r' || S[At] == '\n')) ++At;
  size_t Value = 0;
  const auto [End, Error] = std::from_chars(S.data() + At, S.data() + S.size(), Value);
  // With an unsigned type from_chars accepts no minus sign, and it reports overflow as an error.
  // Either gives nothing, with At left after the spaces.
  if (Error != std::errc() || End == S.data() + At) return std::nullopt;
  At = End - S.data();
  return Value;
}

// Compares just the characters of Word, not what follows them. At moves past the spaces even when
// the word is not there.
bool Skip(std::string_view S, size_t& At, std::string_view Word) {
  while (At < S.size() && (S[At] == ' ' || S[At] == '\r' || S[At] == '\n')) ++At;
  if (S.substr(At, Word.size()) != Word) return false;
  At += Word.size();
  return true;
}

// A classic PDF file: its objects' offsets, and what its last trailer names.
struct TPdf {
  // A view, so the file's bytes must outlive this object and the views that Object returns.
  std::string_view Bytes;
  // Object number to byte offset, for entries marked in use.
  std::map<unsigned, size_t> Offsets;
  size_t Size = 0, XrefAt = 0;
  std::string Root, Info;

  // The dictionary and stream of object N ("N 0 obj"), empty when it is not there.
  std::string_view Object(unsigned N) const {
    const auto It = Offsets.find(N);
    if (It == Offsets.end() || It->second >= Bytes.size()) return {};
    size_t At = It->second;
    // The offset counts only if the object's own number stands there, with generation 0.
    if (NumberAt(Bytes, At) != N || !Skip(Bytes, At, "0 obj")) return {};
    const size_t End = Bytes.find("endobj", At);
    return End == std::string_view::npos ? std::string_view() : Bytes.substr(At, End - At);
  }
};

// The reference after Key in a dictionary ("/Root 2 0 R"), as "2 0 R".
std::string Reference(std::string_view Dict, std::string_view Key) {
  size_t At = Dict.find(Key);
  if (At == std::string_view::npos) return {};
  At += Key.size();
  const size_t Start = At;
  if (!NumberAt(Dict, At) || !NumberAt(Dict, At) || !Skip(Dict, At, "R")) return {};
  // Start is still before the spaces that follow Key. Both numbers have been read by now, so a
  // character other than a space is sure to be found.
  const size_t From = Dict.find_first_not_of(" \r\n", Start);
  return std::string(Dict.substr(From, At - From));
}

std::optional<TPdf> ReadPdf(std::string_view Bytes) {
  TPdf Pdf;
  Pdf.Bytes = Bytes;
  const size_t Start = Bytes.rfind("startxref");
  if (Start == std::string_view::npos || Bytes.find("%%EOF", Start) == std::string_view::npos)
    return std::nullopt;
  size_t At = Start + 9;
  const auto Xref = NumberAt(Bytes, At);
  if (!Xref || *Xref >= Bytes.size()) return std::nullopt;
  Pdf.XrefAt = At = *Xref;
  if (!Skip(Bytes, At, "xref")) return std::nullopt;  // a cross-reference stream is not ours
  for (;;) {
    // Next is a trial position: when two numbers do not follow, At still stands where "trailer"
    // must come.
    size_t Next = At;
    const auto First = NumberAt(Bytes, Next);
    const auto Count = First ? NumberAt(Bytes, Next) : std::nullopt;
    if (!Count) break;
    At = Next;
    while (At < Bytes.size() && Bytes[At] != '\n') ++At;  // the rest of the line
    // At is on the newline, hence the 1. Entries take exactly 20 bytes each, so this check also
    // keeps the fixed index used below inside the file.
    if (Bytes.size() - At < *Count * 20 + 1) return std::nullopt;
    ++At;
    for (size_t I = 0; I < *Count; ++I, At += 20) {
      size_t Field = At;
      const auto Offset = NumberAt(Bytes, Field);
      if (!Offset) return std::nullopt;
      // Ten offset digits, a space, five generation digits and a space come before the letter,
      // which puts it at 10 + 1 + 5 + 1 = 17. Free entries are left out.
      if (Bytes[At + 17] == 'n') Pdf.Offsets[*First + I] = *Offset;
    }
  }
  if (!Skip(Bytes, At, "trailer")) return std::nullopt;
  const std::string_view Trailer = Bytes.substr(At, Start - At);
  size_t SizeAt = Trailer.find("/Size");
  if (SizeAt == std::string_view::npos || Trailer.find("/Prev") != std::string_view::npos)
    return std::nullopt;  // updated already: not a file just written
  SizeAt += 5;
  const auto Size = NumberAt(Trailer, SizeAt);
  Pdf.Root = Reference(Trailer, "/Root");
  Pdf.Info = Reference(Trailer, "/Info");
  // A trailer may do without /Info, but the new one cannot be written without /Size and /Root.
  if (!Size || Pdf.Root.empty()) return std::nullopt;
  Pdf.Size = *Size;
  return Pdf;
}

// UTF-16 of a hex string of four digits a unit.
std::optional<std::u16string> HexUnits(std::string_view Hex) {
  // Characters beyond the 16-bit range come as two units: D83DDE00 gives the surrogates D83D and
  // DE00.
  if (Hex.empty() || Hex.size() % 4) return std::nullopt;
  std::u16string Units;
  for (size_t I = 0; I < Hex.size(); I += 4) {
    unsigned Unit = 0;
    const auto [End, Error] = std::from_chars(Hex.data() + I, Hex.data() + I + 4, Unit, 16);
    // Stopping short of four digits means that a character was no hex digit, a space included.
    if (Error != std::errc() || End != Hex.data() + I + 4) return std::nullopt;
    Units += static_cast<char16_t>(Unit);
  }
  return Units;
}

// A hex string, or an array of them.
struct TToken {
  std::vector<std::u16string> Texts;
  bool Array = false;
};

// A character code: one unit.
std::optional<unsigned> CodeOf(const TToken& Token) {
  if (Token.Array || Token.Texts.size() != 1 || Token.Texts[0].size() != 1) return std::nullopt;
  return Token.Texts[0][0];
}

// Adds a block's entries to Map: pairs of code and text (bfchar), or triples of first and
// last code and a text counting up in its last unit or an array of texts (bfrange).
bool AddBlock(const std::vector<TToken>& Tokens, bool Ranges, TMap& Map) {
  const size_t Step = Ranges ? 3 : 2;
  if (Tokens.size() % Step) return false;
  for (size_t I = 0; I < Tokens.size(); I += Step) {
    const auto First = CodeOf(Tokens[I]);
    const auto Last = Ranges ? CodeOf(Tokens[I + 1]) : First;
    const TToken& Text = Tokens[I + Step - 1];
    if (!First || !Last || *Last < *First || Text.Texts.empty()) return false;
    if (Text.Array && Text.Texts.size() != *Last - *First + 1) return false;
    if (!Text.Array && (Text.Texts.size() != 1 || Text.Texts[0].empty())) return false;
    // The range 0010 to 0012 with the text 0041 gives 0041, 0042 and 0043; with an array it takes
    // one text for each code. Codes are single 16-bit units, so the unsigned counter cannot wrap.
    // A code that occurs again replaces its earlier text.
    for (unsigned Code = *First; Code <= *Last; ++Code) {
      std::u16string Entry = Text.Texts[Text.Array ? Code - *First : 0];
      if (!Text.Array) Entry.back() = static_cast<char16_t>(Entry.back() + (Code - *First));
      Map[Code] = std::move(Entry);
    }
  }
  return true;
}

// The CMap's character codes and their text, from its bfrange and bfchar blocks.
std::optional<TMap> ReadCMap(std::string_view CMap) {
  TMap Map;
  std::vector<TToken> Tokens;  // of the current block
  bool InBlock = false, InArray = false, Ranges = false;
  for (size_t At = 0; At < CMap.size();) {
    const char C = CMap[At];
    // Outside a block a '<' is passed over, which keeps dictionaries and the codespace range out
    // of the tokens.
    if (C == '<' && InBlock) {
      const size_t End = CMap.find('>', At);
      if (End == std::string_view::npos) return std::nullopt;
      auto Units = HexUnits(CMap.substr(At + 1, End - At - 1));
      if (!Units) return std::nullopt;
      if (!InArray) Tokens.emplace_back();
      // Inside an array this adds to the token that '[' opened; otherwise to the one just made.
      Tokens.back().Texts.push_back(std::move(*Units));
      At = End + 1;
    } else if (C == '[' && InBlock && !InArray) {
      Tokens.push_back({{}, true});
      InArray = true;
      ++At;
    } else if (C == ']' && InArray) {
      InArray = false;
      ++At;
    } else if (CMap.substr(At, 12) == "beginbfrange" || CMap.substr(At, 11) == "beginbfchar") {
      if (InBlock) return std::nullopt;
      // The letter after "beginbf" tells the two kinds apart: 'r' for ranges, 'c' for characters.
      Ranges = CMap[At + 7] == 'r';
      InBlock = true;
      At += Ranges ? 12 : 11;
    } else if (CMap.substr(At, 10) == "endbfrange" || CMap.substr(At, 9) == "endbfchar") {
      if (InArray || !InBlock || !AddBlock(Tokens, Ranges, Map)) return std::nullopt;
      InBlock = false;
      Tokens.clear();
      At += Ranges ? 10 : 9;
    } else {
      ++At;
    }
  }
  if (InBlock) return std::nullopt;
  return Map;
}

std::string Hex(std::u16string_view Units) {
  std::string S = "<";
  char Buffer[8];
  for (const char16_t U : Units) {
    std::snprintf(Buffer, sizeof Buffer, "%04X", static_cast<unsigned>(U));
    S += Buffer;
  }
  return S + ">";
}

// Ranges are not rebuilt: each code gets its own bfchar line, in ascending order.
std::string WriteCMap(const TMap& Map) {
  std::string S =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  // At most 100 entries a block.
  for (auto It = Map.begin(); It != Map.end();) {
    // The count stands before the entries, so the block is collected first. A map of 250 entries
    // gives blocks of 100, 100 and 50.
    std::string Block;
    int N = 0;
    for (; It != Map.end() && N < 100; ++It, ++N)
      Block +=
          Hex(std::u16string(1, static_cast<char16_t>(It->first))) + " " + Hex(It->second) + "\n";
    S += std::to_string(N) + " beginbfchar\n" + Block + "endbfchar\n";
  }
  return S + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// The ideograph a radical's glyph stands for, when a face shares one between them.
std::optional<char16_t> RadicalsIdeograph(std::u16string_view Text) {
  // These are the CJK radicals supplement and the Kangxi radicals. Compatibility decomposition
  // turns U+2F00 into the ideograph U+4E00; a radical without a decomposition to one unit keeps
  // its text.
  if (Text.size() != 1 || Text[0] < 0x2E80 || Text[0] > 0x2FDF) return std::nullopt;
  UErrorCode Error = U_ZERO_ERROR;
  const icu::Normalizer2* Nfkd = icu::Normalizer2::getNFKDInstance(Error);
  icu::UnicodeString Decomposed;
  if (U_FAILURE(Error) || !Nfkd->getDecomposition(Text[0], Decomposed) || Decomposed.length() != 1)
    return std::nullopt;
  return Decomposed.charAt(0);
}

bool Mend(TMap& Map, bool TextLayer, const std::vector<std::u16string>& Pieces) {
  bool Changed = false;
  for (auto& [Code, Text] : Map) {
    if (TextLayer) {
      // The unit's distance from the first code is the index into Pieces. A unit below that code
      // wraps to a huge size_t and, like a text of several units, fails the bound check, so its
      // entry stays.
      const size_t K = Text.size() == 1 ? Text[0] - size_t{TextLayerFirstCode} : Pieces.size();
      if (K < Pieces.size() && !Pieces[K].empty()) Text = Pieces[K], Changed = true;
    } else if (const auto Ideograph = RadicalsIdeograph(Text)) {
      Text = std::u16string(1, *Ideograph);
      Changed = true;
    }
  }
  return Changed;
}

// The object's stream, when its dictionary is a bare "<< /Length N >>".
std::optional<std::string_view> PlainStream(std::string_view Object) {
  // Length must be the only key: a stream with a filter has another one before ">>" and is
  // refused, as its bytes are not plain text.
  size_t At = 0;
  if (!Skip(Object, At, "<<") || !Skip(Object, At, "/Length")) return std::nullopt;
  const auto Length = NumberAt(Object, At);
  if (!Length || !Skip(Object, At, ">>") || !Skip(Object, At, "stream")) return std::nullopt;
  // The end of line is taken by hand because Skip would also swallow spaces and newlines that
  // belong to the data.
  if (At < Object.size() && Object[At] == '\r') ++At;
  if (At >= Object.size() || Object[At] != '\n' || Object.size() - At - 1 < *Length)
    return std::nullopt;
  return Object.substr(At + 1, *Length);
}

}  // namespace

std::string PdfTextMapsUpdate(std::string_view File, const std::vector<std::u16string>& Pieces) {
  const std::optional<TPdf> Pdf = ReadPdf(File);
  if (!Pdf) return {};
  std::string Update;
  std::map<unsigned, size_t> Written;  // object -> its new offset
  for (const auto& [N, Offset] : Pdf->Offsets) {
    const std::string_view Font = Pdf->Object(N);
    if (Font.find("/Subtype /Type0") == std::string_view::npos) continue;
    size_t Named = Font.find("/BaseFont /");
    if (Named == std::string_view::npos) continue;
    Named += 11;
    const std::string_view BaseFont =
        Font.substr(Named, Font.find_first_of(" \r\n/>", Named) - Named);
    const std::string Map = Reference(Font, "/ToUnicode");
    size_t At = 0;
    const auto Object = NumberAt(Map, At);
    // A font without a ToUnicode reference ends here, as does one sharing a map already rewritten,
    // which must not get a second copy.
    if (!Object || Written.count(*Object)) continue;
    const auto Stream = PlainStream(Pdf->Object(*Object));
    auto CMap = Stream ? ReadCMap(*Stream) : std::nullopt;
    if (!CMap) return {};  // not as this writer writes them: left alone
    if (!Mend(*CMap, BaseFont == TextLayerFaceName, Pieces)) continue;
    const std::string Text = WriteCMap(*CMap);
    // The 1 is the newline put in front of the update on return: after a file of 1000 bytes the
    // first object starts at 1001.
    Written[*Object] = File.size() + 1 + Update.size();
    Update += std::to_string(*Object) + " 0 obj\n<< /Length " + std::to_string(Text.size()) +
              " >>\nstream\n" + Text + "\nendstream\nendobj\n";
  }
  if (Written.empty()) return {};
  const size_t XrefAt = File.size() + 1 + Update.size();
  Update += "xref\n";
  char Entry[32];
  // Each object gets a subsection of its own, so the numbers need not be consecutive. The entry
  // must come to 20 bytes, the space before the newline included.
  for (const auto& [N, Offset] : Written) {
    std::snprintf(Entry, sizeof Entry, "%010zu 00000 n \n", Offset);
    Update += std::to_string(N) + " 1\n" + Entry;
  }
  // No object number is new, so /Size stays the same. /Prev leads readers to the old table for all
  // objects not rewritten.
  Update += "trailer\n<< /Size " + std::to_string(Pdf->Size) + " /Root " + Pdf->Root +
            (Pdf->Info.empty() ? "" : " /Info " + Pdf->Info) + " /Prev " +
            std::to_string(Pdf->XrefAt) + " >>\nstartxref\n" + std::to_string(XrefAt) + "\n%%EOF\n";
  return "\n" + Update;
}

// True only when the file was replaced. A second run changes nothing, because ReadPdf refuses a
// trailer that has /Prev.
bool MendPdfTextMaps(const std::string& FileName, const std::vector<std::u16string>& Pieces) {
  std::string Data;
  if (!ReadWholeFile(FileName, Data) || Data.empty()) return false;
  const std::string Update = PdfTextMapsUpdate(Data, Pieces);
  if (Update.empty()) return false;
  try {
    ReplaceFile(FileName, Data + Update);
  } catch (const EInOutError&) {
    return false;  // the file stays as it was
  }
  return true;
}

}  // namespace vellora
