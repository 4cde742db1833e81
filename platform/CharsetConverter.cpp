/*
 * Turns a document's bytes into Windows-1252 one buffer at a time, around a single iconv
 * descriptor that lives as long as the converter. Open derives from the set's name how the bytes
 * must be walked, and Convert sends each buffer down that path. The UTF-8 path copies what needs
 * no iconv, the split path cuts at markup characters, and both hand the remainder to ConvertRun,
 * which also serves the stateful sets directly. The descriptor can hold shift state between calls,
 * so one converter takes one document's buffers in order.
 */
#include "platform/CharsetConverter.h"

#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vellora {
namespace {

std::string UpperCase(std::string S) {
  for (char& C : S)
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  return S;
}

// Sets the calling thread's locale to "C" while it lives.
class TCLocale {
 public:
  // uselocale swaps the locale of this thread alone and returns the former one, which the
  // destructor puts back however the scope is left.
  TCLocale() : Old(uselocale(CLocale())) {}
  ~TCLocale() { uselocale(Old); }
  TCLocale(const TCLocale&) = delete;
  TCLocale& operator=(const TCLocale&) = delete;

 private:
  static locale_t CLocale() {
    static const locale_t C = newlocale(LC_ALL_MASK, "C", locale_t{});
    return C;
  }
  locale_t Old;
};

}  // namespace

std::unique_ptr<TCharsetConverter> TCharsetConverter::Open(const std::string& From) {
  const iconv_t D = iconv_open("WINDOWS-1252//TRANSLIT", From.c_str());
  // iconv_open reports failure as -1 cast to its handle type, so a null test would miss it.
  if (D == reinterpret_cast<iconv_t>(-1)) return nullptr;
  const std::string Name = UpperCase(From);
  // "utf-16le" gives 2 and little-endian, "UTF-16" gives 2 and big-endian. With a unit of 1 the
  // byte order has no effect.
  const size_t Unit = Name.starts_with("UTF-16") || Name.starts_with("UCS-2")   ? 2
                      : Name.starts_with("UTF-32") || Name.starts_with("UCS-4") ? 4
                                                                                : 1;
  const bool Stateful = Name.starts_with("ISO-2022") || Name.starts_with("ISO2022") ||
                        Name.starts_with("UTF-7") || Name.starts_with("UTF7") || Name == "HZ" ||
                        Name.starts_with("HZ-");
  const TKind Kind = Name == "UTF-8" || Name == "UTF8" ? TKind::Utf8
                     : Stateful                        ? TKind::Whole
                                                       : TKind::Split;
  // Without LE, iconv reads UTF-16 and UTF-32 big-endian.
  const bool BigEndian = !Name.ends_with("LE");
  return std::unique_ptr<TCharsetConverter>(new TCharsetConverter(D, Kind, Unit, BigEndian));
}

TCharsetConverter::TCharsetConverter(iconv_t ADescriptor, TKind AKind, size_t AUnitSize,
                                     bool ABigEndian)
    : Descriptor(ADescriptor), Kind(AKind), UnitSize(AUnitSize), BigEndian(ABigEndian) {}

TCharsetConverter::~TCharsetConverter() {
  iconv_close(Descriptor);
}

size_t TCharsetConverter::Convert(const uint8_t*& In, const uint8_t* InEnd, uint8_t* Out,
                                  size_t Room, bool Last) {
  switch (Kind) {
    case TKind::Utf8:
      return ConvertUtf8(In, InEnd, Out, Out + Room, Last);
    case TKind::Split:
      return ConvertSplit(In, InEnd, Out, Out + Room, Last);
    case TKind::Whole:
      break;
  }
  uint8_t* O = Out;
  // Markup in this output may be the document's own, so it must not be replaced: Markless is
  // false.
  ConvertRun(In, InEnd, O, Out + Room, Last, false);
  return O - Out;
}

