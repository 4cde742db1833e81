/*
 * Ties a document, its scroll box and its paint panel together: HTML is parsed into the section
 * list, laid out for the window's width and painted from the scroll position. A load runs
 * PrepareDocument, the parser, then FinishDocument, which lays out and sets the scroll ranges; a
 * resize of the scroll box ends in CheckLayoutWidth, which lays out or parses again. FBusy marks
 * these passes and turns away calls that arrive meanwhile; inner steps such as LayOutAt leave
 * setting it to their callers. A failure in parsing or layout is held until the closing steps have
 * run, then thrown again.
 */
#include "viewer/Htmlview/HTMLViewer.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>
#include <exception>
#include <utility>

#include "platform/Canvas.h"
#include "platform/Exceptions.h"
#include "platform/FileNames.h"
#include "platform/StringList.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtControlWindows.h"
#include "platform/qt/QtImageDecoder.h"
#include "viewer/Htmlparse/Builder.h"
#include "viewer/Htmlparse/DocumentStyles.h"
#include "viewer/Htmlview/AutoScroll.h"
#include "viewer/Htmlview/GuardedCall.h"
#include "viewer/Htmlview/PaintPanel.h"
#include "viewer/Htmlview/ThumbScrollBox.h"

namespace vellora {
namespace {

constexpr int PaintLeft = 10;
constexpr int PaintClipWidth = 1300;

// Clears a flag when the step that set it ends, however it ends.
struct TClearOnExit {
  bool& Flag;
  ~TClearOnExit() { Flag = false; }
};

// The hourglass while a document is read; the previous cursor comes back afterwards.
struct TWaitCursor {
  TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  // Qt stacks override cursors, so each set needs exactly one restore; a copy would restore twice.
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// Fonts are measured on the screen canvas; unless the process chose one, it becomes a Qt
// canvas, so that text is measured with the fonts it is painted with. Made once and kept for
// the life of the program, as the fonts it measures are.
void UseQtScreenCanvasUnlessSet() {
  if (ScreenCanvasIsSet()) return;
  static QImage* const Image = new QImage(16, 16, QImage::Format_RGB32);
  static QtCanvas* const Canvas = new QtCanvas(*Image);
  SetScreenCanvas(Canvas);
}

}  // namespace

THTMLViewer::THTMLViewer(QWidget* Parent)
    : QWidget(Parent),
      FScrollBox(new TThumbScrollBox(this)),
      FPaintPanel(new TPaintPanel(*this, nullptr)),
      FControlSurface(std::make_unique<TQtControlSurface>(
          *FPaintPanel, [this] { return FPaintPanel->Origin(); })) {
  // Needed before the first layout, which measures its text on ScreenCanvas().
  UseQtScreenCanvasUnlessSet();
  UseQtImageDecoderUnlessSet();
  UseQtClipboardUnlessSet();
  resize(150, 150);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::IBeamCursor);
  FScrollBox->setGeometry(rect());
  FScrollBox->SetPanel(FPaintPanel);
  FPaintPanel->OnPaint = [this](TCanvas& Canvas, const TRect& Clip) {
    PaintDocument(Canvas, Clip);
  };
  FPaintPanel->OnMouseDown = [this](const QMouseEvent& Event) { PanelMouseDown(Event); };
  FPaintPanel->OnMouseMove = [this](const QMouseEvent& Event) { PanelMouseMove(Event); };
  FPaintPanel->OnMouseUp = [this](const QMouseEvent& Event) { PanelMouseUp(Event); };
  FPaintPanel->OnMouseLeave = [this] { PanelMouseLeave(); };
  FAutoScroll = std::make_unique<TAutoScroll>([this] { return AutoScrollWanted(); },
                                              [this] { AutoScrollStep(); });
  FScrollBox->OnResize = [this] { CheckLayoutWidth(); };
  FSectionList.OnBackgroundChange = [this](TSectionList& Sender) { BackgroundChanged(Sender); };
  FSectionList.ExpandImageName = [this](const std::string& Name) { return ExpandLink(Name); };
  FSectionList.RequestBitmap = [this](const std::string& SRC, std::unique_ptr<TBitmap>& Bitmap,
                                      TColor& Color) {
    if (!OnBitmapRequest) return false;
    OnBitmapRequest(*this, SRC, Bitmap, Color);
    return true;
  };
  // The list gets a plain pointer. The surface is declared before the list in the class, so it is
  // destroyed after it.
  FSectionList.PaintPanel = FControlSurface.get();
  FControlSurface->OnFocus = [this](const QRect& Area) { ScrollIntoView(Area); };
  FSectionList.FormSubmit = [this](std::string Action, std::string Method,
                                   std::unique_ptr<TStringList> Results) {
    SubmitForm(Action, Method, std::move(Results));
  };
  NameList.SetSorted(true);
  FHistoryFiles.OwnsObjects = true;

