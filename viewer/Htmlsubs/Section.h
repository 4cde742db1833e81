#pragma once
// TSection: one block of flowing text (a paragraph, the text between two line breaks, a list
// item, a line of preformatted text), and the kinds derived from it. Everything inline lives
// in one flat character buffer: an inline image or a form control takes one position, marked
// by ImageMark or ControlMark, and the font, link, image and control at a position are found
// in side lists ordered by position.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "viewer/Htmlsubs/Fonts.h"
#include "viewer/Htmlsubs/SectionBase.h"

namespace vellora {

// One laid-out line. A line occupies SpaceAbove + TextHeight + SpaceBelow; its baseline lies
// Descent above the bottom of the text part.
struct LineRec {
  int Start = 0;       // position of the first character
  int Count = 0;       // characters, images and controls counting one each
  int SpaceAbove = 0;  // clear gap on the first line, plus what bottom/middle objects need
  int TextHeight = 0;  // the largest LineHeight of the fonts on the line
  int Descent = 0;     // of the first font that reached TextHeight
  int SpaceBelow = 0;  // what top/middle-aligned images need
  int Extent = 0;      // height that must fit on one printed page with the line
  int X = 0;           // left end of the text, from the container's left edge
  int DrawX = 0;       // where the line was last painted
  int32_t DrawTop = 0;
};

enum TListKind : uint8_t { lkNone = 0, lkOrdered = 1, lkUnordered = 2, lkDefinition = 3 };
enum TAlign : uint8_t { alLeft = 1, alCenter = 2, alRight = 3 };

class TSection : public TSectionBase {
 public:
  TSection(int Level, const TMyFont& AFont, const std::string& AnURL, uint8_t AAlign);

  // Re-styles every font mark and the list-number font from the document settings.
  void RefreshFonts() override;

  std::vector<char> Text;  // TextLen characters (TSectionBase), then a zero once finished
  std::unique_ptr<TFontList> FontMarks;
  int ListLevel = 0;
  int ListIndent = 0;
  int ItemNumber = 0;
  std::vector<LineRec> Lines;
  std::unique_ptr<TMyFont> StartFont;  // the section's first font, for list numbers
  uint8_t ListKind = lkNone;
  uint8_t Align = alLeft;
  uint8_t ClearMode = 0;  // 0 none, 1 left, 2 right, 3 both
  int FirstLeft = 0;
};

class TPreFormated : public TSection {
 public:
  using TSection::TSection;
};

class TUListItem : public TSection {
 public:
  TUListItem(int Level, const TMyFont& AFont, const std::string& AnURL);
};

class TDListItem : public TUListItem {
 public:
  TDListItem(int Level, const TMyFont& AFont, const std::string& AnURL);
};

class TOListItem : public TUListItem {
 public:
  TOListItem(int Level, int Number, const TMyFont& AFont, const std::string& AnURL);
};

}  // namespace vellora
