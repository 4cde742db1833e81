// Forms and their controls, and the contents of SELECT and TEXTAREA: the options of a
// selection list and the lines of a text area, each control reset once its contents are read.

#include "viewer/HTMLUn2/Attributes.h"
#include "viewer/Htmlparse/DocumentBuilder.h"
#include "viewer/Htmlsubs/FormControls.h"
#include "viewer/Htmlsubs/HtmlForm.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

constexpr size_t MaxOptionText = 80;

void AppendCut(std::string& To, const std::string& S, size_t Max) {
  if (To.size() < Max) To.append(S, 0, Max - To.size());
}

}  // namespace

void TDocumentBuilder::OpenOrCloseForm() {
  CurrentForm = Token() == HtmlSymbol::FormTag ? &MasterList->AddForm(&Reader.Attributes) : nullptr;
}

TFormControlObj& TDocumentBuilder::AppendControl() {
  if (!CurrentForm) CurrentForm = &MasterList->AddForm(nullptr);
  TFormControlObj& Control = CurrentForm->AddControl(
      CreateFormControl(Token(), *MasterList, *CurrentForm, Reader.Attributes));
  CurrentSection->AppendControl(&Control);
  return Control;
}

// An option's text runs from its OPTION to the next OPTION, /OPTION or /SELECT; an option
// without text is dropped, and its VALUE then stays for the next option that gives none.
void TDocumentBuilder::ReadOptions(TListBoxFormControlObj& Control) {
  bool InOption = false;
  bool Selected = false;
  std::string OptionText;
  std::string OptionValue;
  auto AddOption = [&] {
    OptionText = TrimBlanks(OptionText);
    if (OptionText.empty()) return false;
    if (InOption) Control.AddOption(OptionText, OptionValue, Selected);
    return true;
  };
  Next();
  while (Token() != HtmlSymbol::EndOfInput && Token() != HtmlSymbol::SelectEndTag) {
    if (Token() == HtmlSymbol::Text) {
      if (InOption) AppendCut(OptionText, Reader.TokenText, MaxOptionText);
    } else if (Token() == HtmlSymbol::OptionTag || Token() == HtmlSymbol::OptionEndTag) {
      if (AddOption()) {
        OptionText.clear();
        OptionValue.clear();
        Selected = false;
      }
      InOption = Token() == HtmlSymbol::OptionTag;
      if (InOption) {
        const TAttribute* A = nullptr;
        Selected = Reader.Attributes.FindSymbol(HtmlSymbol::SelectedAttr, A);
        if (Reader.Attributes.FindSymbol(HtmlSymbol::ValueAttr, A))
          OptionValue = A->Text.substr(0, MaxOptionText);
      }
    }
    Next();
  }
  AddOption();
  Control.ResetToInitial();
}

// Entities and tags other than the end tag stay as they are written; a line end right after
// the start tag gives a first empty line.
void TDocumentBuilder::ReadTextArea(TTextAreaFormControlObj& Control) {
  std::string Line;
  Reader.NextTextAreaToken();
  while (Token() != HtmlSymbol::TextAreaEndTag && Token() != HtmlSymbol::EndOfInput) {
    if (Token() == HtmlSymbol::TextAreaLineEnd) {
      Control.AddLine(Line);
      Line.clear();
    } else {
      Line += Reader.TokenText;
    }
    Reader.NextTextAreaToken();
  }
  while (Reader.CurrentChar != '>' && Reader.CurrentChar != EndOfInputChar) Reader.AdvanceChar();
  Reader.AdvanceChar();
  if (!Line.empty()) Control.AddLine(Line);
  Control.ResetToInitial();
}

}  // namespace vellora
