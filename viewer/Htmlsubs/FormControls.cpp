/*
 * Builds the window-backed controls of a form and answers for them during layout, submission and
 * printing. CreateFormControl picks the class from the tag and its attributes; the constructor
 * then makes the window on the document's control surface and leaves it out of view. Options and
 * text-area lines are first gathered in the object, so ResetToInitial has to run after they are
 * added for the window to show them. After that the window holds the live state: GetSubmission and
 * Shows read the user's text and choices from it, not from the attributes. Clicks and the Enter
 * key go back to the owning form, which submits, resets or unchecks other radio buttons.
 */
#include "viewer/Htmlsubs/FormControls.h"

#include <algorithm>
#include <cctype>

#include "platform/Canvas.h"
#include "viewer/HTMLUn2/Attributes.h"
#include "viewer/Htmlsubs/HtmlForm.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

constexpr int WindowFontSize = 10;
// Vertical position of a new window, above the visible area, until painting moves it into place.
constexpr int OutOfSight = -400;
// The longest type name compared against has 8 characters, so a cut at 20 can't turn an unknown
// type into a known one.
constexpr size_t MaxTypeText = 20;

bool Has(const TAttributeList& Attributes, HtmlSymbol Symbol) {
  const TAttribute* A = nullptr;
  return Attributes.FindSymbol(Symbol, A);
}

std::string TextOf(const TAttributeList& Attributes, HtmlSymbol Symbol) {
  const TAttribute* A = nullptr;
  return Attributes.FindSymbol(Symbol, A) ? A->Text : std::string();
}

// A number that is absent, not a number or not above 0 gives Default; the fields are 16-bit,
// which also keeps the sizes worked out from them in range.
int NumberOf(const TAttributeList& Attributes, HtmlSymbol Symbol, int Default) {
  const TAttribute* A = nullptr;
  return Attributes.FindSymbol(Symbol, A) && A->Number > 0 ? std::min(A->Number, 32767) : Default;
}

std::string InputType(const TAttributeList& Attributes) {
  std::string Type = TextOf(Attributes, HtmlSymbol::TypeAttr).substr(0, MaxTypeText);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which bytes above 127 can be in a signed char.
  for (char& C : Type) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return Type;
}

// Returns true so that GetSubmission can put it last in an && chain: Text is written only when the
// conditions before it hold.
bool Pair(const std::string& Name, const std::string& Value, std::string& Text) {
  Text = Name + '=' + Value;
  return true;
}

}  // namespace

// The base.

TFormControlObj::TFormControlObj(TSectionList& AMasterList, ThtmlForm& AForm,
                                 const TAttributeList& Attributes)
    : MasterList(AMasterList),
      Form(AForm),
      Value(TextOf(Attributes, HtmlSymbol::ValueAttr)),
      Name(TextOf(Attributes, HtmlSymbol::NameAttr)) {}

TFormControlObj::~TFormControlObj() = default;

// Buttons keep this version: the pair of a clicked button reaches the form through Submit instead,
// so the other submit buttons add nothing.
bool TFormControlObj::GetSubmission(int, std::string&) const {
  return false;
}

void TFormControlObj::MoveWindow(int Left, int Top) {
  if (Window) Window->Move(Left, Top);
}

void TFormControlObj::ShowWindow() {
  if (Window) Window->SetVisible(true);
}

void TFormControlObj::HideWindow() {
  if (Window) Window->SetVisible(false);
}

// Takes a snapshot, so later changes in the window don't reach the look. Shows reads the window
// and may only be called when there is one; a hidden input gives a look of size 0 by 0.
std::unique_ptr<TControlBox> TFormControlObj::PrintCopy() const {
  TControlLook Look;
  Look.Kind = Kind;
  Look.Font.Assign(WindowFont);
  Look.Width = Width();
  Look.Height = Height();
  if (Window) Shows(Look);
  return std::make_unique<TPrintedControl>(*this, Look);
}

void TFormControlObj::Shows(TControlLook& Look) const {
  Look.Rows = {Window->Text()};
  Look.Checked = Window->Checked();
}

// Has to come before anything that touches Window, UseDocumentFont included. Kind is kept for
// PrintCopy.
void TFormControlObj::MakeWindow(TControlKind AKind) {
  Kind = AKind;
  Window = MasterList.ControlSurface().CreateWindow(Kind);
  Window->Move(0, OutOfSight);
}

