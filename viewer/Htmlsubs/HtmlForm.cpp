/*
 * Keeps a form's controls and acts on them as a group: reset, sizing, submission and radio button
 * exclusion. Controls call back into it, a button or Enter through Submit and a radio button
 * through RadioClicked, while Submit in turn polls every control for its pairs.
 */
#include "viewer/Htmlsubs/HtmlForm.h"

#include "platform/StringList.h"
#include "viewer/HTMLUn2/Attributes.h"
#include "viewer/Htmlsubs/FormControls.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {

ThtmlForm::ThtmlForm(TSectionList& AMasterList, const TAttributeList* Attributes)
    : MasterList(AMasterList) {
  if (!Attributes) return;
  const TAttribute* A = nullptr;
  if (Attributes->FindSymbol(HtmlSymbol::MethodAttr, A) && CompareText(A->Text, "Post") == 0)
    Method = "Post";
  if (Attributes->FindSymbol(HtmlSymbol::ActionAttr, A)) Action = A->Text;
}

// Defined here because destroying Controls needs the complete TFormControlObj, which the header
// only declares.
ThtmlForm::~ThtmlForm() = default;

TFormControlObj& ThtmlForm::AddControl(std::unique_ptr<TFormControlObj> Control) {
  // Has to precede the move below, which leaves Control null.
  if (!Control->HiddenInput) ++VisibleCount;
  Controls.push_back(std::move(Control));
  return *Controls.back();
}

void ThtmlForm::ResetControls() {
  for (auto& Control : Controls) Control->ResetToInitial();
}

void ThtmlForm::SizeControls(TCanvas& Canvas) {
  for (auto& Control : Controls) Control->SizeFromFont(Canvas);
}

void ThtmlForm::Submit(const std::string& ButtonPair) {
  if (!MasterList.FormSubmit) return;
  auto Results = std::make_unique<TStringList>();
  std::string Pair;
  // False ends a control's turn; empty text only skips one index, as for an unselected list item.
  for (auto& Control : Controls)
    for (int Index = 0; Control->GetSubmission(Index, Pair); ++Index)
      if (!Pair.empty()) Results->Add(Pair);
  if (!ButtonPair.empty()) Results->Add(ButtonPair);
  // Copies: the handler may free this form.
  auto Handler = MasterList.FormSubmit;
  Handler(Action, Method, std::move(Results));
}

void ThtmlForm::RadioClicked(const TRadioButtonFormControlObj& Clicked) {
  for (auto& Control : Controls) {
    auto* Radio = dynamic_cast<TRadioButtonFormControlObj*>(Control.get());
    if (Radio && Radio != &Clicked && CompareText(Radio->Name, Clicked.Name) == 0)
      Radio->SetChecked(false);
  }
}

}  // namespace vellora
