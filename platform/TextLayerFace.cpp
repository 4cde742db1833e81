/*
 * Builds the font in memory, one function per table, and joins the tables into a file in
 * TextLayerFaceData. The tables depend on each other: the glyph count sizes hmtx and loca and is
 * stated in maxp, while head and hhea say how those two are to be read. The checksum of the whole
 * file comes last, since it covers all the bytes written before it.
 */
#include "platform/TextLayerFace.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vellora {
namespace {

constexpr int UnitsPerEm = 1000;
constexpr int Advance = 500;
constexpr int Ascent = 800;
constexpr int Descent = 200;
constexpr uint32_t GlyphCount = TextLayerCodes + 1;  // and .notdef
constexpr uint32_t LastCode = TextLayerFirstCode + TextLayerCodes - 1;

// Big-endian fields, as TrueType keeps them.
struct TTable {
  std::string Bytes;
  // Keeps only the low 16 bits, so larger values are cut without notice; negative ones are masked
  // by the callers, -200 becoming 0xFF38.
  TTable& U16(uint32_t V) {
    Bytes += static_cast<char>(V >> 8 & 0xFF);
    Bytes += static_cast<char>(V & 0xFF);
    return *this;
  }
  TTable& U32(uint32_t V) { return U16(V >> 16).U16(V & 0xFFFF); }
  TTable& Zeros(size_t N) {
    Bytes.append(N, '\0');
    return *this;
  }
};

// Adds the bytes as big-endian 32-bit words, wrapping on overflow. Missing bytes of the last word
// count as zero, so a table sums the same with or without its padding.
uint32_t CheckSum(const std::string& Bytes) {
  uint32_t Sum = 0;
  for (size_t I = 0; I < Bytes.size(); I += 4) {
    uint32_t Word = 0;
    for (size_t J = 0; J < 4; ++J)
      Word = Word << 8 | (I + J < Bytes.size() ? static_cast<uint8_t>(Bytes[I + J]) : 0);
    Sum += Word;
  }
  return Sum;
}

TTable Head() {
  TTable T;
  // The third field, at byte 8, is the checksum adjustment; it must stay zero until
  // TextLayerFaceData fills it in.
  T.U32(0x00010000).U32(0x00010000).U32(0).U32(0x5F0F3CF5).U16(0x000B).U16(UnitsPerEm);
  T.Zeros(16);                                               // created, modified
  T.U16(0).U16(-Descent & 0xFFFF).U16(Advance).U16(Ascent);  // the glyphs' box
  T.U16(0).U16(8).U16(2).U16(0).U16(0);  // style, smallest size, direction, short offsets
  return T;
}

TTable Hhea() {
  TTable T;
  T.U32(0x00010000).U16(Ascent).U16(-Descent & 0xFFFF).U16(0).U16(Advance);
  // The closing 1 is the number of full metrics in hmtx, and must match what Hmtx writes.
  T.U16(0).U16(0).U16(Advance).U16(1).U16(0).U16(0).Zeros(8).U16(0).U16(1);
  return T;
}

TTable Maxp() {
  TTable T;
  T.U32(0x00010000).U16(GlyphCount).Zeros(8).U16(2).Zeros(16);
  return T;
}

TTable Os2() {
  TTable T;
  T.U16(3).U16(Advance).U16(400).U16(5).U16(0);     // fsType 0: may be embedded
  T.Zeros(20).U16(50).U16(250).U16(0).Zeros(10);    // sub- and superscripts, strike-out, class
  T.U32(0).U32(0).U32(0x10000000).U32(0).Zeros(4);  // the private use area; vendor
  T.U16(0x40).U16(TextLayerFirstCode).U16(LastCode);
  T.U16(Ascent).U16(-Descent & 0xFFFF).U16(0).U16(Ascent).U16(Descent);
  T.U32(1).U32(0).U16(500).U16(700).U16(0).U16(0x20).U16(1);
  return T;
}

TTable Hmtx() {
  TTable T;
  T.U16(Advance).U16(0).Zeros(2 * (GlyphCount - 1));  // one metric; the others take its advance
  return T;
}

// Format 4, one segment and the closing one: U+E000 + K is glyph 1 + K.
TTable Cmap() {
  TTable T;
  T.U16(0).U16(1).U16(3).U16(1).U32(12);
  T.U16(4).U16(32).U16(0).U16(4).U16(4).U16(1).U16(0);
  T.U16(LastCode).U16(0xFFFF).U16(0).U16(TextLayerFirstCode).U16(0xFFFF);
  // The delta is added modulo 65536: 0xE000 + 0x2001 wraps to glyph 1. In the closing segment
  // 0xFFFF + 1 wraps to 0, which is .notdef.
  T.U16((1 - TextLayerFirstCode) & 0xFFFF).U16(1).U16(0).U16(0);
  return T;
}

TTable Loca() {
  TTable T;
  // One entry more than there are glyphs, as each glyph ends where the next begins; equal offsets
  // mean no outline. Entries take two bytes because head declares short offsets.
  T.Zeros(2 * (GlyphCount + 1));  // every glyph empty
  return T;
}

TTable Name() {
  // The last string repeats TextLayerFaceName, so the two must change together.
  const std::pair<int, std::u16string> Names[] = {{1, u"Vellora Text Layer"},
                                                  {2, u"Regular"},
                                                  {4, u"Vellora Text Layer"},
                                                  {6, u"VelloraTextLayer"}};
  TTable T;
  // The strings start after the 6-byte header and four 12-byte records, at byte 54.
  T.U16(0).U16(std::size(Names)).U16(6 + 12 * std::size(Names));
  uint32_t Offset = 0;
  for (const auto& [Id, Text] : Names) {
    T.U16(3).U16(1).U16(0x409).U16(Id).U16(2 * Text.size()).U16(Offset);
    // Offsets count bytes from the start of the strings: 0, 36, 50 and 86. The loop below must
    // write the strings in this same order.
    Offset += 2 * Text.size();
  }
  for (const auto& Name : Names)
    for (const char16_t C : Name.second) T.U16(C);
  return T;
}

TTable Post() {
  TTable T;
  T.U32(0x00030000).U32(0).U16(-100 & 0xFFFF).U16(50).Zeros(20);
  return T;
}

}  // namespace

