#pragma once
// Form-control windows as Qt widgets, children of the widget a document is painted on. A
// window's widget is made the first time it is shown, so that a long form costs widgets only
// for the controls the user has seen; until then the window keeps its state in memory. Each
// widget keeps the keys and mouse clicks it is given: what a control does not use is not
// passed on to the document underneath, which would scroll or select. Tab moves between them
// in document order, whatever order they were made in.

#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ControlWindow.h"
#include "platform/Font.h"

class QComboBox;
class QListWidget;

namespace vellora {

class TQtControlWindow;

class TQtControlSurface : public TControlSurface {
 public:
  // Windows are made on Parent; Origin gives the document point at Parent's top left corner,
  // which windows are placed against.
  TQtControlSurface(QWidget& Parent, std::function<QPoint()> Origin);
  ~TQtControlSurface() override;

  std::unique_ptr<TControlWindow> CreateWindow(TControlKind Kind) override;
  const TFont& DefaultFont() const override { return Default; }
  const TFont& SystemFont() const override { return System; }

  QWidget& Parent() const { return FParent; }
  QPoint Origin() const { return FOrigin(); }

  // What the frame of a list or text area adds on each side, and a scroll bar's width.
  int FrameWidth();
  int ScrollBarExtent();
  // The height a drop-down list takes in Font.
  int ComboHeight(const QFont& Font);

  // A control took the focus; Area is where it stands on Parent, which may be out of sight.
  std::function<void(const QRect& Area)> OnFocus;

  // The windows in the order they were made, which is the document's; the widget made for
  // Window takes its place among theirs in the Tab order.
  int Register(TQtControlWindow* Window);
  void Unregister(int Index);
  void PlaceInTabOrder(int Index);

 private:
  QWidget& FParent;
  std::function<QPoint()> FOrigin;
  TFont Default;
  TFont System;
  friend class TQtControlWindow;
  std::unique_ptr<QObject> FocusWatcher;   // reports the controls' focus to OnFocus
  std::vector<TQtControlWindow*> Windows;  // none where a window has gone
  int LiveWindows = 0;
  // A widget that is never shown, the first of the controls' places in the Tab order.
  QPointer<QWidget> TabAnchor;
  // Widgets that measure frames and drop-down lists, never shown.
  std::unique_ptr<QListWidget> ListProbe;
  std::unique_ptr<QComboBox> ComboProbe;
  QFont ProbedFont;
  int ProbedHeight = -1;
};

}  // namespace vellora