  // The defaults go through the setters rather than field initialisers, so that the section list
  // and the scroll box receive them too. With no sections yet, none of these calls starts a
  // layout.
  SetDefFontColor(clBtnText);
  SetDefHotSpotColor(RGB(0, 0, 255));
  SetDefBackground(clBtnFace);
  SetDefFontSize(12);
  SetDefFontName("Times New Roman");
  SetDefPreFontName("Courier New");
  SetImageCacheCount(5);
  SetBorderStyle(TBorderStyle::bsSingle);
}

// The widgets go first: what lives on the panel may still reach the document.
THTMLViewer::~THTMLViewer() {
  delete FScrollBox;
}

// Loading.

void THTMLViewer::LoadDocument(const std::string& FileName) {
  if (FBusy || FileName.empty()) return;
  // Copied now, because reading overwrites all three. If reading throws, the history step below is
  // skipped; it is also skipped when the same file is read again.
  const std::string OldFile = FCurrentFileName;
  const std::string OldTitle = FDocumentTitle;
  const int32_t OldPosition = ViewPosition();
  ReadDocumentFile(FileName);
  if (FCurrentFileName != OldFile) RecordHistoryStep(OldFile, OldTitle, OldPosition);
}

void THTMLViewer::ReadDocumentFile(const std::string& Name) {
  const TWaitCursor Wait;
  // The first "#" splits the name: "page.htm#top" gives the file "page.htm" and the anchor "top".
  // Without a "#", substr(0, npos) takes the whole name.
  const size_t Hash = Name.find('#');
  const std::string File = Name.substr(0, Hash);
  const std::string Anchor = Hash == std::string::npos ? std::string() : Name.substr(Hash + 1);
  FBusy = true;
  const TClearOnExit ClearBusy{FBusy};
  // These steps come before PrepareDocument, so a missing file is reported while the old document
  // is still whole.
  if (!FileExists(File)) throw EInOutError("Can't locate file: " + ExtractFileName(File));
  const std::string HostName = ResolveFileName(File);

  PrepareDocument();
  AgeImageCache();
  // Whatever reading leaves is shown before its failure propagates.
  std::exception_ptr Failure;
  try {
    SetStyleMedium(TMedium::Screen, LayoutWidth());
    ParseHtmlFile(FSectionList, NameList, HostName);
  } catch (...) {
    Failure = std::current_exception();
  }
  // The new name must be in place before FinishDocument: picture names go through ExpandLink,
  // which may resolve them against the shown file's directory. The old name is kept to tell a
  // reload from a change of file.
  const std::string OldName = std::exchange(FCurrentFileName, HostName);
  FinishDocument();
  // An anchor the file lacks counts as none: another file still starts at its top, rather
  // than where the one before it was left.
  const bool AtAnchor = !Anchor.empty() && ScrollToAnchor(Anchor);
  if (!AtAnchor && HostName != OldName) {
    FScrollBox->SetVertPosition(0);
    FScrollBox->SetHorzPosition(0);
  }
  FPaintPanel->update();
  if (Failure) std::rethrow_exception(Failure);
}

void THTMLViewer::LoadDocumentText(const char* Buffer, int32_t Length) {
  if (FBusy) return;
  FBusy = true;
  const TClearOnExit ClearBusy{FBusy};
  PrepareDocument();
  AgeImageCache();
  std::exception_ptr Failure;
  try {
    SetStyleMedium(TMedium::Screen, LayoutWidth());
    // A null Buffer is read as an empty document, and a negative Length counts as 0, since the
    // cast to size_t would turn it into a huge one.
    ParseHtmlBuffer(FSectionList, NameList, Buffer ? Buffer : "",
                    Buffer ? static_cast<size_t>(std::max<int32_t>(Length, 0)) : 0);
  } catch (...) {
    Failure = std::current_exception();
  }
  // The empty name also keeps CheckLayoutWidth from choosing RebuildForWidth, which can parse
  // nothing but a file; this text is just laid out again on a resize.
  FCurrentFileName.clear();
  FinishDocument();
  FScrollBox->SetVertPosition(0);
  FScrollBox->SetHorzPosition(0);
  FPaintPanel->update();
  if (Failure) std::rethrow_exception(Failure);
}

void THTMLViewer::ClearDocument() {
  if (FBusy) return;
  PrepareDocument();
  FDocumentTitle.clear();
  FDocumentCharset.clear();
  FDocumentBase.clear();
  // With the old sheets dropped, a later resize does not parse the file again, although
  // FCurrentFileName is still set.
  FWidthStyles.reset();
  FStyled = false;
  FScrollBox->SetVertPosition(0);
  FScrollBox->SetHorzPosition(0);
  FScrollBox->SetContentSize(0, 0);
  FPaintPanel->update();
}

void THTMLViewer::PrepareDocument() {
  FSectionList.Clear();
  FSectionList.SetFonts(FDefFontName, FDefPreFontName, FDefFontSize, FDefFontColor,
                        FDefHotSpotColor, FDefBackground);
  NameList.Clear();
  // The selection state holds cell pointers into the document just emptied, so it is reset with
  // it.
  ResetSelectionState();
}

// Once per load: after the old document let go of its pictures, before the new one asks for
// any, so that no picture shown is evicted.
void THTMLViewer::AgeImageCache() {
  FSectionList.BitmapCache->AgeEntries();
}

void THTMLViewer::FinishDocument() {
  // The Parsed calls name no document and report on the latest parse, so they must run before
  // another one starts. The base is taken before the layout, as ExpandLink needs it for picture
  // names.
  FDocumentTitle = ParsedTitle();
  FDocumentCharset = ParsedCharset();
  FDocumentBase = ParsedBase();
  FWidthStyles = ParsedWidthDependentStyles();
  FStyled = ParsedStyled();
  LayoutDocument();
  FSectionList.GetBackgroundBitmap();
}

// Layout.

int THTMLViewer::LayoutWidth() const {
  // The scroll bar's width comes off even while the bar is hidden, so its appearing cannot change
  // the result and set off another layout. With a box of 600 and a bar of 16 the width is 560; a
  // very narrow box gives 0.
  return std::max(0, FScrollBox->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 24);
}

int THTMLViewer::LayoutDocument() {
  // The owner hears true before the pass and false after it, even when the layout fails: the
  // failure is held until the second call has been made. A failed layout leaves the scroll ranges
  // as they were.
  if (OnProcessing) OnProcessing(*this, true);
  FLayingOut = true;
  int Height = 0;
  int MaxWidth = 0;
  std::exception_ptr Failure;
  try {
    // Noted before the pass, so a resize that leaves the width the same does not start another
    // layout, even if this one fails.
    LastLayoutWidth = LayoutWidth();
    int32_t Pos = 0;
    Height = FSectionList.Layout(ScreenCanvas(), 0, LastLayoutWidth, MaxWidth, Pos);
  } catch (...) {
    Failure = std::current_exception();
  }
  {
    // The flag is still set while the owner's handler runs, so nothing is painted then, and it is
    // cleared even if the handler throws.
    const TClearOnExit ClearLayingOut{FLayingOut};
    if (OnProcessing) OnProcessing(*this, false);
  }
  if (Failure) std::rethrow_exception(Failure);

  FScrollBox->SetContentSize(MaxWidth + 20, Height);
  FPaintPanel->update();
  return Height;
}

void THTMLViewer::ReLayout(int32_t Position) {
  if (FBusy) return;
  FBusy = true;
  const TClearOnExit ClearBusy{FBusy};
  LayOutAt(Position);
}

// For callers that have set FBusy themselves, where ReLayout would return without doing anything.
void THTMLViewer::LayOutAt(int32_t Position) {
  LayoutDocument();
  SetViewPosition(Position);
}

void THTMLViewer::CheckLayoutWidth() {
  if (LayoutWidth() == LastLayoutWidth) return;
  const TMediaContext Now{TMedium::Screen, static_cast<double>(LayoutWidth())};
  // Parsing again is needed just when the new width switches a rule of the sheets. If a sheet
  // changes at 600, going from 700 to 650 takes a new layout, going on to 590 a rebuild. While
  // Busy both paths return and LastLayoutWidth stays, so the next resize still sees the
  // difference.
  if (FWidthStyles && !FCurrentFileName.empty() && !FWidthStyles->SameRulesFor(Now))
    RebuildForWidth(ViewPosition());
  else
    ReLayout(ViewPosition());
}

// Position must be taken by the caller beforehand, since PrepareDocument empties the sections it
// refers to. Unlike a load, this does not age the image cache and returns to the old place instead
// of the top.
void THTMLViewer::RebuildForWidth(int32_t Position) {
  if (FBusy) return;
  FBusy = true;
  const TClearOnExit ClearBusy{FBusy};
  PrepareDocument();
  std::exception_ptr Failure;
  try {
    ParseStyled(FSectionList, NameList, TMedium::Screen, LayoutWidth());
  } catch (...) {
    Failure = std::current_exception();
  }
  FinishDocument();
  SetViewPosition(Position);
  FPaintPanel->update();
  if (Failure) std::rethrow_exception(Failure);
}

void THTMLViewer::ParseStyled(TSectionList& Document, TStringList& Names, TMedium Medium,
                              int Width) {
  SetStyleMedium(Medium, Width);
  ParseHtmlFile(Document, Names, FCurrentFileName);
}

// The view position.

int32_t THTMLViewer::ViewPosition() const {
  const int Y = FScrollBox->VertPosition();
  int Top = 0;
  int Index = 0;
  if (!FSectionList.SectionAtY(Y, Top, Index)) return 0;
  // Both halves saturate rather than spill into each other.
  const auto High = static_cast<uint32_t>(std::min(Index, 0xFFFF));
  const auto Low = static_cast<uint32_t>(std::min(Y - Top, 0xFFFF));
  // With section 3 starting at 500 and the view at 540, High is 3 and Low is 40, which gives 3 *
  // 65536 + 40 = 196648.
  return static_cast<int32_t>(High << 16 | Low);
}

void THTMLViewer::SetViewPosition(int32_t Value) {
  // Shifting as unsigned brings back an index of 32768 or more, which makes Value negative; a
  // signed shift would carry the sign down.
  const auto Bits = static_cast<uint32_t>(Value);
  const int Index = static_cast<int>(Bits >> 16);
  if (Index >= FSectionList.Count()) return;
  FScrollBox->SetVertPosition(FSectionList.SectionTop(Index) + static_cast<int>(Bits & 0xFFFF));
}

// Properties.

void THTMLViewer::RefreshDocumentFonts(bool NeedsLayout) {
  // The place is taken first: new fonts resize the sections before the layout pass.
  const int32_t Position = ViewPosition();
  FSectionList.RefreshFonts();
  // Colours come with NeedsLayout false, since they leave the size of the text alone and a repaint
  // is enough.
  if (NeedsLayout && FSectionList.Count() > 0) ReLayout(Position);
  FPaintPanel->update();
}

void THTMLViewer::SetFace(const std::string& Value, std::string& Face, std::string& DocumentFace) {
  // Cut before the comparison, so setting the same overlong name twice counts as no change.
  const std::string Name = Value.substr(0, MaxDefFontName);
  if (CompareText(Name, Face) == 0) return;
  Face = Name;
  DocumentFace = Name;
  RefreshDocumentFonts(true);
}

void THTMLViewer::SetDefFontName(const std::string& Value) {
  SetFace(Value, FDefFontName, FSectionList.FontName);
}

void THTMLViewer::SetDefPreFontName(const std::string& Value) {
  SetFace(Value, FDefPreFontName, FSectionList.PreFontName);
}

void THTMLViewer::SetDefFontSize(int Value) {
  FDefFontSize = std::max(Value, 6);
  FSectionList.BaseSize = FDefFontSize;
  RefreshDocumentFonts(true);
}

void THTMLViewer::SetDefFontColor(TColor Value) {
  FDefFontColor = Value;
  FSectionList.FontColor = Value;
  RefreshDocumentFonts(false);
}

void THTMLViewer::SetDefHotSpotColor(TColor Value) {
  FDefHotSpotColor = Value;
  FSectionList.LinkColor = Value;
  RefreshDocumentFonts(false);
}

void THTMLViewer::SetDefBackground(TColor Value) {
  if (FBusy) return;
  FDefBackground = Value;
  FSectionList.SetBackground(Value);
}

void THTMLViewer::BackgroundChanged(TSectionList& Sender) {
  FPaintPanel->SetColor(Sender.Background);
}

void THTMLViewer::SetImageCacheCount(int Value) {
  // Clamped before the comparison: after 25 has been stored as 20, asking for 30 changes nothing.
  // The range also makes the cast to int16_t below lossless.
  const int Count = std::clamp(Value, 0, 20);
  if (Count == FImageCacheCount) return;
  FImageCacheCount = Count;
  FSectionList.BitmapCache->SetCacheLimit(static_cast<int16_t>(Count));
}

void THTMLViewer::SetViewImages(bool Value) {
  if (Value == FViewImages || FBusy) return;
  const TWaitCursor Wait;
  FBusy = true;
  const TClearOnExit ClearBusy{FBusy};
  FViewImages = Value;
  FSectionList.ShowImages = Value;
  if (FSectionList.Count() > 0) {
    // FBusy is already set here, so ReLayout would be ignored. The position is read as the
    // argument, before the layout moves the sections.
    LayOutAt(ViewPosition());
    FPaintPanel->update();
  }
  FSectionList.GetBackgroundBitmap();
}

void THTMLViewer::SetBorderStyle(TBorderStyle Value) {
  FBorderStyle = Value;
  FScrollBox->setFrameShape(Value == TBorderStyle::bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
  FScrollBox->setFrameShadow(QFrame::Sunken);
  FPaintPanel->update();
}

// Forms.

void THTMLViewer::SubmitForm(const std::string& Action, const std::string& Method,
                             std::unique_ptr<TStringList> Results) {
  if (!OnFormSubmit) return;
  // The submission waits in the queue and each posted call delivers one from the front, so they
  // arrive in the order they were made. The call is bound to this viewer, and Qt drops it if the
  // viewer is destroyed first. GuardedCall is needed because it runs straight from the event loop.
  PendingSubmits.push_back({Action, Method, std::move(Results)});
  QMetaObject::invokeMethod(
      this, [this] { GuardedCall([this] { DeliverFormSubmit(); }); }, Qt::QueuedConnection);
}

// A control reached by Tab may stand out of sight.
void THTMLViewer::ScrollIntoView(const QRect& Area) {
  TThumbScrollBox& Box = *FScrollBox;
  // Area is relative to the view, so a negative top lies above it. QRect's bottom is its last row,
  // hence the + 1: a bottom of 449 in a view 400 high scrolls down by 50. An area that sticks out
  // at both ends is aligned at its top.
  if (Area.top() < 0)
    Box.SetVertPosition(Box.VertPosition() + Area.top());
  else if (Area.bottom() >= Box.ClientHeight())
    Box.SetVertPosition(Box.VertPosition() + Area.bottom() + 1 - Box.ClientHeight());
}

void THTMLViewer::DeliverFormSubmit() {
  if (PendingSubmits.empty()) return;
  // Taken off the queue before the handler runs: the handler may load a document or cause another
  // submission, and if it throws, this one is not delivered again. The event is tested once more
  // because it may have been unassigned since; the submission is then dropped.
  TPendingSubmit Submit = std::move(PendingSubmits.front());
  PendingSubmits.pop_front();
  if (OnFormSubmit) OnFormSubmit(*this, Submit.Action, Submit.Method, std::move(Submit.Results));
}

// Events of the window.

void THTMLViewer::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // Resizing the scroll box can lead through OnResize to a new layout or parse, whose exceptions
  // must stop here.
  GuardedCall([this] { FScrollBox->setGeometry(rect()); });
}

void THTMLViewer::keyPressEvent(QKeyEvent* Event) {
  // Cleared just for keys the viewer does not use, which go on to QWidget. If scrolling throws,
  // the key still counts as handled.
  bool Handled = true;
  GuardedCall([&] {
    TThumbScrollBox& Box = *FScrollBox;
    const int Y = Box.VertPosition();
    switch (Event->key()) {
      case Qt::Key_PageUp:
        Box.SetVertPosition(std::max(0, Y - Box.ClientHeight()));
        break;
      case Qt::Key_PageDown:
        // Stops at the end of the range: from 700, with a view of 400 and a range of 1000, it goes
        // to 1000, not 1100.
        Box.SetVertPosition(std::min(Box.VertRange(), Y + Box.ClientHeight()));
        break;
      case Qt::Key_Home:
        Box.SetVertPosition(0);
        break;
      case Qt::Key_End:
        Box.SetVertPosition(Box.VertRange());
        break;
      case Qt::Key_Up:
        Box.SetVertPosition(Y - TThumbScrollBox::VertIncrement);
        break;
      case Qt::Key_Down:
        Box.SetVertPosition(Y + TThumbScrollBox::VertIncrement);
        break;
      case Qt::Key_Left:
        Box.SetHorzPosition(Box.HorzPosition() - TThumbScrollBox::HorzIncrement);
        break;
      case Qt::Key_Right:
        Box.SetHorzPosition(Box.HorzPosition() + TThumbScrollBox::HorzIncrement);
        break;
      default:
        Handled = false;
    }
  });
  if (!Handled) QWidget::keyPressEvent(Event);
}

// Painting.

void THTMLViewer::PaintDocument(TCanvas& Canvas, const TRect&) {
  if (FLayingOut) return;
  const int Top = FScrollBox->VertPosition();
  // In document coordinates: scrolled to 500 with a view 400 high, it spans 500 to 900. The
  // panel's own clip is not used, so each paint covers the whole view.
  const TRect Visible{PaintLeft, Top, FScrollBox->ClientWidth() - 20,
                      Top + FScrollBox->ClientHeight()};
  FSectionList.Paint(Canvas, Visible, PaintClipWidth, PaintLeft, 0);
}

}  // namespace vellora
