#include "app/Setfont/ColorGrid.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/QtColor.h"

namespace vellora {
namespace {

constexpr int Side = 4;  // cells in a row and in a column

}  // namespace

const std::array<TColor, 16> TColorGrid::Colors = {
    RGB(0, 0, 0),          RGB(0x80, 0, 0),    RGB(0, 0x80, 0),    RGB(0x80, 0x80, 0),
    RGB(0, 0, 0x80),       RGB(0x80, 0, 0x80), RGB(0, 0x80, 0x80), RGB(0x80, 0x80, 0x80),
    RGB(0xC0, 0xC0, 0xC0), RGB(0xFF, 0, 0),    RGB(0, 0xFF, 0),    RGB(0xFF, 0xFF, 0),
    RGB(0, 0, 0xFF),       RGB(0xFF, 0, 0xFF), RGB(0, 0xFF, 0xFF), RGB(0xFF, 0xFF, 0xFF),
};

TColorGrid::TColorGrid(QWidget* Parent) : QWidget(Parent) {
  setFixedSize(64, 64);
  setCursor(Qt::PointingHandCursor);
}

// The cells share the grid's width and height, the last ones taking what division leaves.
QRect TColorGrid::CellRect(int Index) const {
  const int Column = Index % Side, Row = Index / Side;
  const int Left = width() * Column / Side, Top = height() * Row / Side;
  return QRect(QPoint(Left, Top),
               QPoint(width() * (Column + 1) / Side - 1, height() * (Row + 1) / Side - 1));
}

int TColorGrid::CellAt(QPoint Point) const {
  if (!rect().contains(Point)) return -1;
  return Point.y() * Side / height() * Side + Point.x() * Side / width();
}

QPoint TColorGrid::CellCentre(int Index) const {
  return CellRect(Index).center();
}

void TColorGrid::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  for (int I = 0; I < static_cast<int>(Colors.size()); ++I) {
    const QRect Cell = CellRect(I);
    Painter.fillRect(Cell, ToQColor(Colors[I]));
    // A sunken edge round each cell, so the white and silver cells stand out from the face.
    Painter.setPen(palette().color(QPalette::Dark));
    Painter.drawLine(Cell.topLeft(), Cell.topRight());
    Painter.drawLine(Cell.topLeft(), Cell.bottomLeft());
    Painter.setPen(palette().color(QPalette::Light));
    Painter.drawLine(Cell.bottomLeft(), Cell.bottomRight());
    Painter.drawLine(Cell.topRight(), Cell.bottomRight());
  }
}

void TColorGrid::mousePressEvent(QMouseEvent* Event) {
  const int Cell = CellAt(Event->position().toPoint());
  if (Event->button() != Qt::LeftButton || Cell < 0) return;
  FForegroundColor = Colors[Cell];
  if (OnChange) OnChange(*this);
}

}  // namespace vellora
