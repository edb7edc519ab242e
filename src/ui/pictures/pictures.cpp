/*
 * Paints the entries of the Bitmaps picture list at any size. Entries that map to a glyph go to
 * PaintGlyph; every other entry is a range picture laid out by a Frame built from the target
 * rectangle. Entries 0..4 draw a normal-density curve with the area of a DensityRanges row shaded.
 * Entries 6..18 draw eleven bars, marked according to a RangeShapes row through InRange.
 * BitmapsPicture renders into a pixmap and BitmapsIcon wraps the same painting in an icon.
 * BitmapsPictureMarks builds the same Frame to report where A, B and the axis fall, so anything
 * placed over a picture lines up with it.
 */
#include "ui/pictures/pictures.h"

#include "ui/pictures/glyphcanvas.h"
#include "ui/pictures/glyphs.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace vezaza {
namespace {

// Which side of the bounds a range covers.
enum class Side { Point, Lower, Upper, Inside, Outside };

// Only two-sided ranges have a B bound; both the density and the bar pictures use this test.
bool HasB(Side s) {
  return s == Side::Inside || s == Side::Outside;
}

// A range type as the discrete pictures draw it: its side and whether the bar at A and the bar
// at B belong to the range (the non-strict comparisons).
struct RangeShape {
  Side side;
  bool withA;
  bool withB;
};

// Indexed by range type 0..12: =, <, <=, >, >=, then A..B inside and outside with the
// exclusive/inclusive ends in the order ExEx, ExIn, InEx, InIn.
constexpr std::array<RangeShape, 13> RangeShapes{{
    {.side = Side::Point, .withA = true, .withB = false},
    {.side = Side::Lower, .withA = false, .withB = false},
    {.side = Side::Lower, .withA = true, .withB = false},
    {.side = Side::Upper, .withA = false, .withB = false},
    {.side = Side::Upper, .withA = true, .withB = false},
    {.side = Side::Inside, .withA = false, .withB = false},
    {.side = Side::Inside, .withA = false, .withB = true},
    {.side = Side::Inside, .withA = true, .withB = false},
    {.side = Side::Inside, .withA = true, .withB = true},
    {.side = Side::Outside, .withA = false, .withB = false},
    {.side = Side::Outside, .withA = false, .withB = true},
    {.side = Side::Outside, .withA = true, .withB = false},
    {.side = Side::Outside, .withA = true, .withB = true},
}};

// The continuous pictures, one per range group: the side and the bounds in standard units.
struct DensityRange {
  // a is the single bound of a one-sided range or the lower bound of a two-sided one. b is read
  // only when HasB holds.
  Side side;
  qreal a;
  qreal b;
};
constexpr std::array<DensityRange, 5> DensityRanges{{
    {.side = Side::Point, .a = 0.5, .b = 0},
    {.side = Side::Lower, .a = 0.5, .b = 0},
    {.side = Side::Upper, .a = -0.5, .b = 0},
    {.side = Side::Inside, .a = -1.0, .b = 1.0},
    {.side = Side::Outside, .a = -1.2, .b = 1.2},
}};

// Entry 5 is a glyph, so bar entries start at 6: entry 6 uses RangeShapes[0] and entry 18 uses
// RangeShapes[12].
constexpr int FirstDensity = 0, LastDensity = 4, FirstBars = 6, LastBars = 18;
// At z = ±3.2 the curve is exp(-5.12), about 0.006 of the peak, so its ends nearly touch the axis.
constexpr qreal ZMin = -3.2, ZMax = 3.2;

// Bar heights of the discrete pictures (a binomial-like hump, flattened so every bar shows).
constexpr std::array<qreal, 11> BarHeights{0.10, 0.22, 0.40, 0.62, 0.85, 1.0,
                                           0.88, 0.66, 0.44, 0.26, 0.13};

// Bars are indexed 0..10. Two-sided ranges put A at bar 3 and B at bar 7. Upper ranges use bar 6;
// lower and point ranges use bar 4.
int BarOfA(Side s) {
  switch (s) {
  case Side::Upper:
    return 6;
  case Side::Inside:
  case Side::Outside:
    return 3;
  default:
    return 4;
  }
}
constexpr int BarOfB = 7;

// The layout of a range picture: plot columns, the axis row, the peak height and label size.
struct Frame {
  // Example for a 200x150 rect: left 12, right 188, axis 114, peak 90 (the curve top is 24 from
  // the top), label 16.5. The label size never drops below 7.
  explicit Frame(const QRectF &r)
      : rect(r), left(r.left() + r.width() * 0.06), right(r.right() - r.width() * 0.06),
        axis(r.top() + r.height() * 0.76), peak(r.height() * 0.6),
        label(std::max<qreal>(7, r.height() * 0.11)) {}
  // Maps z linearly so ZMin lands on left and ZMax on right; with left 12 and right 188, z = -1
  // gives 12 + 2.2/6.4 × 176 = 72.5.
  qreal zx(qreal z) const { return left + (z - ZMin) / (ZMax - ZMin) * (right - left); }
  // Normal-density shape scaled so z = 0 reaches the full peak; z = 1 stands at exp(-0.5), about
  // 0.61 of it.
  qreal zy(qreal z) const { return axis - peak * std::exp(-z * z / 2); }
  // The plot width is split into one slot per bar; 176/11 = 16, so barX(0) = 20 and barX(3) = 68.
  qreal slot() const { return (right - left) / BarHeights.size(); }
  qreal barX(int k) const { return left + slot() * (k + 0.5); }
  QRectF rect;
  qreal left, right, axis, peak, label;
};

// A painter with no device counts as ratio 1.
qreal DevicePixelRatio(const QPainter &p) {
  return p.device() ? p.device()->devicePixelRatioF() : 1.0;
}

// Rounds to the device-pixel grid. With dpr 2, 10.3 becomes 20.6, rounds to 21, and gives 10.5.
qreal Snap(qreal v, qreal dpr) {
  return std::round(v * dpr) / dpr;
}

void PaintGround(QPainter &p, const Frame &f) {
  QLinearGradient g(f.rect.topLeft(), f.rect.bottomLeft());
  g.setColorAt(0, PictureInk::Ground);
  g.setColorAt(1, PictureInk::GroundLow);
  p.fillRect(f.rect, g);
}

void PaintAxis(QPainter &p, const Frame &f) {
  const qreal dpr = DevicePixelRatio(p);
  // The extra half device pixel centres a one-device-pixel line inside a pixel row instead of
  // across two.
  const qreal y = Snap(f.axis, dpr) + 0.5 / dpr;
  // The pen is a whole number of device pixels, at least one; with dpr 1.5 that is 2 device
  // pixels, or 1.33 logical.
  p.setPen(QPen(PictureInk::Axis, 1.0 / dpr * std::max<qreal>(1, std::round(dpr))));
  p.drawLine(QPointF(f.rect.left() + f.rect.width() * 0.03, y),
             QPointF(f.rect.right() - f.rect.width() * 0.03, y));
}

// A tick under the axis at x and the bound's name below it.
void PaintBoundLabel(QPainter &p, const Frame &f, qreal x, const QString &name) {
  const qreal dpr = DevicePixelRatio(p);
  // The tick is at least 3 long.
  const qreal tick = std::max<qreal>(3, f.label * 0.3);
  const qreal cx = Snap(x, dpr) + 0.5 / dpr;
  p.setPen(QPen(PictureInk::Navy, std::max<qreal>(1, std::round(f.label / 12))));
  p.drawLine(QPointF(cx, f.axis), QPointF(cx, f.axis + tick));
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(static_cast<int>(std::lround(f.label)));
  font.setBold(true);
  p.setFont(font);
  // The text box is 2×label wide and centred on the unsnapped x, starting just below the tick.
  const QRectF box(x - f.label, f.axis + tick, 2 * f.label, f.label * 1.3);
  p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, name);
}

