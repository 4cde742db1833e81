#pragma once
// The two engines the document benchmarks compare, behind one interface: ours is the viewer
// control itself (THTMLViewer: the document builder, the layout pass, the paint panel's
// off-screen painting), Qt's is QTextDocument (setHtml, its layout at the same text width,
// drawContents, print). Both lay out for a viewer ViewerWidth x ViewerHeight pixels large and
// paint one viewport of it into an image standing in for the screen, or print it all to PDF.

#include <memory>
#include <string>

namespace vellora {

struct TBenchInput;

enum class TEngineKind { Ours, Qt };

constexpr int ViewerWidth = 800;
constexpr int ViewerHeight = 600;
constexpr int NarrowViewerWidth = 640;  // the width change of the re-layout benchmark

// "ours" or "qt".
const char* EngineName(TEngineKind Kind);
bool EngineByName(const std::string& Name, TEngineKind& Kind);

// The widget application every engine needs, on the offscreen platform unless the environment
// names another, with our screen canvas measuring on a 96-DPI image as the viewer's screen
// does. Make one before any engine and keep it while they live.
class TBenchApplication {
 public:
  TBenchApplication(int& Argc, char** Argv);
  ~TBenchApplication();
  TBenchApplication(const TBenchApplication&) = delete;
  TBenchApplication& operator=(const TBenchApplication&) = delete;

 private:
  struct TParts;
  std::unique_ptr<TParts> Parts;
};

class TDocumentEngine {
 public:
  virtual ~TDocumentEngine() = default;
  // Reads Input and lays it out completely for the current viewer width.
  virtual void Load(const TBenchInput& Input) = 0;
  // Drops the loaded document, keeping what the engine keeps from one document to the next
  // (its fonts among them).
  virtual void Unload() = 0;
  // Lays the loaded document out again for a viewer Width pixels wide.
  virtual void SetViewerWidth(int Width) = 0;
  // Makes the viewport Height pixels high (ViewerHeight at first), the layout width kept.
  virtual void SetViewportHeight(int Height) = 0;
  // Scrolls so that the viewport's top is at Top (kept within the document).
  virtual void ScrollTo(int Top) = 0;
  // Paints the viewport at the current scroll position into the image standing in for the
  // screen, where it would be seen.
  virtual void PaintViewport() = 0;
  // Whether the last paint reached the screen image: some pixel is no longer the white it
  // started as.
  virtual bool ViewportShown() const = 0;
  // Prints the whole loaded document into the PDF file FileName, on the pages and at the
  // resolution of MakePdfPrinter.
  virtual void PrintToPdf(const std::string& FileName) = 0;
  // The top of the first paragraph (a list item for Qt, a section for ours) whose text begins
  // with Start (UTF-8), or -1 when none does.
  virtual int ParagraphTop(const std::string& Start) const = 0;
  virtual int DocumentHeight() const = 0;
  // The width the document was last laid out for.
  virtual int LayoutWidth() const = 0;
};

// ViewImages turns our viewer's images on (they are off by default); Qt's always shows them.
std::unique_ptr<TDocumentEngine> MakeEngine(TEngineKind Kind, bool ViewImages = false);

}  // namespace vellora