size_t TCharsetConverter::ConvertUtf8(const uint8_t*& In, const uint8_t* InEnd, uint8_t* Out,
                                      uint8_t* OutEnd, bool Last) {
  const uint8_t* P = In;
  uint8_t* O = Out;
  while (P != InEnd && O != OutEnd) {
    // Eight ASCII bytes at once: most of a document.
    if (InEnd - P >= 8 && OutEnd - O >= 8) {
      uint64_t Eight;
      std::memcpy(&Eight, P, sizeof Eight);
      // The mask tests the top bit of all eight bytes; one non-ASCII byte sends the loop to the
      // single steps below.
      if ((Eight & 0x8080808080808080u) == 0) {
        std::memcpy(O, P, sizeof Eight);
        P += 8;
        O += 8;
        continue;
      }
    }
    if (*P < 0x80) {
      *O++ = *P++;
    } else if (InEnd - P >= 2 && (P[0] == 0xC3 || (P[0] == 0xC2 && P[1] >= 0xA0)) &&
               (P[1] & 0xC0) == 0x80) {
      // U+00A0..U+00FF: the same byte in Windows-1252.
      *O++ = static_cast<uint8_t>((P[0] & 0x03) << 6 | (P[1] & 0x3F));
      P += 2;
    } else {
      // The rest of the non-ASCII run goes to iconv; it ends at a character boundary.
      const uint8_t* RunEnd = P + 1;
      while (RunEnd != InEnd && *RunEnd >= 0x80) ++RunEnd;
      // When an ASCII byte follows the run, a sequence cut short there is broken, not pending, so
      // it is converted as Last: E2 82 before "<" becomes "?" and the "<" survives. Without the
      // progress test the loop would never end on a pending character.
      const uint8_t* Before = P;
      ConvertRun(P, RunEnd, O, OutEnd, Last || RunEnd != InEnd, true);
      if (P == Before) break;  // a character cut off at the end of the input, or no room
    }
  }
  In = P;
  return O - Out;
}

size_t TCharsetConverter::ConvertSplit(const uint8_t*& In, const uint8_t* InEnd, uint8_t* Out,
                                       uint8_t* OutEnd, bool Last) {
  const uint8_t* P = In;
  uint8_t* O = Out;
  while (P != InEnd && O != OutEnd) {
    const uint8_t* Mark = P;
    while (static_cast<size_t>(InEnd - Mark) >= UnitSize && MarkupUnit(Mark) == 0) Mark += UnitSize;
    // A tail shorter than one unit joins the run, where ConvertRun leaves it unread or, at the end
    // of input, makes it "?".
    if (static_cast<size_t>(InEnd - Mark) < UnitSize) Mark = InEnd;
    ConvertRun(P, Mark, O, OutEnd, Last || Mark != InEnd, true);
    // Stopping short of Mark means the output filled up, so the markup character must wait for the
    // next call to keep its place.
    if (P != Mark || Mark == InEnd || O == OutEnd) break;
    *O++ = MarkupUnit(P);
    P += UnitSize;
  }
  In = P;
  return O - Out;
}

uint8_t TCharsetConverter::MarkupUnit(const uint8_t* P) const {
  // In UTF-16LE, 3C 00 is "<", but 3C 04 is a Cyrillic letter: the other bytes of the unit must be
  // zero.
  const uint8_t Low = P[BigEndian ? UnitSize - 1 : 0];
  if (Low != '<' && Low != '>' && Low != '&') return 0;
  for (size_t I = 0; I < UnitSize; ++I)
    if (I != (BigEndian ? UnitSize - 1 : 0) && P[I] != 0) return 0;
  return Low;
}

// Converts In..InEnd with iconv, replacing what is invalid by "?". Markless: the input holds no
// markup character, so one in the output is transliteration's.
void TCharsetConverter::ConvertRun(const uint8_t*& In, const uint8_t* InEnd, uint8_t*& Out,
                                   uint8_t* OutEnd, bool Last, bool Markless) {
  uint8_t* const Start = Out;
  {
    const TCLocale C;
    while (In != InEnd && Out != OutEnd) {
      char* Src = const_cast<char*>(reinterpret_cast<const char*>(In));
      size_t SrcLeft = InEnd - In;
      char* Dst = reinterpret_cast<char*>(Out);
      size_t DstLeft = OutEnd - Out;
      const size_t R = iconv(Descriptor, &Src, &SrcLeft, &Dst, &DstLeft);
      // Saved at once, before another library call can change errno.
      const int Error = errno;
      In = reinterpret_cast<const uint8_t*>(Src);
      Out = reinterpret_cast<uint8_t*>(Dst);
      // Either all input was used or the output is full; In already points at the first unread
      // character.
      if (R != static_cast<size_t>(-1) || Error == E2BIG) break;
      if (Error == EINVAL && !Last) break;  // the rest of the character comes with more input
      if (Out == OutEnd) break;
      *Out++ = '?';
      // A truncated tail is dropped whole, while an invalid sequence loses one unit and conversion
      // resumes right after it.
      In = Error == EINVAL ? InEnd : In + std::min<size_t>(UnitSize, InEnd - In);
    }
  }
  if (!Markless) return;
  // Replacements are byte for byte, so the length stands, and starting at Start leaves markup
  // copied earlier by the callers untouched.
  for (uint8_t* O = Start; O != Out; ++O) {
    if (*O == '<')
      *O = 0x8B;  // single left-pointing angle quotation mark
    else if (*O == '>')
      *O = 0x9B;
    else if (*O == '&')
      *O = '+';
  }
}

}  // namespace vellora
