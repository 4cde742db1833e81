#include "viewer/Htmlsubs/FontPool.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "platform/Canvas.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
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

}  // namespace

const TMeasuredFont* TFontPool::Intern(const TMyFont& Font) {
  const TCanvas* Screen = &ScreenCanvas();
  const auto Matches = [&](const TEntry& E) { return E.Screen == Screen && E.Font->SameAs(Font); };
  for (size_t I = 0; I < Recent.size() && Recent[I]; ++I)
    if (Matches(*Recent[I])) {
      std::rotate(Recent.begin(), Recent.begin() + I, Recent.begin() + I + 1);
      return Recent[0]->Font.get();
    }
  const size_t Hash = HashOf(Font, Screen);
  const TEntry* Found = nullptr;
  for (auto [It, End] = Fonts.equal_range(Hash); It != End && !Found; ++It)
    if (Matches(It->second)) Found = &It->second;
  if (!Found)
    Found = &Fonts.emplace(Hash, TEntry{Screen, std::make_unique<TMeasuredFont>(Font)})->second;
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
  RefreshMemo.clear();
  MemoSettings = {};
  Fonts.clear();
  LinkIds.clear();
  LinkTexts.clear();
}

TFontPool& TFontPool::Fallback() {
  thread_local TFontPool Pool;
  return Pool;
}

}  // namespace vellora
