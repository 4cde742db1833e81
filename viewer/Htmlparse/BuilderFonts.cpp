// The font stack and the font-size model of the builder. Every start tag that changes the
// font pushes a copy of the font in force and changes the copy; every end tag pops, whether
// or not its start tag pushed, and the base font is never popped.

#include <algorithm>
#include <optional>

#include "viewer/Htmlparse/DocumentBuilder.h"
#include "viewer/Htmlparse/SymbolTables.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

constexpr size_t MaxFontFace = 50;

}  // namespace

// Every link and style tag pushes and pops: popped fonts are kept for the next push, so that
// pushing allocates nothing.
bool TDocumentBuilder::PushFont() {
  if (static_cast<int>(FontStack.size()) >= MaxFonts) return false;
  std::unique_ptr<TMyFont> Font;
  if (SpareFonts.empty()) {
    Font = std::make_unique<TMyFont>();
  } else {
    Font = std::move(SpareFonts.back());
    SpareFonts.pop_back();
  }
  Font->Assign(TopFont());
  FontStack.push_back(std::move(Font));
  return true;
}

void TDocumentBuilder::PopFont() {
  if (FontStack.size() <= 1) return;
  SpareFonts.push_back(std::move(FontStack.back()));
  FontStack.pop_back();
}

void TDocumentBuilder::RecordFont() {
  if (CurrentSection) CurrentSection->SwitchFont(*MasterList, TopFont());
}

void TDocumentBuilder::PushHeadingFont(int HeadingLevel) {
  PushFont();
  TopFont().SetRelSize(*MasterList, HeadingRelSize(HeadingLevel));
  if (HeadingLevel >= 1 && HeadingLevel <= 6) TopFont().SetStyle(TopFont().Style() | fsBold);
}

void TDocumentBuilder::MakeTopFontFixed() {
  TopFont().SetName(MasterList->PreFontName);
  TopFont().SetRelSize(*MasterList, FixedFontSize);
  TopFont().Fixed = true;
}

bool TDocumentBuilder::ApplyFontAttributes(bool IsBaseFont, bool FixedTable) {
  std::optional<int> Size;
  std::optional<TColor> Color;
  std::optional<std::string> Face;
  for (const auto& A : Reader.Attributes) {
    switch (A->Symbol) {
      case HtmlSymbol::SizeAttr: {
        if (const auto S = ResolveFontSize(A->Text, A->Number, BaseFontSize)) {
          Size = S;
          if (IsBaseFont) BaseFontSize = *S;
        }
        break;
      }
      case HtmlSymbol::ColorAttr:
        if (IsBaseFont) break;
        if (const auto C = ParseColor(A->Text)) Color = C;
        break;
      case HtmlSymbol::FaceAttr:
        if (!IsBaseFont && !A->Text.empty()) Face = A->Text.substr(0, MaxFontFace);
        break;
      default:
        break;
    }
  }
  if (!(Size || Color || Face) || !PushFont()) return false;
  if (Color) TopFont().SetColor(*Color);
  if (Size) TopFont().SetRelSize(*MasterList, RelSizeOfFontSize(*Size, FixedTable));
  if (Face) TopFont().SetName(*Face);
  return true;
}

bool TDocumentBuilder::StepSize(bool Bigger) {
  const int From = TopFont().RelSize;
  const int To = Bigger ? BigRelSize(From) : SmallRelSize(From);
  if (To == From || !PushFont()) return false;
  TopFont().SetRelSize(*MasterList, To);
  return true;
}

}  // namespace vellora