// The face is read once, at construction; WindowFont keeps it for SizeFromFont and PrintCopy.
void TFormControlObj::UseDocumentFont() {
  WindowFont.SetName(MasterList.FontName);
  WindowFont.SetSize(WindowFontSize);
  Window->SetFont(WindowFont);
}

// Leaves Font selected in Canvas, which the button's SizeFromFont relies on.
void TFormControlObj::MeasureA(TCanvas& Canvas, const TFont& Font, int& Width, int& Height) {
  Canvas.SelectFont(Font);
  Width = Canvas.TextExtent("A", 1);
  Height = Canvas.TextMetrics().Height;
}

// Hidden inputs.

THiddenFormControlObj::THiddenFormControlObj(TSectionList& M, ThtmlForm& F, const TAttributeList& A)
    : TFormControlObj(M, F, A) {
  // No window is made, so the inherited members that use Window must go on checking for null.
  HiddenInput = true;
}

bool THiddenFormControlObj::GetSubmission(int Index, std::string& Text) const {
  return Index == 0 && Pair(Name, Value, Text);
}

// Edit boxes.

TEditFormControlObj::TEditFormControlObj(TSectionList& M, ThtmlForm& F, const TAttributeList& A,
                                         bool APassword)
    : TFormControlObj(M, F, A), Size(NumberOf(A, HtmlSymbol::SizeAttr, 20)), Password(APassword) {
  MakeWindow(Password ? TControlKind::Password : TControlKind::Edit);
  UseDocumentFont();
  // The height of 20 stays; SizeFromFont replaces only the width.
  Window->SetSize(120, 20);
  Window->SetMaxLength(NumberOf(A, HtmlSymbol::MaxLengthAttr, 0));
  Window->SetText(Value);
  // The handler holds a pointer to this control, so the control must stay at its address as long
  // as the window lives.
  Window->OnKeyDown = [this](int Key) { KeyDown(Key); };
}

void TEditFormControlObj::ResetToInitial() {
  Window->SetText(Value);
}

// An empty box still gives a pair: name q with no text yields "q=".
bool TEditFormControlObj::GetSubmission(int Index, std::string& Text) const {
  return Index == 0 && Pair(Name, Window->Text(), Text);
}

void TEditFormControlObj::SizeFromFont(TCanvas& Canvas) {
  int W = 0, H = 0;
  MeasureA(Canvas, WindowFont, W, H);
  // With an "A" 7 wide and SIZE 20 the box becomes 7 * 20 + 5 = 145 wide.
  Window->SetSize(W * Size + 5, Window->Height());
}

void TEditFormControlObj::Shows(TControlLook& Look) const {
  TFormControlObj::Shows(Look);
  // Keeps the password itself out of the print copy: "abc" becomes "***". The base call must come
  // first, as it makes row 0.
  if (Password) Look.Rows[0].assign(Look.Rows[0].size(), '*');
}

// Enter submits a form whose only visible control this is.
void TEditFormControlObj::KeyDown(int Key) {
  // The empty text means no button's pair is added. Submitting may replace the document, so
  // nothing that uses this control may follow the call.
  if (Key == 13 && Form.VisibleCount == 1) Form.Submit(std::string());
}

// Buttons.

TButtonFormControlObj::TButtonFormControlObj(TSectionList& M, ThtmlForm& F, const TAttributeList& A,
                                             bool Reset)
    : TFormControlObj(M, F, A), IsReset(Reset) {
  // Done before the window gets its text, because Value serves as the caption, as the measured
  // text and as the value submitted.
  if (!IsReset && Value.empty()) Value = "Submit";
  MakeWindow(TControlKind::Button);
  WindowFont.Assign(M.ControlSurface().DefaultFont());
  Window->SetFont(WindowFont);
  Window->SetText(Value);
  Window->OnClick = [this] { Click(); };
}

void TButtonFormControlObj::SizeFromFont(TCanvas& Canvas) {
  int W = 0, H = 0;
  MeasureA(Canvas, WindowFont, W, H);
  // The caption is measured in WindowFont, still selected by MeasureA. A caption 40 wide in a font
  // 16 high gives a button of 60 by 24.
  Window->SetSize(Canvas.TextExtentUtf8(Value) + 20, H + 8);
}

// A submit button without a name submits the form but adds no pair; one named go with the value
// Submit adds "go=Submit". As with Enter, nothing may follow Submit.
void TButtonFormControlObj::Click() {
  if (IsReset)
    Form.ResetControls();
  else
    Form.Submit(Name.empty() ? std::string() : Name + '=' + Value);
}

// Check boxes and radio buttons.

