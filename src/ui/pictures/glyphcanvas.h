// Drawing helpers shared by the button glyphs and the main window's pictures. A glyph is
// designed on a square grid (16 units by default) and painted into any square; outlines that
// run along the grid are snapped to whole device pixels so that 16- and 24-pixel glyphs stay
// crisp, while curves and diagonals are antialiased.
#pragma once

#include <QBrush>
#include <QColor>
#include <QIcon>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <initializer_list>

namespace vezaza {

// The colours of one glyph frame: navy lines on white paper, steel-blue faces, an amber
// accent and a green one for the exit arrow. The disabled frame uses the same roles in grey.
struct GlyphInk {
  QColor line;
  QColor face;
  QColor faceDark;
  QColor faceLight;
  QColor paper;
  QColor accent;
  QColor accentDark;
  QColor go;
  QColor detail;
};

GlyphInk NormalInk();
GlyphInk DisabledInk();

// An icon whose every pixmap is painted fresh at the size and for the mode asked for, so
// menus, toolbars and high-density screens never get a scaled bitmap.
using IconPainter = std::function<void(QPainter &, const QRectF &, QIcon::Mode)>;
QIcon PaintedIcon(IconPainter paint, std::initializer_list<int> sides);

// A fully transparent pixmap of size logical pixels for a screen of the given density.
QPixmap TransparentPixmap(QSize size, qreal devicePixelRatio);

// The palette of the range pictures.
namespace PictureInk {
inline const QColor Navy{30, 58, 102};
inline const QColor Ground{255, 255, 255};
inline const QColor GroundLow{236, 242, 249};
inline const QColor Area{222, 233, 245};
inline const QColor Shade{74, 126, 190};
inline const QColor ShadeDark{38, 86, 150};
inline const QColor PaleBar{224, 232, 242};
inline const QColor PaleEdge{150, 170, 198};
inline const QColor Axis{90, 106, 130};
} // namespace PictureInk

class GlyphCanvas {
public:
  // Maps a grid of gridUnits × gridUnits onto the largest square centred in target.
  GlyphCanvas(QPainter &painter, const QRectF &target, qreal gridUnits = 16);
  ~GlyphCanvas();
  GlyphCanvas(const GlyphCanvas &) = delete;
  GlyphCanvas &operator=(const GlyphCanvas &) = delete;

  QPainter &painter() { return p_; }
  qreal unit() const { return unit_; }
  QPointF at(qreal x, qreal y) const;
  QRectF area(qreal x, qreal y, qreal w, qreal h) const;

  // A pen width of the given grid units in logical pixels, a whole number of device pixels.
  qreal stroke(qreal units) const;

  // A rectangle whose outer edge is snapped to device pixels, filled and outlined inside.
  void rect(qreal x, qreal y, qreal w, qreal h, const QBrush &fill, const QColor &line,
            qreal radius = 0, qreal strokeUnits = 1);
  // A line; horizontal and vertical ones are centred on the nearest pixel row or column.
  void line(qreal x1, qreal y1, qreal x2, qreal y2, const QColor &colour, qreal strokeUnits = 1,
            Qt::PenCapStyle cap = Qt::FlatCap);
  void polygon(const QList<QPointF> &points, const QBrush &fill, const QColor &line,
               qreal strokeUnits = 1);
  void ellipse(qreal cx, qreal cy, qreal rx, qreal ry, const QBrush &fill, const QColor &line,
               qreal strokeUnits = 1);
  // Text centred in a grid box, with a pixel size in grid units.
  void text(qreal x, qreal y, qreal w, qreal h, const QString &s, const QColor &colour,
            qreal sizeUnits, bool bold = true);
  // A vertical gradient from grid row y0 to y1.
  QLinearGradient vertical(qreal y0, qreal y1, const QColor &top, const QColor &bottom) const;

private:
  qreal snap(qreal logical) const;
  qreal snapCentre(qreal logical, qreal width) const;

  QPainter &p_;
  QPointF origin_;
  qreal unit_;
  qreal dpr_;
};

} // namespace vezaza
