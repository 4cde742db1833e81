/*
 * Answers each query by pointing a cached ICU iterator at the caller's text and asking it for
 * boundaries; SpacedCjkWords first converts its UTF-8 to UTF-16. IteratorOver both makes the
 * iterators and moves them to a new text, so nothing found in one call carries over to the next.
 * When it gives null, the callers fall back to a plain answer instead of failing.
 */
#include "platform/TextBreaks.h"

#include <unicode/ubrk.h>
#include <unicode/uscript.h>

#include <memory>

#include "platform/Unicode.h"

namespace vellora {
namespace {

struct TCloseIterator {
  void operator()(UBreakIterator* Iterator) const { ubrk_close(Iterator); }
};
using TIterator = std::unique_ptr<UBreakIterator, TCloseIterator>;

// The thread's iterator of Kind over Text; null when ICU cannot make one (then nothing breaks).
UBreakIterator* IteratorOver(UBreakIteratorType Kind, const char16_t* Text, int Count) {
  // Shared by all calls of one kind on this thread: a second request moves the same iterator to
  // its own text, so finish with one before asking for another.
  thread_local TIterator Lines, Graphemes, Words;
  TIterator& Own = Kind == UBRK_LINE ? Lines : Kind == UBRK_WORD ? Words : Graphemes;
  UErrorCode Status = U_ZERO_ERROR;
  if (!Own) {
    Own.reset(ubrk_open(Kind, "", nullptr, 0, &Status));
    if (U_FAILURE(Status)) {
      Own.reset();
      return nullptr;
    }
  }
  Status = U_ZERO_ERROR;
  // ICU refers to Text without copying it, so the buffer must stay alive and unchanged while the
  // iterator is read.
  ubrk_setText(Own.get(), Text, Count, &Status);
  return U_SUCCESS(Status) ? Own.get() : nullptr;
}

// Han, kana and their marks: the scripts written without spaces between words.
bool IsCjk(char32_t C) {
  UErrorCode Status = U_ZERO_ERROR;
  const UScriptCode Script = uscript_getScript(static_cast<UChar32>(C), &Status);
  return U_SUCCESS(Status) &&
         (Script == USCRIPT_HAN || Script == USCRIPT_HIRAGANA || Script == USCRIPT_KATAKANA);
}

}  // namespace

std::string SpacedCjkWords(std::string_view Text) {
  if (AsciiPrefix(Text) == Text.size()) return std::string(Text);
  const std::u16string Units = Utf8ToUtf16(Text);
  const int Count = static_cast<int>(Units.size());
  UBreakIterator* Words = IteratorOver(UBRK_WORD, Units.data(), Count);
  std::string Out;
  Out.reserve(Text.size() + Text.size() / 4);
  char32_t Before = 0;  // the last character of the words so far
  for (int32_t From = 0; From < Count;) {
    int32_t To = Words ? ubrk_following(Words, From) : Count;
    // Guarantees progress: without a later boundary the rest becomes one last piece and the loop
    // ends.
    if (To == UBRK_DONE || To <= From) To = Count;
    int I = From;
    if (From > 0 && IsCjk(NextCodePoint(Units.data(), Count, I)) && IsCjk(Before)) Out += ' ';
    for (I = From; I < To;) AppendUtf8(Out, Before = NextCodePoint(Units.data(), Count, I));
    From = To;
  }
  return Out;
}

void FindLineBreaks(const char16_t* Text, int Count, std::vector<bool>& LineMayStart) {
  LineMayStart.assign(static_cast<size_t>(Count) + 1, false);
  UBreakIterator* Breaks = IteratorOver(UBRK_LINE, Text, Count);
  if (!Breaks) return;
  for (int32_t Q = ubrk_first(Breaks); Q != UBRK_DONE; Q = ubrk_next(Breaks))
    if (Q >= 0 && Q <= Count) LineMayStart[static_cast<size_t>(Q)] = true;
}

int NextGraphemeBoundary(const char16_t* Text, int Count, int Pos) {
  if (Pos >= Count) return Count;
  UBreakIterator* Breaks = IteratorOver(UBRK_CHARACTER, Text, Count);
  // Without an iterator each UTF-16 unit counts as a cluster.
  const int32_t Next = Breaks ? ubrk_following(Breaks, Pos) : Pos + 1;
  return Next == UBRK_DONE ? Count : Next;
}

int PreviousGraphemeBoundary(const char16_t* Text, int Count, int Pos) {
  if (Pos <= 0) return 0;
  UBreakIterator* Breaks = IteratorOver(UBRK_CHARACTER, Text, Count);
  const int32_t Previous = Breaks ? ubrk_preceding(Breaks, Pos) : Pos - 1;
  return Previous == UBRK_DONE ? 0 : Previous;
}

int GraphemeStart(const char16_t* Text, int Count, int Pos) {
  if (Pos <= 0 || Pos >= Count) return Pos;
  UBreakIterator* Breaks = IteratorOver(UBRK_CHARACTER, Text, Count);
  // For "e", U+0301, "x" and Pos 1, the iterator moves on to 2 and the step back gives 0.
  if (!Breaks || ubrk_isBoundary(Breaks, Pos)) return Pos;
  // Not a boundary: the iterator now stands at the next one, after Pos.
  const int32_t Start = ubrk_previous(Breaks);
  return Start == UBRK_DONE ? 0 : Start;
}

}  // namespace vellora
