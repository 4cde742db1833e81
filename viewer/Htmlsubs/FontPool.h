#pragma once
// TFontPool: the fonts and link targets of one document, each kept once and shared by every
// mark that uses it. A document changes font thousands of times but has only a handful of
// distinct fonts, so one made and measured font for each of them, and one string for each
// link target, keep a loaded document small.
//
// Pooled fonts never change: a mark may keep a plain pointer to one for as long as the pool
// lives. A refresh of the document settings moves each mark to the font it needs now
// (Refreshed) instead of changing a font that other marks share, so a linked and an unlinked
// mark that looked alike before a refresh still get their own colours after it.
//
// The document (TSectionList) owns the pool of its sections; the builder hands it to the
// sections it makes through BuilderState(). Sections made without a builder use Fallback().

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Color.h"
#include "viewer/Htmlsubs/Fonts.h"

namespace vellora {

class TCanvas;
class TSectionList;

class TFontPool {
 public:
  TFontPool() = default;
  ~TFontPool();
  TFontPool(const TFontPool&) = delete;
  TFontPool& operator=(const TFontPool&) = delete;

  // The pooled font described as Font (face, size, colour, style, pitch, RelSize, Fixed),
  // made and measured the first time it is asked for on the current screen canvas.
  const TMeasuredFont* Intern(const TMyFont& Font);
  // The same for Font with Style, RelSize and Size in place of its own, found among the fonts
  // asked for last without making that description: text switches fonts thousands of times.
  const TMeasuredFont* Intern(const TMyFont& Font, TFontStyles Style, int RelSize, int Size);
  // What a refresh by Master's settings makes of Font, one of this pool's: the face and size
  // that its Fixed and RelSize give, the colour of linked (Linked) or of other text. Font
  // itself when that changes nothing.
  const TMeasuredFont* Refreshed(const TMeasuredFont& Font, bool Linked,
                                 const TSectionList& Master);
  TLinkId InternLink(const std::string& Link);
  // The target of a link of this pool, not 0.
  const std::string& LinkText(TLinkId Id) const { return *LinkTexts[Id - 1]; }
  // Frees every font and link: nothing may point into the pool any more.
  void Clear();
  int FontCount() const { return static_cast<int>(Fonts.size()); }

  // The pool of sections made outside a document build; it lives as long as its thread.
  static TFontPool& Fallback();

 private:
  struct TEntry {
    const TCanvas* Screen;  // the canvas that measured it
    std::unique_ptr<TMeasuredFont> Font;
  };
  std::unordered_multimap<size_t, TEntry> Fonts;  // by the hash of the description
  // The fonts asked for last, newest first: text switches back and forth between a few fonts,
  // which are found here without hashing their description again.
  std::array<const TEntry*, 8> Recent{};
  // Intern's answers by the font that asked and what it asked for. A font's stamp changes with
  // its face, size, colour, style or pitch (its Fixed, unstamped, is kept with the answer), so
  // a font unchanged since, asking again with the same style and size (text going back to its
  // font after a bold word), is answered without comparing descriptions. Only answers of the
  // wanted description are kept.
  struct TAnswer {
    const TMyFont* Font = nullptr;
    uint64_t Stamp = 0;
    const TCanvas* Screen = nullptr;
    int RelSize = 0, Size = 0;
    bool Fixed = false;
    TFontStyles Style = 0;
    const TMeasuredFont* Pooled = nullptr;
  };
  std::array<TAnswer, 16> Answers{};
  const TMeasuredFont* LastAsked = nullptr;  // the font Intern gave last
  // Intern without the answers: found among Recent, else by its description. Exact is false
  // when every font number is taken and the font asked for last stands in.
  const TMeasuredFont* Find(const TMyFont& Font, TFontStyles Style, int RelSize, int Size,
                            const TCanvas* Screen, bool& Exact);
  // The pooled font described as Wanted, made if need be, now the newest of Recent.
  const TMeasuredFont* FindOrMake(const TMyFont& Wanted, const TCanvas* Screen, bool& Exact);
  std::unordered_map<std::string, TLinkId> LinkIds;  // node-based: the keys stay put
  std::vector<const std::string*> LinkTexts;         // the keys of LinkIds, by id - 1

  // Refreshed answers for one set of document settings, by font and linked flag.
  struct TRefreshSettings {
    std::string FontName, PreFontName;
    int BaseSize = 0;
    TColor FontColor = 0, LinkColor = 0;
    const TCanvas* Screen = nullptr;
  };
  TRefreshSettings MemoSettings;
  std::unordered_map<uintptr_t, const TMeasuredFont*> RefreshMemo;
  // Empties RefreshMemo unless it was worked out for Master's settings on this screen.
  void KeepMemoFor(const TSectionList& Master);
};

}  // namespace vellora
