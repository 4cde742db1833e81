#pragma once
// The events of the viewer control, with the parameters of its published interface (Sender
// first). Each is unassigned until the owner sets it.

#include <functional>
#include <memory>
#include <string>

#include "platform/Color.h"

namespace vellora {

class TBitmap;
class THTMLViewer;
class TStringList;

using TNotifyEvent = std::function<void(THTMLViewer& Sender)>;
// The link target under the mouse changed (empty when the pointer left a link).
using THotSpotEvent = std::function<void(THTMLViewer& Sender, const std::string& SRC)>;
// A link was clicked; Handled is false on entry, and true stops the viewer's own handling.
using THotSpotClickEvent =
    std::function<void(THTMLViewer& Sender, const std::string& SRC, bool& Handled)>;
// True before every layout pass, false after it (also after a failure).
using TProcessingEvent = std::function<void(THTMLViewer& Sender, bool ProcessingOn)>;
// The image cache asks the owner for the picture of SRC, an image name as the document wrote
// it. Bitmap is empty and Color -1 on entry. A handler that knows the name hands over a
// picture it made, which the cache owns from then on, and may set Color to the colour that is
// to be transparent; one that leaves Bitmap empty declines, and the name has no picture (its
// file is not tried).
using TGetBitmapEvent = std::function<void(THTMLViewer& Sender, const std::string& SRC,
                                           std::unique_ptr<TBitmap>& Bitmap, TColor& Color)>;
// A form of the document was submitted; the handler owns the results.
using TFormSubmitEvent =
    std::function<void(THTMLViewer& Sender, const std::string& Action, const std::string& Method,
                       std::unique_ptr<TStringList> Results)>;

}  // namespace vellora
