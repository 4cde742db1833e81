#pragma once
// TThumbScrollBox: the viewer's scroll box. It scrolls the paint panel (the whole laid-out
// document) and follows the vertical thumb live while it is dragged, at most one step every
// 50 milliseconds, so that a long document is not repainted for every pixel the mouse moves;
// releasing the thumb always scrolls to where it was let go.

#include <QElapsedTimer>
#include <QScrollArea>
#include <cstdint>
#include <functional>

namespace vellora {

// The pace of live thumb tracking: Ready answers whether a step may be taken at NowMs (a
// steady clock in milliseconds) and counts it when it may. The first step is always ready.
class TThumbPacer {
 public:
  static constexpr int64_t StepMs = 50;
  bool Ready(int64_t NowMs);

 private:
  bool Stepped = false;
  int64_t LastStepMs = 0;
};

class TThumbScrollBox : public QScrollArea {
 public:
  static constexpr int VertIncrement = 18;
  static constexpr int HorzIncrement = 8;

  explicit TThumbScrollBox(QWidget* Parent);

  // The area the panel is seen through.
  int ClientWidth() const;
  int ClientHeight() const;
  int VertPosition() const;
  void SetVertPosition(int Y);
  int HorzPosition() const;
  void SetHorzPosition(int X);
  // The largest vertical position: the panel's height less the client height.
  int VertRange() const;

  // After every change of the outer size, and of the client area (scroll bars coming and
  // going), with the new size in force.
  std::function<void()> OnResize;
  std::function<void()> OnClientResize;

 protected:
  void resizeEvent(QResizeEvent* Event) override;
  bool viewportEvent(QEvent* Event) override;

 private:
  void ThumbMoved(int Position);

  TThumbPacer Pacer;
  QElapsedTimer Clock;
};

}  // namespace vellora
