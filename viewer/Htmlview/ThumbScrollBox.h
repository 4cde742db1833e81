#pragma once
// TThumbScrollBox: the viewer's scroll box. The paint panel is its viewport, the size of the
// view; the scroll bars' ranges are the document's size less the view's, so a document of any
// height scrolls to its end, and their values are the document point at the view's top left.
// It follows the vertical thumb live while it is dragged, at most one step every 50
// milliseconds, so that a long document is not repainted for every pixel the mouse moves;
// releasing the thumb always scrolls to where it was let go.

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <cstdint>
#include <functional>

#include "viewer/Htmlview/StepPacer.h"

namespace vellora {

class TThumbScrollBox : public QAbstractScrollArea {
 public:
  static constexpr int VertIncrement = 18;
  static constexpr int HorzIncrement = 8;
  static constexpr int64_t ThumbStepMs = 50;  // the pace of live thumb tracking

  explicit TThumbScrollBox(QWidget* Parent);

  // Makes Panel the viewport. It paints itself and takes its own mouse; the scroll box keeps
  // the wheel and scrolls what the panel shows.
  void SetPanel(QWidget* Panel);
  // The size of what is scrolled through; the ranges follow it and the client area.
  void SetContentSize(int Width, int Height);

  // The area the document is seen through.
  int ClientWidth() const;
  int ClientHeight() const;
  int VertPosition() const;
  void SetVertPosition(int Y);
  int HorzPosition() const;
  void SetHorzPosition(int X);
  // The largest vertical position: the content height less the client height, at least 0.
  int VertRange() const;

  // After every change of the outer size, with the new size in force.
  std::function<void()> OnResize;

 protected:
  bool event(QEvent* Event) override;
  bool viewportEvent(QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void scrollContentsBy(int DX, int DY) override;

 private:
  void ThumbMoved(int Position);
  void UpdateRanges();

  int ContentWidth = 0;
  int ContentHeight = 0;
  TStepPacer Pacer{ThumbStepMs};
  QElapsedTimer Clock;
};

}  // namespace vellora
