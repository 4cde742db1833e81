#pragma once
// TSectionList: the TCell that holds a whole document body, with the document settings every
// section reaches through its MasterList: faces, base size, colours, background, whether
// images are shown, the selection, and the state of printing; the pool of the fonts and
// link targets of its sections; and the image cache. The viewer owns one, refills it
// on every load and makes a temporary copy of it for printing.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Color.h"
#include "viewer/HTMLUn2/ImageCache.h"
#include "viewer/Htmlsubs/Cell.h"
#include "viewer/Htmlsubs/FontPool.h"

namespace vellora {

class ClipBuffer;
class TControlSurface;
class TSection;
class TStringList;
class ThtmlForm;
class TAttributeList;

constexpr size_t MaxFaceName = 33;

class TSectionList : public TCell {
 public:
  TSectionList();
  // The print copy: Source's sections and settings, no background picture, no forms, no
  // cache, a font pool of its own. It never fetches images and must be destroyed before
  // Source.
  explicit TSectionList(const TSectionList& Source);
  ~TSectionList() override;

  // Frees the sections, their fonts, the forms, the background and the selection; settings
  // stay.
  void Clear();
  // Stores the faces (cut to 33 characters), size and colours, sets the background and
  // refreshes every font. The caller lays the document out again.
  void SetFonts(const std::string& AFontName, const std::string& APreFontName, int ABaseSize,
                TColor AFontColor, TColor ALinkColor, TColor ABackground);
  void SetBackground(TColor Color);
  void SetBackgroundImage(const std::string& Name);
  // The picture of an image name as written in the document (none gives none), with its
  // transparency mask; Transparency is the mode asked for and may come back raised. Both
  // belong to the image cache. The name is looked up in the cache, else asked of the owner
  // (RequestBitmap), else its file (ExpandImageName) is loaded. The print copy has no cache
  // and fetches nothing.
  const TBitmap* FetchImage(const std::optional<std::string>& Name, uint8_t& Transparency,
                            const TMaskBitmap*& Mask);
  // The background picture, fetched the first time it is asked for while images are shown;
  // a name that gave none is not tried again.
  const TBitmap* GetBackgroundBitmap();
  // Puts the selected text on the clipboard; the clip buffer lives only while this runs.
  void CopyToClipboard();
  // The top of section N, or of the last section when N is beyond it.
  int SectionTop(int N) const;
  // The section at Y, with Top moved down to the top of the line containing Y.
  TSectionBase* LineTopAtY(int Y, int& Top, int& Index) const;

  bool ShowImages = false;
  bool Printing = false;
  bool CheckPageBreak = false;
  int32_t SelStart = 0;
  int32_t SelEnd = 0;
  std::string FontName;
  std::string PreFontName;
  TColor FontColor = 0;
  TColor LinkColor = 0;
  TColor Background = 0;
  int BaseSize = 0;  // the document's size in points, which relative font sizes scale
  std::function<void(TSectionList& Sender)> OnBackgroundChange;
  const TBitmap* BackgroundBitmap = nullptr;  // owned by the image cache
  std::optional<std::string> BackgroundName;  // until the background has been fetched
  std::unique_ptr<ClipBuffer> ClipBuf;
  int32_t PageBottom = 0;
  TFontPool FontPool;  // of every section in the document, tables' cells included
  // The pictures of image names; none in the print copy. It outlives the documents.
  std::unique_ptr<TStringBitmapList> BitmapCache;
  // Set by the viewer. The host file an image name stands for (without it, the name itself).
  std::function<std::string(const std::string& Name)> ExpandImageName;
  // Set by the viewer: asks its owner for the picture of SRC (Color -1 on entry; the owner
  // may set the colour that is transparent). False when the owner takes no such requests, and
  // the file is then loaded; true with no Bitmap when it declined, and the name has no
  // picture.
  std::function<bool(const std::string& SRC, std::unique_ptr<TBitmap>& Bitmap, TColor& Color)>
      RequestBitmap;
  // While printing: each picture and mask as it comes out on paper, made once, so that a
  // picture used many times goes to the printer as one picture.
  std::map<std::pair<const TBitmap*, const TMaskBitmap*>, std::unique_ptr<TBitmap>> PaperPictures;

  // Forms.
  // The forms first size their controls for Canvas, then the sections are laid out.
  int Layout(TCanvas& Canvas, int Y, int Width, int& MaxWidth, int32_t& Pos) override;
  // A new form of the document, with the METHOD and ACTION of Attributes (none: "Get", no
  // action).
  ThtmlForm& AddForm(const TAttributeList* Attributes);
  // Where the windows of form controls are made: the viewer's paint panel, else in memory.
  TControlSurface& ControlSurface() const;
  std::vector<std::unique_ptr<ThtmlForm>> FormList;  // the document's forms, in order
  TControlSurface* PaintPanel = nullptr;             // set by the viewer
  // Set by the viewer while its owner takes submissions: a form was submitted with these
  // pairs. Called inside the click or key press that submits.
  std::function<void(std::string Action, std::string Method, std::unique_ptr<TStringList> Results)>
      FormSubmit;
};

}  // namespace vellora
