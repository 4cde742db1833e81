#pragma once
// The form controls: what INPUT, SELECT and TEXTAREA elements become. Each belongs to a form,
// takes one position in its text section (a hidden input none) and owns the window shown
// there, made on the document's control surface: text layout reserves the window's size,
// painting moves it into place and shows it. Every control can return to the state the
// document gave it (ResetToInitial), give its name=value pairs for a submission
// (GetSubmission) and size its window from its font before each layout (SizeFromFont).
//
// Windows: edit boxes, lists, drop-down lists and text areas take the document's face at 10
// points, buttons the surface's default font. Sizes from the font use the width and height of
// "A" in the window's font. A print copy of the document has a TPrintedControl for each,
// drawn as the window shows.

#include <memory>
#include <string>
#include <vector>

#include "platform/ControlWindow.h"
#include "platform/Font.h"
#include "viewer/HTMLUn2/HtmlSymbol.h"
#include "viewer/Htmlsubs/ControlBox.h"
#include "viewer/Htmlsubs/PrintedControl.h"

namespace vellora {

class TAttributeList;
class TCanvas;
class TSectionList;
class ThtmlForm;

class TFormControlObj : public TControlBox {
 public:
  TFormControlObj(TSectionList& AMasterList, ThtmlForm& AForm, const TAttributeList& Attributes);
  ~TFormControlObj() override;

  // The state the document gave the window.
  virtual void ResetToInitial() {}
  // The pair of submission index Index (0, 1, ...) in Text; false once there are no more. An
  // empty Text is no pair.
  virtual bool GetSubmission(int Index, std::string& Text) const;
  virtual void SizeFromFont(TCanvas&) {}
  // edit, password, button, checkbox, radio, listbox, combo, textarea or hidden.
  virtual const char* KindName() const = 0;

  int Width() const override { return Window ? Window->Width() : 0; }
  int Height() const override { return Window ? Window->Height() : 0; }
  void MoveWindow(int Left, int Top) override;
  void ShowWindow() override;
  void HideWindow() override;
  std::unique_ptr<TControlBox> PrintCopy() const override;

  TSectionList& MasterList;
  ThtmlForm& Form;
  std::string Value;
  std::string Name;
  std::unique_ptr<TControlWindow> Window;  // none for a hidden input

 protected:
  void MakeWindow(TControlKind AKind);
  // The document's face at 10 points, which the window shows and is sized by.
  void UseDocumentFont();
  // Width and height of "A" in Font on Canvas.
  static void MeasureA(TCanvas& Canvas, const TFont& Font, int& Width, int& Height);
  // What the window shows beyond its kind, font and size: its text and its check.
  virtual void Shows(TControlLook& Look) const;

  TFont WindowFont;
  TControlKind Kind = TControlKind::Edit;
};

class THiddenFormControlObj : public TFormControlObj {
 public:
  THiddenFormControlObj(TSectionList& M, ThtmlForm& F, const TAttributeList& A);
  bool GetSubmission(int Index, std::string& Text) const override;
  const char* KindName() const override { return "hidden"; }
};

class TEditFormControlObj : public TFormControlObj {
 public:
  TEditFormControlObj(TSectionList& M, ThtmlForm& F, const TAttributeList& A, bool Password);
  void ResetToInitial() override;
  bool GetSubmission(int Index, std::string& Text) const override;
  void SizeFromFont(TCanvas& Canvas) override;
  const char* KindName() const override { return Password ? "password" : "edit"; }

  int Size = 20;  // characters

 protected:
  void Shows(TControlLook& Look) const override;

 private:
  void KeyDown(int Key);
  bool Password;
};

class TButtonFormControlObj : public TFormControlObj {
 public:
  TButtonFormControlObj(TSectionList& M, ThtmlForm& F, const TAttributeList& A, bool Reset);
  void SizeFromFont(TCanvas& Canvas) override;
  const char* KindName() const override { return "button"; }

  bool IsReset;

 private:
  void Click();
};

class TCheckBoxFormControlObj : public TFormControlObj {
 public:
  TCheckBoxFormControlObj(TSectionList& M, ThtmlForm& F, const TAttributeList& A);
  void ResetToInitial() override;
  bool GetSubmission(int Index, std::string& Text) const override;
  const char* KindName() const override { return "checkbox"; }

  bool InitialChecked;
};

class TRadioButtonFormControlObj : public TFormControlObj {
 public:
  TRadioButtonFormControlObj(TSectionList& M, ThtmlForm& F, const TAttributeList& A);
  void ResetToInitial() override;
  bool GetSubmission(int Index, std::string& Text) const override;
  const char* KindName() const override { return "radio"; }
  bool Checked() const { return Window->Checked(); }
  void SetChecked(bool Value) { Window->SetChecked(Value); }

  bool InitialChecked;
};

struct TOptionObj {
  std::string Text;
  std::string Value;
  bool Selected = false;
};

class TListBoxFormControlObj : public TFormControlObj {
 public:
  TListBoxFormControlObj(TSectionList& M, ThtmlForm& F, const TAttributeList& A,
                         bool DropDown = false);
  void AddOption(const std::string& Text, const std::string& AValue, bool Selected);
  void ResetToInitial() override;
  bool GetSubmission(int Index, std::string& Text) const override;
  void SizeFromFont(TCanvas& Canvas) override;
  const char* KindName() const override { return "listbox"; }

  int VisibleRows = -1;  // SIZE; -1 when absent
  int LongestOption = 3;
  std::vector<TOptionObj> Options;
  bool Multiple;

 protected:
  void Shows(TControlLook& Look) const override;
};

class TComboFormControlObj : public TListBoxFormControlObj {
 public:
  TComboFormControlObj(TSectionList& M, ThtmlForm& F, const TAttributeList& A);
  void SizeFromFont(TCanvas& Canvas) override;
  const char* KindName() const override { return "combo"; }

 protected:
  void Shows(TControlLook& Look) const override;
};

class TTextAreaFormControlObj : public TFormControlObj {
 public:
  TTextAreaFormControlObj(TSectionList& M, ThtmlForm& F, const TAttributeList& A);
  void AddLine(const std::string& Text) { Lines.push_back(Text); }
  void ResetToInitial() override;
  bool GetSubmission(int Index, std::string& Text) const override;
  void SizeFromFont(TCanvas& Canvas) override;
  const char* KindName() const override { return "textarea"; }

  int Rows = 5;
  int Cols = 30;
  std::vector<std::string> Lines;

 protected:
  void Shows(TControlLook& Look) const override;
};

// The control Which (INPUT, SELECT or TEXTAREA) of the tag with Attributes becomes, in Form;
// the form is not told of it yet.
std::unique_ptr<TFormControlObj> CreateFormControl(HtmlSymbol Which, TSectionList& MasterList,
                                                   ThtmlForm& Form,
                                                   const TAttributeList& Attributes);

}  // namespace vellora
