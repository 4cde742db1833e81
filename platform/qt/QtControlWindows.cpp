/*
 * Backs each form control with a Qt widget that is made when the control is first shown. Until
 * then the setters write to a headless window, State; MakeWidget copies that state into the new
 * widget, and values the user can change are read from the widget from then on. The surface
 * creates the windows, numbers them in order of creation and uses the numbers to thread late
 * widgets into the Tab order. Clicks and Enter come back through OnClick and OnKeyDown, focus
 * through one shared event filter. The surface must outlive its windows, since their destructors
 * call it.
 */
#include "platform/qt/QtControlWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/qt/QtFontTable.h"
#include "platform/qt/QtText.h"

namespace vellora {

// What every kind shares: the place, size, font and visibility, and the widget once made. The
// kind's state lives in a window kept in memory until the widget exists, and in the widget
// after. The widget may go before the window when its parent is destroyed first.
class TQtControlWindow : public TControlWindow {
 public:
  TQtControlWindow(TQtControlSurface& ASurface, TControlKind Kind)
      : Surface(ASurface), State(HeadlessControls().CreateWindow(Kind)) {
    // Fixed before any widget exists, so the Tab order can follow creation order however late the
    // widget is made.
    Index = Surface.Register(this);
  }
  ~TQtControlWindow() override {
    // The surface drops its pointer to this window first. If the parent has already destroyed the
    // widget, data() is null and the delete does nothing.
    Surface.Unregister(Index);
    delete Widget.data();
  }

  int Width() const override { return Geometry.width(); }
  int Height() const override { return Geometry.height(); }
  void SetSize(int W, int H) override {
    // Kept even without a widget: Make applies the whole rectangle later.
    Geometry.setSize({W, H});
    if (Widget) Widget->resize(W, H);
  }
  void SetClientSize(int W, int H) override {
    const QSize Extra = FrameExtra();
    SetSize(W + Extra.width(), H + Extra.height());
  }
  void SetClientWidth(int W) override { SetSize(W + FrameExtra().width(), Height()); }
  void Move(int Left, int Top) override {
    // Left and Top are document coordinates. With the origin at (0, 300), a control at (20, 350)
    // lands at (20, 50) on the parent. The origin is read only here, so when it changes the window
    // has to be moved again.
    Geometry.moveTopLeft(QPoint(Left, Top) - Surface.Origin());
    if (Widget) Widget->move(Geometry.topLeft());
  }
  void SetVisible(bool Value) override {
    Shown = Value;
    // Hiding a window that was never shown only records the flag and costs no widget.
    if (Value && !Widget) Make();
    if (Widget) Widget->setVisible(Value);
  }
  bool Visible() const override { return Shown; }
  void SetFont(const TFont& Font) override {
    WidgetFont = QtFontFor(Font, Surface.Parent()).Font;
    HasFont = true;
    if (Widget) Widget->setFont(WidgetFont);
  }

  // The widget that takes the focus, once made.
  virtual QWidget* FocusWidget() const { return Widget.data(); }

 protected:
  // What the frame and scroll bars add to the client area.
  virtual QSize FrameExtra() { return {}; }
  // The kind's widget on Parent, with the state kept so far.
  virtual QWidget* MakeWidget(QWidget& Parent) = 0;

  TQtControlSurface& Surface;
  // Setters go on writing here after the widget exists, but what the user changes in the widget is
  // not copied back.
  std::unique_ptr<TControlWindow> State;
  // Turns null by itself when Qt destroys the widget along with its parent.
  QPointer<QWidget> Widget;
  QFont WidgetFont;

 private:
  // The order matters: the base FocusWidget returns Widget, so that must be assigned before the
  // filter is installed, and the checkable kinds set their button inside MakeWidget.
  // PlaceInTabOrder asks for the same focus widget by way of Index.
  void Make() {
    Widget = MakeWidget(Surface.Parent());
    Widget->setGeometry(Geometry);
    if (HasFont) Widget->setFont(WidgetFont);
    FocusWidget()->installEventFilter(Surface.FocusWatcher.get());
    Surface.PlaceInTabOrder(Index);
  }

