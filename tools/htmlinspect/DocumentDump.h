#pragma once
// A built document as text: its title and base, its laid-out height, then the sections in the
// format of LayoutDump.h, each text section followed by its font marks, its images and its
// form controls, and last the document's forms.
//
//   title="Sample"
//   base=""
//   height=50
//   section 0 TSection top=0 height=18 paint=18 pos=0 len=4 level=0 align=1 clear=0
//     line start=0 count=4 x=0 above=0 text=18 descent=4 below=0 extent=18
//     font pos=0 rel=12 size=12 face="Times New Roman" style= color=$000000
//     font pos=2 rel=12 size=12 face="Times New Roman" style=bu color=$0000FF link="x.htm"
//     image pos=3 src="a.gif" align=3 width=27 height=32 picture=broken transp=0 ismap=0
//       border=1 floatx=0                                               (on one line)
//     control pos=4 kind=edit name="q" value="" width=125 height=20 baseline=0
//   form 0 method=Get action="find.htm" controls=2 visible=1
//     control pos=5 kind=hidden name="k" value="v" width=0 height=0 baseline=0
//
// rel is the mark's RelSize, size its points, style the letters b, i, u, s of its bold, italic,
// underline and strike-out; color is red, green, blue in hexadecimal (a system colour is written
// as its negative number, as color=-19). link is there only for linked text, nowrap only for text
// that may not wrap. An image gives its position in the section's text, its SRC and ALT (each
// only when written), its ImageAlign, its box, the picture standing for it (its own, the
// unavailable-image placeholder, or the images-off one), its transparency mode, ismap=1 for
// ISMAP, border=0 for BORDER=0, and for a left or right float its FloatX. Strings are quoted as
// QuoteBytes quotes them. The sections of table cells have their marks and images after their own
// lines, at their indent.
//
// A control gives its position in the section's text, its kind (edit, password, button,
// checkbox, radio, listbox, combo, textarea), NAME and VALUE as written (a submit button's
// default caption "Submit" as its value), its window's size as sized before layout, and
// baseline=1 when its bottom sits on the baseline. A form gives its method, its action, how
// many controls it has and how many of them are not hidden inputs; its hidden inputs follow
// it, with the position they would have taken.

#include <iosfwd>
#include <string>

namespace vellora {

class TCanvas;
class TSection;
class TSectionList;

// The viewer's default document settings: faces "Times New Roman" and "Courier New", 12
// points, text in the system button-text colour, links blue, the page in the button-face
// colour. Documents are built and laid out with these, as the viewer loads them.
void SetViewerDefaults(TSectionList& Doc);

// One line per font mark of Section, as above, after Indent.
void DumpFontMarks(const TSection& Section, std::ostream& Out, const std::string& Indent = "");

void DumpDocument(const TSectionList& Doc, const std::string& Title, const std::string& Base,
                  int Height, std::ostream& Out);

// Lays Doc out from the top for Width on Canvas, then dumps it with the title and base of the
// document built last.
void LayOutAndDumpDocument(TSectionList& Doc, TCanvas& Canvas, int Width, std::ostream& Out);

}  // namespace vellora
