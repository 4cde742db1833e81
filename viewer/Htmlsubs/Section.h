#pragma once
// TSection: one block of flowing text (a paragraph, the text between two line breaks, a list
// item, a line of preformatted text), and the kinds derived from it. Everything inline lives
// in one flat character buffer: an inline image or a form control takes one position, marked
// by ImageMark or ControlMark, and the font, link, image and control at a position are found
// in side lists ordered by position. The lists decide what is an object: a stray mark byte in
// the text without an object is plain text.
//
// The buffer holds Windows-1252 bytes, one a character, as long as every character of the
// section is in that code page (so the text of such documents is laid out and measured exactly
// as the design did); the first character beyond it turns the section's whole text into UTF-16
// units (Wide), still one position each, a character beyond the Basic Multilingual Plane two.
//
// The builder appends to a section in reading order; the container finishes it (AddSection);
// layout (SectionLayout.cpp) turns it into lines, painting (SectionPaint.cpp) replays them.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/HTMLUn2/Attributes.h"
#include "viewer/HTMLUn2/HtmlSymbol.h"
#include "viewer/HTMLUn2/Marks.h"
#include "viewer/Htmlsubs/ControlBox.h"
#include "viewer/Htmlsubs/Fonts.h"
#include "viewer/Htmlsubs/ImageBox.h"
#include "viewer/Htmlsubs/LineList.h"
#include "viewer/Htmlsubs/SectionBase.h"
#include "viewer/Htmlsubs/TextRoom.h"

namespace vellora {

// A section holding more than this many characters is full: it refuses further text, and the
// builder goes on in a continuation of it (TSection::Continuation).
constexpr int32_t MaxSectionText = 20000;
// A full section still takes the end of the word it stops in, up to this many characters in
// all (a run appended just below the limit adds at most 255 more), so that positions stay far
// inside 16 bits.
constexpr int32_t MaxSectionTextWithWordEnd = MaxSectionText + 255;
// Where that end would split a grapheme cluster (a letter from its combining marks), the cut
// moves back to the cluster's start; a cluster begun before the word is taken whole, up to this
// many characters in all.
constexpr int32_t MaxSectionTextWithCluster = MaxSectionTextWithWordEnd + 255;
static_assert(MaxSectionTextWithCluster < (1 << 15), "a font mark keeps 15 bits of position");
// The buffer grows by this much beyond what an append needs.
constexpr int TextGrowth = 100;

enum TListKind : uint8_t { lkNone = 0, lkOrdered = 1, lkUnordered = 2, lkDefinition = 3 };
// The marker a style sheet asks for; msDesigned is the list kind's own (a dot, or a decimal
// number).
enum TMarkerStyle : uint8_t {
  msDesigned = 0,
  msDisc,
  msCircle,
  msSquare,
  msDecimal,
  msLowerAlpha,
  msUpperAlpha,
  msLowerRoman,
  msUpperRoman
};
enum TAlign : uint8_t { alLeft = 1, alCenter = 2, alRight = 3 };
enum TClearMode : uint8_t { cmNone = 0, cmLeft = 1, cmRight = 2, cmBoth = 3 };
// Whether a section continues the text of the full section before it, and how that one ended:
// where a run appended to it would have lost its leading space (a space, nothing but floating
// images), or in other text.
enum TContinues : uint8_t { ctNone = 0, ctAfterText = 1, ctAfterSpace = 2 };

class TSection : public TSectionBase {
 public:
  TSection(int Level, const TMyFont& AFont, const std::string& AnURL, uint8_t AAlign);
  ~TSection() override;

  // Text, marks, images, alignment, clear mode and list attributes, and the controls as they
  // show now (for printing); no lines.
  std::unique_ptr<TSectionBase> Duplicate(TSectionList& Master) const override;
  int Layout(TCanvas& Canvas, int Y, IndentManager& Indents, int& MaxWidth, int32_t& Pos) override;
  // Lines hold positions within the section and x values only.
  void ShiftLayout(int DY, int32_t DPos) override;
  int Paint(TCanvas& Canvas, const TRect& ARect, IndentManager& Indents, int X, int Y) override;
  // Re-styles every font mark and the list-number font from the document settings.
  void RefreshFonts() override;
  void WidthRange(TCanvas& Canvas, int& MinWidth, int& MaxWidth) override;

