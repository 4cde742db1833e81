#pragma once
// TColorGrid: the grid of the sixteen basic colours, four cells by four. A click with the left
// button picks the colour of the cell under it: that becomes ForegroundColor and OnChange
// runs. The grid marks no cell, and none is picked at the start.

#include <QWidget>
#include <array>
#include <functional>

#include "platform/Color.h"

namespace vellora {

class TColorGrid : public QWidget {
 public:
  // By rows, from the top left.
  static const std::array<TColor, 16> Colors;

  explicit TColorGrid(QWidget* Parent = nullptr);

  // Black until a cell is picked.
  TColor ForegroundColor() const { return FForegroundColor; }
  // The index of the cell at Point, -1 outside the cells.
  int CellAt(QPoint Point) const;
  // The middle of cell Index.
  QPoint CellCentre(int Index) const;

  std::function<void(TColorGrid& Sender)> OnChange;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;

 private:
  QRect CellRect(int Index) const;
  TColor FForegroundColor = 0;
};

}  // namespace vellora