  int Index = 0;
  // In the parent's coordinates, with the size including frame and scroll bars.
  QRect Geometry{0, 0, 0, 0};
  bool Shown = false;
  // Without it, Make would put a default-constructed QFont on a control that was never given a
  // font.
  bool HasFont = false;
};

namespace {

constexpr int EnterKey = 13;
constexpr int NoLimit = 32767;  // Qt's own largest length

// A widget that keeps every key and mouse button it is given, so that nothing reaches the
// document it stands on.
template <class TWidget>
class TKept : public TWidget {
 public:
  using TWidget::TWidget;
  // Called for Return and the keypad's Enter alone, both as EnterKey; may be left empty.
  std::function<void(int Key)> OnKey;

 protected:
  void keyPressEvent(QKeyEvent* Event) override {
    const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    TWidget::keyPressEvent(Event);
    // The base handler may ignore a key it has no use for, and Qt would then offer it to the
    // parent. Accepting has to come after it to override that; the mouse handlers below do the
    // same.
    Event->accept();
    if (Enter && OnKey) OnKey(EnterKey);  // last: it may submit the form
  }
  void mousePressEvent(QMouseEvent* Event) override {
    TWidget::mousePressEvent(Event);
    Event->accept();
  }
  void mouseReleaseEvent(QMouseEvent* Event) override {
    TWidget::mouseReleaseEvent(Event);
    Event->accept();
  }
  void mouseDoubleClickEvent(QMouseEvent* Event) override {
    TWidget::mouseDoubleClickEvent(Event);
    Event->accept();
  }
  void mouseMoveEvent(QMouseEvent* Event) override {
    TWidget::mouseMoveEvent(Event);
    Event->accept();
  }
};

// Tells the surface where a control that took the focus stands.
class TFocusWatcher : public QObject {
 public:
  explicit TFocusWatcher(TQtControlSurface& ASurface) : Surface(ASurface) {}

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::FocusIn && Surface.OnFocus) {
      auto* W = static_cast<QWidget*>(Watched);
      // The focus widget may sit inside a panel, as a radio button does, so its position is mapped
      // up through its ancestors to the surface's parent.
      Surface.OnFocus(QRect(W->mapTo(&Surface.Parent(), QPoint(0, 0)), W->size()));
    }
    // False lets the widget go on to handle the event itself.
    return false;
  }

 private:
  TQtControlSurface& Surface;
};

void ToFont(TFont& Font, const QFont& From) {
  Font.SetName(QStringToText(From.family()));
  // A font set in pixels reports a point size of -1. Three quarters converts pixels to points at
  // 96 per inch, rounding down: 16 gives 12, 15 gives 11.
  Font.SetSize(From.pointSize() > 0 ? From.pointSize() : From.pixelSize() * 3 / 4);
}

QStringList ToQStrings(const std::vector<std::string>& Items) {
  QStringList List;
  for (const std::string& Item : Items) List.append(TextToQString(Item));
  return List;
}

class TQtEdit : public TQtControlWindow {
 public:
  TQtEdit(TQtControlSurface& S, TControlKind Kind) : TQtControlWindow(S, Kind) {}
  std::string Text() const override {
    return Widget ? QStringToText(Edit()->text()) : State->Text();
  }
  void SetText(const std::string& Value) override {
    State->SetText(Value);
    if (Widget) Edit()->setText(TextToQString(Value));
  }
  void SetMaxLength(int Value) override {
    // Zero or less means no limit. State gets the value as passed, the widget the resolved one.
    MaxLength = Value > 0 ? Value : NoLimit;
    State->SetMaxLength(Value);
    if (Widget) Edit()->setMaxLength(MaxLength);
  }
  // Read only when the widget is made, so it must be set before the first show; CreateWindow does
  // so at once.
  void SetPassword(bool Value) { Password = Value; }

