/*
 * Writes a built document as text: a short header, the laid-out sections, then the forms.
 * DumpDocument leaves the walk over sections and tables to DumpLayout and passes it a callback
 * that adds the font marks, images and controls of each text section. It lays nothing out itself,
 * so the positions and heights it prints are those of the last layout; LayOutAndDumpDocument runs
 * that layout first. Title and base come from the parser rather than from the document, so another
 * document must not be built before the dump.
 */
#include "tools/htmlinspect/DocumentDump.h"

#include <ostream>

#include "tools/htmlinspect/LayoutDump.h"
#include "tools/htmlinspect/TokenDump.h"
#include "viewer/Htmlparse/Builder.h"
#include "viewer/Htmlsubs/BuiltinPictures.h"
#include "viewer/Htmlsubs/FormControls.h"
#include "viewer/Htmlsubs/HtmlForm.h"
#include "viewer/Htmlsubs/ImageObj.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {
namespace {

// Each bit is tested on its own, in a fixed order: bold with underline gives "bu", and no style
// gives an empty string after "style=".
std::string StyleText(TFontStyles Style) {
  std::string S;
  if (Style & fsBold) S += 'b';
  if (Style & fsItalic) S += 'i';
  if (Style & fsUnderline) S += 'u';
  if (Style & fsStrikeOut) S += 's';
  return S;
}

// Serves both visible controls and hidden inputs. The latter come with an empty Indent, so they
// stand two spaces in, below their form's line.
void DumpControl(const TFormControlObj& Control, const std::string& Indent, std::ostream& Out) {
  Out << Indent << "  control pos=" << Control.TextPos << " kind=" << Control.KindName()
      << " name=" << QuoteBytes(Control.Name) << " value=" << QuoteBytes(Control.Value)
      << " width=" << Control.Width() << " height=" << Control.Height()
      << " baseline=" << Control.OnBaseline << '\n';
}

void DumpControls(const TSection& Section, const std::string& Indent, std::ostream& Out) {
  for (const TControlBox* Box : Section.Controls())
    if (const auto* Control = dynamic_cast<const TFormControlObj*>(Box))
      DumpControl(*Control, Indent, Out);
}

// Each form with its hidden inputs, which stand in no section.
void DumpForms(const TSectionList& Doc, std::ostream& Out) {
  int I = 0;
  for (const auto& Form : Doc.FormList) {
    Out << "form " << I++ << " method=" << Form->Method << " action=" << QuoteBytes(Form->Action)
        << " controls=" << Form->Controls.size() << " visible=" << Form->VisibleCount << '\n';
    // Visible controls were already printed with their sections, so "controls=" can be larger than
    // the number of lines that follow.
    for (const auto& Control : Form->Controls)
      if (Control->HiddenInput) DumpControl(*Control, "", Out);
  }
}

void DumpImages(const TSection& Section, const std::string& Indent, std::ostream& Out) {
  for (const auto& Box : Section.Images()) {
    const auto* Image = dynamic_cast<const TImageObj*>(Box.get());
    // Boxes of other kinds in the list are passed over.
    if (!Image) continue;
    Out << Indent << "  image pos=" << Image->TextPos;
    // An unset SRC or ALT leaves its field out, while one set to an empty string still prints as
    // "".
    if (Image->Source) Out << " src=" << QuoteBytes(*Image->Source);
    if (Image->AltText) Out << " alt=" << QuoteBytes(*Image->AltText);
    // Kept as a reference because the two placeholder pictures are recognised by address below; a
    // copy would match neither and be printed as "image".
    const TBitmap& Picture = Image->Picture();
    Out << " align=" << Image->ImageAlign << " width=" << Image->BoxWidth
        << " height=" << Image->BoxHeight << " picture="
        << (&Picture == &ImagesOffPicture()     ? "off"
            : &Picture == &BrokenImagePicture() ? "broken"
                                                : "image")
        << " transp=" << int{Image->Transparency} << " ismap=" << Image->IsMap
        << " border=" << !Image->NoBorder;
    if (Image->Floats()) Out << " floatx=" << Image->FloatX;
    Out << '\n';
  }
}

}  // namespace

void SetViewerDefaults(TSectionList& Doc) {
  Doc.SetFonts("Times New Roman", "Courier New", 12, clBtnText, RGB(0, 0, 255), clBtnFace);
}

void DumpFontMarks(const TSection& Section, std::ostream& Out, const std::string& Indent) {
  for (const TFontObj& Mark : Section.FontMarks) {
    const TMyFont& F = *Mark.Font();
    Out << Indent << "  font pos=" << Mark.Pos << " rel=" << F.RelSize << " size=" << F.Size()
        << " face=" << QuoteBytes(F.Name()) << " style=" << StyleText(F.Style())
        << " color=" << ColorText(F.Color());
    // Null for a mark outside a link, which then has no link field.
    if (const std::string* Link = Section.FontMarks.LinkOf(Mark))
      Out << " link=" << QuoteBytes(*Link);
    if (Mark.NoWrap) Out << " nowrap";
    Out << '\n';
  }
}

void DumpDocument(const TSectionList& Doc, const std::string& Title, const std::string& Base,
                  int Height, std::ostream& Out) {
  Out << "title=" << QuoteBytes(Title) << '\n'
      << "base=" << QuoteBytes(Base) << '\n'
      << "height=" << Height << '\n';
  // DumpLayout also calls this for text inside table cells, with the cell's indent, so the order
  // of marks, images and controls is the same at every depth.
  DumpLayout(Doc, Out, [](const TSection& Text, const std::string& Indent, std::ostream& O) {
    DumpFontMarks(Text, O, Indent);
    DumpImages(Text, Indent, O);
    DumpControls(Text, Indent, O);
  });
  DumpForms(Doc, Out);
}

void LayOutAndDumpDocument(TSectionList& Doc, TCanvas& Canvas, int Width, std::ostream& Out) {
  int MaxWidth = 0;
  int32_t Pos = 0;
  // Must come before the dump, which prints the results it leaves in Doc. MaxWidth and Pos are
  // there for the call and are not read afterwards.
  const int Height = Doc.Layout(Canvas, 0, Width, MaxWidth, Pos);
  DumpDocument(Doc, ParsedTitle(), ParsedBase(), Height, Out);
}

}  // namespace vellora
