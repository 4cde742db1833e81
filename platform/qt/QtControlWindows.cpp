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
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/qt/QtFontTable.h"
#include "platform/qt/QtWin1252.h"

namespace vellora {
namespace {

constexpr int OutOfSight = -400;
constexpr int EnterKey = 13;
constexpr int NoLimit = 32767;  // Qt's own largest length

// A widget that keeps every key and mouse button it is given, so that nothing reaches the
// document it stands on.
template <class TWidget>
class TKept : public TWidget {
 public:
  using TWidget::TWidget;
  std::function<void(int Key)> OnKey;

 protected:
  void keyPressEvent(QKeyEvent* Event) override {
    const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    TWidget::keyPressEvent(Event);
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

void ToFont(TFont& Font, const QFont& From) {
  Font.SetName(QStringToWin1252(From.family()));
  Font.SetSize(From.pointSize() > 0 ? From.pointSize() : From.pixelSize() * 3 / 4);
}

// What every kind shares: the outer widget, its place against the surface's origin, its size
// and font. The widget may go before the window when its parent is destroyed first.
class TQtWindow : public TControlWindow {
 public:
  TQtWindow(TQtControlSurface& ASurface, QWidget* AWidget) : Surface(ASurface), Widget(AWidget) {
    Widget->hide();
    Widget->move(0, OutOfSight);
  }
  ~TQtWindow() override { delete Widget.data(); }

  int Width() const override { return Widget ? Widget->width() : 0; }
  int Height() const override { return Widget ? Widget->height() : 0; }
  void SetSize(int W, int H) override {
    if (Widget) Widget->resize(W, H);
  }
  void SetClientSize(int W, int H) override {
    const QSize Extra = FrameExtra();
    SetSize(W + Extra.width(), H + Extra.height());
  }
  void SetClientWidth(int W) override { SetSize(W + FrameExtra().width(), Height()); }
  void Move(int Left, int Top) override {
    if (Widget) Widget->move(QPoint(Left, Top) - Surface.Origin());
  }
  void SetVisible(bool Value) override {
    if (Widget) Widget->setVisible(Value);
  }
  bool Visible() const override { return Widget && !Widget->isHidden(); }
  void SetFont(const TFont& Font) override {
    if (Widget) Widget->setFont(QtFontFor(Font, *Widget).Font);
  }

 protected:
  // What the frame and scroll bars add to the client area.
  virtual QSize FrameExtra() const { return {}; }

  TQtControlSurface& Surface;
  QPointer<QWidget> Widget;
};

template <class TWidget>
TKept<TWidget>* MakeKept(TQtControlSurface& Surface, std::function<void(int)> OnKey = {}) {
  auto* W = new TKept<TWidget>(&Surface.Parent());
  W->OnKey = std::move(OnKey);
  return W;
}

class TQtEdit : public TQtWindow {
 public:
  TQtEdit(TQtControlSurface& S, bool Password)
      : TQtWindow(S, MakeKept<QLineEdit>(S, [this](int Key) { KeyDown(Key); })) {
    Edit()->setEchoMode(Password ? QLineEdit::Password : QLineEdit::Normal);
  }
  std::string Text() const override { return QStringToWin1252(Edit()->text()); }
  void SetText(const std::string& Value) override { Edit()->setText(Win1252ToQString(Value)); }
  void SetMaxLength(int Value) override { Edit()->setMaxLength(Value > 0 ? Value : NoLimit); }

 private:
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(Widget.data()); }
  void KeyDown(int Key) {
    if (OnKeyDown) OnKeyDown(Key);
  }
};

class TQtButton : public TQtWindow {
 public:
  explicit TQtButton(TQtControlSurface& S) : TQtWindow(S, MakeKept<QPushButton>(S)) {
    QObject::connect(Button(), &QPushButton::clicked, [this] {
      if (OnClick) OnClick();
    });
  }
  std::string Text() const override { return QStringToWin1252(Button()->text()); }
  void SetText(const std::string& Value) override { Button()->setText(Win1252ToQString(Value)); }

 private:
  QPushButton* Button() const { return static_cast<QPushButton*>(Widget.data()); }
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
    Option.rect = rect();
    QPainter Painter(this);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &Option, &Painter, this);
  }
  bool hitButton(const QPoint& At) const override { return rect().contains(At); }
};

class TQtCheckBox : public TQtWindow {
 public:
  explicit TQtCheckBox(TQtControlSurface& S) : TQtWindow(S, new TSquareCheckBox(&S.Parent())) {
    QObject::connect(Box(), &QCheckBox::clicked, [this] {
      if (OnClick) OnClick();
    });
  }
  bool Checked() const override { return Box()->isChecked(); }
  void SetChecked(bool Value) override { Box()->setChecked(Value); }

 private:
  QCheckBox* Box() const { return static_cast<QCheckBox*>(Widget.data()); }
};

// A panel showing only the circle of the radio button inside it. Alone in its panel, the
// button is excluded by nothing but the form; a click always leaves it checked.
class TQtRadioButton : public TQtWindow {
 public:
  explicit TQtRadioButton(TQtControlSurface& S) : TQtWindow(S, MakeKept<QWidget>(S)) {
    Radio = new TKept<QRadioButton>(Widget.data());
    Radio->setAutoExclusive(false);
    Radio->resize(Radio->sizeHint());
    QObject::connect(Radio.data(), &QRadioButton::clicked, [this] {
      Radio->setChecked(true);
      if (OnClick) OnClick();
    });
  }
  bool Checked() const override { return Radio && Radio->isChecked(); }
  void SetChecked(bool Value) override {
    if (Radio) Radio->setChecked(Value);
  }

