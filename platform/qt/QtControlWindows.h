#pragma once
// Form-control windows as Qt widgets, children of the widget a document is painted on. Each
// keeps the keys and mouse clicks it is given: what a control does not use is not passed on
// to the document underneath, which would scroll or select. Tab moves between them in the
// order they were made, which is the document's.

#include <QPoint>
#include <functional>
#include <memory>

#include "platform/ControlWindow.h"
#include "platform/Font.h"

class QWidget;

namespace vellora {

class TQtControlSurface : public TControlSurface {
 public:
  // Windows are made on Parent; Origin gives the document point at Parent's top left corner,
  // which windows are placed against.
  TQtControlSurface(QWidget& Parent, std::function<QPoint()> Origin);

  std::unique_ptr<TControlWindow> CreateWindow(TControlKind Kind) override;
  const TFont& DefaultFont() const override { return Default; }
  const TFont& SystemFont() const override { return System; }

  QWidget& Parent() const { return FParent; }
  QPoint Origin() const { return FOrigin(); }

 private:
  QWidget& FParent;
  std::function<QPoint()> FOrigin;
  TFont Default;
  TFont System;
};

}  // namespace vellora