 protected:
  QWidget* MakeWidget(QWidget& Parent) override {
    auto* W = new TKept<QLineEdit>(&Parent);
    W->setEchoMode(Password ? QLineEdit::Password : QLineEdit::Normal);
    // Set before the text, so that kept text over the limit is cut to it.
    W->setMaxLength(MaxLength);
    W->setText(TextToQString(State->Text()));
    // OnKeyDown is looked up at each key press, so a handler assigned after the widget was made
    // still works.
    W->OnKey = [this](int Key) {
      if (OnKeyDown) OnKeyDown(Key);
    };
    return W;
  }

 private:
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(Widget.data()); }
  int MaxLength = NoLimit;
  bool Password = false;
};

class TQtButton : public TQtControlWindow {
 public:
  explicit TQtButton(TQtControlSurface& S) : TQtControlWindow(S, TControlKind::Button) {}
  // The user cannot edit a caption, so State stays right even once the widget exists.
  std::string Text() const override { return State->Text(); }
  void SetText(const std::string& Value) override {
    State->SetText(Value);
    if (Widget) static_cast<QPushButton*>(Widget.data())->setText(TextToQString(Value));
  }

 protected:
  QWidget* MakeWidget(QWidget& Parent) override {
    auto* W = new TKept<QPushButton>(TextToQString(State->Text()), &Parent);
    QObject::connect(W, &QPushButton::clicked, [this] {
      if (OnClick) OnClick();
    });
    return W;
  }
};

// Check boxes and radio buttons: a checked state the user changes by clicking.
class TQtCheckable : public TQtControlWindow {
 public:
  using TQtControlWindow::TQtControlWindow;
  bool Checked() const override { return Button ? Button->isChecked() : State->Checked(); }
  void SetChecked(bool Value) override {
    State->SetChecked(Value);
    if (Button) Button->setChecked(Value);
  }
  // For a radio button Widget is only the panel, so the focus, the event filter and the Tab order
  // need the button inside it. Null until Wire has run.
  QWidget* FocusWidget() const override { return Button.data(); }

 protected:
  void Wire(QAbstractButton* AButton, bool StayChecked) {
    Button = AButton;
    // Qt does not emit clicked for setChecked, so neither this nor SetChecked raises OnClick.
    Button->setChecked(State->Checked());
    QObject::connect(Button, &QAbstractButton::clicked, [this, StayChecked] {
      // With exclusion off, a click on a checked radio button would clear it. It is checked again
      // before OnClick, so the handler sees the final state.
      if (StayChecked) Button->setChecked(true);
      if (OnClick) OnClick();
    });
  }

 private:
  QPointer<QAbstractButton> Button;
};

// The check box is the old 13 pixels square, which may be smaller than the style's indicator:
// the indicator is drawn to fill it rather than cut off.
class TSquareCheckBox : public TKept<QCheckBox> {
 public:
  using TKept<QCheckBox>::TKept;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStyleOptionButton Option;
    initStyleOption(&Option);
    // The whole widget becomes the indicator's rectangle; only the indicator is drawn, with no
    // label.
    Option.rect = rect();
    QPainter Painter(this);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &Option, &Painter, this);
  }
  // Matches the drawing: a click anywhere in the square counts.
  bool hitButton(const QPoint& At) const override { return rect().contains(At); }
};

class TQtCheckBox : public TQtCheckable {
 public:
  explicit TQtCheckBox(TQtControlSurface& S) : TQtCheckable(S, TControlKind::CheckBox) {}

 protected:
  QWidget* MakeWidget(QWidget& Parent) override {
    auto* W = new TSquareCheckBox(&Parent);
    Wire(W, false);
    return W;
  }
};

// A panel showing only the circle of the radio button inside it. Alone in its panel, the
// button is excluded by nothing but the form; a click always leaves it checked.
class TQtRadioButton : public TQtCheckable {
 public:
  explicit TQtRadioButton(TQtControlSurface& S) : TQtCheckable(S, TControlKind::RadioButton) {}

