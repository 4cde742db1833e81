#pragma once
// ThtmlForm: one form of the document, with its METHOD and ACTION and the controls that belong
// to it in document order. It resets them, sizes their windows before each layout, and on
// submission collects their name=value pairs for the document's form-submit handler.
// Controls outside any FORM element share one form made for them, with method "Get" and no
// action.

#include <memory>
#include <string>
#include <vector>

namespace vellora {

class TAttributeList;
class TCanvas;
class TFormControlObj;
class TRadioButtonFormControlObj;
class TSectionList;

class ThtmlForm {
 public:
  // METHOD equal to "Post" in any case gives "Post", anything else "Get". Attributes may be
  // none.
  ThtmlForm(TSectionList& AMasterList, const TAttributeList* Attributes);
  ~ThtmlForm();
  ThtmlForm(const ThtmlForm&) = delete;
  ThtmlForm& operator=(const ThtmlForm&) = delete;

  // Takes the control; all but hidden inputs count as visible.
  TFormControlObj& AddControl(std::unique_ptr<TFormControlObj> Control);
  void ResetControls();
  void SizeControls(TCanvas& Canvas);
  // Hands the pairs of every control, in order, then ButtonPair unless it is empty, to the
  // document's form-submit handler; nothing without one. The form is not touched once the
  // handler has been called: it may replace the document.
  void Submit(const std::string& ButtonPair);
  // Unchecks the other radio buttons of this form with Clicked's name, ignoring case.
  void RadioClicked(const TRadioButtonFormControlObj& Clicked);

  TSectionList& MasterList;
  std::string Method = "Get";
  std::string Action;
  std::vector<std::unique_ptr<TFormControlObj>> Controls;
  int VisibleCount = 0;
};

}  // namespace vellora
