/*
 * Turns drawings made on a square grid into painter calls, and wraps painter callbacks into icons.
 * GlyphCanvas maps grid units to logical pixels inside a centred square. It saves the painter
 * state when built and restores it when destroyed. It snaps straight edges and axis-aligned lines
 * to device pixels through snap, snapCentre and stroke. Its shape methods set the painter's brush
 * and pen themselves, so each call replaces the previous ones. PaintedIconEngine calls an
 * IconPainter for every paint and pixmap request, and NormalInk and DisabledInk supply the colour
 * sets.
 */
#include "ui/pictures/glyphcanvas.h"

#include <QFont>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <utility>

namespace vezaza {
namespace {

// Paints the picture for the icon mode asked for, at the exact size asked for, so every size
// a style or a menu requests is drawn fresh rather than scaled from a bitmap.
class PaintedIconEngine : public QIconEngine {
public:
  PaintedIconEngine(IconPainter paint, QList<QSize> sizes)
      : paint_(std::move(paint)), sizes_(std::move(sizes)) {}

  // The icon state is ignored, so on and off icons look the same.
  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override {
    paint_(*painter, QRectF(rect), mode);
  }
  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    // A plain pixmap request is a scaled request at ratio 1.
    return scaledPixmap(size, mode, state, 1.0);
  }
  // Qt asks for the pixmap in device pixels: size is already multiplied by scale.
  QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override {
    QPixmap pm(size);
    pm.setDevicePixelRatio(scale);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // The painter works in logical pixels: size 48×48 at scale 2 gives a 24×24 rectangle.
    paint_(p, QRectF(QPointF(0, 0), QSizeF(size) / scale), mode);
    return pm;
  }
  // Only the reported sizes; scaledPixmap still paints at any size asked for.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }
  QIconEngine *clone() const override { return new PaintedIconEngine(paint_, sizes_); }
  QString key() const override { return QStringLiteral("VezazaPainted"); }

private:
  IconPainter paint_;
  QList<QSize> sizes_;
};

} // namespace

// Each side becomes a square size, and the engine is handed to the QIcon.
QIcon PaintedIcon(IconPainter paint, std::initializer_list<int> sides) {
  QList<QSize> sizes;
  for (int side : sides)
    sizes << QSize(side, side);
  return QIcon(new PaintedIconEngine(std::move(paint), sizes));
}

QPixmap TransparentPixmap(QSize size, qreal devicePixelRatio) {
  // For example, 16×16 at ratio 1.5 makes a 24×24 device-pixel pixmap that reports 16×16 logical
  // pixels.
  QPixmap pm(size * devicePixelRatio);
  pm.setDevicePixelRatio(devicePixelRatio);
  pm.fill(Qt::transparent);
  return pm;
}

GlyphInk NormalInk() {
  // The colours follow GlyphInk's field order: line, face, faceDark, faceLight, paper, accent,
  // accentDark, go, detail.
  return GlyphInk{QColor(30, 58, 102),   QColor(79, 134, 198),  QColor(44, 95, 158),
                  QColor(220, 232, 245), QColor(255, 255, 255), QColor(242, 169, 59),
                  QColor(184, 110, 18),  QColor(62, 155, 90),   QColor(127, 161, 201)};
}

GlyphInk DisabledInk() {
  return GlyphInk{QColor(142, 149, 158), QColor(196, 202, 209), QColor(169, 176, 184),
                  QColor(232, 234, 237), QColor(246, 247, 248), QColor(201, 205, 210),
                  QColor(160, 166, 173), QColor(176, 182, 189), QColor(185, 190, 196)};
}

GlyphCanvas::GlyphCanvas(QPainter &painter, const QRectF &target, qreal gridUnits) : p_(painter) {
  // For example, a 40×24 target with 16 units gives side 24, unit 1.5 and an origin 8 pixels right
  // of the target's left edge.
  const qreal side = std::min(target.width(), target.height());
  unit_ = side / gridUnits;
  origin_ = QPointF(target.left() + (target.width() - side) / 2,
                    target.top() + (target.height() - side) / 2);
  // Without a paint device the canvas assumes one logical pixel per device pixel.
  dpr_ = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  // Paired with the restore in the destructor; nested canvases on one painter must end in reverse
  // order.
  p_.save();
  p_.setRenderHint(QPainter::Antialiasing, true);
  p_.setRenderHint(QPainter::TextAntialiasing, true);
}

GlyphCanvas::~GlyphCanvas() {
  p_.restore();
}

QPointF GlyphCanvas::at(qreal x, qreal y) const {
  return origin_ + QPointF(x * unit_, y * unit_);
}

QRectF GlyphCanvas::area(qreal x, qreal y, qreal w, qreal h) const {
  return QRectF(at(x, y), QSizeF(w * unit_, h * unit_));
}