TCheckBoxFormControlObj::TCheckBoxFormControlObj(TSectionList& M, ThtmlForm& F,
                                                 const TAttributeList& A)
    : TFormControlObj(M, F, A), InitialChecked(Has(A, HtmlSymbol::CheckedAttr)) {
  OnBaseline = true;
  MakeWindow(TControlKind::CheckBox);
  // This size is final, since the class does not override SizeFromFont; the same holds for radio
  // buttons.
  Window->SetSize(13, 13);
  Window->SetChecked(InitialChecked);
}

void TCheckBoxFormControlObj::ResetToInitial() {
  Window->SetChecked(InitialChecked);
}

bool TCheckBoxFormControlObj::GetSubmission(int Index, std::string& Text) const {
  return Index == 0 && Window->Checked() && Pair(Name, Value, Text);
}

TRadioButtonFormControlObj::TRadioButtonFormControlObj(TSectionList& M, ThtmlForm& F,
                                                       const TAttributeList& A)
    : TFormControlObj(M, F, A), InitialChecked(Has(A, HtmlSymbol::CheckedAttr)) {
  OnBaseline = true;
  MakeWindow(TControlKind::RadioButton);
  Window->SetSize(13, 14);
  Window->SetChecked(InitialChecked);
  // Set after the initial check, so that SetChecked above can't call into the form, which does not
  // have this control yet.
  Window->OnClick = [this] { Form.RadioClicked(*this); };
}

void TRadioButtonFormControlObj::ResetToInitial() {
  Window->SetChecked(InitialChecked);
}

bool TRadioButtonFormControlObj::GetSubmission(int Index, std::string& Text) const {
  return Index == 0 && Window->Checked() && Pair(Name, Value, Text);
}

// Lists and drop-down lists.

TListBoxFormControlObj::TListBoxFormControlObj(TSectionList& M, ThtmlForm& F,
                                               const TAttributeList& A, bool DropDown)
    : TFormControlObj(M, F, A),
      VisibleRows(NumberOf(A, HtmlSymbol::SizeAttr, -1)),
      Multiple(Has(A, HtmlSymbol::MultipleAttr)) {
  MakeWindow(DropDown   ? TControlKind::ComboBox
             : Multiple ? TControlKind::MultiListBox
                        : TControlKind::ListBox);
  UseDocumentFont();
}

// Changes only the object; the window shows the option after the next ResetToInitial.
void TListBoxFormControlObj::AddOption(const std::string& Text, const std::string& AValue,
                                       bool Selected) {
  Options.push_back({Text, AValue, Selected});
  // Starts at 3, so a list with no or very short options still gets the width of three letters.
  LongestOption = std::max(LongestOption, static_cast<int>(Text.size()));
}

// A list with multiple selection selects its selected options; any other list shows the
// last selected option as its current item, else the first. (A drop-down list is never
// multiple: MULTIPLE makes a list box.)
void TListBoxFormControlObj::ResetToInitial() {
  std::vector<std::string> Texts;
  for (const TOptionObj& Option : Options) Texts.push_back(Option.Text);
  // The items have to be in the window before the loop, which selects them by index.
  Window->SetItems(Texts);
  for (int I = 0; I < static_cast<int>(Options.size()); ++I) {
    if (Multiple)
      Window->SetItemSelected(I, Options[static_cast<size_t>(I)].Selected);
    else if (Options[static_cast<size_t>(I)].Selected)
      Window->SetCurrentItem(I);
  }
  // Comes after the loop so that a selected option wins over the first one. An empty list is left
  // without a current item.
  if (!Multiple && Window->CurrentItem() < 0 && !Options.empty()) Window->SetCurrentItem(0);
  Window->ScrollToTop();
}

// Index runs over all items, not just the selected ones. An unselected item returns true with an
// empty Text, so the caller goes on: with the second of three selected, the results are empty, the
// pair, empty, then false.
bool TListBoxFormControlObj::GetSubmission(int Index, std::string& Text) const {
  if (Index >= Window->ItemCount()) return false;
  Text.clear();
  if (Window->ItemSelected(Index) && Index < static_cast<int>(Options.size())) {
    const TOptionObj& Option = Options[static_cast<size_t>(Index)];
    // An option without a value submits its text: name c and option Red give "c=Red".
    Pair(Name, Option.Value.empty() ? Option.Text : Option.Value, Text);
  }
  return true;
}

