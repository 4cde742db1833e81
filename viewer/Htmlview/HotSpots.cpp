// Links under the mouse, following them, turning them into file names, and named anchors.
#include <exception>

#include "platform/Canvas.h"
#include "platform/FileNames.h"
#include "platform/Win1252.h"
#include "viewer/HTMLUn2/Paths.h"
#include "viewer/Htmlview/HTMLViewer.h"
#include "viewer/Htmlview/LinkCursor.h"
#include "viewer/Htmlview/PaintPanel.h"
#include "viewer/Htmlview/ThumbScrollBox.h"

namespace vellora {
namespace {

std::string UpperCase(std::string S) {
  for (char& C : S) C = static_cast<char>(Win1252UpperCase(static_cast<uint8_t>(C)));
  return S;
}

// The only files the viewer opens itself; the extension is compared as at most five
// characters, so ".HTML" or ".HTM?x" are not among them.
bool IsHtmFile(const std::string& Name) {
  return UpperCase(ExtractFileExt(Name)).substr(0, 5) == ".HTM";
}

}  // namespace

std::string THTMLViewer::LinkAtPoint(int X, int Y) {
  std::string URL;
  return FSectionList.LinkAt(ScreenCanvas(), X, Y, URL) ? URL : std::string();
}

void THTMLViewer::CoverHotSpot(const std::string& Target) {
  FPaintPanel->setCursor(Target.empty() ? cursor() : LinkCursor());
  if (Target == FHotSpotUnderMouse) return;
  FHotSpotUnderMouse = Target;
  if (OnHotSpotCovered) OnHotSpotCovered(*this, Target);
}

void THTMLViewer::FollowHotSpot() {
  const std::string Target = FHotSpotUnderMouse;
  bool Handled = false;
  if (OnHotSpotClick) OnHotSpotClick(*this, Target, Handled);
  if (Handled) return;
  const int32_t Position = ViewPosition();
  const size_t Hash = Target.find('#');
  const std::string Anchor = Hash == std::string::npos ? std::string() : Target.substr(Hash);
  if (Hash != 0) {
    const std::string File = LinkFileName(Target.substr(0, Hash), FDocumentBase, FCurrentFileName);
    if (!IsHtmFile(File)) return;
    const std::string HostName = FindLinkFile(File);
    if (HostName.empty() || HostName != FCurrentFileName) {
      // A dead link does nothing; the owner heard of the click already.
      try {
        LoadDocument((HostName.empty() ? File : HostName) + Anchor);
      } catch (const std::exception&) {
      }
      return;
    }
  }
  if (ScrollToAnchor(Anchor)) RecordHistoryStep(FCurrentFileName, FDocumentTitle, Position);
}

std::string THTMLViewer::ExpandLink(const std::string& Link) const {
  return ExpandLinkName(Link, FDocumentBase, FCurrentFileName);
}

bool THTMLViewer::ScrollToAnchor(const std::string& Name) {
  const std::string Key = UpperCase(Name.substr(Name.starts_with('#') ? 1 : 0));
  int Index = 0;
  if (Key.empty() || !NameList.Find(Key, Index)) return false;
  const auto* Section = dynamic_cast<const TSectionBase*>(NameList.Objects(Index));
  if (!Section) return false;
  FScrollBox->SetVertPosition(Section->TopY);
  FScrollBox->SetHorzPosition(0);
  return true;
}

}  // namespace vellora
