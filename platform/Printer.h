#pragma once
// TPrinter: a print job on a paged device, as the viewer prints: the printable area of a page
// in device pixels and the device's resolution, a job begun, pages started, the job ended,
// and a canvas on the current page. Implementations: TQtPrinter (a configured printer or a
// PDF file) and TRecordingPrinter (a record of every page, for tests).

#include "platform/Canvas.h"

namespace vellora {

class TPrinter {
 public:
  virtual ~TPrinter() = default;

  // The printable area of one page, in device pixels, and device pixels per inch.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  virtual int PixelsPerInchX() const = 0;
  virtual int PixelsPerInchY() const = 0;

  // Starts a job on its first page; a job that cannot start raises EPrinter.
  virtual void BeginDoc() = 0;
  // Ends the current page and starts the next.
  virtual void NewPage() = 0;
  // Ends the job begun (after a failure too); nothing when none is under way.
  virtual void EndDoc() = 0;
  // Paints on the current page, between BeginDoc and EndDoc. Its fonts measure as the screen
  // canvas's do, so text drawn in screen pixels keeps the widths it was laid out with.
  virtual TCanvas& Canvas() = 0;
};

}  // namespace vellora
