#include "platform/Charset.h"

#include <iconv.h>
#include <uchardet.h>

#include <algorithm>
#include <memory>

#include "platform/AsciiCase.h"
#include "platform/LoadedLibrary.h"

namespace vellora {
namespace {

// The name in lower case with everything but letters and digits dropped, so that "ISO_8859-1",
// "iso8859-1" and "ISO-8859-1" compare equal.
std::string Folded(std::string_view Name) {
  std::string F;
  for (char C : Name) {
    C = AsciiLowerCase(C);
    if ((C >= 'a' && C <= 'z') || (C >= '0' && C <= '9')) F.push_back(C);
  }
  return F;
}

bool IsNameChar(char C) {
  C = AsciiLowerCase(C);
  return (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '-' || C == '_' || C == '.' ||
         C == ':';
}

bool IsAscii(const uint8_t* P, size_t N) {
  return std::all_of(P, P + N, [](uint8_t B) { return B < 0x80; });
}

// Well-formed UTF-8, allowing a sequence cut off at the end of the head.
bool IsUtf8(const uint8_t* P, size_t N) {
  size_t I = 0;
  while (I < N) {
    const uint8_t B = P[I];
    size_t More;
    uint8_t Low = 0x80, High = 0xBF;  // the range of the second byte
    if (B < 0x80) {
      ++I;
      continue;
    } else if (B >= 0xC2 && B <= 0xDF) {
      More = 1;
    } else if (B >= 0xE0 && B <= 0xEF) {
      More = 2;
      if (B == 0xE0) Low = 0xA0;
      if (B == 0xED) High = 0x9F;
    } else if (B >= 0xF0 && B <= 0xF4) {
      More = 3;
      if (B == 0xF0) Low = 0x90;
      if (B == 0xF4) High = 0x8F;
    } else {
      return false;
    }
    for (size_t K = 1; K <= More; ++K) {
      if (I + K == N) return true;
      const uint8_t C = P[I + K];
      if (K == 1 ? (C < Low || C > High) : (C < 0x80 || C > 0xBF)) return false;
    }
    I += More + 1;
  }
  return true;
}

// The detector's library, opened when a file first needs detection: most files declare their
// set or are ASCII or UTF-8.
struct TDetectorLibrary {
  decltype(&uchardet_new) New;
  decltype(&uchardet_delete) Delete;
  decltype(&uchardet_handle_data) HandleData;
  decltype(&uchardet_data_end) DataEnd;
  decltype(&uchardet_get_charset) GetCharset;
};

// Null when the library is not there: then nothing is detected.
const TDetectorLibrary* DetectorLibrary() {
  static const TDetectorLibrary* const Library = []() -> const TDetectorLibrary* {
    static TDetectorLibrary L;
    void* Handle = OpenLibrary("libuchardet.so.0");
    const bool Found = Handle && FindFunction(Handle, L.New, "uchardet_new") &&
                       FindFunction(Handle, L.Delete, "uchardet_delete") &&
                       FindFunction(Handle, L.HandleData, "uchardet_handle_data") &&
                       FindFunction(Handle, L.DataEnd, "uchardet_data_end") &&
                       FindFunction(Handle, L.GetCharset, "uchardet_get_charset");
    return Found ? &L : nullptr;
  }();
  return Library;
}

std::string Detected(const uint8_t* P, size_t N) {
  const TDetectorLibrary* L = DetectorLibrary();
  if (!L) return {};
  const std::unique_ptr<uchardet, void (*)(uchardet_t)> Detector(L->New(), L->Delete);
  if (!Detector || L->HandleData(Detector.get(), reinterpret_cast<const char*>(P), N) != 0)
    return {};
  L->DataEnd(Detector.get());
  return L->GetCharset(Detector.get());
}

// Detection guesses among the Latin-script code pages are unreliable for a short text (a
// Spanish page in Windows-1252 may be taken for ISO-8859-10), and an undeclared file with such
// bytes was most likely written for Windows-1252, as it is read. A guess is therefore taken only
// when it is a multi-byte set or a code page of another script.
bool IsOtherScript(const std::string& Guess) {
  static constexpr std::string_view Prefixes[] = {
      "utf16",       "utf32",       "shiftjis", "euc",         "gb",          "big5",
      "iso2022",     "hz",          "uhc",      "koi8",        "windows1251", "windows1253",
      "windows1255", "windows1256", "iso88595", "iso88596",    "iso88597",    "iso88598",
      "iso885911",   "ibm855",      "ibm866",   "maccyrillic", "tis620"};
  const std::string F = Folded(Guess);
  return std::any_of(std::begin(Prefixes), std::end(Prefixes),
                     [&](std::string_view P) { return F.starts_with(P); });
}

// Whether the set reads the ASCII bytes markup is made of as those characters. One that does
// not (UTF-16, UCS-4, EBCDIC) cannot be the set of a file whose META was read as ASCII. A set
// iconv does not know is left to the converter, which reads the file as it is.
bool ReadsMarkupAsAscii(const std::string& Name) {
  const iconv_t D = iconv_open("UTF-8", Name.c_str());
  if (D == reinterpret_cast<iconv_t>(-1)) return true;
  // Backslash and tilde are left out: Japanese sets read those bytes as yen and overline.
  static constexpr std::string_view Markup =
      "<meta http-equiv=\"Content-Type\" content='text/html; charset=x'>&#;/!?:._ \t\r\n"
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string In(Markup);
  std::string Out(Markup.size() * 4, '\0');
  char* I = In.data();
  char* O = Out.data();
  size_t InLeft = In.size(), OutLeft = Out.size();
  const bool Read = iconv(D, &I, &InLeft, &O, &OutLeft) != static_cast<size_t>(-1);
  iconv_close(D);
  return Read && std::string_view(Out.data(), Out.size() - OutLeft) == Markup;
}

}  // namespace

bool IsEngineCharset(std::string_view Name) {
  static constexpr std::string_view Names[] = {
      "windows1252", "cp1252", "xcp1252", "iso88591", "iso885911987", "latin1",   "l1", "isoir100",
      "cp819",       "ibm819", "usascii", "ascii",    "ansix341968",  "iso646us", "us"};
  const std::string F = Folded(Name);
  return std::find(std::begin(Names), std::end(Names), F) != std::end(Names);
}

std::string DeclaredCharset(std::string_view Head) {
  Head = Head.substr(0, DeclarationWindow);
  for (size_t At = 0; (At = Head.find('<', At)) != std::string_view::npos; ++At) {
    if (!StartsWithNoCase(Head.substr(At + 1), "meta")) continue;
    const size_t End = std::min(Head.find('>', At), Head.size());
    const std::string_view Tag = Head.substr(At, End - At);
    // CHARSET=x stands alone or inside CONTENT="text/html; charset=x": both read the same.
    for (size_t K = 0; K + 7 <= Tag.size(); ++K) {
      if (!StartsWithNoCase(Tag.substr(K), "charset")) continue;
      size_t I = K + 7;
      while (I < Tag.size() &&
             (Tag[I] == ' ' || Tag[I] == '\t' || Tag[I] == '\r' || Tag[I] == '\n'))
        ++I;
      if (I == Tag.size() || Tag[I] != '=') continue;
      ++I;
      while (I < Tag.size() && (Tag[I] == ' ' || Tag[I] == '"' || Tag[I] == '\'')) ++I;
      size_t J = I;
      while (J < Tag.size() && IsNameChar(Tag[J])) ++J;
      if (J > I) return std::string(Tag.substr(I, J - I));
    }
  }
  return {};
}

TCharsetChoice DecideCharset(const uint8_t* Head, size_t Length) {
  TCharsetChoice C;
  const auto Marked = [&](std::string_view Mark, const char* Name) {
    if (Length < Mark.size() ||
        std::string_view(reinterpret_cast<const char*>(Head), Mark.size()) != Mark)
      return false;
    C.Convert = C.Name = Name;
    C.MarkLength = Mark.size();
    C.Today = true;
    return true;
  };
  if (Marked("\xEF\xBB\xBF", "UTF-8") || Marked("\xFF\xFE", "UTF-16LE") ||
      Marked("\xFE\xFF", "UTF-16BE"))
    return C;

  const std::string_view Text(reinterpret_cast<const char*>(Head), Length);
  C.Name = DeclaredCharset(Text);
  if (!C.Name.empty()) {
    C.Today = true;
    // A file whose META could be read as ASCII is in no UTF-16, UTF-32 or EBCDIC: such a
    // declaration stands for UTF-8.
    const std::string F = Folded(C.Name);
    if (F.starts_with("utf16") || F.starts_with("utf32") || !ReadsMarkupAsAscii(C.Name))
      C.Convert = "UTF-8";
    else if (!IsEngineCharset(C.Name))
      C.Convert = C.Name;
    return C;
  }

  if (IsAscii(Head, Length)) return C;
  if (IsUtf8(Head, Length)) {
    C.Convert = C.Name = "UTF-8";
    C.Today = true;
    return C;
  }
  const std::string Guess = Detected(Head, Length);
  if (!IsOtherScript(Guess)) return C;
  C.Convert = C.Name = Guess;
  return C;
}

}  // namespace vellora