  // The queries replay the last layout's lines where the last painting put them (DrawX).
  // The link under (X, Y): an image's first, then the text's. X is a document X, Y relative
  // to the section's top; URL is cut to 255 characters.
  bool LinkAt(TCanvas& Canvas, int X, int Y, std::string& URL) override;
  // The document position of the caret for a click at (X, Y): before the character under the
  // point, after it on its right half; at the end of a line right of its end. -1 above or below
  // the text or left of a line's start. CaretY is relative to the section's top; InCell is the
  // container's to fill.
  int32_t CaretAt(TCanvas& Canvas, int X, int Y, int& CaretX, int& CaretY, int& CaretHeight,
                  TCell*& InCell) override;
  // The first match at or after From within this section's text, ignoring ASCII case unless
  // MatchCase; image and control marks take part and match nothing. An empty ToFind finds
  // nothing.
  int32_t FindText(int32_t From, const std::string& ToFind, bool MatchCase) override;
  // The first match at or after From that begins in this full section and ends in Next, its
  // continuation.
  int32_t FindAcross(const TSection& Next, int32_t From, const std::string& ToFind,
                     bool MatchCase) const;
  // Where the character at document position Pos begins: X from the layout's line X, Y the
  // top of its line, space above included. A Pos before the section gives its first line's
  // start, so a position between text sections lands on the next one.
  bool CaretPoint(TCanvas& Canvas, int32_t Pos, int& X, int& Y) override;
  // Each line holding selected characters, indented three spaces per 35 pixels of its X when
  // copied from its start, ending with a line end. A continuation copied from before its start
  // joins its first line to the full section's last, without line end or indent.
  void CopySelection() override;
  // The text keeps its zero and gives back the room kept for growth; so do the marks.
  void Finish() override;
  // How many of the N characters from P fit in W, as the layout's fit count walks them: an
  // inline image or a control that takes the total beyond W is not counted and ends the
  // count; a floating image takes no room. Never more than N.
  int CountUpTo(TCanvas& Canvas, int W, int P, int N) const;

  // Appends a run of at most 255 characters of UTF-8. A leading space is dropped where it would
  // follow the start of the section, a space, or nothing but floating images. A full section takes
  // nothing. Ascii says the caller knows every byte of S to be ASCII, which spares a look.
  virtual void AppendText(std::string_view S, bool Ascii = false);
  // Appends a run of UTF-8 with every space it holds (preformatted text). A full section takes
  // nothing.
  void AppendKept(std::string_view S, bool Ascii = false) {
    if (!S.empty() && !Full()) Store(S, Ascii);
  }
  bool Full() const { return TextLen > MaxSectionText; }
  // For a full section: takes from S (UTF-8) the end of the word the text stops in, up to and
  // including S's first space, within MaxSectionTextWithWordEnd (in UTF-16 units), so that a
  // continuation begins with a word, and never with a part of a grapheme cluster but where the
  // cluster is longer than MaxSectionTextWithCluster allows. Returns the rest of S.
  std::string_view TakeWordEnd(std::string_view S);
  // An empty section in which the text of this full one goes on, read as one run with it: the
  // same kind of text (preformatted or not), list level, alignment, font, link and script, but
  // no list marker and no clearing.
  virtual std::unique_ptr<TSection> Continuation() const;

  // The section's images and controls; empty lists while it has none.
  const TImageList& Images() const { return Objects ? Objects->Images : NoImages; }
  const TFormControlList& Controls() const { return Objects ? Objects->Controls : NoControls; }
  // How far the list level moves the section's text in.
  int ListIndent() const;

