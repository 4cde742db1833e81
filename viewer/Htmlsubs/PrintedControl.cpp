#include "viewer/Htmlsubs/PrintedControl.h"

#include <algorithm>

#include "platform/Canvas.h"

namespace vellora {
namespace {

// The colours of today's desktop controls, as they show on a light theme.
constexpr TColor Field = RGB(255, 255, 255);
constexpr TColor Frame = RGB(128, 128, 128);
constexpr TColor Face = RGB(224, 224, 224);
constexpr TColor Ink = RGB(0, 0, 0);
constexpr TColor Highlight = RGB(48, 140, 198);
constexpr TColor HighlightInk = RGB(255, 255, 255);

constexpr int Inset = 3;            // from a field's frame to its text
constexpr int ScrollBarWidth = 16;  // a text area's bars, as the headless windows have them

class TControlDrawer {
 public:
  TControlDrawer(TCanvas& ACanvas, const TControlLook& ALook, int Left, int Top)
      : Canvas(ACanvas), Look(ALook), R{Left, Top, Left + ALook.Width, Top + ALook.Height} {
    Canvas.SelectFont(Look.Font);
    Metrics = Canvas.TextMetrics();
    Canvas.SetTextAlign(TTextAlign::BaselineLeft);
    Canvas.SetBkMode(TBkMode::Transparent);
  }

  void Run() {
    switch (Look.Kind) {
      case TControlKind::Edit:
      case TControlKind::Password:
        Box(R, Field);
        CentredRow(Row(0), {R.Left + Inset, R.Top, R.Right - Inset, R.Bottom}, false);
        break;
      case TControlKind::Button:
        Box(R, Face);
        CentredRow(Row(0), R, true);
        break;
      case TControlKind::CheckBox:
        CheckBox();
        break;
      case TControlKind::RadioButton:
        RadioButton();
        break;
      case TControlKind::ComboBox:
        ComboBox();
        break;
      case TControlKind::ListBox:
      case TControlKind::MultiListBox:
        ListBox();
        break;
      case TControlKind::TextArea:
        TextArea();
        break;
    }
    Canvas.SetBrushStyle(TBrushStyle::Solid);
  }

 private:
  std::string Row(size_t I) const { return I < Look.Rows.size() ? Look.Rows[I] : std::string(); }

  void Box(const TRect& Area, TColor Fill) {
    Canvas.SetPenColor(Frame);
    Canvas.SetBrushStyle(TBrushStyle::Solid);
    Canvas.SetBrushColor(Fill);
    Canvas.Rectangle(Area);
  }

  // One line of text in Area, centred from top to bottom (and across when Across).
  void CentredRow(const std::string& Text, const TRect& Area, bool Across) {
    const int X = Across ? Area.Left + (Area.Width() - Canvas.TextExtentUtf8(Text)) / 2 : Area.Left;
    const int Baseline = Area.Top + (Area.Height() - Metrics.Height) / 2 + Metrics.Ascent;
    Canvas.SetTextColor(Ink);
    Canvas.TextOutClippedUtf8(X, Baseline, Area, Text);
  }

  void CheckBox() {
    Box(R, Field);
    if (!Look.Checked) return;
    // A tick, two pixels thick.
    Canvas.SetPenColor(Ink);
    const int W = R.Right - R.Left, H = R.Bottom - R.Top;
    for (int D = 0; D < 2; ++D) {
      Canvas.MoveTo(R.Left + W / 4, R.Top + H / 2 + D);
      Canvas.LineTo(R.Left + W * 2 / 5, R.Top + H * 3 / 4 + D);
      Canvas.LineTo(R.Left + W * 3 / 4 + 1, R.Top + H / 4 + D - 1);
    }
  }

  void RadioButton() {
    const int Side = std::min(R.Right - R.Left, R.Bottom - R.Top);
    const TRect Circle{R.Left, R.Top, R.Left + Side, R.Top + Side};
    Canvas.SetPenColor(Frame);
    Canvas.SetBrushColor(Field);
    Canvas.Ellipse(Circle);
    if (!Look.Checked) return;
    const int Dot = Side / 4 + 1;
    Canvas.SetPenColor(Ink);
    Canvas.SetBrushColor(Ink);
    Canvas.Ellipse({Circle.Left + Dot, Circle.Top + Dot, Circle.Right - Dot, Circle.Bottom - Dot});
  }