 protected:
  QWidget* MakeWidget(QWidget& Parent) override {
    auto* Panel = new TKept<QWidget>(&Parent);
    auto* Radio = new TKept<QRadioButton>(Panel);
    Radio->setAutoExclusive(false);
    // Make sizes only the panel, so the button needs its own size. It stands at the panel's top
    // left, and whatever reaches beyond the panel is clipped.
    Radio->resize(Radio->sizeHint());
    Wire(Radio, true);
    return Panel;
  }
};

// A list scrolled to its top while hidden stays there when shown, where the view would
// otherwise bring its current item into sight.
class TTopKeepingList : public TKept<QListWidget> {
 public:
  using TKept<QListWidget>::TKept;
  void ScrollToTop() {
    scrollToTop();
    // A widget not yet shown counts as hidden, so the call in MakeWidget sets this. A call on a
    // list that is not hidden clears it.
    TopOnShow = isHidden();
  }

 protected:
  bool event(QEvent* Event) override {
    // The base class handles the show first, so the scroll below has the last word. The flag is
    // dropped after one use, and later shows keep the user's position.
    const bool Result = TKept<QListWidget>::event(Event);
    if (Event->type() == QEvent::Show && TopOnShow) {
      TopOnShow = false;
      scrollToTop();
    }
    return Result;
  }

 private:
  bool TopOnShow = false;
};

class TQtListBox : public TQtControlWindow {
 public:
  TQtListBox(TQtControlSurface& S, TControlKind Kind)
      : TQtControlWindow(S, Kind), Single(Kind == TControlKind::ListBox) {}
  void SetItems(const std::vector<std::string>& Value) override {
    Items = Value;
    State->SetItems(Value);
    if (!Widget) return;
    List()->clear();
    List()->addItems(ToQStrings(Items));
    List()->setCurrentRow(-1);
  }
  int ItemCount() const override { return static_cast<int>(Items.size()); }
  bool ItemSelected(int I) const override {
    if (!Widget) return State->ItemSelected(I);
    if (Single) return I >= 0 && I == List()->currentRow();
    // Null for an index outside the list, which then reads as not selected.
    const QListWidgetItem* Item = List()->item(I);
    return Item && Item->isSelected();
  }
  void SetItemSelected(int I, bool Value) override {
    State->SetItemSelected(I, Value);
    if (!Widget) return;
    if (QListWidgetItem* Item = List()->item(I)) Item->setSelected(Value);
  }
  int CurrentItem() const override { return Widget ? List()->currentRow() : State->CurrentItem(); }
  void SetCurrentItem(int I) override {
    State->SetCurrentItem(I);
    if (Widget) List()->setCurrentRow(I);
  }
  void ScrollToTop() override {
    // Nothing needs recording without a widget, as MakeWidget scrolls to the top anyway.
    if (Widget) List()->ScrollToTop();
  }

 protected:
  QSize FrameExtra() override {
    const int F = 2 * Surface.FrameWidth();
    return {F, F};
  }
  QWidget* MakeWidget(QWidget& Parent) override {
    auto* W = new TTopKeepingList(&Parent);
    W->setSelectionMode(Single ? QAbstractItemView::SingleSelection
                               : QAbstractItemView::ExtendedSelection);
    W->setUniformItemSizes(true);
    W->addItems(ToQStrings(Items));
    // Each mode is restored through what ItemSelected reads back: the current row for a single
    // choice, the items' own flags otherwise.
    if (Single) {
      W->setCurrentRow(State->CurrentItem());
    } else {
      for (int I = 0; I < W->count(); ++I) W->item(I)->setSelected(State->ItemSelected(I));
    }
    // Comes after the selection, because setting the current row can scroll to it.
    W->ScrollToTop();
    return W;
  }