  int TextCapacity() const { return static_cast<int>(Text.Bytes() / UnitBytes()); }
  // Makes room for N characters, keeping the text.
  void Reserve(int N);
  // The character at Q: its Windows-1252 byte, or its UTF-16 unit in a wide section (spaces and
  // marks are the same in both).
  char16_t Unit(int Q) const {
    return Wide ? Text.Wide()[Q] : static_cast<uint8_t>(Text.Narrow()[Q]);
  }
  // The text from Q on.
  TTextRun RunAt(int Q) const {
    if (Wide) return Text.Wide() + Q;
    return Text.Narrow() + Q;
  }
  // N characters from Q in UTF-8.
  std::string Utf8Text(int Q, int N) const;
  // Drops the room beyond the text, leaving a zero after it (the container's finishing step).
  void ShrinkText();
  // A font change at the current end of the text, with the builder's style, script and wrapping
  // added.
  void SwitchFont(const TSectionList& Master, const TMyFont& NewFont);
  // Starts (ATag) or ends (AEndTag) a link at the current end of the text, in NewFont.
  void SetLink(HtmlSymbol Which, const TSectionList& Master, const std::string& URL,
               const TMyFont& NewFont);
  // Takes the image at the current end of the text and appends its ImageMark.
  TImageBox* AppendImage(std::unique_ptr<TImageBox> Image);
  // Lists the control (its form owns it) at the current end of the text and appends its
  // ControlMark; a hidden input takes no position and is not listed. Returns Control.
  TControlBox* AppendControl(TControlBox* Control);
  // CLEAR=left gives mode 1, right 2, any other value 3; without CLEAR the mode stays.
  void ApplyClear(const TAttributeList& Attributes);
  // An empty section gets one space, so a line break on an empty line still makes a line of
  // text height. Returns Align, which the builder carries over to the next section.
  uint8_t EnsureContent();
  // A bullet or a number for the section's first line.
  bool HasMarker() const { return ListKind == lkOrdered || ListKind == lkUnordered; }
  // Takes Item's marker (kind, number and its font) for this section's first line; Item keeps
  // none. So an item that starts with a block shows its marker on the block's first line.
  void TakeMarker(TSection& Item);

  // Width of N characters from P, images and controls included; StripTrailing leaves out
  // trailing spaces while more than one character remains.
  int TextWidth(TCanvas& Canvas, int P, int N, bool StripTrailing) const;

  // A document holds thousands of sections: the byte-sized fields come first, where they fill
  // the room TSectionBase leaves at its end, and lists most sections never use stay unmade.
  uint8_t ListLevel = 0;          // the builder nests lists at most 100 deep; kept within 0..255
  uint8_t ListKind : 4 = lkNone;  // a TListKind; it shares its byte with MarkerStyle
  uint8_t MarkerStyle : 4 = msDesigned;  // a TMarkerStyle
  uint8_t Align = alLeft;
  uint8_t ClearMode : 2 = cmNone;  // a TClearMode; it shares its byte with the three below
  uint8_t Continues : 2 = ctNone;  // a TContinues
  uint8_t Wide : 1 = 0;            // the text is UTF-16 units, not bytes
  uint8_t RightToLeft : 1 = 0;     // its first strong character is, as the last layout found
  uint8_t PreWraps : 1 = 0;        // preformatted text that wraps at its spaces (pre-wrap)
  uint8_t NoWrapMarks : 1 = 0;     // a mark was made for text that may not wrap
  // TextLen characters (TSectionBase), then a zero once finished: Windows-1252 bytes, or UTF-16
  // units in a wide section (Wide tells which).
  TTextRoom Text;

  TFontList FontMarks;  // fonts and links in the pool the section was made with
  struct TObjects {
    TImageList Images;
    TFormControlList Controls;  // the forms own them, but a copy's own
    std::vector<std::unique_ptr<TControlBox>> CopiedControls;
  };
  std::unique_ptr<TObjects> Objects;  // made with the first image or control
  TLineList Lines;
  const TMeasuredFont* StartFont;  // the section's first font (the pool's), for list numbers
  int ItemNumber = 0;
  int FirstLeft = 0;  // left boundary at the section's top, set by layout

 protected:
  static const TImageList NoImages;
  static const TFormControlList NoControls;

  // Content as Duplicate describes it, its fonts and links in Master's pool.
  TSection(const TSection& Source, TSectionList& Master);
  // The empty continuation of Full.
  struct TGoOn {};
  TSection(TGoOn, const TSection& Full);