// Closed region: up from the axis at from, along the curve, and back down at to. It uses about 24
// steps per z unit with at least 8; -1..1 gives 48 steps.
QPainterPath DensityArea(const Frame &f, qreal from, qreal to) {
  QPainterPath path(QPointF(f.zx(from), f.axis));
  const int steps = std::max(8, static_cast<int>((to - from) * 24));
  for (int i = 0; i <= steps; ++i) {
    const qreal z = from + (to - from) * i / steps;
    path.lineTo(f.zx(z), f.zy(z));
  }
  path.lineTo(f.zx(to), f.axis);
  path.closeSubpath();
  return path;
}

// An open path of 160 segments over the full z range, used only for the outline stroke.
QPainterPath DensityCurve(const Frame &f) {
  QPainterPath path(QPointF(f.zx(ZMin), f.zy(ZMin)));
  for (int i = 1; i <= 160; ++i) {
    const qreal z = ZMin + (ZMax - ZMin) * i / 160;
    path.lineTo(f.zx(z), f.zy(z));
  }
  return path;
}

// The gradient runs from the peak row to the axis, so the shade depends on height and not on which
// region is shaded.
void ShadeDensity(QPainter &p, const Frame &f, qreal from, qreal to) {
  QLinearGradient g(0, f.axis - f.peak, 0, f.axis);
  g.setColorAt(0, PictureInk::Shade);
  g.setColorAt(1, PictureInk::ShadeDark);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(DensityArea(f, from, to));
}

