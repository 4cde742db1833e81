#include "app/Appearance/Pictures.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace vellora {
namespace {

// Tool pictures are drawn on a grid of 24 units, the program icon on one of 64, a bar's extension
// button on one of 16, and painted at each size a button or a window may ask for, so that they
// stay sharp when scaled.
constexpr int ToolGrid = 24;
constexpr int IconGrid = 64;
constexpr int ExtensionGrid = 16;

using TDrawing = void (*)(QPainter&);

// A picture drawn at one of its sizes only when that size is first asked for: a button shows one
// of five. The drawn sizes are kept in a plain icon, which picks among them as it would among
// all, since a size it picks from all is drawn before it is asked.
class TDrawnIcon final : public QIconEngine {
 public:
  TDrawnIcon(TDrawing Draw, int Grid, std::initializer_list<int> Sizes)
      : Draw(Draw), Grid(Grid), Sizes(Sizes) {}

  QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
    DrawFor(Size);
    return Pictures.pixmap(Size, 1.0, Mode, State);
  }
  void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override {
    const qreal Ratio = Painter->device() ? Painter->device()->devicePixelRatio() : 1.0;
    Painter->drawPixmap(Rect, pixmap((QSizeF(Rect.size()) * Ratio).toSize(), Mode, State));
  }
  QSize actualSize(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
    DrawFor(Size);
    return Pictures.actualSize(Size, Mode, State);
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> All;
    for (const int Side : Sizes) All.append(QSize(Side, Side));
    return All;
  }
  QIconEngine* clone() const override { return new TDrawnIcon(*this); }
  QString key() const override { return QStringLiteral("TDrawnIcon"); }

 private:
  // The size a plain icon holding every size would pick: the smallest as large as asked for,
  // else the largest.
  void DrawFor(const QSize& Asked) {
    const qint64 Area = qint64{Asked.width()} * Asked.height();
    int Side = *std::max_element(Sizes.begin(), Sizes.end());
    for (const int Candidate : Sizes)
      if (qint64{Candidate} * Candidate >= Area && Candidate < Side) Side = Candidate;
    if (std::find(Done.begin(), Done.end(), Side) != Done.end()) return;
    Done.push_back(Side);
    QPixmap Pixmap(Side, Side);
    Pixmap.fill(Qt::transparent);
    QPainter Painter(&Pixmap);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.scale(static_cast<qreal>(Side) / Grid, static_cast<qreal>(Side) / Grid);
    Draw(Painter);
    Painter.end();
    Pictures.addPixmap(Pixmap);
  }

  TDrawing Draw;
  int Grid;
  std::vector<int> Sizes;
  std::vector<int> Done;
  QIcon Pictures;
};

QIcon Drawn(TDrawing Draw, int Grid, std::initializer_list<int> Sizes) {
  return QIcon(new TDrawnIcon(Draw, Grid, Sizes));
}

