/*
 * Turns a document's bytes into UTF-8 in pieces sized by the caller's buffer. Open chooses checked
 * UTF-8 or an iconv descriptor for a named set, OpenWin1252 chooses the table, and Convert
 * dispatches on that choice. The caller passes the same In again on the next call: it has moved
 * past what was used, so a stop for want of room or input resumes at the first unread byte. An
 * iconv descriptor can hold shift state between calls, so a converter serves one stream, its
 * pieces in order. ToUtf8 runs this loop over a whole string.
 */
#include "platform/CharsetConverter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/Unicode.h"
#include "platform/Win1252.h"

namespace vellora {
namespace {

constexpr uint8_t Replacement[] = {0xEF, 0xBF, 0xBD};  // U+FFFD in UTF-8
// The value iconv_open returns on failure also marks the two kinds that need no descriptor, so the
// destructor has one test.
const iconv_t NoDescriptor = reinterpret_cast<iconv_t>(-1);

std::string UpperCase(std::string S) {
  for (char& C : S)
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  return S;
}

// Copies the ASCII bytes at In, 32 at a time where it can (most of a document), and returns
// where Out has got to.
uint8_t* CopyAscii(const uint8_t*& In, const uint8_t* InEnd, uint8_t* Out, uint8_t* OutEnd) {
  while (InEnd - In >= 32 && OutEnd - Out >= 32) {
    uint64_t Four[4];
    std::memcpy(Four, In, sizeof Four);
    // The or-ed words have a high bit set if any of the 32 bytes is 0x80 or more. The byte loop
    // below then copies up to exactly that byte.
    if ((Four[0] | Four[1] | Four[2] | Four[3]) & 0x8080808080808080u) break;
    std::memcpy(Out, Four, sizeof Four);
    In += 32;
    Out += 32;
  }
  while (In != InEnd && Out != OutEnd && *In < 0x80) *Out++ = *In++;
  return Out;
}

// How long the UTF-8 sequence that Lead begins is, 1 for an ASCII byte or one that begins none.
size_t SequenceLength(uint8_t Lead) {
  return Lead >= 0xF0 ? 4 : Lead >= 0xE0 ? 3 : Lead >= 0xC0 ? 2 : 1;
}

}  // namespace

std::unique_ptr<TCharsetConverter> TCharsetConverter::Open(const std::string& From) {
  const std::string Name = UpperCase(From);
  if (Name == "UTF-8" || Name == "UTF8")
    return std::unique_ptr<TCharsetConverter>(new TCharsetConverter(NoDescriptor, TKind::Utf8, 1));
  const iconv_t D = iconv_open("UTF-8", From.c_str());
  if (D == NoDescriptor) return nullptr;
  // ConvertIconv skips this many bytes at an invalid sequence; skipping one byte in UTF-16 would
  // misalign the units after it.
  const size_t Unit = Name.starts_with("UTF-16") || Name.starts_with("UCS-2")   ? 2
                      : Name.starts_with("UTF-32") || Name.starts_with("UCS-4") ? 4
                                                                                : 1;
  return std::unique_ptr<TCharsetConverter>(new TCharsetConverter(D, TKind::Iconv, Unit));
}

std::unique_ptr<TCharsetConverter> TCharsetConverter::OpenWin1252() {
  return std::unique_ptr<TCharsetConverter>(new TCharsetConverter(NoDescriptor, TKind::Win1252, 1));
}

std::string TCharsetConverter::ToUtf8(std::string_view Bytes, const std::string& From) {
  const std::unique_ptr<TCharsetConverter> Converter = Open(From);
  if (!Converter) return std::string(Bytes);
  std::string Out;
  const auto* In = reinterpret_cast<const uint8_t*>(Bytes.data());
  const uint8_t* End = In + Bytes.size();
  uint8_t Buffer[4096];
  // Last is true from the first call because all the input is present, so a character cut off at
  // End is replaced instead of waited for.
  for (size_t N; (N = Converter->Convert(In, End, Buffer, sizeof Buffer, true)) != 0;)
    Out.append(reinterpret_cast<const char*>(Buffer), N);
  return Out;
}

TCharsetConverter::TCharsetConverter(iconv_t ADescriptor, TKind AKind, size_t AUnitSize)
    : Descriptor(ADescriptor), Kind(AKind), UnitSize(AUnitSize) {}

TCharsetConverter::~TCharsetConverter() {
  if (Descriptor != NoDescriptor) iconv_close(Descriptor);
}

size_t TCharsetConverter::Convert(const uint8_t*& In, const uint8_t* InEnd, uint8_t* Out,
                                  size_t Room, bool Last) {
  switch (Kind) {
    case TKind::Win1252:
      return ConvertWin1252(In, InEnd, Out, Out + Room);
    case TKind::Utf8:
      return ConvertUtf8(In, InEnd, Out, Out + Room, Last);
    case TKind::Iconv:
      break;
  }
  return ConvertIconv(In, InEnd, Out, Out + Room, Last);
}

size_t TCharsetConverter::ConvertWin1252(const uint8_t*& In, const uint8_t* InEnd, uint8_t* Out,
                                         uint8_t* OutEnd) {
  uint8_t* O = Out;
  std::string Char;
  while (In != InEnd) {
    O = CopyAscii(In, InEnd, O, OutEnd);
    // Three bytes is the longest result here: 0x80, the euro sign U+20AC, becomes E2 82 AC.
    if (In == InEnd || OutEnd - O < 3) break;
    Char.clear();
    AppendUtf8(Char, Win1252ToUnicode(*In++));
    O = std::copy(Char.begin(), Char.end(), O);
  }
  return O - Out;
}

size_t TCharsetConverter::ConvertUtf8(const uint8_t*& In, const uint8_t* InEnd, uint8_t* Out,
                                      uint8_t* OutEnd, bool Last) {
  uint8_t* O = Out;
  while (In != InEnd) {
    O = CopyAscii(In, InEnd, O, OutEnd);
    // Room for the longest UTF-8 sequence is checked before anything is consumed, so no character
    // is split between two buffers.
    if (In == InEnd || OutEnd - O < 4) break;
    // A sequence cut off by the end of the input waits for the rest.
    if (!Last && static_cast<size_t>(InEnd - In) < SequenceLength(*In)) break;
    const std::string_view Rest(reinterpret_cast<const char*>(In),
                                std::min<size_t>(4, static_cast<size_t>(InEnd - In)));
    size_t Used = 0;
    const char32_t C = NextUtf8(Rest, Used);
    // A genuine U+FFFD in the text arrives as EF BF BD and is copied like any other character;
    // only other bytes that decode to it are invalid.
    if (C == ReplacementCharacter && Rest.substr(0, Used) != "\xEF\xBF\xBD") {
      O = std::copy(std::begin(Replacement), std::end(Replacement), O);
    } else {
      O = std::copy(In, In + Used, O);
    }
    In += Used;
  }
  return O - Out;
}

size_t TCharsetConverter::ConvertIconv(const uint8_t*& In, const uint8_t* InEnd, uint8_t* Out,
                                       uint8_t* OutEnd, bool Last) {
  uint8_t* O = Out;
  while (In != InEnd && OutEnd - O >= 4) {
    char* Src = const_cast<char*>(reinterpret_cast<const char*>(In));
    size_t SrcLeft = InEnd - In;
    char* Dst = reinterpret_cast<char*>(O);
    size_t DstLeft = OutEnd - O;
    const size_t R = iconv(Descriptor, &Src, &SrcLeft, &Dst, &DstLeft);
    // Saved at once, before another call can change errno; it has meaning only when R is -1.
    const int Error = errno;
    In = reinterpret_cast<const uint8_t*>(Src);
    O = reinterpret_cast<uint8_t*>(Dst);
    if (R != static_cast<size_t>(-1) || Error == E2BIG) break;
    if (Error == EINVAL && !Last) break;  // the rest of the character comes with more input
    // In still points at the bad sequence, so the next call meets it again and writes the
    // replacement then.
    if (OutEnd - O < 3) break;
    O = std::copy(std::begin(Replacement), std::end(Replacement), O);
    // EINVAL gets here only with Last set: the incomplete tail is dropped whole for one U+FFFD.
    // Otherwise one unit is skipped and iconv tries again from there.
    In = Error == EINVAL ? InEnd : In + std::min<size_t>(UnitSize, InEnd - In);
  }
  return O - Out;
}

}  // namespace vellora