 private:
  QPointer<QRadioButton> Radio;
};

// A list scrolled to its top while hidden stays there when shown, where the view would
// otherwise bring its current item into sight.
class TTopKeepingList : public TKept<QListWidget> {
 public:
  using TKept<QListWidget>::TKept;
  void ScrollToTop() {
    scrollToTop();
    TopOnShow = isHidden();
  }

 protected:
  bool event(QEvent* Event) override {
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

class TQtListBox : public TQtWindow {
 public:
  TQtListBox(TQtControlSurface& S, bool Multiple) : TQtWindow(S, new TTopKeepingList(&S.Parent())) {
    List()->setSelectionMode(Multiple ? QAbstractItemView::ExtendedSelection
                                      : QAbstractItemView::SingleSelection);
    List()->setUniformItemSizes(true);
    Single = !Multiple;
  }
  void SetItems(const std::vector<std::string>& Items) override {
    List()->clear();
    for (const std::string& Item : Items) List()->addItem(Win1252ToQString(Item));
    List()->setCurrentRow(-1);
  }
  int ItemCount() const override { return List()->count(); }
  bool ItemSelected(int I) const override {
    if (Single) return I >= 0 && I == List()->currentRow();
    const QListWidgetItem* Item = List()->item(I);
    return Item && Item->isSelected();
  }
  void SetItemSelected(int I, bool Value) override {
    if (QListWidgetItem* Item = List()->item(I)) Item->setSelected(Value);
  }
  int CurrentItem() const override { return List()->currentRow(); }
  void SetCurrentItem(int I) override { List()->setCurrentRow(I); }
  void ScrollToTop() override { List()->ScrollToTop(); }

 protected:
  QSize FrameExtra() const override {
    const int F = 2 * List()->frameWidth();
    return {F, F};
  }

 private:
  TTopKeepingList* List() const { return static_cast<TTopKeepingList*>(Widget.data()); }
  bool Single = true;
};

class TQtComboBox : public TQtWindow {
 public:
  explicit TQtComboBox(TQtControlSurface& S) : TQtWindow(S, MakeKept<QComboBox>(S)) {
    Combo()->setEditable(false);
  }
  void SetFont(const TFont& Font) override {
    TQtWindow::SetFont(Font);
    SetSize(Width(), Combo()->sizeHint().height());
  }
  void SetItems(const std::vector<std::string>& Items) override {
    Combo()->clear();
    for (const std::string& Item : Items) Combo()->addItem(Win1252ToQString(Item));
    Combo()->setCurrentIndex(-1);
  }
  int ItemCount() const override { return Combo()->count(); }
  bool ItemSelected(int I) const override { return I >= 0 && I == Combo()->currentIndex(); }
  int CurrentItem() const override { return Combo()->currentIndex(); }
  void SetCurrentItem(int I) override { Combo()->setCurrentIndex(I); }

 private:
  QComboBox* Combo() const { return static_cast<QComboBox*>(Widget.data()); }
};

// Lines as the old multi-line edit kept them: each followed by a line end, and a last empty
// line not counted.
class TQtTextArea : public TQtWindow {
 public:
  explicit TQtTextArea(TQtControlSurface& S) : TQtWindow(S, MakeKept<QPlainTextEdit>(S)) {
    Edit()->setLineWrapMode(QPlainTextEdit::NoWrap);
    Edit()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Edit()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Edit()->setTabChangesFocus(true);
  }
  std::vector<std::string> Lines() const override {
    std::vector<std::string> Result;
    const QStringList Parts = Edit()->toPlainText().split(QLatin1Char('\n'));
    for (const QString& Part : Parts) Result.push_back(QStringToWin1252(Part));
    if (!Result.empty() && Result.back().empty()) Result.pop_back();
    return Result;
  }
  void SetLines(const std::vector<std::string>& Value) override {
    QString Text;
    for (const std::string& Line : Value) Text += Win1252ToQString(Line) + QLatin1Char('\n');
    Edit()->setPlainText(Text);
    Edit()->moveCursor(QTextCursor::Start);
  }

 protected:
  QSize FrameExtra() const override {
    const int F = 2 * Edit()->frameWidth();
    const int Bar = Edit()->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return {F + Bar, F + Bar};
  }

 private:
  QPlainTextEdit* Edit() const { return static_cast<QPlainTextEdit*>(Widget.data()); }
};

}  // namespace

TQtControlSurface::TQtControlSurface(QWidget& Parent, std::function<QPoint()> Origin)
    : FParent(Parent), FOrigin(std::move(Origin)) {
  ToFont(Default, QApplication::font());
  ToFont(System, QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

std::unique_ptr<TControlWindow> TQtControlSurface::CreateWindow(TControlKind Kind) {
  switch (Kind) {
    case TControlKind::Edit:
    case TControlKind::Password:
      return std::make_unique<TQtEdit>(*this, Kind == TControlKind::Password);
    case TControlKind::Button:
      return std::make_unique<TQtButton>(*this);
    case TControlKind::CheckBox:
      return std::make_unique<TQtCheckBox>(*this);
    case TControlKind::RadioButton:
      return std::make_unique<TQtRadioButton>(*this);
    case TControlKind::ListBox:
    case TControlKind::MultiListBox:
      return std::make_unique<TQtListBox>(*this, Kind == TControlKind::MultiListBox);
    case TControlKind::ComboBox:
      return std::make_unique<TQtComboBox>(*this);
    case TControlKind::TextArea:
      break;
  }
  return std::make_unique<TQtTextArea>(*this);
}

}  // namespace vellora
