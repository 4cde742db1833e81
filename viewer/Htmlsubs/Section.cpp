#include "viewer/Htmlsubs/Section.h"

#include "viewer/Htmlsubs/BuilderState.h"
#include "viewer/Htmlsubs/IndentManager.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {

TBuilderState& BuilderState() {
  static TBuilderState State;
  return State;
}

TSection::TSection(int Level, const TMyFont& AFont, const std::string& AnURL, uint8_t AAlign)
    : FontMarks(std::make_unique<TFontList>()),
      ListLevel(Level),
      ListIndent(Level * ListLevelIndent),
      StartFont(std::make_unique<TMyFont>()),
      Align(AAlign) {
  BuilderState().CurrentScript = 0;  // a new section ends any subscript or superscript
  auto Font = std::make_unique<TMyFont>();
  Font->Assign(AFont);
  Font->SetStyle(Font->Style() | BuilderState().CurrentStyle);
  StartFont->Assign(*Font);
  auto Mark = std::make_unique<TFontObj>(std::move(Font), 0);
  if (!AnURL.empty()) Mark->Link = AnURL;
  FontMarks->Add(std::move(Mark));
}

void TSection::RefreshFonts() {
  FontMarks->RefreshAll(*MasterList);
  StartFont->Refresh(*MasterList, MasterList->FontColor);
  Rescale();
}

// List items are always left-aligned.
TUListItem::TUListItem(int Level, const TMyFont& AFont, const std::string& AnURL)
    : TSection(Level, AFont, AnURL, alLeft) {
  ListKind = lkUnordered;
}

TDListItem::TDListItem(int Level, const TMyFont& AFont, const std::string& AnURL)
    : TUListItem(Level, AFont, AnURL) {
  ListKind = lkDefinition;
}

TOListItem::TOListItem(int Level, int Number, const TMyFont& AFont, const std::string& AnURL)
    : TUListItem(Level, AFont, AnURL) {
  ItemNumber = Number;
  ListKind = lkOrdered;
}

}  // namespace vellora
