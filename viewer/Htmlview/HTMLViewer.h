#pragma once
// THTMLViewer: the HTML viewer control. It owns one document, reads files and text into it
// through the document builder, lays it out for the width of its window, shows it in a
// scroll box (TThumbScrollBox) through a paint panel the size of the view (TPaintPanel) and
// reports what happens through its events. The scroll bars' ranges are the document's size
// less the view's, so a document of any height scrolls to its end.
//
// Everything runs on the GUI thread and is synchronous. Busy holds off re-entry while a
// document is read or laid out again (loads and re-layouts asked for meanwhile are ignored);
// LayingOut is set during the layout pass, and nothing is painted while it is.
//
// Links: moving the mouse over the paint panel shows the link cursor over a link and reports
// the target under the pointer (OnHotSpotCovered); releasing a button over a link follows it
// (FollowHotSpot). The viewer opens local .HTM files and anchors itself and leaves every other
// link to its owner (OnHotSpotClick). Documents shown through LoadDocument and followed links
// are kept in a history (HistoryFiles, HistoryTitles, HistoryCursor), newest first.

#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/Color.h"
#include "platform/Object.h"
#include "platform/StringList.h"
#include "viewer/Htmlsubs/SectionList.h"
#include "viewer/Htmlstyle/MediaQueries.h"
#include "viewer/Htmlview/ViewerEvents.h"

class QMouseEvent;

namespace vellora {

class TStyleSet;

class TAutoScroll;
class TCanvas;
class TCell;
class TPaintPanel;
class TPrinter;
class TThumbScrollBox;
class TQtControlSurface;

enum class TBorderStyle { bsNone, bsSingle };

// The object of each HistoryFiles entry: the view position its document was left at.
class THistoryPosition : public TObject {
 public:
  explicit THistoryPosition(int32_t APosition) : Position(APosition) {}
  int32_t Position;
};

class THTMLViewer : public QWidget {
 public:
  static constexpr size_t MaxDefFontName = 31;

  explicit THTMLViewer(QWidget* Parent = nullptr);
  ~THTMLViewer() override;

  // Shows the file FileName, optionally followed by "#name" for the anchor to scroll to.
  // Ignored when Busy or when the name is empty. A file that does not exist raises
  // EInOutError "Can't locate file: " with its file part, and the document stays as it was;
  // other failures of reading propagate after the document read so far is shown. An anchor
  // the document has is scrolled to; otherwise the same file again keeps the scroll position
  // and another goes to the top.
  void LoadDocument(const std::string& FileName);
  // Shows Length bytes of HTML text from Buffer, scrolled to the top; CurrentFileName becomes
  // empty. An open comment at the end raises EParseError after the text before it is shown.
  void LoadDocumentText(const char* Buffer, int32_t Length);
  // Empties the document, its title and base (not CurrentFileName); ignored when Busy.
  virtual void ClearDocument();

  const std::string& DocumentTitle() const { return FDocumentTitle; }
  // The character set the shown document was converted from into Windows-1252, as the file
  // named it; empty for a document read as it is. What is written back out in the document's
  // own set (the plain-text export) converts to this one.
  const std::string& DocumentCharset() const { return FDocumentCharset; }
  const std::string& DocumentBase() const { return FDocumentBase; }
  // The resolved host path of the file shown; empty after LoadDocumentText.
  const std::string& CurrentFileName() const { return FCurrentFileName; }

  // The scroll position as the index of the section at the top of the view times 65536 plus
  // the offset into that section, so that it stays at the same text after a re-layout at
  // another width. Writing an index beyond the sections is ignored.
  int32_t ViewPosition() const;
  void SetViewPosition(int32_t Value);

  // The link target under the mouse pointer; empty when the pointer is over none.
  const std::string& HotSpotUnderMouse() const { return FHotSpotUnderMouse; }
  // Follows HotSpotUnderMouse. OnHotSpotClick comes first, and setting its Handled ends the
  // matter. "#name" scrolls to the anchor in the shown document. Otherwise only a link whose
  // file (ExpandLink) has the extension .HTM is followed: another file is loaded and scrolled
  // to the anchor after its "#" (a dead link does nothing); the shown file is scrolled to the
  // anchor. A jump within the shown file is recorded in the history when the view moved.
  virtual void FollowHotSpot();
  // The host file a link's file part stands for: the link as a DOS name (Paths.h), taken as it
  // is when it names a drive or starts at the root; else relative to the process's current
  // directory when the document's base is "DosPath", else appended to the base, else to the
  // directory of the shown file. The name found on the host (with its "%" escapes decoded when
  // only that name is there), or its expanded form when nothing is found there.
  virtual std::string ExpandLink(const std::string& Link) const;
  // Scrolls to the top of the section holding the named anchor (one leading "#" dropped, case
  // ignored); false, with the view left alone, when the document has no such anchor.
  bool ScrollToAnchor(const std::string& Name);