void TListBoxFormControlObj::Shows(TControlLook& Look) const {
  for (int I = 0; I < static_cast<int>(Options.size()); ++I) {
    Look.Rows.push_back(Options[static_cast<size_t>(I)].Text);
    Look.Selected.push_back(Window->ItemSelected(I));
  }
}

void TListBoxFormControlObj::SizeFromFont(TCanvas& Canvas) {
  int W = 0, H = 0;
  MeasureA(Canvas, WindowFont, W, H);
  // Without a usable SIZE the height follows the number of options, within 1 to 8: none gives 1
  // row, 5 give 5, 12 give 8.
  const int Rows =
      VisibleRows >= 0 ? VisibleRows : std::clamp(static_cast<int>(Options.size()), 1, 8);
  Window->SetClientSize(W * LongestOption + 15, Rows * H);
}

TComboFormControlObj::TComboFormControlObj(TSectionList& M, ThtmlForm& F, const TAttributeList& A)
    : TListBoxFormControlObj(M, F, A, true) {}

// Shows just the current option; with no current item the look gets no rows.
void TComboFormControlObj::Shows(TControlLook& Look) const {
  const int Current = Window->CurrentItem();
  if (Current >= 0 && Current < static_cast<int>(Options.size()))
    Look.Rows = {Options[static_cast<size_t>(Current)].Text};
}

void TComboFormControlObj::SizeFromFont(TCanvas& Canvas) {
  int W = 0, H = 0;
  MeasureA(Canvas, MasterList.ControlSurface().SystemFont(), W, H);
  // Only the width is set. With an "A" 7 wide and a longest option of 10 it is 7 * 10 + 30 = 100.
  Window->SetClientWidth(W * LongestOption + 30);
}

// Text areas.

TTextAreaFormControlObj::TTextAreaFormControlObj(TSectionList& M, ThtmlForm& F,
                                                 const TAttributeList& A)
    : TFormControlObj(M, F, A),
      Rows(NumberOf(A, HtmlSymbol::RowsAttr, 5)),
      Cols(NumberOf(A, HtmlSymbol::ColsAttr, 30)) {
  MakeWindow(TControlKind::TextArea);
  UseDocumentFont();
}

void TTextAreaFormControlObj::ResetToInitial() {
  Window->SetLines(Lines);
}

// Each line in the window is a pair of its own under the same name: lines a and b in an area named
// t give "t=a" and "t=b".
bool TTextAreaFormControlObj::GetSubmission(int Index, std::string& Text) const {
  const std::vector<std::string> Shown = Window->Lines();
  return Index < static_cast<int>(Shown.size()) &&
         Pair(Name, Shown[static_cast<size_t>(Index)], Text);
}

void TTextAreaFormControlObj::Shows(TControlLook& Look) const {
  Look.Rows = Window->Lines();
}

void TTextAreaFormControlObj::SizeFromFont(TCanvas& Canvas) {
  int W = 0, H = 0;
  MeasureA(Canvas, WindowFont, W, H);
  // With an "A" 7 wide and 16 high, the default 30 columns and 5 rows give 215 by 85.
  Window->SetClientSize(W * Cols + 5, H * Rows + 5);
}

// The class of an element.

std::unique_ptr<TFormControlObj> CreateFormControl(HtmlSymbol Which, TSectionList& M, ThtmlForm& F,
                                                   const TAttributeList& A) {
  if (Which == HtmlSymbol::SelectTag) {
    // SIZE=1, or no SIZE, still makes a drop-down list unless MULTIPLE is present.
    if (Has(A, HtmlSymbol::MultipleAttr) || NumberOf(A, HtmlSymbol::SizeAttr, 0) > 1)
      return std::make_unique<TListBoxFormControlObj>(M, F, A);
    return std::make_unique<TComboFormControlObj>(M, F, A);
  }
  if (Which == HtmlSymbol::TextAreaTag) return std::make_unique<TTextAreaFormControlObj>(M, F, A);
  const std::string Type = InputType(A);
  if (Type == "submit" || Type == "reset")
    return std::make_unique<TButtonFormControlObj>(M, F, A, Type == "reset");
  if (Type == "radio") return std::make_unique<TRadioButtonFormControlObj>(M, F, A);
  if (Type == "checkbox") return std::make_unique<TCheckBoxFormControlObj>(M, F, A);
  if (Type == "hidden") return std::make_unique<THiddenFormControlObj>(M, F, A);
  // Any other type, a missing one included, becomes an edit box.
  return std::make_unique<TEditFormControlObj>(M, F, A, Type == "password");
}

}  // namespace vellora