 private:
  TTopKeepingList* List() const { return static_cast<TTopKeepingList*>(Widget.data()); }
  std::vector<std::string> Items;
  bool Single;
};

class TQtComboBox : public TQtControlWindow {
 public:
  explicit TQtComboBox(TQtControlSurface& S) : TQtControlWindow(S, TControlKind::ComboBox) {}
  void SetFont(const TFont& Font) override {
    TQtControlWindow::SetFont(Font);
    // The height follows the font, replacing any set before. The base call must come first, since
    // it resolves WidgetFont.
    SetSize(Width(), Surface.ComboHeight(WidgetFont));
  }
  void SetItems(const std::vector<std::string>& Value) override {
    Items = Value;
    State->SetItems(Value);
    if (!Widget) return;
    Combo()->clear();
    Combo()->addItems(ToQStrings(Items));
    // Qt makes the first item current when an empty box is filled; -1 leaves nothing chosen.
    Combo()->setCurrentIndex(-1);
  }
  int ItemCount() const override { return static_cast<int>(Items.size()); }
  bool ItemSelected(int I) const override { return I >= 0 && I == CurrentItem(); }
  int CurrentItem() const override {
    return Widget ? Combo()->currentIndex() : State->CurrentItem();
  }
  void SetCurrentItem(int I) override {
    State->SetCurrentItem(I);
    if (Widget) Combo()->setCurrentIndex(I);
  }

 protected:
  QWidget* MakeWidget(QWidget& Parent) override {
    auto* W = new TKept<QComboBox>(&Parent);
    W->addItems(ToQStrings(Items));
    W->setCurrentIndex(State->CurrentItem());
    return W;
  }

 private:
  QComboBox* Combo() const { return static_cast<QComboBox*>(Widget.data()); }
  std::vector<std::string> Items;
};

// Lines as the old multi-line edit kept them: each followed by a line end, and a last empty
// line not counted.
class TQtTextArea : public TQtControlWindow {
 public:
  explicit TQtTextArea(TQtControlSurface& S) : TQtControlWindow(S, TControlKind::TextArea) {}
  std::vector<std::string> Lines() const override {
    if (!Widget) return State->Lines();
    std::vector<std::string> Result;
    for (const QString& Part : Edit()->toPlainText().split(QLatin1Char('\n')))
      Result.push_back(QStringToText(Part));
    // Text "a\nb\n" splits into "a", "b" and "", and the last is dropped. Empty text splits into
    // one empty part and so gives no lines. Only one is removed: "a\n\n" still yields "a" and "".
    if (!Result.empty() && Result.back().empty()) Result.pop_back();
    return Result;
  }
  void SetLines(const std::vector<std::string>& Value) override {
    State->SetLines(Value);
    if (Widget) Show(*Edit(), Value);
  }

 protected:
  QSize FrameExtra() override {
    // The scroll bars are always on, so their room is always added: with a frame of 1 and bars of
    // 16, a client area of 200 by 100 becomes 218 by 118.
    const int F = 2 * Surface.FrameWidth() + Surface.ScrollBarExtent();
    return {F, F};
  }
  QWidget* MakeWidget(QWidget& Parent) override {
    auto* W = new TKept<QPlainTextEdit>(&Parent);
    W->setLineWrapMode(QPlainTextEdit::NoWrap);
    W->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    W->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Otherwise Tab would be typed into the text and could not leave the control.
    W->setTabChangesFocus(true);
    Show(*W, State->Lines());
    return W;
  }

 private:
  static void Show(QPlainTextEdit& Edit, const std::vector<std::string>& Value) {
    QString Text;
    // Ends the last line too, so that Lines gives back the same list, even one whose last line is
    // empty.
    for (const std::string& Line : Value) Text += TextToQString(Line) + QLatin1Char('\n');
    Edit.setPlainText(Text);
    Edit.moveCursor(QTextCursor::Start);
  }
  QPlainTextEdit* Edit() const { return static_cast<QPlainTextEdit*>(Widget.data()); }
};

}  // namespace

