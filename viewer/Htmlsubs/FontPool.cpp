#include "viewer/Htmlsubs/FontPool.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <string_view>

#include "platform/Canvas.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {

// Only the pages of numbers in use become resident.
constinit std::array<const TMeasuredFont*, MaxPooledFonts> PooledFonts{};

namespace {

size_t Combine(size_t Seed, size_t Value) {
  return Seed ^ (Value + 0x9E3779B97F4A7C15ull + (Seed << 6) + (Seed >> 2));
}

size_t HashOf(const TMyFont& Font, const TCanvas* Screen) {
  size_t H = std::hash<std::string_view>()(Font.Name());
  for (size_t Part : {static_cast<size_t>(Font.Size()), static_cast<size_t>(Font.Color()),
                      static_cast<size_t>(Font.Style()), static_cast<size_t>(Font.Pitch()),
                      static_cast<size_t>(Font.RelSize), static_cast<size_t>(Font.Fixed),
                      reinterpret_cast<size_t>(Screen)})
    H = Combine(H, Part);
  return H;
}

// The numbers of pooled fonts. Each number is read only through the marks of the pool that
// holds its font, so taking and giving back numbers is the only thing threads share.
class TFontNumbers {
 public:
  // A free number for Font, or 0 when every one is taken.
  TFontId Take(const TMeasuredFont* Font) {
    const std::lock_guard Lock(Guard);
    TFontId Id = 0;
    if (!Free.empty()) {
      Id = Free.back();
      Free.pop_back();
    } else if (Next < MaxPooledFonts) {
      Id = Next++;
    } else {
      return 0;
    }
    PooledFonts[Id] = Font;
    return Id;
  }
  void GiveBack(TFontId Id) {
    const std::lock_guard Lock(Guard);
    PooledFonts[Id] = nullptr;
    Free.push_back(Id);
  }
  // Number 0: the default font, for a pool that finds every number taken.
  const TMeasuredFont* Unnumbered() {
    const std::lock_guard Lock(Guard);
    if (!PooledFonts[0]) PooledFonts[0] = new TMeasuredFont(TMyFont());  // kept for good
    return PooledFonts[0];
  }

 private:
  std::mutex Guard;
  std::vector<TFontId> Free;
  TFontId Next = 1;
};

// Never destroyed: pools that live as long as the program give their numbers back at its end.
TFontNumbers& FontNumbers() {
  static TFontNumbers& Numbers = *new TFontNumbers;
  return Numbers;
}

}  // namespace

TFontPool::~TFontPool() {
  Clear();
}

const TMeasuredFont* TFontPool::Intern(const TMyFont& Font) {
  return Intern(Font, Font.Style(), Font.RelSize, Font.Size());
}

const TMeasuredFont* TFontPool::Intern(const TMyFont& Font, TFontStyles Style, int RelSize,
                                       int Size) {
  const TCanvas* Screen = &ScreenCanvas();
  const uint64_t Stamp = Font.Stamp();
  TAnswer& Answer =
      Answers[(Stamp ^ uint64_t{Style} << 2 ^ static_cast<uint64_t>(RelSize)) % Answers.size()];
  if (Answer.Font == &Font && Answer.Stamp == Stamp && Answer.Screen == Screen &&
      Answer.Fixed == Font.Fixed && Answer.Style == Style && Answer.RelSize == RelSize &&
      Answer.Size == Size)
    return LastAsked = Answer.Pooled;
  bool Exact = true;
  LastAsked = Find(Font, Style, RelSize, Size, Screen, Exact);
  if (Exact) Answer = {&Font, Stamp, Screen, RelSize, Size, Font.Fixed, Style, LastAsked};
  return LastAsked;
}

