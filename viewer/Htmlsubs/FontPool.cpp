#include "viewer/Htmlsubs/FontPool.h"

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
  const size_t Hash = HashOf(Font, Screen);
  for (auto [It, End] = Fonts.equal_range(Hash); It != End; ++It)
    if (It->second.Screen == Screen && It->second.Font->SameAs(Font)) return It->second.Font.get();
  auto Made = std::make_unique<TMeasuredFont>(Font);
  const TMeasuredFont* Result = Made.get();
  Fonts.emplace(Hash, TEntry{Screen, std::move(Made)});
  return Result;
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