std::string TextLayerFaceData() {
  // In the order of their tags, as the directory must list them.
  const std::vector<std::pair<const char*, TTable>> Tables = {
      {"OS/2", Os2()},  {"cmap", Cmap()}, {"glyf", TTable().Zeros(4)},
      {"head", Head()}, {"hhea", Hhea()}, {"hmtx", Hmtx()},
      {"loca", Loca()}, {"maxp", Maxp()}, {"name", Name()},
      {"post", Post()}};
  TTable Font;
  const uint32_t Count = Tables.size();  // 10: search range 8, selector 3
  // 128 and 3 hold for 8 to 15 tables; outside that range they must be worked out anew.
  Font.U32(0x00010000).U16(Count).U16(128).U16(3).U16(Count * 16 - 128);
  uint32_t Offset = 12 + 16 * Count;
  for (const auto& [Tag, Table] : Tables) {
    Font.Bytes.append(Tag, 4);
    Font.U32(CheckSum(Table.Bytes)).U32(Offset).U32(Table.Bytes.size());
    // Rounds up to a multiple of four exactly as the padding below does: head's 54 bytes take 56
    // in both places.
    Offset += (Table.Bytes.size() + 3) & ~size_t{3};
  }
  size_t HeadAt = 0;
  for (const auto& [Tag, Table] : Tables) {
    if (std::string(Tag) == "head") HeadAt = Font.Bytes.size();
    Font.Bytes += Table.Bytes;
    Font.Zeros(-Table.Bytes.size() & 3);
  }
  // Taken while the field in head is still zero; storing it makes the whole file sum to
  // 0xB1B0AFBA. The directory's checksum for head stays the one with the field zero, as TrueType
  // wants.
  const uint32_t Adjustment = 0xB1B0AFBA - CheckSum(Font.Bytes);
  for (int I = 0; I < 4; ++I)
    Font.Bytes[HeadAt + 8 + I] = static_cast<char>(Adjustment >> (24 - 8 * I) & 0xFF);
  return Font.Bytes;
}

}  // namespace vellora
