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
// The image cache asks the owner for the picture of SRC; what the bitmap is and who owns it
// comes with the image cache.
using TGetBitmapEvent = std::function<void(THTMLViewer& Sender, const std::string& SRC,
                                           TBitmap*& Bitmap, TColor& Color)>;
// A form of the document was submitted; the handler owns the results.
using TFormSubmitEvent =
    std::function<void(THTMLViewer& Sender, const std::string& Action, const std::string& Method,
                       std::unique_ptr<TStringList> Results)>;

}  // namespace vellora