TQtControlSurface::TQtControlSurface(QWidget& Parent, std::function<QPoint()> Origin)
    : FParent(Parent),
      FOrigin(std::move(Origin)),
      FocusWatcher(std::make_unique<TFocusWatcher>(*this)) {
  ToFont(Default, QApplication::font());
  ToFont(System, QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

// Defined here because the header only declares the probes' classes, and unique_ptr needs them
// complete to delete them.
TQtControlSurface::~TQtControlSurface() = default;

std::unique_ptr<TControlWindow> TQtControlSurface::CreateWindow(TControlKind Kind) {
  switch (Kind) {
    case TControlKind::Edit:
    case TControlKind::Password: {
      auto Edit = std::make_unique<TQtEdit>(*this, Kind);
      Edit->SetPassword(Kind == TControlKind::Password);
      return Edit;
    }
    case TControlKind::Button:
      return std::make_unique<TQtButton>(*this);
    case TControlKind::CheckBox:
      return std::make_unique<TQtCheckBox>(*this);
    case TControlKind::RadioButton:
      return std::make_unique<TQtRadioButton>(*this);
    case TControlKind::ListBox:
    case TControlKind::MultiListBox:
      return std::make_unique<TQtListBox>(*this, Kind);
    case TControlKind::ComboBox:
      return std::make_unique<TQtComboBox>(*this);
    case TControlKind::TextArea:
      // Leaves the switch for the return below, so that every path returns a window.
      break;
  }
  return std::make_unique<TQtTextArea>(*this);
}

int TQtControlSurface::FrameWidth() {
  if (!ListProbe) ListProbe = std::make_unique<QListWidget>();
  return ListProbe->frameWidth();
}

int TQtControlSurface::ScrollBarExtent() {
  return FParent.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int TQtControlSurface::ComboHeight(const QFont& Font) {
  if (!ComboProbe) ComboProbe = std::make_unique<QComboBox>();
  // The height is kept for the last font asked about. The negative start forces a first
  // measurement even if Font equals the default ProbedFont.
  if (ProbedHeight < 0 || Font != ProbedFont) {
    ComboProbe->setFont(Font);
    ProbedFont = Font;
    ProbedHeight = ComboProbe->sizeHint().height();
  }
  return ProbedHeight;
}

int TQtControlSurface::Register(TQtControlWindow* Window) {
  // A new document's windows start the list afresh once the last one's are gone.
  if (LiveWindows == 0) Windows.clear();
  ++LiveWindows;
  Windows.push_back(Window);
  return static_cast<int>(Windows.size()) - 1;
}

void TQtControlSurface::Unregister(int Index) {
  // Emptied rather than erased, since the other windows hold indexes into this list; Register
  // clears it only when none are left.
  Windows[static_cast<size_t>(Index)] = nullptr;
  --LiveWindows;
}

// After the nearest window before it that has a widget, else first: after the anchor, which
// stands before them all. (Qt places a widget only after another one and its children.)
void TQtControlSurface::PlaceInTabOrder(int Index) {
  QWidget* Made = Windows[static_cast<size_t>(Index)]->FocusWidget();
  // If windows 0 and 3 have widgets and 2 gets one, the search passes 1 and stops at 0. Qt puts
  // the new widget directly after that one, giving 0, 2, 3.
  for (int I = Index - 1; I >= 0; --I) {
    const TQtControlWindow* Before = Windows[static_cast<size_t>(I)];
    if (Before && Before->FocusWidget()) {
      QWidget::setTabOrder(Before->FocusWidget(), Made);
      return;
    }
  }
  if (!TabAnchor) {
    TabAnchor = new QWidget(&FParent);
    TabAnchor->setFocusPolicy(Qt::TabFocus);  // Qt orders only widgets that take the focus
    TabAnchor->hide();
  }
  QWidget::setTabOrder(TabAnchor, Made);
}

}  // namespace vellora