  void ComboBox() {
    Box(R, Field);
    const int Arrow = std::min(R.Bottom - R.Top, R.Width() / 2);
    const int ArrowLeft = R.Right - Arrow;
    Canvas.MoveTo(ArrowLeft, R.Top + 1);
    Canvas.LineTo(ArrowLeft, R.Bottom - 1);
    // A small triangle pointing down, drawn line by line.
    Canvas.SetPenColor(Ink);
    const int CX = ArrowLeft + Arrow / 2, CY = R.Top + R.Height() / 2 - 2;
    for (int I = 0; I < 4; ++I) {
      Canvas.MoveTo(CX - 3 + I, CY + I);
      Canvas.LineTo(CX + 4 - I, CY + I);
    }
    CentredRow(Row(0), {R.Left + Inset, R.Top, ArrowLeft - 1, R.Bottom}, false);
  }

  int BarWidth() const { return std::min({ScrollBarWidth, R.Width() / 3, R.Height() / 3}); }

  void Bar(const TRect& Area) {
    Canvas.SetBrushColor(Face);
    Canvas.SetPenColor(Frame);
    Canvas.Rectangle(Area);
  }

  // A list with more items than it has room for shows its scroll bar.
  void ListBox() {
    Box(R, Field);
    const int Right = InSight() < Look.Rows.size() ? R.Right - BarWidth() : R.Right;
    if (Right < R.Right) Bar({Right, R.Top, R.Right, R.Bottom});
    Rows({R.Left + 1, R.Top + 1, Right - 1, R.Bottom - 1}, FirstShownRow());
  }

  void TextArea() {
    Box(R, Field);
    const int W = BarWidth();
    Bar({R.Right - W, R.Top, R.Right, R.Bottom - W + 1});
    Bar({R.Left, R.Bottom - W, R.Right - W + 1, R.Bottom});
    Rows({R.Left + Inset, R.Top + 2, R.Right - W - 1, R.Bottom - W - 1}, 0);
  }

  // How many of a list's rows it has room for.
  size_t InSight() const {
    return static_cast<size_t>(std::max(1, (R.Height() - 2) / std::max(1, Metrics.Height)));
  }

  // The first row a list shows: its top, unless the first selected item lies below the rows
  // in sight; then that item is the last row shown, so that the paper has the list's value.
  size_t FirstShownRow() const {
    const auto First = std::find(Look.Selected.begin(), Look.Selected.end(), true);
    if (First == Look.Selected.end()) return 0;
    const auto Index = static_cast<size_t>(First - Look.Selected.begin());
    return Index < InSight() ? 0 : Index - InSight() + 1;
  }

  // The rows from From on, one a line from Area's top, as many as reach into it.
  void Rows(const TRect& Area, size_t From) {
    int Top = Area.Top;
    for (size_t I = From; I < Look.Rows.size() && Top < Area.Bottom; ++I) {
      const TRect Line{Area.Left, Top, Area.Right, std::min(Top + Metrics.Height, Area.Bottom)};
      const bool Selected = I < Look.Selected.size() && Look.Selected[I];
      if (Selected) {
        Canvas.SetBrushColor(Highlight);
        Canvas.FillRect(Line);
      }
      const std::string& Text = Look.Rows[I];
      Canvas.SetTextColor(Selected ? HighlightInk : Ink);
      Canvas.TextOutClippedUtf8(Line.Left + (Look.Kind == TControlKind::TextArea ? 0 : 1),
                                Top + Metrics.Ascent, Line, Text);
      Top += Metrics.Height;
    }
  }

  TCanvas& Canvas;
  const TControlLook& Look;
  const TRect R;
  TTextMetrics Metrics;
};

}  // namespace

TControlLook::TControlLook(const TControlLook& Source)
    : Kind(Source.Kind),
      Width(Source.Width),
      Height(Source.Height),
      Rows(Source.Rows),
      Selected(Source.Selected),
      Checked(Source.Checked) {
  Font.Assign(Source.Font);
}

TPrintedControl::TPrintedControl(const TControlBox& Shown, const TControlLook& ALook)
    : Look(ALook) {
  OnBaseline = Shown.OnBaseline;
}

std::unique_ptr<TControlBox> TPrintedControl::PrintCopy() const {
  return std::make_unique<TPrintedControl>(*this, Look);
}

void TPrintedControl::Draw(TCanvas& Canvas, int Left, int Top) const {
  TControlDrawer(Canvas, Look, Left, Top).Run();
}

}  // namespace vellora