  // A run appended now loses its leading space: the section is empty, ends in a space, or
  // holds nothing but floating images. Inline: asked for most runs of text.
  bool DropsLeadingSpace() const {
    if (TextLen == 0) return Continues != ctAfterText;  // a continuation: as its full section
    const char16_t Last = Unit(TextLen - 1);
    return Last == ' ' || (Last == ImageMark && HoldsOnlyFloats());
  }
  // Whether every character is the mark of a floating image.
  bool HoldsOnlyFloats() const;
  // The caret among N characters from P for a point Offset pixels from where they start,
  // with its Distance from there.
  int CaretIn(TCanvas& Canvas, int P, int N, int Offset, int& Distance) const;
  // Where the character at Q on Line begins, from the line's left end, as it is shown.
  int PointInLine(TCanvas& Canvas, const LineRec& Line, int Q) const;
  // Appends S, UTF-8 (all ASCII when Ascii says so). Inline for the common case, ASCII into
  // the room there is.
  void Store(std::string_view S, bool Ascii = false) {
    const uint32_t Most = static_cast<uint32_t>(TextLen) + static_cast<uint32_t>(S.size());
    if (!Ascii || Wide || Most >= Text.Bytes()) return StoreGeneral(S, Ascii);
    std::memcpy(Text.Narrow() + TextLen, S.data(), S.size());
    TextLen = static_cast<int32_t>(Most);
  }
  // Store for any text: wide, beyond ASCII, or beyond the room.
  void StoreGeneral(std::string_view S, bool Ascii);
  // What follows the ASCII that S begins with.
  void StoreBeyondAscii(std::string_view S);
  void StoreWide(std::string_view S);
  // Turns the text into UTF-16.
  void Widen();
  uint32_t UnitBytes() const { return Wide ? sizeof(char16_t) : 1; }
  TObjects& MadeObjects();
};

// Sections are the bulk of a loaded document; keep them this small.
static_assert(sizeof(TSection) <= 152);

// Preformatted text: one source line, every character kept, laid out without wrapping and
// clipped at the painted area's right edge; with PreWraps, wrapped as any text section is.
class TPreFormated : public TSection {
 public:
  using TSection::TSection;

  std::unique_ptr<TSectionBase> Duplicate(TSectionList& Master) const override;
  int Layout(TCanvas& Canvas, int Y, IndentManager& Indents, int& MaxWidth, int32_t& Pos) override;
  // Its natural width; at most 500 as a minimum, so a long line never forces a wide column.
  void WidthRange(TCanvas& Canvas, int& MinWidth, int& MaxWidth) override;
  void AppendText(std::string_view S, bool Ascii = false) override;
  // An empty preformatted line still takes a line's height: it gets a space.
  void Finish() override;
  std::unique_ptr<TSection> Continuation() const override;

 protected:
  TPreFormated(const TPreFormated& Source, TSectionList& Master) : TSection(Source, Master) {}
  TPreFormated(TGoOn, const TPreFormated& Full) : TSection(TGoOn{}, Full) {}
};

// List items are always left-aligned; the unordered kind is painted with a dot.
class TUListItem : public TSection {
 public:
  TUListItem(int Level, const TMyFont& AFont, const std::string& AnURL);
  std::unique_ptr<TSectionBase> Duplicate(TSectionList& Master) const override;

 protected:
  TUListItem(const TUListItem& Source, TSectionList& Master) : TSection(Source, Master) {}
};

class TDListItem : public TUListItem {
 public:
  TDListItem(int Level, const TMyFont& AFont, const std::string& AnURL);
  std::unique_ptr<TSectionBase> Duplicate(TSectionList& Master) const override;

 protected:
  TDListItem(const TDListItem& Source, TSectionList& Master) : TUListItem(Source, Master) {}
};

// Painted with its number, in decimal, followed by ".".
class TOListItem : public TUListItem {
 public:
  TOListItem(int Level, int Number, const TMyFont& AFont, const std::string& AnURL);
  std::unique_ptr<TSectionBase> Duplicate(TSectionList& Master) const override;

 protected:
  TOListItem(const TOListItem& Source, TSectionList& Master) : TUListItem(Source, Master) {}
};

}  // namespace vellora