void Shape(QPainter& P, const QPolygonF& Outline, const QBrush& Fill, const QColor& Edge) {
  P.setPen(QPen(Edge, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  P.setBrush(Fill);
  P.drawPolygon(Outline);
}

QBrush Gradient(const QColor& Top, const QColor& Bottom, qreal From = 2, qreal To = 22) {
  QLinearGradient G(0, From, 0, To);
  G.setColorAt(0, Top);
  G.setColorAt(1, Bottom);
  return G;
}

void DrawPrev(QPainter& P) {
  Shape(P, {{2, 12}, {11, 3}, {11, 8}, {21, 8}, {21, 16}, {11, 16}, {11, 21}},
        Gradient(QColor(0x7f, 0xb2, 0xe5), QColor(0x2e, 0x6a, 0xa8)), QColor(0x1f, 0x4e, 0x79));
}

void DrawNext(QPainter& P) {
  P.translate(ToolGrid, 0);
  P.scale(-1, 1);
  DrawPrev(P);
}

void DrawHome(QPainter& P) {
  P.setPen(QPen(QColor(0x8a, 0x6d, 0x3b), 1.0));
  P.setBrush(QColor(0xf3, 0xe2, 0xb3));
  P.drawRect(QRectF(5, 11, 14, 10));
  P.setBrush(QColor(0x8e, 0x5b, 0x2c));
  P.drawRect(QRectF(10, 14, 4, 7));
  Shape(P, {{1.5, 12.5}, {12, 3}, {22.5, 12.5}},
        Gradient(QColor(0xe0, 0x5a, 0x4b), QColor(0xa9, 0x32, 0x26), 3, 12),
        QColor(0x7b, 0x24, 0x1c));
}

void DrawRefresh(QPainter& P) {
  const QColor Green(0x2e, 0x8b, 0x57);
  P.setPen(QPen(Green, 3.0, Qt::SolidLine, Qt::FlatCap));
  P.setBrush(Qt::NoBrush);
  // Three quarters of a circle, open on the right, with the arrow at its upper end pointing on.
  const QRectF Circle(4, 4, 16, 16);
  P.drawArc(Circle, 45 * 16, 270 * 16);
  const qreal Angle = std::numbers::pi / 4;
  const QPointF End(12 + 8 * std::cos(Angle), 12 - 8 * std::sin(Angle));
  const QPointF Along(std::sin(Angle), std::cos(Angle));
  const QPointF Across(Along.y(), -Along.x());
  const QPointF Base = End - Along;
  P.setPen(Qt::NoPen);
  P.setBrush(Green);
  P.drawPolygon(QPolygonF{Base + 3.8 * Across, Base - 3.8 * Across, End + 3.5 * Along});
}

void DrawOpen(QPainter& P) {
  Shape(P, {{2, 5}, {9, 5}, {11, 7.5}, {20, 7.5}, {20, 19}, {2, 19}}, QColor(0xd9, 0x9e, 0x26),
        QColor(0x8a, 0x6a, 0x1b));
  Shape(P, {{5, 11}, {22.5, 11}, {20, 19}, {2, 19}},
        Gradient(QColor(0xfa, 0xd8, 0x6b), QColor(0xe8, 0xb3, 0x30), 11, 19),
        QColor(0x8a, 0x6a, 0x1b));
}

void DrawPaperLines(QPainter& P, qreal Left, qreal Right, std::initializer_list<qreal> Rows) {
  P.setPen(QPen(QColor(0x8c, 0x95, 0x9d), 1.0));
  for (const qreal Y : Rows) P.drawLine(QPointF(Left, Y), QPointF(Right, Y));
}

void DrawPrint(QPainter& P) {
  P.setPen(QPen(QColor(0x6b, 0x74, 0x7c), 1.0));
  P.setBrush(Qt::white);
  P.drawRect(QRectF(7, 2.5, 10, 7));
  P.setPen(QPen(QColor(0x3d, 0x45, 0x4d), 1.0));
  P.setBrush(Gradient(QColor(0xc4, 0xcb, 0xd1), QColor(0x7d, 0x87, 0x90), 8, 18));
  P.drawRoundedRect(QRectF(2, 8.5, 20, 9.5), 2, 2);
  P.setPen(QPen(QColor(0x6b, 0x74, 0x7c), 1.0));
  P.setBrush(Qt::white);
  P.drawRect(QRectF(6, 14, 12, 8));
  DrawPaperLines(P, 8, 16, {17, 19.5});
  P.setPen(Qt::NoPen);
  P.setBrush(QColor(0x3c, 0xc0, 0x5a));
  P.drawEllipse(QPointF(18.5, 11), 1.2, 1.2);
}

void DrawEdit(QPainter& P) {
  P.setPen(QPen(QColor(0x6b, 0x74, 0x7c), 1.0));
  P.setBrush(Qt::white);
  P.drawRect(QRectF(3.5, 2.5, 13, 19));
  DrawPaperLines(P, 6, 14, {6.5, 9.5, 12.5, 15.5});
  P.translate(16, 12);
  P.rotate(35);
  P.setPen(QPen(QColor(0x5a, 0x46, 0x10), 0.8));
  P.setBrush(QColor(0xf4, 0xc2, 0x0d));
  P.drawRect(QRectF(-2, -10, 4, 12));
  P.setBrush(QColor(0xe8, 0x8e, 0xa0));
  P.drawRect(QRectF(-2, -12, 4, 2));
  P.setBrush(QColor(0xf1, 0xd9, 0xb0));
  P.drawPolygon(QPolygonF{{-2, 2}, {2, 2}, {0, 6.5}});
}

void DrawExit(QPainter& P) {
  P.setPen(QPen(QColor(0x5a, 0x3a, 0x1a), 1.0));
  P.setBrush(Gradient(QColor(0xb0, 0x7a, 0x45), QColor(0x7a, 0x4c, 0x22)));
  P.drawRect(QRectF(3, 2, 10, 20));
  P.setPen(Qt::NoPen);
  P.setBrush(QColor(0xf3, 0xe2, 0xb3));
  P.drawEllipse(QPointF(5.5, 12), 1, 1);
  Shape(P, {{9, 10}, {16, 10}, {16, 6.5}, {22.5, 12}, {16, 17.5}, {16, 14}, {9, 14}},
        Gradient(QColor(0xe0, 0x5a, 0x4b), QColor(0xa9, 0x32, 0x26), 6, 18),
        QColor(0x7b, 0x24, 0x1c));
}

void DrawConfigDirBar(QPainter& P) {
  const qreal Rows[] = {6, 12, 18};
  const qreal Knobs[] = {8, 16, 11};
  for (int I = 0; I < 3; ++I) {
    P.setPen(QPen(QColor(0x4d, 0x57, 0x60), 1.6, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(QPointF(3, Rows[I]), QPointF(21, Rows[I]));
    P.setPen(QPen(QColor(0x1f, 0x4e, 0x79), 1.0));
    P.setBrush(QColor(0x7f, 0xb2, 0xe5));
    P.drawEllipse(QPointF(Knobs[I], Rows[I]), 2.6, 2.6);
  }
}

void DrawProgramIcon(QPainter& P) {
  P.setPen(QPen(QColor(0x4d, 0x57, 0x60), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  P.setBrush(Qt::white);
  P.drawPolygon(QPolygonF{{10, 4}, {40, 4}, {50, 14}, {50, 60}, {10, 60}});
  P.setBrush(QColor(0xd0, 0xd7, 0xde));
  P.drawPolygon(QPolygonF{{40, 4}, {40, 14}, {50, 14}});
  P.setPen(Qt::NoPen);
  P.setBrush(QColor(0x2e, 0x6a, 0xa8));
  P.drawRect(QRectF(16, 12, 18, 5));
  P.setPen(QPen(QColor(0x8c, 0x95, 0x9d), 2.0, Qt::SolidLine, Qt::RoundCap));
  for (const qreal Y : {24.0, 30.0, 36.0}) P.drawLine(QPointF(16, Y), QPointF(44, Y));
  P.drawLine(QPointF(16, 42), QPointF(30, 42));
  P.setPen(QPen(QColor(0x1f, 0x4e, 0x79), 2.0));
  P.setBrush(Gradient(QColor(0x5b, 0x9b, 0xd5), QColor(0x1f, 0x4e, 0x79), 36, 62));
  P.drawEllipse(QPointF(47, 48), 14, 14);
  P.setPen(QPen(Qt::white, 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  P.setBrush(Qt::NoBrush);
  P.drawPolyline(QPolygonF{{40, 41}, {47, 56}, {54, 41}});
}

// Two chevrons pointing right, on a grid of 16: more of a bar than its window shows.
void DrawMoreRight(QPainter& P) {
  P.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  P.setBrush(Qt::NoBrush);
  P.drawPolyline(QPolygonF{{4, 4}, {8, 8}, {4, 12}});
  P.drawPolyline(QPolygonF{{8.5, 4}, {12.5, 8}, {8.5, 12}});
}

void DrawMoreLeft(QPainter& P) {
  P.translate(ExtensionGrid, 0);
  P.scale(-1, 1);
  DrawMoreRight(P);
}

void DrawMoreDown(QPainter& P) {
  P.translate(ExtensionGrid, 0);
  P.rotate(90);
  DrawMoreRight(P);
}

struct TThemedPicture {
  const char* ThemeName;
  TDrawing Draw;
};

TThemedPicture Themed(TToolPicture Picture) {
  switch (Picture) {
    case TToolPicture::Prev:
      return {"go-previous", DrawPrev};
    case TToolPicture::Next:
      return {"go-next", DrawNext};
    case TToolPicture::Home:
      return {"go-home", DrawHome};
    case TToolPicture::Refresh:
      return {"view-refresh", DrawRefresh};
    case TToolPicture::Open:
      return {"document-open", DrawOpen};
    case TToolPicture::Print:
      return {"document-print", DrawPrint};
    case TToolPicture::Edit:
      return {"accessories-text-editor", DrawEdit};
    case TToolPicture::Exit:
      return {"application-exit", DrawExit};
    case TToolPicture::ConfigDirBar:
      return {"preferences-system", DrawConfigDirBar};
  }
  return {"", DrawPrev};
}

// Where no icon theme is chosen Qt looks in "hicolor", the theme that holds programs' own icons
// and none of a tool bar's: reading its index of some 650 directories would be a sixth of the
// start-up, to find nothing.
bool IconThemeChosen() {
  const QString Theme = QIcon::themeName();
  return !Theme.isEmpty() && Theme != QLatin1String("hicolor");
}

}  // namespace

QIcon ToolPicture(TToolPicture Picture) {
  const TThemedPicture P = Themed(Picture);
  QIcon Drawing = Drawn(P.Draw, ToolGrid, {16, 22, 24, 32, 48});
  return IconThemeChosen() ? QIcon::fromTheme(P.ThemeName, Drawing) : Drawing;
}

QIcon ExtensionPicture(Qt::ArrowType Towards) {
  const TDrawing Draw = Towards == Qt::DownArrow   ? DrawMoreDown
                        : Towards == Qt::LeftArrow ? DrawMoreLeft
                                                   : DrawMoreRight;
  return Drawn(Draw, ExtensionGrid, {16, 32});
}

// Drawn once: the application's windows and the splash show the same icon. Kept to the end of
// the process, as the application's icon is.
QIcon ProgramIcon() {
  static const QIcon* const Icon =
      new QIcon(Drawn(DrawProgramIcon, IconGrid, {16, 24, 32, 48, 64, 128, 256}));
  return *Icon;
}

QIcon WindowIcon() {
  static const QIcon* const Icon =
      new QIcon(Drawn(DrawProgramIcon, IconGrid, {16, 24, 32, 48, 64}));
  return *Icon;
}

}  // namespace vellora