qreal GlyphCanvas::stroke(qreal units) const {
  // Rounds down unless the fraction reaches 0.75, never below 1 device pixel. For example, 2.7
  // device pixels become 2 and 2.8 become 3; 1 unit at unit 1.5 and ratio 2 gives 3 device pixels,
  // that is 1.5 logical.
  const qreal device = std::max<qreal>(1.0, std::floor(units * unit_ * dpr_ + 0.25));
  return device / dpr_;
}

qreal GlyphCanvas::snap(qreal logical) const {
  // Moves a coordinate to the nearest device-pixel boundary.
  return std::round(logical * dpr_) / dpr_;
}

qreal GlyphCanvas::snapCentre(qreal logical, qreal width) const {
  const int device = static_cast<int>(std::lround(width * dpr_));
  const qreal d = logical * dpr_;
  // A line of odd device width is centred on a pixel's middle and an even one on a boundary, so
  // either covers whole pixels. At ratio 1, a 1-pixel line at 3.2 goes to 3.5 and a 2-pixel line
  // goes to 3.
  const qreal c = (device % 2) ? std::floor(d) + 0.5 : std::round(d);
  return c / dpr_;
}

void GlyphCanvas::rect(qreal x, qreal y, qreal w, qreal h, const QBrush &fill, const QColor &line,
                       qreal radius, qreal strokeUnits) {
  const QPointF a = at(x, y), b = at(x + w, y + h);
  const qreal pw = line.isValid() ? stroke(strokeUnits) : 0;
  // The outline is inset by half the pen so that its outer edge lies on the snapped rectangle
  // rather than straddling it.
  const QRectF r(QPointF(snap(a.x()) + pw / 2, snap(a.y()) + pw / 2),
                 QPointF(snap(b.x()) - pw / 2, snap(b.y()) - pw / 2));
  p_.setBrush(fill);
  p_.setPen(line.isValid() ? QPen(line, pw, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                           : QPen(Qt::NoPen));
  if (radius > 0)
    p_.drawRoundedRect(r, radius * unit_, radius * unit_);
  else
    p_.drawRect(r);
}

void GlyphCanvas::line(qreal x1, qreal y1, qreal x2, qreal y2, const QColor &colour,
                       qreal strokeUnits, Qt::PenCapStyle cap) {
  const qreal pw = stroke(strokeUnits);
  QPointF a = at(x1, y1), b = at(x2, y2);
  // Exact comparisons: only lines given as axis-aligned in grid units are snapped, and diagonals
  // are drawn as mapped.
  if (y1 == y2) {
    a.setY(snapCentre(a.y(), pw));
    // The far end takes the snapped coordinate of the near end so the line stays exactly straight.
    b.setY(a.y());
    a.setX(snap(a.x()));
    b.setX(snap(b.x()));
  } else if (x1 == x2) {
    a.setX(snapCentre(a.x(), pw));
    b.setX(a.x());
    a.setY(snap(a.y()));
    b.setY(snap(b.y()));
  }
  p_.setPen(QPen(colour, pw, Qt::SolidLine, cap, Qt::RoundJoin));
  p_.drawLine(a, b);
}

void GlyphCanvas::polygon(const QList<QPointF> &points, const QBrush &fill, const QColor &line,
                          qreal strokeUnits) {
  QPolygonF poly;
  for (const QPointF &g : points)
    poly << at(g.x(), g.y());
  p_.setBrush(fill);
  p_.setPen(line.isValid()
                ? QPen(line, stroke(strokeUnits), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                : QPen(Qt::NoPen));
  p_.drawPolygon(poly);
}

void GlyphCanvas::ellipse(qreal cx, qreal cy, qreal rx, qreal ry, const QBrush &fill,
                          const QColor &line, qreal strokeUnits) {
  const qreal pw = line.isValid() ? stroke(strokeUnits) : 0;
  p_.setBrush(fill);
  p_.setPen(line.isValid() ? QPen(line, pw) : QPen(Qt::NoPen));
  // Each radius shrinks by half the pen so the outline stays within rx and ry; ellipses are not
  // snapped.
  p_.drawEllipse(at(cx, cy), rx * unit_ - pw / 2, ry * unit_ - pw / 2);
}

void GlyphCanvas::text(qreal x, qreal y, qreal w, qreal h, const QString &s, const QColor &colour,
                       qreal sizeUnits, bool bold) {
  QFont f;
  f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
  f.setStyleHint(QFont::SansSerif);
  // The size is at least 1 pixel, however small the canvas.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(sizeUnits * unit_))));
  f.setBold(bold);
  p_.setFont(f);
  p_.setPen(colour);
  p_.drawText(area(x, y, w, h), Qt::AlignCenter, s);
}

QLinearGradient GlyphCanvas::vertical(qreal y0, qreal y1, const QColor &top,
                                      const QColor &bottom) const {
  // Only the y of the two points matters to a vertical gradient, so x is 0.
  QLinearGradient g(at(0, y0), at(0, y1));
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  return g;
}

} // namespace vezaza