void PaintBoundLine(QPainter &p, const Frame &f, qreal z, qreal width) {
  p.setPen(QPen(PictureInk::Navy, width, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(f.zx(z), f.axis), QPointF(f.zx(z), f.zy(z)));
}

// Layering order: whole area pale, shaded regions, axis, curve, bound lines, point dot, labels.
// The stroke width is height/70 with a floor of 1.5; a height of 150 gives about 2.14.
void PaintDensity(QPainter &p, const Frame &f, const DensityRange &range) {
  const qreal width = std::max<qreal>(1.5, f.rect.height() / 70);
  p.setPen(Qt::NoPen);
  p.setBrush(PictureInk::Area);
  p.drawPath(DensityArea(f, ZMin, ZMax));
  switch (range.side) {
  // A point range shades no area; it is marked by a thicker bound line and a dot on the curve at
  // a.
  case Side::Point:
    break;
  case Side::Lower:
    ShadeDensity(p, f, ZMin, range.a);
    break;
  case Side::Upper:
    ShadeDensity(p, f, range.a, ZMax);
    break;
  case Side::Inside:
    ShadeDensity(p, f, range.a, range.b);
    break;
  case Side::Outside:
    ShadeDensity(p, f, ZMin, range.a);
    ShadeDensity(p, f, range.b, ZMax);
    break;
  }
  PaintAxis(p, f);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(PictureInk::Navy, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(DensityCurve(f));
  PaintBoundLine(p, f, range.a, range.side == Side::Point ? width * 1.3 : width * 0.6);
  if (range.side == Side::Point) {
    p.setPen(Qt::NoPen);
    p.setBrush(PictureInk::ShadeDark);
    p.drawEllipse(QPointF(f.zx(range.a), f.zy(range.a)), width * 1.8, width * 1.8);
  }
  PaintBoundLabel(p, f, f.zx(range.a), QStringLiteral("A"));
  if (HasB(range.side)) {
    PaintBoundLine(p, f, range.b, width * 0.6);
    PaintBoundLabel(p, f, f.zx(range.b), QStringLiteral("B"));
  }
}

// withA and withB decide whether the bar at the bound itself counts. Type 1 (<, a = 4) gives bars
// 0..3, and type 2 (<=) gives 0..4. Type 6 (Inside, exclusive A, inclusive B) gives 4..7. Type 11
// (Outside, inclusive A, exclusive B) gives 0..3 and 8..10. Point ignores both flags and gives
// only bar 4.
bool InRange(const RangeShape &s, int k) {
  const int a = BarOfA(s.side), b = BarOfB;
  const bool belowA = k < a || (k == a && s.withA);
  const bool aboveA = k > a || (k == a && s.withA);
  const bool belowB = k < b || (k == b && s.withB);
  const bool aboveB = k > b || (k == b && s.withB);
  switch (s.side) {
  case Side::Point:
    return k == a;
  case Side::Lower:
    return belowA;
  case Side::Upper:
    return aboveA;
  case Side::Inside:
    return aboveA && belowB;
  case Side::Outside:
    return belowA || aboveB;
  }
  // Reached only when side holds none of the five listed values.
  return false;
}

// Each bar is 68% of a slot wide and BarHeights[k] × 92% of the peak tall, with every edge
// snapped. A slot of 16 gives a half-width of 5.44.
QRectF BarRect(const Frame &f, int k, qreal dpr) {
  const qreal half = f.slot() * 0.34;
  const qreal top = f.axis - f.peak * 0.92 * BarHeights[k];
  return QRectF(QPointF(Snap(f.barX(k) - half, dpr), Snap(top, dpr)),
                QPointF(Snap(f.barX(k) + half, dpr), Snap(f.axis, dpr)));
}

void PaintBar(QPainter &p, const Frame &f, int k, bool marked, bool bound) {
  const qreal dpr = DevicePixelRatio(p);
  // The outline is a whole number of device pixels, about 1% of the height; 150 at dpr 1 rounds
  // 1.5 to 2.
  const qreal line = 1.0 / dpr * std::max<qreal>(1, std::round(f.rect.height() / 100 * dpr));
  // Insetting top, left and right by half the pen keeps the stroke inside the snapped rect. The
  // bottom is not inset, so the bar stands on the axis.
  const QRectF r = BarRect(f, k, dpr).adjusted(line / 2, line / 2, -line / 2, 0);
  if (marked) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, PictureInk::Shade);
    g.setColorAt(1, PictureInk::ShadeDark);
    p.setBrush(g);
    p.setPen(QPen(PictureInk::Navy, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  } else {
    p.setBrush(PictureInk::PaleBar);
    const QColor edge = bound ? PictureInk::Navy : PictureInk::PaleEdge;
    p.setPen(QPen(edge, line, bound ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  }
  p.drawRect(r);
}

// A dot above the bar at a bound: filled when the bar belongs to the range, open when not.
void PaintBoundDot(QPainter &p, const Frame &f, int k, bool included) {
  const qreal dpr = DevicePixelRatio(p);
  const qreal radius = std::max<qreal>(2, f.slot() * 0.2);
  // The dot centre sits 1.6 radii above the bar top, leaving a gap of 0.6 radius.
  const QPointF centre(f.barX(k), BarRect(f, k, dpr).top() - radius * 1.6);
  p.setPen(QPen(PictureInk::Navy, std::max<qreal>(1, radius / 3)));
  p.setBrush(included ? QBrush(PictureInk::Navy) : QBrush(Qt::white));
  p.drawEllipse(centre, radius, radius);
}

// Bars first, then the axis over their bases, then the dots and labels on top.
void PaintBars(QPainter &p, const Frame &f, const RangeShape &s) {
  const int a = BarOfA(s.side);
  const bool twoBounds = HasB(s.side);
  for (int k = 0; k < static_cast<int>(BarHeights.size()); ++k) {
    const bool bound = k == a || (twoBounds && k == BarOfB);
    PaintBar(p, f, k, InRange(s, k), bound);
  }
  PaintAxis(p, f);
  PaintBoundDot(p, f, a, InRange(s, a));
  PaintBoundLabel(p, f, f.barX(a), QStringLiteral("A"));
  if (twoBounds) {
    PaintBoundDot(p, f, BarOfB, InRange(s, BarOfB));
    PaintBoundLabel(p, f, f.barX(BarOfB), QStringLiteral("B"));
  }
}

// Entries drawn by a glyph; glCount means the entry is a range picture.
TGlyph GlyphOfEntry(int index) {
  switch (index) {
  case 5:
    return glCalculate;
  case 19:
    return glDocument;
  case 20:
    return glContents;
  case 21:
    return glIndex;
  default:
    return glCount;
  }
}

} // namespace

void PaintBitmapsPicture(QPainter &painter, int index, const QRectF &target) {
  if (index < 0 || index >= BitmapsCount || target.isEmpty())
    return;
  const TGlyph glyph = GlyphOfEntry(index);
  if (glyph != glCount) {
    PaintGlyph(painter, glyph, target);
    return;
  }
  // Saving and restoring keeps the render hints, pen and brush set below from leaking into the
  // caller's painter.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const Frame frame(target);
  PaintGround(painter, frame);
  // Only 0..4 and 6..18 can reach here, because entry 5 and 19..21 returned as glyphs above.
  if (index <= LastDensity)
    PaintDensity(painter, frame, DensityRanges[index - FirstDensity]);
  else
    PaintBars(painter, frame, RangeShapes[index - FirstBars]);
  painter.restore();
}

// The target rectangle is given in the logical size, so the picture is laid out the same at every
// pixel ratio.
QPixmap BitmapsPicture(int index, QSize size, qreal devicePixelRatio) {
  if (index < 0 || index >= BitmapsCount || size.isEmpty() || devicePixelRatio <= 0)
    return QPixmap();
  QPixmap pm = TransparentPixmap(size, devicePixelRatio);
  QPainter p(&pm);
  PaintBitmapsPicture(p, index, QRectF(QPointF(0, 0), QSizeF(size)));
  return pm;
}

QIcon BitmapsIcon(int index) {
  if (index < 0 || index >= BitmapsCount)
    return QIcon();
  if (const TGlyph glyph = GlyphOfEntry(index); glyph != glCount)
    return GlyphIcon(glyph);
  // The range pictures are drawn on demand at the size asked for, with 16, 24, 32 and 48 listed as
  // the icon's sizes.
  return PaintedIcon(
      [index](QPainter &p, const QRectF &r, QIcon::Mode) { PaintBitmapsPicture(p, index, r); },
      {16, 24, 32, 48});
}

// For a glyph entry or an out-of-range index, only axis is set and a and b stay empty. Example at
// 200x150: entry 3 (a = -1) gives a = 72.5; entry 11 (Inside) gives a = barX(3) = 68 and b =
// barX(7) = 132.
PictureMarks BitmapsPictureMarks(int index, const QSizeF &size) {
  const Frame f(QRectF(QPointF(0, 0), size));
  PictureMarks marks;
  marks.axis = f.axis;
  if (index >= FirstDensity && index <= LastDensity) {
    const DensityRange &r = DensityRanges[index - FirstDensity];
    marks.a = f.zx(r.a);
    if (HasB(r.side))
      marks.b = f.zx(r.b);
  } else if (index >= FirstBars && index <= LastBars) {
    const RangeShape &s = RangeShapes[index - FirstBars];
    marks.a = f.barX(BarOfA(s.side));
    if (HasB(s.side))
      marks.b = f.barX(BarOfB);
  }
  return marks;
}

} // namespace vezaza