  // One entry per visited document, entry 0 the newest: its resolved file name with its
  // THistoryPosition, and its title. HistoryCursor is the entry shown. Nothing is kept while
  // HistoryMaxCount is 0 or less.
  const TStringList& HistoryFiles() const { return FHistoryFiles; }
  const TStringList& HistoryTitles() const { return FHistoryTitles; }
  int HistoryCursor() const { return FHistoryCursor; }
  // Shows entry Index at the place it was left, after keeping the place of the document
  // shown. Ignored when Busy, outside the list, or already there. A file that has gone raises
  // EInOutError "Can't locate file: " and leaves the cursor where it was.
  void SetHistoryCursor(int Index);

  bool Busy() const { return FBusy; }
  bool LayingOut() const { return FLayingOut; }

  // The published properties, with their defaults set by the constructor.
  const std::string& DefFontName() const { return FDefFontName; }
  void SetDefFontName(const std::string& Value);  // "Times New Roman"
  const std::string& DefPreFontName() const { return FDefPreFontName; }
  void SetDefPreFontName(const std::string& Value);  // "Courier New"
  int DefFontSize() const { return FDefFontSize; }
  void SetDefFontSize(int Value);  // 12, at least 6
  TColor DefFontColor() const { return FDefFontColor; }
  void SetDefFontColor(TColor Value);  // clBtnText
  TColor DefHotSpotColor() const { return FDefHotSpotColor; }
  void SetDefHotSpotColor(TColor Value);  // blue
  TColor DefBackground() const { return FDefBackground; }
  void SetDefBackground(TColor Value);  // clBtnFace; ignored while Busy
  int HistoryMaxCount() const { return FHistoryMaxCount; }
  void SetHistoryMaxCount(int Value) { FHistoryMaxCount = Value; }  // 0
  int ImageCacheCount() const { return FImageCacheCount; }
  void SetImageCacheCount(int Value);  // 5, within 0..20
  bool ViewImages() const { return FViewImages; }
  void SetViewImages(bool Value);  // false
  bool NoSelect() const { return FNoSelect; }
  void SetNoSelect(bool Value);  // false
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);  // bsSingle

  TNotifyEvent OnHistoryChange;
  THotSpotEvent OnHotSpotCovered;
  THotSpotClickEvent OnHotSpotClick;
  TProcessingEvent OnProcessing;
  TGetBitmapEvent OnBitmapRequest;
  TFormSubmitEvent OnFormSubmit;

  // A form of the document was submitted: OnFormSubmit gets the submission once the current
  // event has been handled, so the form finishes before the owner acts (say, by loading
  // another document). Nothing happens while OnFormSubmit is unassigned.
  void SubmitForm(const std::string& Action, const std::string& Method,
                  std::unique_ptr<TStringList> Results);

  // Printing (Printing.cpp). Prints pages FromPage to ToPage (from 1) of the document, laid
  // out again for the paper's width in screen pixels that the printer's resolution scales,
  // cut between lines so that no line is split, on white without the background picture.
  // Pages before FromPage are measured, not printed, so the breaks are those of a full print;
  // printing stops after ToPage or the document's last page. Ignored when Busy. The job is
  // ended whatever happens; the printer's errors propagate afterwards.
  void PrintDocument(TPrinter& Printer, int FromPage, int ToPage);
  // The same on the process's printer as the print dialogs left it (SystemPrinter); without a
  // printer or a chosen file, into a PDF file named after the document (or "vellora.pdf") in
  // the home directory.
  void PrintDocument(int FromPage, int ToPage);

  TThumbScrollBox& ScrollBox() const { return *FScrollBox; }
  TPaintPanel& PaintPanel() const { return *FPaintPanel; }
  const TSectionList& Document() const { return FSectionList; }

