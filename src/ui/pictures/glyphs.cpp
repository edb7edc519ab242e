/*
 * Paints the button glyphs and the application icon, and packages them as pixmaps, icons and frame
 * strips. PaintGlyph is the single entry point for glyphs: it offsets the pressed frame, clips to
 * the target, and draws through a scoped GlyphCanvas with normal or grey ink, leaving the shapes
 * to PaintGlyphShape. The application icon uses a 64-unit grid and bell-curve paths built by
 * BellPath.
 */
#include "ui/pictures/glyphs.h"

#include "ui/pictures/glyphcanvas.h"
#include "ui/pictures/glyphshapes.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace vezaza {
namespace {

// The standard normal density scaled so that its peak is 1.
qreal Bell(qreal z) {
  // Bell(0) is 1, and Bell(±3) is about 0.011, so the curve nearly meets the baseline at its ends.
  return std::exp(-z * z / 2);
}

QPainterPath BellPath(GlyphCanvas &c, qreal from, qreal to, qreal baseline, bool closed) {
  // Grid: z from -3 to 3 spans columns 8 to 56, the peak rises 30 rows above the baseline.
  auto point = [&](qreal z) { return c.at(32 + z * 8, baseline - 30 * Bell(z)); };
  QPainterPath path;
  // A closed path runs from the baseline up to the curve and back down, so filling it shades the
  // area under the curve between from and to.
  if (closed) {
    path.moveTo(c.at(32 + from * 8, baseline));
    path.lineTo(point(from));
  } else {
    path.moveTo(point(from));
  }
  // With from -3 and to 3, each of the 48 steps advances z by 0.125, which is one grid column.
  const int steps = 48;
  for (int i = 1; i <= steps; ++i)
    path.lineTo(point(from + (to - from) * i / steps));
  if (closed) {
    path.lineTo(c.at(32 + to * 8, baseline));
    path.closeSubpath();
  }
  return path;
}

} // namespace

void PaintGlyph(QPainter &painter, TGlyph glyph, const QRectF &target, TGlyphFrame frame) {
  QRectF where = target;
  if (frame == gfDown) {
    // One pixel per 24 of side, at least 1: a 16-pixel glyph shifts 1 pixel and a 48-pixel one
    // shifts 2.
    const qreal shift =
        std::max<qreal>(1.0, std::round(std::min(target.width(), target.height()) / 24));
    where.translate(shift, shift);
  }
  painter.save();
  // Clipping to the unshifted target keeps the pressed frame out of its neighbour in a frame
  // strip.
  painter.setClipRect(target, Qt::IntersectClip);
  {
    // The braces end the canvas, and with it its restore, before painter.restore, which keeps the
    // saves nested.
    GlyphCanvas canvas(painter, where);
    PaintGlyphShape(canvas, glyph, frame == gfDisabled ? DisabledInk() : NormalInk());
  }
  painter.restore();
}

QPixmap GlyphPixmap(TGlyph glyph, int size, TGlyphFrame frame, qreal devicePixelRatio) {
  // An out-of-range glyph or a size of zero or less gives a null pixmap.
  if (glyph < 0 || glyph >= glCount || size <= 0)
    return QPixmap();
  QPixmap pm = TransparentPixmap(QSize(size, size), devicePixelRatio);
  QPainter p(&pm);
  PaintGlyph(p, glyph, QRectF(0, 0, size, size), frame);
  return pm;
}

QIcon GlyphIcon(TGlyph glyph) {
  if (glyph < 0 || glyph >= glCount)
    return QIcon();
  auto paint = [glyph](QPainter &p, const QRectF &r, QIcon::Mode mode) {
    PaintGlyph(p, glyph, r, mode == QIcon::Disabled ? gfDisabled : gfNormal);
  };
  return PaintedIcon(paint, {16, 24, 32, 48});
}

void PaintApplicationIcon(QPainter &painter, const QRectF &target) {
  GlyphCanvas c(painter, target, 64);
  const GlyphInk k = NormalInk();
  // An invalid QColor means no outline: the square is only a gradient fill with 12-unit corners.
  c.rect(1, 1, 62, 62, c.vertical(1, 63, QColor(46, 92, 156), k.line), QColor(), 12);
  const qreal baseline = 48;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(166, 202, 240, 110));
  // The order matters: the whole bell is filled translucent, then the tail from z 1 to 3 in amber,
  // then the white baseline and finally the white curve on top.
  painter.drawPath(BellPath(c, -3, 3, baseline, true));
  painter.setBrush(k.accent);
  painter.drawPath(BellPath(c, 1, 3, baseline, true));
  c.line(6, baseline + 1, 58, baseline + 1, QColor(255, 255, 255, 200), 2);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, c.stroke(3), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(BellPath(c, -3, 3, baseline, false));
}

QPixmap ApplicationIconPixmap(int size, qreal devicePixelRatio) {
  if (size <= 0)
    return QPixmap();
  QPixmap pm = TransparentPixmap(QSize(size, size), devicePixelRatio);
  QPainter p(&pm);
  PaintApplicationIcon(p, QRectF(0, 0, size, size));
  return pm;
}

QIcon ApplicationIcon() {
  auto paint = [](QPainter &p, const QRectF &r, QIcon::Mode) { PaintApplicationIcon(p, r); };
  return PaintedIcon(paint, {16, 24, 32, 48, 64, 128, 256});
}

QPixmap TKVTDataLite::GlyphFrames(TGlyph glyph, int size, qreal devicePixelRatio) const {
  if (glyph < 0 || glyph >= glCount || size <= 0)
    return QPixmap();
  // Frame f starts at f × size, so the strip relies on the enum values 0, 1 and 2; at size 16 the
  // frames start at 0, 16 and 32.
  QPixmap pm = TransparentPixmap(QSize(3 * size, size), devicePixelRatio);
  QPainter p(&pm);
  for (TGlyphFrame f : {gfNormal, gfDisabled, gfDown})
    PaintGlyph(p, glyph, QRectF(f * size, 0, size, size), f);
  return pm;
}

} // namespace vezaza