const TMeasuredFont* TFontPool::Find(const TMyFont& Font, TFontStyles Style, int RelSize, int Size,
                                     const TCanvas* Screen, bool& Exact) {
  for (size_t I = 0; I < Recent.size() && Recent[I]; ++I)
    if (const TEntry* Hit = Recent[I];
        Hit->Screen == Screen && Hit->Font->SameAs(Font, Style, RelSize, Size)) {
      for (; I > 0; --I) Recent[I] = Recent[I - 1];
      Recent[0] = Hit;
      return Hit->Font.get();
    }
  if (Style == Font.Style() && RelSize == Font.RelSize && Size == Font.Size())
    return FindOrMake(Font, Screen, Exact);
  TMyFont Wanted;
  Wanted.Assign(Font);
  Wanted.SetStyle(Style);
  Wanted.RelSize = RelSize;
  Wanted.SetSize(Size);
  return FindOrMake(Wanted, Screen, Exact);
}

const TMeasuredFont* TFontPool::FindOrMake(const TMyFont& Font, const TCanvas* Screen,
                                           bool& Exact) {
  const size_t Hash = HashOf(Font, Screen);
  const TEntry* Found = nullptr;
  for (auto [It, End] = Fonts.equal_range(Hash); It != End && !Found; ++It)
    if (It->second.Screen == Screen && It->second.Font->SameAs(Font)) Found = &It->second;
  if (!Found) {
    auto Made = std::make_unique<TMeasuredFont>(Font);
    Made->Id = FontNumbers().Take(Made.get());
    // With every number taken (a document of absurdly many fonts) the text goes on in the
    // font asked for last.
    if (Made->Id == 0) {
      Exact = false;
      return LastAsked ? LastAsked : FontNumbers().Unnumbered();
    }
    Found = &Fonts.emplace(Hash, TEntry{Screen, std::move(Made)})->second;
  }
  std::rotate(Recent.begin(), Recent.end() - 1, Recent.end());
  Recent[0] = Found;
  return Found->Font.get();
}

void TFontPool::KeepMemoFor(const TSectionList& Master) {
  TRefreshSettings& M = MemoSettings;
  const TCanvas* Screen = &ScreenCanvas();
  if (M.Screen == Screen && M.BaseSize == Master.BaseSize && M.FontColor == Master.FontColor &&
      M.LinkColor == Master.LinkColor && M.FontName == Master.FontName &&
      M.PreFontName == Master.PreFontName)
    return;
  RefreshMemo.clear();
  M = {Master.FontName,  Master.PreFontName, Master.BaseSize,
       Master.FontColor, Master.LinkColor,   Screen};
}

const TMeasuredFont* TFontPool::Refreshed(const TMeasuredFont& Font, bool Linked,
                                          const TSectionList& Master) {
  KeepMemoFor(Master);
  // Pooled fonts are at least 2-aligned, so the lowest bit is free for the flag.
  const uintptr_t Key = reinterpret_cast<uintptr_t>(&Font) | (Linked ? 1 : 0);
  if (auto It = RefreshMemo.find(Key); It != RefreshMemo.end()) return It->second;
  TMyFont Wanted;
  Wanted.Assign(Font);
  Wanted.Refresh(Master, Linked ? Master.LinkColor : Master.FontColor);
  // An unchanged font keeps its metrics, as a font that is not changed is not measured again.
  const TMeasuredFont* Result = Wanted.SameAs(Font) ? &Font : Intern(Wanted);
  RefreshMemo.emplace(Key, Result);
  return Result;
}

TLinkId TFontPool::InternLink(const std::string& Link) {
  auto [It, Made] = LinkIds.try_emplace(Link, static_cast<TLinkId>(LinkTexts.size() + 1));
  if (Made) LinkTexts.push_back(&It->first);
  return It->second;
}

void TFontPool::Clear() {
  Recent = {};
  Answers = {};
  LastAsked = nullptr;
  RefreshMemo.clear();
  MemoSettings = {};
  for (const auto& [Hash, Entry] : Fonts) FontNumbers().GiveBack(Entry.Font->Id);
  Fonts.clear();
  LinkIds.clear();
  LinkTexts.clear();
}

TFontPool& TFontPool::Fallback() {
  thread_local TFontPool Pool;
  return Pool;
}

}  // namespace vellora