 protected:
  void resizeEvent(QResizeEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;

 private:
  struct TPendingSubmit {
    std::string Action;
    std::string Method;
    std::unique_ptr<TStringList> Results;
  };

  // Reads a file (with an optional "#anchor") into the document; used by LoadDocument.
  void ReadDocumentFile(const std::string& Name);
  // Empties the document and gives it the default fonts and colours, ready to be built.
  void PrepareDocument();
  void AgeImageCache();
  // After building: title and base, the layout pass, the background picture.
  void FinishDocument();
  // Lays the document out for the scroll box's width and sets the scroll ranges; the height.
  int LayoutDocument();
  // Lays out again and comes back to Position (a view position taken before the change that
  // needs it); ignored when Busy.
  void ReLayout(int32_t Position);
  void LayOutAt(int32_t Position);
  // The width the document is laid out for: the scroll box's outer width less a vertical
  // scroll bar and a margin, whether the bar shows or not.
  int LayoutWidth() const;
  // After the scroll box was resized: lays out again when the layout width changed, or builds
  // the document again at the same place when the new width switches a rule of its sheets.
  void CheckLayoutWidth();
  void RebuildForWidth(int32_t Position);
  // Parses the current file into Document for Medium and Width (of the view or the paper).
  void ParseStyled(TSectionList& Document, TStringList& Names, TMedium Medium, int Width);
  void RefreshDocumentFonts(bool NeedsLayout);
  // A face setter: cut to 31 characters, ignored when equal ignoring case.
  void SetFace(const std::string& Value, std::string& Face, std::string& DocumentFace);
  void PaintDocument(TCanvas& Canvas, const TRect& Clip);
  void BackgroundChanged(TSectionList& Sender);
  void DeliverFormSubmit();
  // Scrolls so that Area of the paint panel is in sight.
  void ScrollIntoView(const QRect& Area);

  // The paint panel's mouse, in document coordinates.
  void PanelMouseDown(const QMouseEvent& Event);
  void PanelMouseMove(const QMouseEvent& Event);
  void PanelMouseUp(const QMouseEvent& Event);
  void PanelMouseLeave();
  // The link target at a point of the document; empty when there is none.
  std::string LinkAtPoint(int X, int Y);
  // The link cursor over a link, the viewer's own elsewhere; OnHotSpotCovered when the
  // target under the pointer changes.
  void CoverHotSpot(const std::string& Target);

  // The view left a document (File, Title, Position) for the one shown now: keeps the place
  // it was left at, drops the entries going forward would return to, and puts the shown
  // document first. Nothing when the view did not move.
  void RecordHistoryStep(const std::string& File, const std::string& Title, int32_t Position);
  void StoreHistoryEntry(int Index, const std::string& File, const std::string& Title,
                         int32_t Position);
  void DeleteHistoryEntry(int Index);

  TThumbScrollBox* FScrollBox;
  TPaintPanel* FPaintPanel;
  std::unique_ptr<TQtControlSurface> FControlSurface;  // form controls' windows on the panel
  TSectionList FSectionList;
  TStringList NameList;

  std::string FDocumentTitle;
  std::string FDocumentCharset;
  std::string FDocumentBase;
  std::string FCurrentFileName;
  std::string FHotSpotUnderMouse;
  TStringList FHistoryFiles;
  TStringList FHistoryTitles;
  int FHistoryCursor = 0;
  bool FBusy = false;
  bool FLayingOut = false;
  int LastLayoutWidth = -1;
  // The document's sheets when a width can switch their rules; whether it took any style (then
  // printing builds it again for print media).
  std::shared_ptr<const TStyleSet> FWidthStyles;
  bool FStyled = false;
  std::deque<TPendingSubmit> PendingSubmits;

  std::string FDefFontName;
  std::string FDefPreFontName;
  int FDefFontSize = 0;
  TColor FDefFontColor = 0;
  TColor FDefHotSpotColor = 0;
  TColor FDefBackground = 0;
  int FHistoryMaxCount = 0;
  int FImageCacheCount = 0;
  bool FViewImages = false;
  bool FNoSelect = false;
  TBorderStyle FBorderStyle = TBorderStyle::bsSingle;

 public:
  // Selection, copy and find. Pressing on text puts the caret there; dragging selects from
  // there to the pointer, scrolling when the pointer leaves the view. A search starts at the
  // caret, selects its match and puts the caret after it.
  //
  // Selects the whole document; nothing while NoSelect is set.
  void SelectAllText();
  // Puts the selected text on the clipboard; nothing when the selection is empty.
  void CopySelectionToClipboard();
  // Finds Text (up to a zero character) from CaretPos onwards, without wrapping around,
  // ignoring ASCII case unless MatchCase. A match is selected, even while NoSelect is set,
  // and scrolled to the middle of the view unless it is in view already; none found leaves
  // the selection and the view alone. False for an empty Text or when nothing is found.
  bool SearchText(const std::string& Text, bool MatchCase);
  // The position the mouse last reached, or just after the last match found.
  int32_t CaretPos() const { return FCaretPos; }
  TAutoScroll& AutoScroll() const { return *FAutoScroll; }

 private:
  // Selection: the state of a drag, and how the document's selection follows the pointer.
  void ResetSelectionState();
  // The selection from the press to the character under the document point (X, Y), with
  // what changed repainted.
  void ExtendSelection(int X, int Y);
  void InvalidateSelectionChange(int32_t OldStart, int32_t OldEnd, const TCell* OldStartCell,
                                 const TCell* OldEndCell, int CaretX, int LineTop, int LineBottom);
  bool AutoScrollWanted() const;
  void AutoScrollStep();

  int32_t FCaretPos = 0;
  int32_t MouseDownPos = -1;  // -1: the press was not on text
  TCell* MouseDownCell = nullptr;
  TCell* StartCell = nullptr;
  TCell* EndCell = nullptr;
  int LastLineTop = 0;
  int LastLineBottom = 0;
  int LastCaretX = 0;
  QPoint DragPoint;  // the pointer on the panel at the last mouse event
  bool DragLeftHeld = false;
  std::unique_ptr<TAutoScroll> FAutoScroll;
};

}  // namespace vellora
